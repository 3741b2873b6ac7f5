#pragma once

#include "atlas/atlas_making.h"

#include <optional>
#include <string>
#include <variant>

namespace orvandel::reader {

// Where `orvandel-report open` keeps the atlases it opens: the "orvandel"
// folder of the user's cache folder ($XDG_CACHE_HOME when it is an absolute
// path, else ~/.cache). Either the folder's path or what is wrong.
struct CacheFolderPlace {
    std::optional<std::string> path;
    std::string problem;
};
CacheFolderPlace atlasCacheFolder();

// The cache folder, held open while atlases are written into it. Only a
// folder of the user's own that no one else may write is taken: in a shared
// place (a cache folder everyone may write) another user could have planted
// it, with links or pages of their own in it. The folder checked is the one
// held open, and a file is written through it, so that renaming another
// folder into its place afterwards changes nothing.
class OpenCacheFolder {
public:
    OpenCacheFolder(std::string path, int fd);
    OpenCacheFolder(OpenCacheFolder&& other) noexcept;
    OpenCacheFolder& operator=(OpenCacheFolder&&) = delete;
    OpenCacheFolder(const OpenCacheFolder&) = delete;
    ~OpenCacheFolder();

    // The folder's name, to show and to hand to the browser.
    const std::string& path() const { return path_; }
    // The name to write the file `name` in the folder under: through the
    // open folder where the system offers its open files by name (/proc),
    // else the folder's own name.
    std::string placeOf(const std::string& name) const;

private:
    std::string path_;
    int fd_;
};

// Makes the folder at `path` as needed (with the folders above it, each for
// the user alone), opens and checks it; the folder, or the problem in one
// line naming it.
std::variant<OpenCacheFolder, std::string> openCacheFolder(const std::string& path);

// The atlas's file name in the cache folder: a readable start of the
// report's name without its ".txt", a short hash of the report's full path,
// so that reports of one name in different folders keep files of their own,
// the run and which copy of it `copy` asks for (its run choice aside): the
// box, and the players' copy with a short hash of the systems it reveals,
// "sector-001-1f2e3d4c-run-2-box-1-10,1-10,1-4-players.html", so that
// neither copy replaces the other. The name is short enough for any file
// system (at most 129 bytes) whatever the report's name, and holds no
// control character, as the report's name shows in messages.
std::string cachedAtlasName(const std::string& reportPath, int run, const AtlasOptions& copy = {});

// The file name of the page that tells why open failed for the report (an
// empty path when none was given): its name's start and hash as above,
// ending "-failed.html", which no atlas's name ends with.
std::string cachedNoticeName(const std::string& reportPath);

} // namespace orvandel::reader
