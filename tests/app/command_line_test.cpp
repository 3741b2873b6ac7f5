/*
 * Checks which argument lists are answered with text and which give no answer, so that the window
 * opens instead.
 */
#include "app/command_line.h"
#include "core/version.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

TEST(WindowCommandLine, HelpAndVersionAreAnsweredWithoutOpening)
{
    const std::string version = std::string("orvandel ") + programVersion + "\n";
    // The last case settles precedence: with both options given, the usage text wins even though
    // --help comes second.
    const struct {
        std::vector<std::string> arguments;
        std::string answerStart;
    } cases[] = {
        { { "--version" }, version },
        { { "-platform", "offscreen", "--version" }, version },
        { { "--help" }, "Usage: orvandel [options]\n" },
        { { "-h" }, "Usage: orvandel [options]\n" },
        { { "--version", "--help" }, "Usage: orvandel [options]\n" },
    };
    for (const auto& c : cases) {
        const auto answer = commandLineAnswer(c.arguments);
        ASSERT_TRUE(answer) << c.arguments.back();
        // A search from position 0 backwards can match only at the start, so this compares a
        // prefix and the usage text may continue.
        EXPECT_EQ(answer->rfind(c.answerStart, 0), 0u) << *answer;
    }
}

TEST(WindowCommandLine, OtherArgumentsOpenTheWindow)
{
    const std::vector<std::string> cases[] = { {}, { "-platform", "offscreen" }, { "-style", "fusion" }, { "sector.txt" } };
    for (const auto& arguments : cases)
        EXPECT_FALSE(commandLineAnswer(arguments)) << arguments.size();
}

} // namespace
} // namespace orvandel
