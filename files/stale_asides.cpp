#include "files/stale_asides.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

    constexpr std::size_t randomDigits = 12;
    constexpr std::size_t checkDigits = 8;
    constexpr std::uint64_t randomMask = (std::uint64_t { 1 } << (4 * randomDigits)) - 1;

    // Mixes the random part with the owner (splitmix64's finalizer): the
    // check digits are its top 32 bits.
    std::uint32_t checkOf(std::uint64_t random, uid_t owner)
    {
        std::uint64_t value = random ^ (std::uint64_t { owner } << 48 | std::uint64_t { owner } >> 16)
            ^ 0x6f7276616e64656cull;
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
        value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
        return static_cast<std::uint32_t>((value ^ (value >> 31)) >> 32);
    }

    // Random bits from the system; where it has none to give at once, the
    // clock and the process id, which still differ from name to name.
    std::uint64_t randomPart()
    {
        std::uint64_t value = 0;
        if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
            static unsigned calls = 0;
            timespec now {};
            ::clock_gettime(CLOCK_REALTIME, &now);
            value = static_cast<std::uint64_t>(now.tv_nsec) * 2654435761u ^ static_cast<std::uint64_t>(now.tv_sec) << 30
                ^ static_cast<std::uint64_t>(::getpid()) << 20 ^ ++calls * 40503u;
        }
        return value & randomMask;
    }

    // The value of `digits`, lower-case hexadecimal only; none otherwise.
    bool hexValue(std::string_view digits, std::uint64_t& value)
    {
        value = 0;
        for (const char c : digits) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return false;
            value = value << 4 | static_cast<unsigned>(digit);
        }
        return true;
    }

    bool before(const timespec& a, const timespec& b)
    {
        return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
    }

    // Removes the file if it is an aside that no run holds any more. The
    // lock is taken before the last look and kept until the name is gone,
    // so a run that makes or holds the file never loses it.
    void removeIfStale(int folderFd, const char* name, uid_t owner, const timespec& runStart)
    {
        struct stat named {};
        if (::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
            return;
        const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return;
        struct stat held {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)
            && held.st_uid == owner && held.st_nlink == 1 && before(held.st_mtim, runStart)
            && ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev
            && named.st_ino == held.st_ino)
            (void)::unlinkat(folderFd, name, 0);
        ::close(fd);
    }

} // namespace

std::string asideName(uid_t owner)
{
    const std::uint64_t random = randomPart();
    char name[64];
    std::snprintf(name, sizeof name, "%.*s%012llx-%08x", static_cast<int>(asideNamePrefix.size()),
        asideNamePrefix.data(), static_cast<unsigned long long>(random), static_cast<unsigned>(checkOf(random, owner)));
    return name;
}

bool isAsideName(std::string_view name, uid_t owner)
{
    if (!name.starts_with(asideNamePrefix) || name.size() != asideNamePrefix.size() + randomDigits + 1 + checkDigits)
        return false;
    name.remove_prefix(asideNamePrefix.size());
    std::uint64_t random = 0;
    std::uint64_t check = 0;
    return name[randomDigits] == '-' && hexValue(name.substr(0, randomDigits), random)
        && hexValue(name.substr(randomDigits + 1), check) && check == checkOf(random, owner);
}

void removeStaleAsides(const std::string& folder, const timespec& runStart)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return;
    const uid_t owner = ::geteuid();
    const int folderFd = ::dirfd(listing.get());
    while (const dirent* entry = ::readdir(listing.get())) {
        if (isAsideName(entry->d_name, owner))
            removeIfStale(folderFd, entry->d_name, owner, runStart);
    }
}

} // namespace orvandel
