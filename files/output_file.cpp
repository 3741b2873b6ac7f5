#include "files/output_file.h"

#include "files/extended_attributes.h"
#include "files/file_copying.h"
#include "files/old_content.h"
#include "files/stale_asides.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

    constexpr std::size_t bufferSize = 64 * 1024;

    // The name under which a process reaches its open file: linking it
    // gives an unnamed file a name.
    std::string descriptorPath(int fd)
    {
        return "/proc/self/fd/" + std::to_string(fd);
    }

    // An unnamed file can be linked into its folder only through /proc.
    bool canLinkUnnamedFiles()
    {
        return ::access("/proc/self/fd", X_OK) == 0;
    }

    // Writes a stream's bytes to a descriptor in large pieces and keeps the
    // reason of the first failed write.
    class DescriptorBuffer final : public std::streambuf {
    public:
        void attach(int fd)
        {
            fd_ = fd;
            setp(bytes_.data(), bytes_.data() + bytes_.size());
        }
        int errorNumber() const { return errorNumber_; }

    protected:
        int_type overflow(int_type next) override
        {
            if (!drain())
                return traits_type::eof();
            if (!traits_type::eq_int_type(next, traits_type::eof())) {
                *pptr() = traits_type::to_char_type(next);
                pbump(1);
            }
            return traits_type::not_eof(next);
        }
        int sync() override { return drain() ? 0 : -1; }

    private:
        bool drain()
        {
            if (fd_ < 0 || errorNumber_ != 0)
                return false;
            errorNumber_ = writeAll(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
            if (errorNumber_ != 0)
                return false;
            setp(bytes_.data(), bytes_.data() + bytes_.size());
            return true;
        }

        int fd_ = -1;
        int errorNumber_ = 0;
        std::array<char, bufferSize> bytes_ {};
    };

    std::string folderOf(const std::string& path)
    {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return ".";
        return slash == 0 ? "/" : path.substr(0, slash);
    }

    // The file a path names once every link on its last part is followed;
    // the file need not exist (a dangling link names the file to make).
    std::optional<std::string> followLinks(std::string path, int& errorNumber)
    {
        for (int links = 0; links < 40; ++links) {
            struct stat info {};
            if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
                return path;
            std::string target(PATH_MAX, '\0');
            const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
            if (length < 0) {
                errorNumber = errno;
                return std::nullopt;
            }
            target.resize(static_cast<std::size_t>(length));
            path = target.front() == '/' ? target : folderOf(path) + "/" + target;
        }
        errorNumber = ELOOP;
        return std::nullopt;
    }

    int closeChecked(int& fd)
    {
        const int result = fd >= 0 ? ::close(fd) : 0;
        fd = -1;
        return result;
    }

    std::optional<struct stat> fileAt(const std::string& path)
    {
        struct stat info {};
        const bool found = path == "-" ? ::fstat(STDIN_FILENO, &info) == 0 : ::stat(path.c_str(), &info) == 0;
        return found ? std::optional(info) : std::nullopt;
    }

    // Why the system refused the name: where it is a link that another user
    // made, or another user's file, in a folder that others may write and
    // only owners may empty (sticky), and the user could write the file
    // otherwise, the system's protection of such folders says no.
    std::string refusalOf(const std::string& path, int errorNumber)
    {
        const std::string reason = std::strerror(errorNumber);
        struct stat named {};
        struct stat folder {};
        if (errorNumber != EACCES || ::lstat(path.c_str(), &named) != 0 || ::stat(folderOf(path).c_str(), &folder) != 0
            || (folder.st_mode & S_ISVTX) == 0 || (folder.st_mode & (S_IWOTH | S_IWGRP)) == 0
            || named.st_uid == ::geteuid() || named.st_uid == folder.st_uid)
            return reason;
        int ignored = 0;
        const auto target = followLinks(path, ignored);
        if (!target || (::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT))
            return reason;
        return reason
            + (S_ISLNK(named.st_mode) ? ": the system follows no link of another user in a folder others may write"
                                      : ": the system protects another user's file in a folder others may write");
    }

} // namespace

std::optional<std::string> inputOverwrittenBy(const std::string& output, const std::vector<std::string>& inputs)
{
    if (output == "-")
        return std::nullopt;
    const auto written = fileAt(output);
    if (!written || !S_ISREG(written->st_mode))
        return std::nullopt;
    for (const std::string& input : inputs) {
        const auto read = fileAt(input);
        if (read && read->st_dev == written->st_dev && read->st_ino == written->st_ino)
            return input;
    }
    return std::nullopt;
}

OutputFile::OutputFile(FileOperations& operations)
    : operations_(operations)
    , buffer_(std::make_unique<DescriptorBuffer>())
    , stream_(buffer_.get())
{
}

