#include "files/stale_asides.h"

#include <cctype>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel::reader {

namespace {

    constexpr std::size_t uniquePartLength = 6;

    bool isAsideName(std::string_view name)
    {
        if (!name.starts_with(asideNamePrefix) || name.size() != asideNamePrefix.size() + uniquePartLength)
            return false;
        name.remove_prefix(asideNamePrefix.size());
        for (const char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                return false;
        return true;
    }

    bool before(const timespec& a, const timespec& b)
    {
        return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
    }

    // A regular file changed before the run began that no run holds.
    bool isStale(int folderFd, const char* name, const timespec& runStart)
    {
        struct stat info {};
        if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || !before(info.st_mtim, runStart))
            return false;
        const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return false;
        const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return unheld;
    }

} // namespace

void removeStaleAsides(const std::string& folder, const timespec& runStart)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing.get());
    while (const dirent* entry = ::readdir(listing.get())) {
        if (isAsideName(entry->d_name) && isStale(folderFd, entry->d_name, runStart))
            (void)::unlinkat(folderFd, entry->d_name, 0);
    }
}

} // namespace orvandel::reader
