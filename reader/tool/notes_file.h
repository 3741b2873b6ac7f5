#pragma once

#include "atlas/referee_notes.h"

#include <string>
#include <variant>

namespace orvandel::reader {

// Why a notes file cannot be used, without its name.
struct NotesFault {
    std::string reason;
};

// Reads the referee's notes from a notes file (JSON, docs/notes-format.md)
// of at most `notesFileLimit` bytes: the notes, named in messages as
// `path` is, or why the file is none. Only the file's shape is checked
// here; whether its cells are the run's systems is the atlas's to tell.
std::variant<RefereeNotes, NotesFault> readNotesFile(const std::string& path);

} // namespace orvandel::reader
