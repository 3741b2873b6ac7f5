#include "files/report_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

    bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

    // Opens the file for appending without ever blocking: a FIFO that no
    // program reads is refused at once (ENXIO) instead of hanging the run.
    // `created` tells whether this call made the file.
    int openWithoutWaiting(const std::string& path, bool& created)
    {
        constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        created = false;
        int fd = ::open(path.c_str(), flags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            created = true;
            return fd;
        }
        // Made meanwhile by another run, or a link to a file yet to be made.
        return errno == EEXIST ? ::open(path.c_str(), flags | O_CREAT, 0666) : -1;
    }

    // The byte at `offset`, read again when a signal interrupts the read.
    bool readByteAt(int fd, off_t offset, char& byte)
    {
        ssize_t got = 0;
        do
            got = ::pread(fd, &byte, 1, offset);
        while (got < 0 && errno == EINTR);
        return got == 1;
    }

    std::string openFailure(const std::string& path, int errorNumber)
    {
        struct stat info {};
        if (errorNumber == ENXIO && ::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
            return "it is a pipe that no program is reading";
        return std::strerror(errorNumber);
    }

} // namespace

ReportFile::ReportFile(ReportFileOptions options)
    : options_(std::move(options))
{
    if (!options_.operations)
        options_.operations = &systemFileOperations();
}

ReportFile::~ReportFile()
{
    closeDescriptors();
}

void ReportFile::closeDescriptors()
{
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    signalCleanup_.reset();
    if (holdFd_ >= 0)
        ::close(holdFd_);
    holdFd_ = -1;
}

void ReportFile::openStandardOutput()
{
    ignoreFileSizeSignal();
    fd_ = STDOUT_FILENO;
    ownsFd_ = false;
}

bool ReportFile::openForAppend(const std::string& path)
{
    ignoreFileSizeSignal();
    for (;;) {
        bool created = false;
        const int fd = openWithoutWaiting(path, created);
        if (fd < 0) {
            error_ = openFailure(path, errno);
            return false;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
            error_ = std::strerror(S_ISDIR(info.st_mode) ? EISDIR : errno);
            ::close(fd);
            return false;
        }
        // Once open, a pipe is written like any file: waiting for room.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        path_ = path;
        fd_ = fd;
        ownsFd_ = true;
        created_ = created;
        regular_ = S_ISREG(info.st_mode);
        if (!regular_)
            return true;
        if (!lockForTheRun(fd)) {
            closeDescriptors();
            return false;
        }
        // A run that failed meanwhile may have removed the file it made,
        // or the name may have been given to another file: lock that one.
        struct stat named {};
        if (::stat(path.c_str(), &named) != 0 || ::fstat(fd, &info) != 0 || !sameFile(named, info)) {
            closeDescriptors();
            continue;
        }
        lengthBeforeRun_ = info.st_size;
        created_ = created && lengthBeforeRun_ == 0;
        noteMissingLineEnd();
        signalCleanup_.emplace(SignalCleanup { holdFd_, lengthBeforeRun_, created_ ? path_.c_str() : nullptr });
        return true;
    }
}

// Waits for the exclusive lock, at most the wait limit. The lock belongs to
// the open file, so a second handle on it keeps the lock while the first is
// closed to see whether its last bytes arrived.
bool ReportFile::lockForTheRun(int fd)
{
    // On a file system without locks the run is written as before, unguarded.
    const ReportLock lock = lockReportFile(fd, LockUse::Writing, { options_.lockWaitLimit, options_.onLockWait });
    if (lock == ReportLock::BeingWritten || lock == ReportLock::BeingRead) {
        error_ = (lock == ReportLock::BeingWritten ? "another run has been writing to it" : "another program has been reading it")
            + std::string(" for over ") + waitLimitText(options_.lockWaitLimit);
        return false;
    }
    holdFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (holdFd_ < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    return true;
}

// A run stopped hard (killed, a crash, power lost) can leave a last line
// without its end. The run's first line then begins a line of its own.
void ReportFile::noteMissingLineEnd()
{
    if (lengthBeforeRun_ == 0)
        return;
    const int reader = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (reader < 0)
        return; // a file that may be written but not read: nothing to learn
    struct stat read {};
    struct stat written {};
    char last = '\n';
    if (::fstat(reader, &read) == 0 && ::fstat(fd_, &written) == 0 && sameFile(read, written)
        && readByteAt(reader, lengthBeforeRun_ - 1, last) && last != '\n')
        pendingLineEnd_ = last == '\r' ? "\n" : "\r\n";
    ::close(reader);
}

bool ReportFile::write(const char* data, std::size_t size)
{
    if (!pendingLineEnd_.empty()) {
        const std::string lineEnd = std::move(pendingLineEnd_);
        pendingLineEnd_.clear();
        if (!writeAll(lineEnd.data(), lineEnd.size()))
            return false;
    }
    return writeAll(data, size);
}

bool ReportFile::writeAll(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error_ = std::strerror(errno);
            return false;
        }
        if (written == 0) {
            error_ = std::strerror(ENOSPC);
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReportFile::close()
{
    if (fd_ >= 0 && ownsFd_) {
        // fsync is not asked for; close still reports delayed write errors of
        // network and full file systems. The lock stays with holdFd_.
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!closed) {
            error_ = std::strerror(errno);
            return false;
        }
    }
    closeDescriptors();
    return true;
}

ReportFile::Discarded ReportFile::discardRun()
{
    Discarded result = Discarded::NoFile;
    if (regular_ && holdFd_ >= 0) {
        if (options_.operations->truncate(holdFd_, lengthBeforeRun_) != 0) {
            cutBackError_ = std::strerror(errno);
            result = Discarded::PartLeft;
        } else {
            if (created_)
                (void)::unlink(path_.c_str());
            result = Discarded::AsBefore;
        }
    }
    closeDescriptors();
    return result;
}

} // namespace orvandel
