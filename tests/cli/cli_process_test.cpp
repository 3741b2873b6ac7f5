// Runs the built orvandel-cli as a referee's script would.
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace orvandel {
namespace {

// What one run of the program left behind; exitCode is -1 when the shell that ran it did not exit
// normally.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the program through the shell inside `dir`, so relative names, the default report file
// among them, land there. `arguments` is pasted in unquoted for the shell to split and expand, so
// callers quote what must stay together. `runner` goes directly before the program and must end in
// a space. The shell opens the two output files before the runner starts, so they are created with
// the test's own rights even when the program runs as another user.
Outcome runCli(const testing::TempDir& dir, const std::string& arguments, const std::string& runner = "")
{
    const std::string out = dir.file("stdout.txt");
    const std::string err = dir.file("stderr.txt");
    const std::string command = "cd '" + dir.path().string() + "' && " + runner + "'" ORVANDEL_CLI_PATH "' " + arguments
        + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    // std::system() returns a wait status, not the exit code, so it has to be taken apart first.
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::readFile(out), testing::readFile(err) };
}

// The report without its "Generated on: " line, which holds the clock.
std::string withoutDateLine(std::string report)
{
    const std::size_t start = report.find("Generated on: ");
    if (start != std::string::npos)
        report.erase(start, report.find("\r\n", start) + 2 - start);
    return report;
}

TEST(CliProcess, AnEmptyOneCellSectorToStandardOutput)
{
    testing::TempDir dir;
    const Outcome outcome = runCli(dir, "-x 1 -y 1 -z 1 --seed 0 -o -");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(withoutDateLine(outcome.out), "-----\r\nTolvane: Orvandel\r\n\r\n-----\r\n");
    // withoutDateLine() returns a report without the line unchanged, so the comparison above could
    // not tell that it was missing.
    EXPECT_NE(outcome.out.find("\r\nGenerated on: "), std::string::npos);
}

TEST(CliProcess, WritesTheDefaultFileAndASeedReproducesItsSector)
{
    testing::TempDir dir;
    ASSERT_EQ(runCli(dir, "--seed 99").exitCode, 0);
    const std::string first = testing::readFile(dir.file("sector-001.txt"));
    // rfind() with position 0 looks at the very start only, so this is a test for a prefix.
    EXPECT_EQ(first.rfind("-----\r\nTolvane: Orvandel\r\n", 0), 0u);
    // Reports are appended to their file, so the second run gets a new one; in the first it would
    // stand behind the earlier report.
    ASSERT_EQ(runCli(dir, "--seed 99 -o again.txt").exitCode, 0);
    EXPECT_EQ(withoutDateLine(testing::readFile(dir.file("again.txt"))), withoutDateLine(first));
}

TEST(CliProcess, WithoutASeedTheClockSeedIsToldOnStandardError)
{
    testing::TempDir dir;
    const Outcome outcome = runCli(dir, "-x 1 -y 1 -z 1 -o -");
    EXPECT_EQ(outcome.exitCode, 0);
    // The number comes from the clock, so only the text before it can be compared.
    EXPECT_EQ(outcome.err.rfind("seed: ", 0), 0u);
}

TEST(CliProcess, BadArgumentsExitTwoAndWriteNothing)
{
    testing::TempDir dir;
    for (const char* arguments : { "--habitable 5", "--region north", "--seed -1", "--frobnicate", "-t x" }) {
        const Outcome outcome = runCli(dir, arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_EQ(outcome.out, "") << arguments;
        EXPECT_EQ(outcome.err.rfind("orvandel-cli: ", 0), 0u) << arguments;
        // One line feed means a message of one line, whatever the argument was.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << arguments;
        // The arguments must be refused before the report file is opened, or an empty default file
        // would be left.
        EXPECT_FALSE(std::filesystem::exists(dir.file("sector-001.txt"))) << arguments;
    }
}

TEST(CliProcess, AReportThatCannotBeWrittenExitsOne)
{
    testing::TempDir dir;
    const Outcome missing = runCli(dir, "--seed 1 -o missing/report.txt");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "orvandel-cli: Cannot open the output file \"missing/report.txt\": "
                           "No such file or directory\n");
    // The folder in the path must not be created on the way.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));

    // Linux's /dev/full can be opened but fails writes for lack of space, which reaches the error
    // after opening, unlike the missing folder above.
    if (std::filesystem::exists("/dev/full")) {
        const Outcome full = runCli(dir, "--seed 1 -o /dev/full");
        EXPECT_EQ(full.exitCode, 1);
        // A device is no file that could be cut back: no claim is made about it.
        EXPECT_EQ(full.err, "orvandel-cli: Could not write to \"/dev/full\": No space left on device.\n");
    }
}

// Root may write to any file, so the read-only case runs the tool as nobody.
TEST(CliProcess, AReadOnlyFileIsLeftAsItWas)
{
    testing::TempDir dir;
    // Opens the folder to everyone, so that a refusal met by nobody comes from the file's mode and
    // not from the folder.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string earlier = "-----\r\nan earlier run\r\n-----\r\n";
    const std::string readOnly = dir.file("read-only.txt");
    testing::writeFile(readOnly, earlier);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                                     | std::filesystem::perms::others_read);
    const std::string asUser = geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    // Tries first whether nobody can reach the program at all. Otherwise a failed start would look
    // like a wrong exit code below; a failing setpriv leads to the skip too.
    if (!asUser.empty() && std::system((asUser + "test -x '" ORVANDEL_CLI_PATH "'").c_str()) != 0)
        GTEST_SKIP() << "the built tool lies where nobody may not run it";
    const Outcome denied = runCli(dir, "--seed 1 -o read-only.txt", asUser);
    EXPECT_EQ(denied.exitCode, 1);
    EXPECT_EQ(denied.err, "orvandel-cli: Cannot open the output file \"read-only.txt\": Permission denied\n");
    EXPECT_EQ(testing::readFile(readOnly), earlier);
}

