#pragma once

// Reads a program's arguments the GNU way: an option with a value takes it as
// "--name value", "--name=value", "-n value" or "-nvalue"; "--" ends the
// options, so that every argument after it is an operand even when it begins
// with a dash; a lone "-" is an operand (standard input or output). Each
// program says in its own words what a fault means.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

// An option a program takes.
struct OptionName {
    std::string_view longName; // "--output"
    char shortName = 0;        // 'o'; 0 for none
    bool takesValue = false;
};

// One argument read, or two for an option and its value.
struct ProgramArgument {
    enum class Kind {
        Option,
        Operand,
        UnknownOption, // a word that looks like an option the program does not take
        MissingValue,  // an option with a value, last on the line
    };
    Kind kind = Kind::Operand;
    const OptionName* option = nullptr; // for an option, known or missing its value
    std::string written; // the option as written ("-o", "--output"), the operand or the unknown word
    std::string value;   // the option's value
};

// The arguments in order; the list ends at its first fault.
std::vector<ProgramArgument> readProgramArguments(std::span<const std::string> arguments,
                                                  std::span<const OptionName> options);

} // namespace orvandel