OutputFile::~OutputFile()
{
    signalCleanup_.reset();
    if (!asidePath_.empty())
        ::unlink(asidePath_.c_str());
    closeChecked(asideFd_);
    closeChecked(asideLock_);
    closeChecked(targetFd_);
}

void OutputFile::fail(int errorNumber)
{
    error_ = std::strerror(errorNumber);
}

// The file is opened as a redirect opens it, by the name given, before any
// link is followed by hand: so the system's rules on shared folders apply
// (where it protects them, a link that another user made in a folder that
// others may write is not followed, and another user's file there is not
// written by its name), and the way of writing is chosen for the file that
// was opened.
bool OutputFile::open(const std::string& path)
{
    ignoreFileSizeSignal();
    putBackInterruptedOutputs(operations_);
    auto& buffer = static_cast<DescriptorBuffer&>(*buffer_);
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0) {
        if (errno != ENOENT) {
            error_ = refusalOf(path, errno);
            return false;
        }
        // A new file, or the one a dangling link names: made beside its
        // name and renamed into place, with the mode a newly made file gets.
        int errorNumber = 0;
        const auto target = followLinks(path, errorNumber);
        if (!target) {
            fail(errorNumber);
            return false;
        }
        target_ = *target;
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions_ = 0666 & ~mask;
        way_ = Way::Rename;
        if (!openAside(folderOf(target_)))
            return false;
        buffer.attach(asideFd_);
        return true;
    }

    // Opening it for writing asks the system what a redirect would: may
    // this user write the file? A pipe with no reader is refused at once.
    // A regular file is opened for reading too, where the user may, so that
    // its old content can be kept while it is replaced in place.
    constexpr int flags = O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    targetReadable_ = S_ISREG(existing.st_mode);
    targetFd_ = ::open(path.c_str(), (targetReadable_ ? O_RDWR : O_WRONLY) | flags, 0666);
    if (targetFd_ < 0 && targetReadable_ && errno == EACCES) {
        targetReadable_ = false;
        targetFd_ = ::open(path.c_str(), O_WRONLY | flags, 0666);
    }
    if (targetFd_ < 0 || ::fstat(targetFd_, &existing) != 0) {
        error_ = errno == ENXIO && S_ISFIFO(existing.st_mode) ? "it is a pipe that no program is reading"
                                                               : refusalOf(path, errno);
        return false;
    }
    ::fcntl(targetFd_, F_SETFL, ::fcntl(targetFd_, F_GETFL) & ~O_NONBLOCK);
    if (!S_ISREG(existing.st_mode)) {
        way_ = Way::Straight;
        buffer.attach(targetFd_);
        return true;
    }
    // Renaming a new file over the old one is the same as replacing its
    // content only for a file of the user's own, with one name, in a folder
    // the user may write, and only where the links lead to the file opened.
    int errorNumber = 0;
    const auto target = followLinks(path, errorNumber);
    struct stat named {};
    const bool found = target && ::stat(target->c_str(), &named) == 0 && named.st_dev == existing.st_dev
        && named.st_ino == existing.st_ino;
    target_ = found ? *target : path;
    permissions_ = existing.st_mode & 07777;
    const bool ownFile = existing.st_uid == ::geteuid() && existing.st_gid == ::getegid() && existing.st_nlink == 1;
    way_ = Way::Rename;
    if (found && ownFile && openAside(folderOf(target_))) {
        buffer.attach(asideFd_);
        return true;
    }
    // Anywhere else the output waits in an unnamed file in the temporary
    // folder, which vanishes with the program whatever ends it.
    way_ = Way::InPlace;
    error_.clear();
    asideFd_ = unnamedTemporaryFile();
    if (asideFd_ < 0) {
        fail(errno);
        return false;
    }
    buffer.attach(asideFd_);
    return true;
}

// The output is written aside in the target's folder, so that renaming it
// over the target is one step. Where the file system allows, the file has
// no name while it is written (O_TMPFILE): whatever ends the program, even
// a kill, takes it away, and there is nothing to sweep. Elsewhere it has an
// aside name of its own, removed again on a signal, and the asides that runs
// stopped hard left in the folder are swept. The aside is locked from the
// start until it is renamed into place, so that no other run's sweep takes
// it.
bool OutputFile::openAside(const std::string& folder)
{
    timespec runStart {};
    ::clock_gettime(CLOCK_REALTIME, &runStart);
    folder_ = folder;
    asideFd_ = canLinkUnnamedFiles() ? ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600) : -1;
    if (asideFd_ >= 0)
        return holdTheAside();
    if (!makeNamedAside())
        return false;
    removeStaleAsides(folder, runStart);
    return true;
}