TEST(CliProcess, AFolderIsLeftAsItWas)
{
    testing::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    const Outcome folder = runCli(dir, "--seed 1 -o folder");
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_EQ(folder.err, "orvandel-cli: Cannot open the output file \"folder\": Is a directory\n");
    // No report may have been put inside the folder under some other name.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("folder")));
}

TEST(CliProcess, HelpAndVersion)
{
    testing::TempDir dir;
    const Outcome help = runCli(dir, "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--seed"), std::string::npos);
    const Outcome version = runCli(dir, "--version");
    EXPECT_EQ(version.exitCode, 0);
    // Only the name is compared, so a new version number does not break the test.
    EXPECT_EQ(version.out.rfind("orvandel-cli ", 0), 0u);
}

// Standard output on a full disk: the text did not arrive, which is a failure.
TEST(CliProcess, StandardOutputThatCannotBeWrittenIsAFailure)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    for (const char* arguments : { "--help", "--version" }) {
        // Calls the shell directly, because runCli() sends standard output to a file and here it
        // must go to the full device.
        const int status = std::system(("'" ORVANDEL_CLI_PATH "' " + std::string(arguments) + " >/dev/full 2>/dev/null").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
    }
    testing::TempDir dir;
    const std::string err = dir.file("err.txt");
    const int status = std::system(("'" ORVANDEL_CLI_PATH "' -x 1 -y 1 -z 1 --seed 1 -o - >/dev/full 2>'" + err + "'").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // What went out there cannot be taken back: no claim about a file.
    EXPECT_EQ(testing::readFile(err), "orvandel-cli: Could not write to standard output: No space left on device.\n");
}

TEST(CliProcess, ControlCharactersInAFileNameAreEscapedInTheMessage)
{
    testing::TempDir dir;
    // The shell's printf turns \n and \033 into a real line feed and escape byte, and the double
    // quotes keep the result one argument. The message must show both as visible escapes, \n and
    // \x1b.
    const Outcome outcome = runCli(dir, "--seed 1 -o \"$(printf 'no/such\\nfolder\\033[2J')\"");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "orvandel-cli: Cannot open the output file \"no/such\\nfolder\\x1b[2J\": "
                           "No such file or directory\n");
}

} // namespace
} // namespace orvandel
