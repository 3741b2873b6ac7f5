#include "reader/tool/cache_folder.h"

#include "core/quoted_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel::reader {

namespace {

    // A variable's value when it is set to an absolute path.
    std::optional<std::string> absolutePathIn(const char* variable)
    {
        const char* value = std::getenv(variable);
        if (!value || value[0] != '/')
            return std::nullopt;
        return std::string(value);
    }

    // Makes each missing folder of the path for the user alone, as the
    // cache folder's own is to be; the problem, if any.
    std::optional<std::string> makeFolders(const std::string& path)
    {
        for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
            const std::string folder = path.substr(0, slash);
            if (!folder.ends_with('/') && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
                return "cannot make the folder " + orvandel::quoted(folder) + ": " + std::strerror(errno);
            if (slash == std::string::npos)
                return std::nullopt;
        }
    }

    std::string refusedFolder(const std::string& path, const std::string& reason)
    {
        return "cannot use the cache folder " + orvandel::quoted(path) + ": " + reason;
    }

    // FNV-1a, 32 bits: a short, well-spread mark of a text.
    std::uint32_t fnv1a(std::string_view text)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return hash;
    }

    std::string hexDigits(std::uint32_t value)
    {
        constexpr char digits[] = "0123456789abcdef";
        std::string text(8, '0');
        for (auto place = text.rbegin(); place != text.rend(); ++place, value >>= 4)
            *place = digits[value & 15];
        return text;
    }

    // At most `limit` bytes of UTF-8 text, cut before a character, never
    // through one.
    std::string_view startOf(std::string_view text, std::size_t limit)
    {
        if (text.size() <= limit)
            return text;
        std::size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0u) == 0x80u)
            --end;
        return text.substr(0, end);
    }

    // Where the file on standard input lies, when it is a file with a
    // place of its own (open - < sector.txt); a pipe has none.
    std::optional<std::string> standardInputFile()
    {
        struct stat info {};
        if (::fstat(STDIN_FILENO, &info) != 0 || !S_ISREG(info.st_mode))
            return std::nullopt;
        std::error_code unresolved;
        const std::filesystem::path place = std::filesystem::canonical("/proc/self/fd/0", unresolved);
        if (unresolved)
            return std::nullopt;
        return place.string();
    }

    // The file name for the report: a readable start of its name without
    // its ".txt", a short hash of its full path, then `ending`. A report
    // on standard input is "standard-input", with the hash of the file's
    // place when it has one, so that two files given so keep atlases of
    // their own.
    std::string nameFor(const std::string& reportPath, const std::string& ending)
    {
        if (reportPath == "-") {
            const auto place = standardInputFile();
            return "standard-input" + (place ? "-" + hexDigits(fnv1a(*place)) : std::string()) + ending;
        }
        // The start shown is the name as messages show it, so a line feed
        // or a terminal's escape code in a report's name is no part of the
        // file's. Whatever follows it, the whole name stays within 129
        // bytes, under the 143 a name may have in an encrypted home folder
        // (eCryptfs), the least of the usual limits: the start has 100
        // bytes, fewer when a box or the players' copy lengthens the ending.
        constexpr std::size_t longestName = 129;
        constexpr std::size_t hashPart = 9; // "-1f2e3d4c"
        std::string name = std::filesystem::path(reportPath).filename().string();
        constexpr std::string_view reportEnding = ".txt";
        if (name.size() > reportEnding.size() && name.ends_with(reportEnding))
            name.resize(name.size() - reportEnding.size());
        std::error_code unresolved;
        const std::filesystem::path resolved = std::filesystem::canonical(reportPath, unresolved);
        const std::string fullPath = unresolved ? reportPath : resolved.string();
        const std::size_t shownStart = std::min<std::size_t>(100, longestName - hashPart - ending.size());
        return std::string(startOf(orvandel::escaped(name), shownStart)) + "-" + hexDigits(fnv1a(fullPath)) + ending;
    }

} // namespace

CacheFolderPlace atlasCacheFolder()
{
    if (const auto cache = absolutePathIn("XDG_CACHE_HOME"))
        return { *cache + "/orvandel", {} };
    if (const auto home = absolutePathIn("HOME"))
        return { *home + "/.cache/orvandel", {} };
    return { std::nullopt, "no cache folder: neither XDG_CACHE_HOME nor HOME names an absolute path" };
}

OpenCacheFolder::OpenCacheFolder(std::string path, int fd)
    : path_(std::move(path))
    , fd_(fd)
{
}

OpenCacheFolder::OpenCacheFolder(OpenCacheFolder&& other) noexcept
    : path_(std::move(other.path_))
    , fd_(other.fd_)
{
    other.fd_ = -1;
}

OpenCacheFolder::~OpenCacheFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string OpenCacheFolder::placeOf(const std::string& name) const
{
    const std::string held = "/proc/self/fd/" + std::to_string(fd_);
    return (::access(held.c_str(), X_OK) == 0 ? held : path_) + "/" + name;
}

std::variant<OpenCacheFolder, std::string> openCacheFolder(const std::string& path)
{
    if (auto problem = makeFolders(path))
        return *problem;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat named {};
        const bool link = ::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
        return refusedFolder(path, link ? "it is a symbolic link" : std::strerror(error));
    }
    OpenCacheFolder folder(path, fd);
    struct stat held {};
    if (::fstat(fd, &held) != 0)
        return refusedFolder(path, std::strerror(errno));
    if (held.st_uid != ::geteuid())
        return refusedFolder(path, "it belongs to another user");
    if ((held.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return refusedFolder(path, "other users may write into it");
    return folder;
}

std::string cachedAtlasName(const std::string& reportPath, int run, const AtlasOptions& copy)
{
    // The run, then the copy: the box, and the players' copy with a mark of
    // the set of systems it reveals, so that no copy of a run replaces
    // another.
    std::string ending = "-run-" + std::to_string(run);
    if (copy.box)
        ending += "-box-" + boxText(*copy.box);
    if (copy.disclosure == Disclosure::PlayersCopy)
        ending += "-players";
    if (!copy.revealed.empty()) {
        std::vector<Coordinates> cells = copy.revealed;
        std::ranges::sort(cells);
        const auto [end, last] = std::ranges::unique(cells);
        cells.erase(end, last);
        std::string list;
        for (const Coordinates& cell : cells)
            list += cellText(cell) + ';';
        ending += "-reveals-" + hexDigits(fnv1a(list));
    }
    return nameFor(reportPath, ending + ".html");
}

std::string cachedNoticeName(const std::string& reportPath)
{
    return reportPath.empty() ? "no-report-failed.html" : nameFor(reportPath, "-failed.html");
}

} // namespace orvandel::reader
