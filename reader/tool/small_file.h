#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace orvandel::reader {

// The largest file of cells --reveal reads, 1 MiB: far above any list of
// cells a sector holds (10,000 cells are under 200 KB), small enough to hold
// whole.
constexpr std::size_t smallFileLimit = 1024 * 1024;

// Why a small file could not be read, without its name.
struct SmallFileFault {
    std::string reason;
};

// The whole text of a regular file of at most `limit` bytes (a whole
// number of MiB). Anything else (a folder, a device, a pipe that may never
// be written to) is refused without waiting for it, and so is a file that
// is larger.
std::variant<std::string, SmallFileFault> readSmallFile(const std::string& path, std::size_t limit = smallFileLimit);

} // namespace orvandel::reader
