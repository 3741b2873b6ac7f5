#include "files/old_content.h"

#include "files/file_copying.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

    // A journal is its header, then the old bytes. The header's room is
    // fixed and large enough for any path; it is written last.
    constexpr off_t headerRoom = 8192;
    constexpr std::string_view headerFirstLine = "orvandel old content 1\n";

    // What tells a file from another that later took its device and inode
    // number: its birth time, where the file system keeps one (else zero).
    struct Identity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long bornSeconds = 0;
        long long bornNanoseconds = 0;
    };

    struct Header {
        Identity identity;
        off_t length = 0;
        std::string path;
    };

    std::optional<Identity> identityOf(int fd)
    {
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
            return std::nullopt;
        Identity identity { info.st_dev, info.st_ino, 0, 0 };
        struct statx born {};
        if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &born) == 0 && (born.stx_mask & STATX_BTIME) != 0) {
            identity.bornSeconds = born.stx_btime.tv_sec;
            identity.bornNanoseconds = born.stx_btime.tv_nsec;
        }
        return identity;
    }

    bool sameFile(const Identity& kept, const std::optional<Identity>& found)
    {
        const auto bornKnown = [](const Identity& identity) {
            return identity.bornSeconds != 0 || identity.bornNanoseconds != 0;
        };
        return found && kept.device == found->device && kept.inode == found->inode
            && (!bornKnown(kept) || !bornKnown(*found)
                || (kept.bornSeconds == found->bornSeconds && kept.bornNanoseconds == found->bornNanoseconds));
    }

    // FNV-1a: a header torn by a crash does not pass for a whole one.
    std::uint64_t checkOf(std::string_view text)
    {
        std::uint64_t value = 0xcbf29ce484222325ull;
        for (const char c : text)
            value = (value ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        return value;
    }

    std::string headerText(const Identity& identity, off_t length, const std::string& path)
    {
        char fields[256];
        std::snprintf(fields, sizeof fields, "device %llu\ninode %llu\nborn %lld %lld\nlength %lld\npath %zu\n",
            identity.device, identity.inode, identity.bornSeconds, identity.bornNanoseconds,
            static_cast<long long>(length), path.size());
        std::string text = std::string(headerFirstLine) + fields + path + "\n";
        char check[40];
        std::snprintf(check, sizeof check, "check %016llx\n", static_cast<unsigned long long>(checkOf(text)));
        return text + check;
    }

    // Reads a number and the space or line end after it off the front of
    // `text`.
    template <typename Number>
    bool readNumber(std::string_view& text, Number& value, int base = 10)
    {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
        if (error != std::errc {} || end == text.data() + text.size() || (*end != ' ' && *end != '\n'))
            return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
        return true;
    }

    // Reads "WORD NUMBER" off the front of `text`.
    template <typename Number>
    bool readField(std::string_view& text, std::string_view word, Number& value, int base = 10)
    {
        if (!text.starts_with(word) || text.size() <= word.size() || text[word.size()] != ' ')
            return false;
        text.remove_prefix(word.size() + 1);
        return readNumber(text, value, base);
    }

    // The header of a complete journal: whole, its check right, and the
    // journal as long as it says.
    std::optional<Header> completeHeader(int fd)
    {
        std::string room(static_cast<std::size_t>(headerRoom), '\0');
        struct stat info {};
        if (::pread(fd, room.data(), room.size(), 0) != headerRoom || ::fstat(fd, &info) != 0)
            return std::nullopt;
        std::string_view text = room;
        if (!text.starts_with(headerFirstLine))
            return std::nullopt;
        text.remove_prefix(headerFirstLine.size());
        Header header;
        long long length = 0;
        std::size_t pathSize = 0;
        if (!readField(text, "device", header.identity.device) || !readField(text, "inode", header.identity.inode)
            || !readField(text, "born", header.identity.bornSeconds)
            || !readNumber(text, header.identity.bornNanoseconds) || !readField(text, "length", length)
            || !readField(text, "path", pathSize) || text.size() <= pathSize || text[pathSize] != '\n')
            return std::nullopt;
        header.path = text.substr(0, pathSize);
        text.remove_prefix(pathSize + 1);
        const std::size_t checked = room.size() - text.size();
        std::uint64_t check = 0;
        if (!readField(text, "check", check, 16) || check != checkOf(std::string_view(room).substr(0, checked))
            || length < 0 || info.st_size != headerRoom + length)
            return std::nullopt;
        header.length = static_cast<off_t>(length);
        return header;
    }

    // Copies the old content back over the file and cuts it to its old
    // length: 0, or the error number.
    int putBackFrom(int kept, off_t length, int target, FileOperations& operations)
    {
        if (const int error = copyBytes(kept, headerRoom, target, 0, length, operations))
            return error;
        if (operations.truncate(target, length) != 0)
            return errno;
        return syncToDisk(target);
    }

    int syncFolder(int folder)
    {
        return ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno;
    }

    // Whether the descriptor is still the file the name stands for: a
    // journal removed between its opening and its locking is not.
    bool stillNamed(int folder, const std::string& name, int fd)
    {
        struct stat named {};
        struct stat held {};
        return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0
            && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
    }

    bool lockFile(int fd, int how)
    {
        int result = 0;
        while ((result = ::flock(fd, how)) != 0 && errno == EINTR) { }
        return result == 0;
    }

    // A folder in `parent` that is the user's and that no one else may
    // write: -1 when there is none. It is made (0700) when `make` says.
    int ownFolder(int parent, const char* name, bool make, mode_t closedTo)
    {
        if (make)
            (void)::mkdirat(parent, name, 0700);
        const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info {};
        if (fd >= 0 && (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & closedTo) != 0)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // The folder the journals go under, when it is the user's: the missing
    // part of it is made (0700) when `make` says, but only inside a folder
    // of the user's own, so that a run as another user (sudo keeps HOME)
    // makes nothing in a home that is not its own. -1 when there is none.
    int ownBase(const std::string& base, bool make)
    {
        std::string existing = base;
        struct stat info {};
        bool found = false;
        while (!(found = ::stat(existing.c_str(), &info) == 0) && errno == ENOENT && existing.size() > 1)
            existing.resize(std::max<std::size_t>(existing.rfind('/'), 1));
        if (make && found && existing.size() < base.size() && info.st_uid == ::geteuid()) {
            for (std::size_t slash = base.find('/', existing.size() + 1);; slash = base.find('/', slash + 1)) {
                (void)::mkdir(base.substr(0, slash).c_str(), 0700);
                if (slash == std::string::npos)
                    break;
            }
        }
        const int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0 && (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid())) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // The user's journal folder, made where it is missing and `make` says:
    // -1 when there is none of the user's own.
    int journalFolder(bool make)
    {
        std::string base;
        if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
            base = state;
        else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
            base = std::string(home) + "/.local/state";
        else
            return -1;
        const int state = ownBase(base, make);
        if (state < 0)
            return -1;
        const int program = ownFolder(state, "orvandel", make, S_IWGRP | S_IWOTH);
        ::close(state);
        if (program < 0)
            return -1;
        const int journals = ownFolder(program, "journal", make, S_IRWXG | S_IRWXO);
        ::close(program);
        return journals;
    }

    std::string journalName(const struct stat& file)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%llx-%llx", static_cast<unsigned long long>(file.st_dev),
            static_cast<unsigned long long>(file.st_ino));
        return name;
    }

    bool isJournalName(std::string_view name)
    {
        const std::size_t dash = name.find('-');
        const auto hex = [](std::string_view digits) {
            return !digits.empty() && digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
        };
        return dash != std::string_view::npos && hex(name.substr(0, dash)) && hex(name.substr(dash + 1));
    }

    // Puts back one journal that no run holds; removes one without its
    // header.
    void putBackJournal(int folder, const std::string& name, FileOperations& operations)
    {
        const int kept = ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (kept < 0)
            return;
        struct stat file {};
        if (lockFile(kept, LOCK_EX | LOCK_NB) && stillNamed(folder, name, kept)) {
            const auto header = completeHeader(kept);
            if (!header) {
                (void)::unlinkat(folder, name.c_str(), 0);
            } else if (::stat(header->path.c_str(), &file) == 0 && S_ISREG(file.st_mode)) {
                const int target = ::open(header->path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
                if (target >= 0 && sameFile(header->identity, identityOf(target))
                    && putBackFrom(kept, header->length, target, operations) == 0) {
                    (void)::unlinkat(folder, name.c_str(), 0);
                    (void)syncFolder(folder);
                }
                if (target >= 0)
                    ::close(target);
            }
        }
        ::close(kept);
    }

} // namespace

