#pragma once

#include "files/file_operations.h"

#include <cstddef>
#include <sys/types.h>

namespace orvandel {

// Writes all `size` bytes at the descriptor's place: 0, or the error
// number of the failure. A signal's interruption is tried again.
int writeAll(int fd, const char* data, std::size_t size);

// Copies `size` bytes of one file, from `fromOffset`, over another from
// `toOffset`: 0, or the error number of the first failure. The writes into
// `to` go through `operations`.
int copyBytes(int from, off_t fromOffset, int to, off_t toOffset, off_t size,
    FileOperations& operations = systemFileOperations());

// Waits for the file's bytes to reach the disk, so that a write the
// system had put off fails while the old content can still be put back:
// 0, or the error number. A file that cannot be synchronized (EINVAL)
// has nothing put off to report.
int syncToDisk(int fd);

// A file without a name in the temporary folder, which vanishes with the
// program whatever ends it; -1 with errno set when none can be made.
int unnamedTemporaryFile();

} // namespace orvandel
