#pragma once

#include "reader/exports/disclosure.h"
#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::reader {

// What the referee keeps of the star systems of a run: a name of their own
// for a system, notes, and tags. The players' copy of an atlas carries the
// names and only the notes the referee lets the players see.

// A tag the referee puts on a system: its name in the notes file, the word
// the page shows, and the mark the map shows beside the system.
struct NoteTag {
    std::string_view name;
    std::string_view word;
    std::string_view mark;
};

// The tags a notes file may use.
std::span<const NoteTag> noteTags();
bool isNoteTag(std::string_view name);

// The notes file's version that this program writes and reads.
constexpr int notesFormatVersion = 1;
// The largest notes file read, 4 MiB: room for a long note on every system
// of a large sector, small enough to hold whole in the page and the tool.
constexpr std::size_t notesFileLimit = 4 * 1024 * 1024;

struct RefereeNote {
    std::string text;
    bool forPlayers = false;
};

struct SystemNotes {
    Coordinates at;
    std::string name; // the referee's name for the system; empty for none
    std::vector<std::string> tags;
    std::vector<RefereeNote> notes;
};

// A notes file, read: its name as messages show it, and its systems.
struct RefereeNotes {
    std::string fileName;
    std::vector<SystemNotes> systems;
};

// The page's "notes" object: the format's version, the file limit, the
// tags' words and marks, and the systems' notes as the copy shows them (the
// players' copy: names and the players' notes, no tags; a system left with
// nothing is left out).
void writePageNotes(JsonWriter& data, const RefereeNotes& notes, Disclosure disclosure);

} // namespace orvandel::reader