OldContent::OldContent(FileOperations& operations)
    : operations_(operations)
{
}

OldContent::~OldContent()
{
    if (writing_ && !complete_)
        removeJournal();
    if (kept_ >= 0)
        ::close(kept_);
    if (folder_ >= 0)
        ::close(folder_);
}

void OldContent::removeJournal()
{
    (void)::unlinkat(folder_, name_.c_str(), 0);
    (void)syncFolder(folder_);
    writing_ = complete_ = false;
}

// The journal of this file, locked; one that a killed run left is put back
// first (another run writing into the same file is waited for).
int OldContent::takeJournal(int fd)
{
    struct stat file {};
    if (::fstat(fd, &file) != 0)
        return errno;
    name_ = journalName(file);
    for (unsigned attempt = 0; attempt < 100 && kept_ < 0; ++attempt) {
        kept_ = ::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
        if (kept_ < 0 || !lockFile(kept_, LOCK_EX))
            return errno;
        if (!stillNamed(folder_, name_, kept_)) {
            ::close(kept_);
            kept_ = -1;
        }
    }
    if (kept_ < 0)
        return EAGAIN;
    if (const auto header = completeHeader(kept_); header && sameFile(header->identity, identityOf(fd))) {
        if (const int error = putBackFrom(kept_, header->length, fd, operations_))
            return error;
    }
    writing_ = true;
    return systemFileOperations().truncate(kept_, 0) == 0 ? 0 : errno;
}

