/*
 * Passes truncation to the system through a virtual call, with one shared default object.
 */
#include "core/file_operations.h"

#include <unistd.h>

namespace orvandel {

int FileOperations::truncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

FileOperations& systemFileOperations()
{
    static FileOperations operations;
    return operations;
}

} // namespace orvandel
