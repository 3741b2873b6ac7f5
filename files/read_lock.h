#pragma once

#include <chrono>
#include <functional>

namespace orvandel::reader {

// How the reader waits for a run that another program is writing into the
// report file.
struct ReadLockOptions {
    bool wait = true;                                        // false: do not wait at all
    std::chrono::milliseconds waitLimit { std::chrono::seconds(30) };
    std::function<void()> onWait;                            // told once, when the wait begins
};

enum class ReadLock {
    Held,         // no run is being written: the file reads whole until it is closed
    Unguarded,    // not a regular file, or a file system without locks: read as it is
    BeingWritten, // a run is still being written into it (past the wait limit)
};

// Takes a shared lock on an open report file. The programs that write a
// report hold an exclusive one for the whole run, so a file read under the
// lock holds no run half written, and no run begins while it is read.
ReadLock lockForReading(int fd, const ReadLockOptions& options);

} // namespace orvandel::reader
