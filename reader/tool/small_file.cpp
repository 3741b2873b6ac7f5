#include "reader/tool/small_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel::reader {

namespace {

    SmallFileFault systemFault()
    {
        return { std::strerror(errno) };
    }

    struct Descriptor {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    };

} // namespace

// The file is opened without waiting (a pipe with no writer would block the
// open) and looked at before a byte is read. Its size is only a first
// guess: a file that grows while it is read is still stopped at the limit.
std::variant<std::string, SmallFileFault> readSmallFile(const std::string& path, std::size_t limit)
{
    const Descriptor file { ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) };
    if (file.fd < 0)
        return systemFault();
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return systemFault();
    if (!S_ISREG(status.st_mode))
        return SmallFileFault { S_ISDIR(status.st_mode) ? "it is a folder, not a file" : "it is not a regular file" };
    const SmallFileFault tooLarge { "it is larger than " + std::to_string(limit / (1024 * 1024)) + " MiB" };
    if (static_cast<unsigned long long>(status.st_size) > limit)
        return tooLarge;
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        // One byte of room beyond the limit tells a file that grew past it.
        if (filled == text.size())
            text.resize(std::min(limit + 1, text.size() + 4096));
        const ssize_t got = ::read(file.fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemFault();
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
        if (filled > limit)
            return tooLarge;
    }
    text.resize(filled);
    return text;
}

} // namespace orvandel::reader
