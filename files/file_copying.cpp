/*
 * Copies bytes between open descriptors in pieces of at most 64 KiB, carrying on after short
 * transfers and interrupted calls. Writes go through a FileOperations object that the caller of
 * the copy may replace, while seeks and reads go straight to the system.
 */
#include "files/file_copying.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace orvandel {

namespace {

    constexpr std::size_t pieceSize = 64 * 1024;

    int writeAllThrough(FileOperations& operations, int fd, const char* data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t written = operations.write(fd, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes sets no errno and could repeat forever, so it ends as ENOSPC.
            if (written <= 0)
                return written < 0 ? errno : ENOSPC;
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return 0;
    }

} // namespace

int writeAll(int fd, const char* data, std::size_t size)
{
    return writeAllThrough(systemFileOperations(), fd, data, size);
}

int copyBytes(int from, off_t fromOffset, int to, off_t toOffset, off_t size, FileOperations& operations)
{
    if (::lseek(from, fromOffset, SEEK_SET) < 0 || ::lseek(to, toOffset, SEEK_SET) < 0)
        return errno;
    std::array<char, pieceSize> bytes;
    while (size > 0) {
        // 150000 bytes are read as 65536, 65536 and 18928 when no read falls short.
        const ssize_t got = ::read(from, bytes.data(), static_cast<std::size_t>(std::min<off_t>(size, pieceSize)));
        if (got < 0 && errno == EINTR)
            continue;
        // Reading 0 means the source ended early, which sets no errno, hence EIO.
        if (got <= 0)
            return got < 0 ? errno : EIO;
        if (const int error = writeAllThrough(operations, to, bytes.data(), static_cast<std::size_t>(got)))
            return error;
        size -= got;
    }
    return 0;
}

int syncToDisk(int fd)
{
    return ::fdatasync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

int unnamedTemporaryFile()
{
    const char* folder = std::getenv("TMPDIR");
    // O_TMPFILE takes a folder; an unset or empty TMPDIR gives /tmp.
    return ::open(folder && *folder ? folder : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

} // namespace orvandel
