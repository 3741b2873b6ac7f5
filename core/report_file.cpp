/*
 * Sends report bytes to a POSIX descriptor and can undo what a run appended. Opening records the
 * path and starting length, and discarding truncates through the descriptor while it is open, or
 * through the path once close() has dropped it. A failing open, write or close leaves its errno
 * text in error_.
 */
#include "core/report_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

ReportFile::~ReportFile()
{
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
}

void ReportFile::setError(int errorNumber)
{
    error_ = std::strerror(errorNumber);
}

void ReportFile::openStandardOutput()
{
    fd_ = STDOUT_FILENO;
    ownsFd_ = false;
}

bool ReportFile::openForAppend(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        setError(errno);
        ::close(fd);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        setError(EISDIR);
        ::close(fd);
        return false;
    }
    path_ = path;
    fd_ = fd;
    ownsFd_ = true;
    // Only a regular file has a length to return to; discardRun() truncates nothing else, so the 0
    // goes unused.
    lengthBeforeRun_ = S_ISREG(info.st_mode) ? info.st_size : 0;
    return true;
}

bool ReportFile::write(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            setError(errno);
            return false;
        }
        // Reported as a full disk, since retrying with size unchanged could loop forever.
        if (written == 0) {
            setError(ENOSPC);
            return false;
        }
        // A write may be partial: 60 of 100 bytes taken leaves 40 for the next pass.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReportFile::close()
{
    if (fd_ < 0)
        return true;
    bool ok = true;
    if (ownsFd_) {
        // fsync is not asked for; close still reports delayed write errors of
        // network and full file systems.
        if (::close(fd_) != 0) {
            setError(errno);
            ok = false;
        }
    }
    // Cleared even after a failure, so the destructor cannot close the number again and
    // discardRun() turns to the path.
    fd_ = -1;
    return ok;
}

void ReportFile::discardRun()
{
    if (fd_ >= 0 && ownsFd_) {
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode))
            (void)::ftruncate(fd_, lengthBeforeRun_);
    } else if (fd_ < 0 && !path_.empty()) {
        // The file was already closed when its last write-back failed.
        struct stat info {};
        if (::stat(path_.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            (void)::truncate(path_.c_str(), lengthBeforeRun_);
    }
    // close() may overwrite error_, so the run's own failure is kept across it.
    const std::string reason = error_;
    close();
    error_ = reason;
}

} // namespace orvandel
