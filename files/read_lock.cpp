#include "files/read_lock.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace orvandel::reader {

namespace {

    constexpr auto lockRetryPause = std::chrono::milliseconds(20);

} // namespace

ReadLock lockForReading(int fd, const ReadLockOptions& options)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return ReadLock::Unguarded;
    const auto deadline = std::chrono::steady_clock::now() + options.waitLimit;
    bool toldWaiting = false;
    while (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return ReadLock::Unguarded;
        if (!options.wait || std::chrono::steady_clock::now() >= deadline)
            return ReadLock::BeingWritten;
        if (!toldWaiting && options.onWait)
            options.onWait();
        toldWaiting = true;
        std::this_thread::sleep_for(lockRetryPause);
    }
    return ReadLock::Held;
}

} // namespace orvandel::reader
