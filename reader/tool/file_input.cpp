#include "reader/tool/file_input.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace orvandel::reader {

std::string fileReadFault(int errorNumber)
{
    return std::string("cannot read the file: ") + std::strerror(errorNumber);
}

// The C library reads straight into the caller's buffer in one call to the
// system. A read that a signal interrupted is tried again; a read that fails
// otherwise is the file's fault.
InputRead FileInput::read(char* into, std::size_t size)
{
    for (;;) {
        std::clearerr(file_);
        const std::size_t got = std::fread(into, 1, size, file_);
        if (got > 0 || !std::ferror(file_))
            return { got, std::nullopt };
        if (errno != EINTR)
            return { 0, fileReadFault(errno) };
    }
}

// A read that a signal interrupted is tried again.
InputRead FileRange::read(char* into, std::size_t size)
{
    const auto wanted = static_cast<std::size_t>(std::clamp<off_t>(end_ - offset_, 0, static_cast<off_t>(size)));
    ssize_t got = 0;
    do
        got = wanted == 0 ? 0 : ::pread(fd_, into, wanted, offset_);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        return { 0, fileReadFault(errno) };
    offset_ += got;
    return { static_cast<std::size_t>(got), std::nullopt };
}

} // namespace orvandel::reader
