/*
 * open() picks one of two ways of writing, and temporaryPath_ records the choice: it stays empty
 * for a direct write, and otherwise names the temporary file until commit() has renamed it.
 * Callers write to stream() between the two calls. The destructor removes whatever temporaryPath_
 * still names, so leaving without a successful commit() discards the text.
 */
#include "reader/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        stream_.open(path, std::ios::binary);
        if (!stream_) {
            error_ = std::strerror(errno);
            return false;
        }
        return true;
    }

    target_ = path;
    if (exists) {
        std::error_code failed;
        target_ = std::filesystem::canonical(path, failed).string();
        if (failed) {
            error_ = failed.message();
            return false;
        }
        permissions_ = existing.st_mode & 07777;
    } else {
        // A new file gets the usual permissions, not the temporary file's 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a umask of 022 this gives 0666 & ~022 = 0644.
        permissions_ = 0666 & ~mask;
    }
    // The temporary file shares the target's directory, so rename() stays within one file system.
    std::string pattern = target_ + ".XXXXXX";
    // mkstemp() replaces the X's in place, so pattern then holds the real name.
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
    // Closing flushes the last buffered text, so a write error may first show here.
    if (!stream_) {
        error_ = "the write failed (is the disk full?)";
        return false;
    }
    if (temporaryPath_.empty())
        return true;
    ::chmod(temporaryPath_.c_str(), static_cast<mode_t>(permissions_));
    if (std::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        error_ = std::strerror(errno);
        return false;
    }
    temporaryPath_.clear();
    return true;
}

} // namespace orvandel::reader
