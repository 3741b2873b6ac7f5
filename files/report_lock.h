#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace orvandel {

// One program at a time writes a report file, and no one reads a run half
// written: a run holds an exclusive lock (flock) on the file from its first
// line to its last, a reader a shared one while it learns where the finished
// runs end. A program that finds the file locked waits for it, this long at
// most, and then gives up.
inline constexpr std::chrono::seconds reportLockWaitLimit { 30 };

// Who holds the lock a program waits for.
enum class LockHolder {
    Writer,  // a run being written
    Readers, // only programs reading the file
};

// How a program waits for the lock that another holds.
struct ReportLockWait {
    std::chrono::milliseconds limit { reportLockWaitLimit }; // zero: not at all
    std::function<void(LockHolder)> onWait;                  // told once, when the wait begins
};

enum class ReportLock {
    Held,         // taken: no other program writes the file until it is released
    Unguarded,    // a file system without locks: the file is used as it is
    BeingWritten, // another program held it past the wait limit, writing a run
    BeingRead,    // readers alone held it past the wait limit (only a writer meets them)
};

enum class LockUse { Reading, Writing };

// Takes the report lock of an open report file for `use`.
ReportLock lockReportFile(int fd, LockUse use, const ReportLockWait& wait);

// The wait limit as the messages name it: "30 seconds".
std::string waitLimitText(std::chrono::milliseconds limit);

} // namespace orvandel
