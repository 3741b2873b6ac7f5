#include "files/file_operations.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvandel {

// A signal that arrives while the file system works is no reason to fail.
int FileOperations::truncate(int fd, off_t length)
{
    int result = 0;
    do
        result = ::ftruncate(fd, length);
    while (result != 0 && errno == EINTR);
    return result;
}

// Not posix_fallocate: where the file system cannot reserve, it writes
// zeros past the file's end, which a run killed meanwhile would leave there.
int FileOperations::reserve(int fd, off_t length)
{
    int result = 0;
    do
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

ssize_t FileOperations::write(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}

FileOperations& systemFileOperations()
{
    static FileOperations operations;
    return operations;
}

} // namespace orvandel
