#include "files/read_lock.h"

#include <sys/stat.h>

namespace orvandel::reader {

ReportLock lockForReading(int fd, const ReadLockOptions& options)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return ReportLock::Unguarded;
    const auto limit = options.wait ? options.waitLimit : std::chrono::milliseconds::zero();
    return lockReportFile(fd, LockUse::Reading, { limit, options.onWait });
}

} // namespace orvandel::reader
