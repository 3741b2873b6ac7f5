#pragma once

#include "files/report_lock.h"

#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace orvandel {

// How the reader waits for a run that another program is writing into the
// report file.
struct ReadLockOptions {
    bool wait = true;                                        // false: do not wait at all
    std::chrono::milliseconds waitLimit { reportLockWaitLimit };
    std::function<void()> onWait;                            // told once, when the wait begins
};

// What a reader may read of a report file.
struct ReadableReport {
    // Held: no run was being written; BeingWritten: a run still was after
    // the wait; Unguarded: no regular file, or no locks on its file system.
    ReportLock lock = ReportLock::Unguarded;
    // The file's length then: the bytes to read, from the file's start.
    // None: read up to the end, whatever it is.
    std::optional<off_t> length;
};

// Learns how much of an open report file may be read. The shared lock is
// taken, once no run is being written, only to learn the file's length and
// is let go at once: all the runs up to that length are finished, and a run
// that begins afterwards lies past it. So a reader that takes its time, or
// is paused, keeps no run waiting. A run being written past the wait is
// not waited for further: the length then bounds the finished runs before
// it (see readFinishedRuns).
ReadableReport measureForReading(int fd, const ReadLockOptions& options);

} // namespace orvandel
