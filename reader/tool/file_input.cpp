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

FileInput::FileInput(std::FILE* file, std::optional<off_t> end)
    : file_(file)
{
    // Nothing is read yet, so the file's own offset is where reading begins.
    const off_t start = end ? ::lseek(fileno(file), 0, SEEK_CUR) : -1;
    if (start >= 0)
        left_ = std::max<off_t>(*end - start, 0);
}

// The C library reads straight into the caller's buffer in one call to the
// system. A read that a signal interrupted is tried again; a read that fails
// otherwise is the file's fault.
InputRead FileInput::read(char* into, std::size_t size)
{
    if (left_)
        size = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(size), *left_));
    if (size == 0)
        return { 0, std::nullopt };
    for (;;) {
        std::clearerr(file_);
        const std::size_t got = std::fread(into, 1, size, file_);
        if (got > 0 || !std::ferror(file_)) {
            if (left_)
                *left_ -= static_cast<off_t>(got);
            return { got, std::nullopt };
        }
        if (errno != EINTR)
            return { 0, fileReadFault(errno) };
    }
}

} // namespace orvandel::reader
