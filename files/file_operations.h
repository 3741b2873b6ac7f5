#pragma once

#include <cstddef>
#include <sys/types.h>

namespace orvandel {

// The system calls through which a report file is cut back and an output
// file rewritten in place: its room reserved, its new content written. A
// file that may only be appended to (chattr +a) refuses the cut, some file
// systems cannot reserve room, and a run can end at any write; tests put
// operations in place that fail or stop the same way, without needing such
// a file system or luck.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // ftruncate: 0 on success, else -1 with errno set.
    virtual int truncate(int fd, off_t length);
    // Reserves the room for the file's first `length` bytes without
    // changing its length (fallocate with FALLOC_FL_KEEP_SIZE), so that
    // until a byte is written the file reads as it did: 0 on success, else
    // the error number (EOPNOTSUPP or EINVAL where the file system cannot
    // reserve room).
    virtual int reserve(int fd, off_t length);
    // write: the bytes written, else -1 with errno set.
    virtual ssize_t write(int fd, const char* data, std::size_t size);
};

// The real calls.
FileOperations& systemFileOperations();

} // namespace orvandel
