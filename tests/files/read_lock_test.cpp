// The reader's lock on a report file against a writer's lock: the wait, its
// limit, and what is read without one.
#include "files/read_lock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvandel::reader {
namespace {

    TEST(ReadLock, AWriterPastTheWaitLimitIsABusyFileAndAFreeOneIsHeldShared)
    {
        testing::TempDir dir;
        const std::string report = dir.file("report.txt");
        testing::writeFile(report, "-----\r\n");
        const int writer = ::open(report.c_str(), O_WRONLY | O_CLOEXEC);
        const int reader = ::open(report.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(writer, LOCK_EX), 0);
        int toldWaiting = 0;
        ReadLockOptions options;
        options.waitLimit = std::chrono::milliseconds(100);
        options.onWait = [&toldWaiting] { ++toldWaiting; };
        EXPECT_EQ(lockForReading(reader, options), ReportLock::BeingWritten);
        EXPECT_EQ(toldWaiting, 1);
        options.wait = false;
        EXPECT_EQ(lockForReading(reader, options), ReportLock::BeingWritten);
        EXPECT_EQ(toldWaiting, 1) << "no wait, nothing to tell";

        ::close(writer);
        EXPECT_EQ(lockForReading(reader, options), ReportLock::Held);
        // Another reader reads alongside; a writer waits for both.
        const int secondReader = ::open(report.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(lockForReading(secondReader, options), ReportLock::Held);
        const int nextWriter = ::open(report.c_str(), O_WRONLY | O_CLOEXEC);
        EXPECT_NE(::flock(nextWriter, LOCK_EX | LOCK_NB), 0);
        for (const int fd : { reader, secondReader, nextWriter })
            ::close(fd);
    }

    TEST(ReadLock, WhatIsNoRegularFileIsReadUnguarded)
    {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        EXPECT_EQ(lockForReading(ends[0], {}), ReportLock::Unguarded);
        ::close(ends[0]);
        ::close(ends[1]);
    }

} // namespace
} // namespace orvandel::reader
