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

int FileOperations::reserve(int fd, off_t length)
{
    int result = 0;
    do
        result = ::posix_fallocate(fd, 0, length);
    while (result == EINTR);
    return result;
}

FileOperations& systemFileOperations()
{
    static FileOperations operations;
    return operations;
}

} // namespace orvandel
