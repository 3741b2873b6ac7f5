#include "reader/tool/desktop_opening.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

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

} // namespace

CacheFolder atlasCacheFolder()
{
    if (const auto cache = absolutePathIn("XDG_CACHE_HOME"))
        return { *cache + "/orvandel", {} };
    if (const auto home = absolutePathIn("HOME"))
        return { *home + "/.cache/orvandel", {} };
    return { std::nullopt, "no cache folder: neither XDG_CACHE_HOME nor HOME names an absolute path" };
}

std::optional<std::string> makeFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return "cannot make the folder \"" + path + "\": " + error.message();
    return std::nullopt;
}

std::optional<std::string> openWithDesktop(const std::string& path)
{
    const std::string program = "xdg-open";
    std::string argument = path;
    char* const arguments[] = { const_cast<char*>(program.c_str()), argument.data(), nullptr };
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return "cannot start xdg-open: " + std::string(std::strerror(error));
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return "cannot wait for xdg-open: " + std::string(std::strerror(errno));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    if (WIFEXITED(status))
        return "xdg-open could not open \"" + path + "\" (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    return "xdg-open could not open \"" + path + "\" (it was stopped by signal " + std::to_string(WTERMSIG(status)) + ")";
}

} // namespace orvandel::reader
