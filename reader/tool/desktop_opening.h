#pragma once

#include <optional>
#include <string>

namespace orvandel::reader {

// Where `orvandel-report open` keeps the atlases it opens: the "orvandel"
// folder of the user's cache folder ($XDG_CACHE_HOME when it is an absolute
// path, else ~/.cache). Either the folder's path or what is wrong.
struct CacheFolder {
    std::optional<std::string> path;
    std::string problem;
};
CacheFolder atlasCacheFolder();

// Makes the folder and the folders above it as needed; the problem, if any.
std::optional<std::string> makeFolder(const std::string& path);

// Opens the file in the user's default program for it (their browser, for
// an atlas) through xdg-open, started directly with the path as its one
// argument, and waits for it. The problem when xdg-open cannot be started
// or says it failed.
std::optional<std::string> openWithDesktop(const std::string& path);

} // namespace orvandel::reader
