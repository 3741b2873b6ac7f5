/*
 * Finds how many bytes of a regular report file can be read, holding the shared lock only while it
 * takes the length.
 */
#include "files/read_lock.h"

#include <sys/file.h>
#include <sys/stat.h>

namespace orvandel {

ReadableReport measureForReading(int fd, const ReadLockOptions& options)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // With a zero limit the first refusal already meets the deadline, so the lock is tried without
    // a pause and onWait is not called.
    const auto limit = options.wait ? options.waitLimit : std::chrono::milliseconds::zero();
    auto onWait = [&options](LockHolder) {
        if (options.onWait)
            options.onWait();
    };
    const ReportLock lock = lockReportFile(fd, LockUse::Reading, { limit, onWait });
    if (lock == ReportLock::Unguarded)
        return {};
    // The length now; should the call fail, the one taken above.
    (void)::fstat(fd, &info);
    // After BeingWritten this descriptor holds no lock to release.
    if (lock == ReportLock::Held)
        ::flock(fd, LOCK_UN);
    return { lock, info.st_size };
}

} // namespace orvandel
