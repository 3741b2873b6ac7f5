#pragma once

#include <sys/types.h>

namespace orvandel {

// The system calls through which a report file is cut back. A file that may
// only be appended to (chattr +a) refuses the cut; tests put an operation in
// place that fails the same way, without needing such a file system.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // ftruncate: 0 on success, else -1 with errno set.
    virtual int truncate(int fd, off_t length);
};

// The real calls.
FileOperations& systemFileOperations();

} // namespace orvandel
