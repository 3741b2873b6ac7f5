#include "files/report_lock.h"

#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace orvandel {

namespace {

    constexpr auto lockRetryPause = std::chrono::milliseconds(20);

    // Who holds the lock that `fd` could not take. Readers alone let a
    // shared lock be taken, which is let go again at once; a reader never
    // meets readers in its way.
    LockHolder holderOf(int fd, LockUse use)
    {
        if (use == LockUse::Reading || ::flock(fd, LOCK_SH | LOCK_NB) != 0)
            return LockHolder::Writer;
        ::flock(fd, LOCK_UN);
        return LockHolder::Readers;
    }

} // namespace

ReportLock lockReportFile(int fd, LockUse use, const ReportLockWait& wait)
{
    const int operation = (use == LockUse::Writing ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait.limit;
    bool toldWaiting = false;
    while (::flock(fd, operation) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return ReportLock::Unguarded;
        if (std::chrono::steady_clock::now() >= deadline)
            return holderOf(fd, use) == LockHolder::Readers ? ReportLock::BeingRead : ReportLock::BeingWritten;
        if (!toldWaiting && wait.onWait)
            wait.onWait(holderOf(fd, use));
        toldWaiting = true;
        std::this_thread::sleep_for(lockRetryPause);
    }
    return ReportLock::Held;
}

std::string waitLimitText(std::chrono::milliseconds limit)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

} // namespace orvandel
