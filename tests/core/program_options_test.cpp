/*
 * Checks how readProgramArguments splits a command line into options, operands and faults. Each
 * case gives an argument list and the texts expected from it; readOf runs the reader with the
 * shared option table and turns every result into one short text, so whole lists can be compared,
 * order included.
 */
#include "core/program_options.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

    // One option for each shape: with or without a value, and with or without a short letter.
    constexpr OptionName options[] = {
        { "--output", 'o', true },
        { "--run", 0, true },
        { "--players" },
        { "--help", 'h' },
    };

    // The arguments as read, one short text each: "output=F" for an option
    // and its value, "players" for one without, "[R]" for an operand, and
    // "unknown X" or "missing X" for the fault that ends the list.
    std::vector<std::string> readOf(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> read;
        for (const ProgramArgument& argument : readProgramArguments(arguments, options)) {
            switch (argument.kind) {
            case ProgramArgument::Kind::Option:
                // substr(2) drops the leading "--". The text after " as " is the spelling used, so
                // "-oF" and "--output=F" give the same option and value but different texts.
                read.push_back(std::string(argument.option->longName.substr(2))
                               + (argument.option->takesValue ? "=" + argument.value : "") + " as " + argument.written);
                break;
            case ProgramArgument::Kind::Operand:
                read.push_back("[" + argument.written + "]");
                break;
            case ProgramArgument::Kind::UnknownOption:
                read.push_back("unknown " + argument.written);
                break;
            case ProgramArgument::Kind::MissingValue:
                read.push_back("missing " + argument.written);
                break;
            }
        }
        return read;
    }

    TEST(ProgramOptions, ReadsTheGnuForms)
    {
        // Only the first '=' divides name from value, so "--output=a=b" has the value "a=b", and
        // "--output=" has an empty value, not a missing one. In "-o", "--" the second argument is
        // taken as the value and does not end the options.
        const struct {
            std::vector<std::string> arguments;
            std::vector<std::string> read;
        } cases[] = {
            { { "--output", "F", "R" }, { "output=F as --output", "[R]" } },
            { { "--output=F" }, { "output=F as --output" } },
            { { "--output=" }, { "output= as --output" } },
            { { "--output=a=b" }, { "output=a=b as --output" } },
            { { "-o", "F" }, { "output=F as -o" } },
            { { "-oF" }, { "output=F as -o" } },
            // A value is taken whole, whatever it begins with.
            { { "-o", "-" }, { "output=- as -o" } },
            { { "--run", "-1" }, { "run=-1 as --run" } },
            { { "-o", "--" }, { "output=-- as -o" } },
            { { "--players", "-h" }, { "players as --players", "help as -h" } },
            // "-" is standard input; after "--" everything is an operand.
            { { "-", "R" }, { "[-]", "[R]" } },
            { { "--", "-o", "--players", "--" }, { "[-o]", "[--players]", "[--]" } },
        };
        // front() labels a failure, so each case needs at least one argument.
        for (const auto& c : cases)
            EXPECT_EQ(readOf(c.arguments), c.read) << c.arguments.front();
    }

    TEST(ProgramOptions, TheFirstFaultEndsTheList)
    {
        // After "--bogus" nothing more is read, so "--also-bogus" leaves no entry. An option that
        // takes no value is unknown as a whole when one is attached: "--players=yes" is reported
        // in full, and "-hx" is not split into "-h" and "-x".
        const struct {
            std::vector<std::string> arguments;
            std::vector<std::string> read;
        } cases[] = {
            { { "R", "--bogus", "--also-bogus" }, { "[R]", "unknown --bogus" } },
            { { "-x" }, { "unknown -x" } },
            { { "--out", "F" }, { "unknown --out" } }, // no abbreviations
            { { "--players=yes" }, { "unknown --players=yes" } },
            { { "-hx" }, { "unknown -hx" } },
            { { "--run=1", "--output" }, { "run=1 as --run", "missing --output" } },
            { { "-o" }, { "missing -o" } },
        };
        for (const auto& c : cases)
            EXPECT_EQ(readOf(c.arguments), c.read) << c.arguments.front();
    }

} // namespace
} // namespace orvandel