int OldContent::keep(int fd, const std::string& path)
{
    target_ = fd;
    folder_ = journalFolder(true);
    if (folder_ >= 0) {
        if (const int error = takeJournal(fd))
            return error;
    } else if ((kept_ = unnamedTemporaryFile()) < 0) {
        return errno;
    }
    struct stat file {};
    if (::fstat(fd, &file) != 0)
        return errno;
    length_ = file.st_size;
    if (const int error = copyBytes(fd, 0, kept_, headerRoom, length_))
        return error;
    if (!writing_)
        return 0;
    // The bytes reach the disk before the header that makes them count,
    // and the journal's name before the file's first byte changes.
    const auto identity = identityOf(fd);
    std::unique_ptr<char, void (*)(void*)> absolute(::realpath(path.c_str(), nullptr), std::free);
    const std::string header = headerText(identity.value_or(Identity {}), length_, absolute ? absolute.get() : "");
    if (header.size() > static_cast<std::size_t>(headerRoom))
        return ENAMETOOLONG;
    if (const int error = syncToDisk(kept_))
        return error;
    if (const ssize_t written = ::pwrite(kept_, header.data(), header.size(), 0);
        written != static_cast<ssize_t>(header.size()))
        return written < 0 ? errno : ENOSPC;
    if (const int error = syncToDisk(kept_))
        return error;
    if (const int error = syncFolder(folder_))
        return error;
    complete_ = true;
    return 0;
}

int OldContent::putBack()
{
    if (const int error = putBackFrom(kept_, length_, target_, operations_))
        return error;
    letGo();
    return 0;
}

void OldContent::letGo()
{
    if (writing_)
        removeJournal();
}

void putBackInterruptedOutputs(FileOperations& operations)
{
    const int folder = journalFolder(false);
    if (folder < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0)), ::closedir);
    while (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr) {
        if (isJournalName(entry->d_name))
            putBackJournal(folder, entry->d_name, operations);
    }
    ::close(folder);
}

} // namespace orvandel
