#pragma once

#include <sys/types.h>

namespace orvandel {

// The system calls through which a report file is cut back and an output
// file's room is reserved. A file that may only be appended to (chattr +a)
// refuses the cut, and some file systems cannot reserve room; tests put
// operations in place that fail the same way, without needing such a file
// system.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // ftruncate: 0 on success, else -1 with errno set.
    virtual int truncate(int fd, off_t length);
    // posix_fallocate: 0 on success, else the error number (EOPNOTSUPP or
    // EINVAL where the file system cannot reserve room).
    virtual int reserve(int fd, off_t length);
};

// The real calls.
FileOperations& systemFileOperations();

} // namespace orvandel
