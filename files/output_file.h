#pragma once

#include "files/file_operations.h"
#include "files/signal_cleanup.h"

#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace orvandel {

// The first of `inputs` that is the same file (device and inode) as the
// output file `output`, "-" standing for standard input; nothing when the
// output would overwrite none of them.
std::optional<std::string> inputOverwrittenBy(const std::string& output, const std::vector<std::string>& inputs);

// An output file that receives its new content whole or not at all, and is
// otherwise treated as a shell redirect treats it: it is opened by the name
// given, so that a file the user could not write is refused and the
// system's protection of links and files in shared folders applies; a link
// is followed where the system allows (a dangling link's target is made);
// the file's owner, group, mode, extended attributes (access control lists
// among them) and hard links are kept.
//
// The output is first written aside. When the file is new, or is a plain
// file of the user's own with one name, the finished output is renamed over
// it, after taking the file's mode and extended attributes. Otherwise (hard
// links, another owner, a folder the user cannot write) the finished output
// is copied into the file itself: its old content is kept first (see
// OldContent: in a journal of the user's, so that even a kill during the
// copy is undone by the next output run) and the room for the new one
// reserved where the file system can, so that a full disk, a size limit or
// a failed write leaves the file as it was. Only a file the user may write
// but not read cannot be kept: a write that fails even so leaves it part
// new, and the message says so. What is not a regular file (a device such
// as /dev/null, a pipe) is written straight into, as there is nothing to
// replace. Nothing written aside outlives the program: see openAside.
class OutputFile {
public:
    explicit OutputFile(FileOperations& operations = systemFileOperations());
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False when the file cannot be written; errorText() tells why. The
    // file is not touched yet, but what a killed run left half rewritten is
    // put back first (putBackInterruptedOutputs).
    bool open(const std::string& path);
    std::ostream& stream() { return stream_; }
    // Puts the new content in place; false when a write failed.
    bool commit();
    const std::string& errorText() const { return error_; }

private:
    enum class Way { Straight, Rename, InPlace };

    bool openAside(const std::string& folder);
    bool holdTheAside();
    bool makeNamedAside();
    bool nameTheAside();
    bool replaceByRename();
    bool copyInPlace();
    void fail(int errorNumber);

    FileOperations& operations_;
    Way way_ = Way::Straight;
    std::string target_;        // the file whose content is replaced
    int targetFd_ = -1;         // the target, open for writing (Straight, InPlace)
    bool targetReadable_ = false; // and open for reading too
    int asideFd_ = -1;          // the output written aside (Rename, InPlace)
    int asideLock_ = -1;        // the aside again, holding its lock until the rename (Rename)
    std::string asidePath_;     // its name while it has one (Rename)
    std::string folder_;        // where it is written (Rename)
    unsigned permissions_ = 0;  // the mode the renamed file takes
    std::unique_ptr<std::streambuf> buffer_;
    std::ostream stream_;
    std::optional<SignalCleanupGuard> signalCleanup_;
    std::string error_;
};

} // namespace orvandel
