#pragma once

#include "files/report_lock.h"

#include <chrono>
#include <functional>

namespace orvandel::reader {

// How the reader waits for a run that another program is writing into the
// report file.
struct ReadLockOptions {
    bool wait = true;                                        // false: do not wait at all
    std::chrono::milliseconds waitLimit { reportLockWaitLimit };
    std::function<void()> onWait;                            // told once, when the wait begins
};

// Takes a shared lock on an open report file, so that a file read under the
// lock holds no run half written, and no run begins while it is read. What
// is no regular file is read unguarded.
ReportLock lockForReading(int fd, const ReadLockOptions& options);

} // namespace orvandel::reader
