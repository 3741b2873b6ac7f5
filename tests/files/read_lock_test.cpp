// The reader's lock on a report file against a writer's lock: the wait, its
// limit, and what is read without one.
#include "files/read_lock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace orvandel {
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
        EXPECT_EQ(measureForReading(reader, options).lock, ReportLock::BeingWritten);
        EXPECT_EQ(toldWaiting, 1);
        options.wait = false;
        EXPECT_EQ(measureForReading(reader, options).lock, ReportLock::BeingWritten);
        EXPECT_EQ(toldWaiting, 1) << "no wait, nothing to tell";

        ::close(writer);
        const ReadableReport free = measureForReading(reader, options);
        EXPECT_EQ(free.lock, ReportLock::Held);
        EXPECT_EQ(free.length, 7);
        // The length learnt, the lock is let go: a writer need not wait for
        // the reading.
        const int nextWriter = ::open(report.c_str(), O_WRONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(nextWriter, LOCK_EX | LOCK_NB), 0);
        for (const int fd : { reader, nextWriter })
            ::close(fd);
    }

    // Readers alone hold the file: a reader is not kept waiting by them, a
    // writer that gives up says it was readers it waited for.
    TEST(ReadLock, ReadersDoNotKeepOneAnotherWaitingAndAWriterTellsThemApart)
    {
        testing::TempDir dir;
        const std::string report = dir.file("report.txt");
        testing::writeFile(report, "-----\r\n");
        const int slowReader = ::open(report.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(slowReader, LOCK_SH), 0);
        const int reader = ::open(report.c_str(), O_RDONLY | O_CLOEXEC);
        ReadLockOptions noWait;
        noWait.wait = false;
        EXPECT_EQ(measureForReading(reader, noWait).lock, ReportLock::Held);

        const int writer = ::open(report.c_str(), O_WRONLY | O_CLOEXEC);
        std::vector<LockHolder> told;
        const ReportLockWait wait { std::chrono::milliseconds(100), [&told](LockHolder holder) { told.push_back(holder); } };
        EXPECT_EQ(lockReportFile(writer, LockUse::Writing, wait), ReportLock::BeingRead);
        EXPECT_EQ(told, std::vector { LockHolder::Readers });
        ::close(slowReader);
        const int otherWriter = ::open(report.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(otherWriter, LOCK_EX), 0);
        told.clear();
        EXPECT_EQ(lockReportFile(writer, LockUse::Writing, wait), ReportLock::BeingWritten);
        EXPECT_EQ(told, std::vector { LockHolder::Writer });
        for (const int fd : { reader, writer, otherWriter })
            ::close(fd);
    }

    TEST(ReadLock, WhatIsNoRegularFileIsReadUnguarded)
    {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        EXPECT_EQ(measureForReading(ends[0], {}).lock, ReportLock::Unguarded);
        ::close(ends[0]);
        ::close(ends[1]);
    }

} // namespace
} // namespace orvandel
