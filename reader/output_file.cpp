#include "reader/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel::reader {

OutputFile::~OutputFile()
{
    if (!temporaryPath_.empty()) {
        stream_.close();
        std::remove(temporaryPath_.c_str());
    }
}

bool OutputFile::open(const std::string& path)
{
    path_ = path;
    std::string pattern = path + ".XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    ::close(descriptor);
    temporaryPath_ = pattern;
    stream_.open(temporaryPath_, std::ios::binary | std::ios::trunc);
    if (!stream_) {
        error_ = std::strerror(errno);
        return false;
    }
    return true;
}

bool OutputFile::commit()
{
    stream_.close();
    if (!stream_) {
        error_ = "write failed (disk full?)";
        return false;
    }
    // A new file gets the usual permissions, not the temporary file's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temporaryPath_.c_str(), 0666 & ~mask);
    if (std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        error_ = std::strerror(errno);
        return false;
    }
    temporaryPath_.clear();
    return true;
}

} // namespace orvandel::reader
