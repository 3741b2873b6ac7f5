/*
 * Decides from the arguments alone whether the program prints a text and stops or goes on to open
 * its window. It needs nothing of Qt, which lets main ask it first.
 */
#include "app/command_line.h"

#include "core/version.h"

#include <algorithm>

namespace orvandel {

namespace {

    constexpr const char* helpText
        = "Usage: orvandel [options]\n"
          "Opens the Orvandel window: generates random star sectors for tabletop science-fiction\n"
          "role-playing games and appends their reports to a file.\n"
          "\n"
          "  -h, --help      this text\n"
          "      --version   the program's version\n"
          "\n"
          "For sectors made by scripts use orvandel-cli; to read reports back, orvandel-report.\n";

    bool asks(const std::vector<std::string>& arguments, std::initializer_list<const char*> names)
    {
        // An argument must match a name in full and may stand anywhere in the list.
        return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
            return std::find(names.begin(), names.end(), argument) != names.end();
        });
    }

} // namespace

std::optional<std::string> commandLineAnswer(const std::vector<std::string>& arguments)
{
    // Help is asked first, so "--version -h" prints the help.
    if (asks(arguments, { "-h", "--help" }))
        return helpText;
    if (asks(arguments, { "--version" }))
        return std::string("orvandel ") + programVersion + '\n';
    return std::nullopt;
}

} // namespace orvandel