// The lock stays with a second descriptor of the aside, so that closing the
// first one before the rename (where a write the system put off still fails
// in time) leaves the aside held.
bool OutputFile::holdTheAside()
{
    asideLock_ = ::dup(asideFd_);
    int locked = -1;
    while (asideLock_ >= 0 && (locked = ::flock(asideLock_, LOCK_EX)) != 0 && errno == EINTR) { }
    if (locked != 0) {
        fail(errno);
        closeChecked(asideLock_);
        closeChecked(asideFd_);
        return false;
    }
    return true;
}

// A new file under an aside name. A sweep that took it before it was
// locked leaves it without a name: then another is made.
bool OutputFile::makeNamedAside()
{
    int error = EEXIST;
    for (unsigned attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        std::string name = folder_ + "/" + asideName(::geteuid());
        asideFd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (asideFd_ < 0) {
            error = errno;
            continue;
        }
        asidePath_ = std::move(name);
        signalCleanup_.emplace(SignalCleanup { -1, 0, asidePath_.c_str() });
        if (!holdTheAside())
            return false;
        struct stat held {};
        if (::fstat(asideFd_, &held) == 0 && held.st_nlink > 0)
            return true;
        signalCleanup_.reset();
        asidePath_.clear();
        closeChecked(asideLock_);
        closeChecked(asideFd_);
    }
    fail(error);
    return false;
}

// An unnamed aside gets an aside name beside the target first, as a link
// cannot replace a file.
bool OutputFile::nameTheAside()
{
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder_ + "/" + asideName(::geteuid());
        if (::linkat(AT_FDCWD, descriptorPath(asideFd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            asidePath_ = std::move(name);
            signalCleanup_.emplace(SignalCleanup { -1, 0, asidePath_.c_str() });
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    fail(errno);
    return false;
}

bool OutputFile::commit()
{
    auto& buffer = static_cast<DescriptorBuffer&>(*buffer_);
    stream_.flush();
    if (!stream_ || buffer.errorNumber() != 0) {
        fail(buffer.errorNumber() != 0 ? buffer.errorNumber() : EIO);
        return false;
    }
    switch (way_) {
    case Way::Straight:
        if (closeChecked(targetFd_) != 0) {
            fail(errno);
            return false;
        }
        return true;
    case Way::Rename:
        return replaceByRename();
    case Way::InPlace:
        return copyInPlace();
    }
    return false;
}

// The renamed file keeps what the old one had besides its content: its
// mode, and its extended attributes with its access control lists.
bool OutputFile::replaceByRename()
{
    if (targetFd_ >= 0) {
        if (const int error = copyExtendedAttributes(targetFd_, asideFd_)) {
            fail(error);
            return false;
        }
    }
    if (::fchmod(asideFd_, static_cast<mode_t>(permissions_)) != 0) {
        fail(errno);
        return false;
    }
    const SignalHold hold;
    if ((asidePath_.empty() && !nameTheAside()) || closeChecked(asideFd_) != 0
        || ::rename(asidePath_.c_str(), target_.c_str()) != 0) {
        fail(errno);
        return false;
    }
    asidePath_.clear();
    signalCleanup_.reset();
    closeChecked(asideLock_);
    return true;
}

// The file's old content is kept before its first byte changes (see
// OldContent), and the room for the new content is reserved where the file
// system can, without changing the file's length: a full disk or a size
// limit then fails while the file is still as it was, a write that fails
// halfway puts the old content back, and so does the next run after a kill.
bool OutputFile::copyInPlace()
{
    const off_t size = ::lseek(asideFd_, 0, SEEK_END);
    if (size < 0) {
        fail(errno);
        return false;
    }
    // A file the user may write but not read cannot be kept.
    OldContent old(operations_);
    if (targetReadable_) {
        if (const int error = old.keep(targetFd_, target_)) {
            fail(error);
            return false;
        }
    }
    const SignalHold hold;
    int error = size > 0 ? operations_.reserve(targetFd_, size) : 0;
    if (error == EOPNOTSUPP || error == EINVAL)
        error = 0; // nothing reserved: the old content kept stands in
    const bool changing = error == 0;
    if (changing)
        error = copyBytes(asideFd_, 0, targetFd_, 0, size, operations_);
    if (error == 0)
        error = operations_.truncate(targetFd_, size) == 0 ? syncToDisk(targetFd_) : errno;
    if (error == 0) {
        old.letGo();
        if (closeChecked(targetFd_) != 0) {
            fail(errno);
            return false;
        }
        return true;
    }
    fail(error);
    if (!changing) {
        old.letGo(); // a failed reservation changed nothing
        return false;
    }
    if (const int putBackError = targetReadable_ ? old.putBack() : EACCES) {
        error_ += std::string("; the file is left part new, its old content could not be put back: ")
            + std::strerror(putBackError);
        if (old.journaled())
            error_ += " (the next output run puts it back)";
    }
    return false;
}

} // namespace orvandel
