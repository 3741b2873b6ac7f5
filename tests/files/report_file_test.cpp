/*
 * Checks the report writer on real files in a temporary folder and on a device. A run is an open
 * for appending, then writes, then close() to keep it or discardRun() to take it back. An open or
 * write that fails returns false, and errorText() then gives the system's message.
 */
#include "files/report_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvandel {
namespace {

TEST(ReportFile, AppendsAfterTheLastByteAndCreatesMissingFiles)
{
    testing::TempDir dir;
    const std::string path = dir.file("report.txt");
    testing::writeFile(path, "earlier run\r\n");

    ReportFile file;
    ASSERT_TRUE(file.openForAppend(path));
    ASSERT_TRUE(file.write("new\r\n", 5));
    ASSERT_TRUE(file.close());
    EXPECT_EQ(testing::readFile(path), "earlier run\r\nnew\r\n");

    ReportFile created;
    ASSERT_TRUE(created.openForAppend(dir.file("new.txt")));
    ASSERT_TRUE(created.close());
    EXPECT_TRUE(std::filesystem::exists(dir.file("new.txt")));
}

TEST(ReportFile, DiscardingARunCutsTheFileBackToItsLengthBefore)
{
    testing::TempDir dir;
    const std::string path = dir.file("report.txt");
    testing::writeFile(path, "earlier run\r\n");

    ReportFile file;
    ASSERT_TRUE(file.openForAppend(path));
    ASSERT_TRUE(file.write("half a run", 10));
    // The run's 10 bytes follow the 13 already there; the file must be back at 13 when this
    // returns, as it is read with no close() between.
    file.discardRun();
    EXPECT_EQ(testing::readFile(path), "earlier run\r\n");
}

TEST(ReportFile, RefusesFoldersAndMissingFolders)
{
    testing::TempDir dir;
    ReportFile folder;
    EXPECT_FALSE(folder.openForAppend(dir.path().string()));
    EXPECT_EQ(folder.errorText(), "Is a directory");

    ReportFile missing;
    EXPECT_FALSE(missing.openForAppend(dir.file("no-such-folder/report.txt")));
    EXPECT_EQ(missing.errorText(), "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(dir.file("no-such-folder")));
}

TEST(ReportFile, AFullDeviceFailsTheWrite)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    ReportFile file;
    ASSERT_TRUE(file.openForAppend("/dev/full"));
    // On Linux this device refuses data for lack of space, so the failure must show on this
    // one-byte write and not wait for close().
    EXPECT_FALSE(file.write("x", 1));
    EXPECT_EQ(file.errorText(), "No space left on device");
    file.discardRun();
}

} // namespace
} // namespace orvandel
