#include "reader/tool/file_input.h"

#include <cerrno>
#include <cstring>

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

} // namespace orvandel::reader
