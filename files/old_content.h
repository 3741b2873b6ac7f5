#pragma once

#include "files/file_operations.h"

#include <string>
#include <sys/types.h>

namespace orvandel {

// The old content of a file that an output rewrites in place, kept from
// before the file's first byte changes until its new content is whole on
// the disk.
//
// Where the user has a journal folder of their own ($XDG_STATE_HOME/
// orvandel/journal, else ~/.local/state/orvandel/journal: made 0700 and used
// only while it is the user's and closed to everyone else) the old content
// is kept there in a journal named after the file's device and inode, with
// the file's identity, length and name. The journal is locked while its run
// lives, its bytes reach the disk first and its header last: only a journal
// with its whole header is ever put back, and until it has one the file has
// not been touched. A run killed while it copies into the file leaves the
// journal, and the next output run puts the old content back
// (putBackInterruptedOutputs), or the next one into that file does.
// Elsewhere the old content is kept in an unnamed temporary file, which
// undoes a failed write but not a kill.
class OldContent {
public:
    explicit OldContent(FileOperations& operations);
    // A journal that was completed but neither put back nor let go stays
    // for the next run; any other is removed.
    ~OldContent();
    OldContent(const OldContent&) = delete;
    OldContent& operator=(const OldContent&) = delete;

    // Keeps the content of the file open at `fd` (for reading and writing),
    // which `path` names. A journal that a killed run left for the same file
    // is put back into it first. 0, or the error number.
    int keep(int fd, const std::string& path);
    // The file's length when it was kept.
    off_t length() const { return length_; }
    // Whether a kill from now on is undone by the next run.
    bool journaled() const { return complete_; }
    // Puts the old content back into the file: 0, or the error number; a
    // journal then stays for the next run.
    int putBack();
    // The file's new content is whole on the disk: the old one goes.
    void letGo();

private:
    int takeJournal(int fd);
    void removeJournal();

    FileOperations& operations_;
    int target_ = -1;      // the file whose content is kept (not owned)
    int folder_ = -1;      // the journal folder, where there is one
    int kept_ = -1;        // the journal, or the unnamed file
    std::string name_;     // the journal's name in its folder
    off_t length_ = 0;
    bool writing_ = false;  // the journal is this run's own
    bool complete_ = false; // and has its header
};

// Puts back the old content of every file that a killed run left half
// rewritten, from the journals in the user's journal folder: only complete
// ones, into a file that is still where it was and is still the same file;
// a journal that a running run holds stays, and so does one whose file is
// not where it was, for a run into that file. A journal without its header
// is removed: its run never touched the file. Nothing is said.
void putBackInterruptedOutputs(FileOperations& operations = systemFileOperations());

} // namespace orvandel
