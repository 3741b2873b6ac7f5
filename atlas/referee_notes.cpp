/*
 * Holds the fixed table of tags and writes the referee's notes as one JSON object for the page.
 * Each system first passes through a filter that depends on the disclosure, and what the filter
 * leaves decides whether the system is written at all. The caller's notes are only read, so the
 * same ones can be written again under another disclosure.
 */
#include "atlas/referee_notes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace orvandel::reader {

namespace {

    // The page's data lists the tags in this order. The array lives as long as the program, so the
    // span from noteTags stays valid.
    constexpr std::array<NoteTag, 5> tags { {
        { "visited", "visited", "V" },
        { "patron", "patron", "P" },
        { "danger", "danger", "!" },
        { "trade", "trade", "$" },
        { "rumour", "rumour", "?" },
    } };

    // What the copy shows of a system's notes; nothing at all is an empty
    // name, no tags and no notes.
    SystemNotes shownOf(const SystemNotes& system, Disclosure disclosure)
    {
        // Any disclosure other than Everything gets the reduced copy.
        if (disclosure == Disclosure::Everything)
            return system;
        SystemNotes shown { system.at, system.name, {}, {} };
        std::ranges::copy_if(system.notes, std::back_inserter(shown.notes),
            [](const RefereeNote& note) { return note.forPlayers; });
        return shown;
    }

    void writeSystem(JsonWriter& data, const SystemNotes& system)
    {
        data.beginObject();
        data.key("cell");
        data.beginArray();
        data.value(system.at.x);
        data.value(system.at.y);
        data.value(system.at.z);
        data.endArray();
        // An unnamed system has no "name" key, while "tags" and "notes" are written even when
        // empty.
        if (!system.name.empty())
            data.field("name", std::string_view(system.name));
        data.key("tags");
        data.beginArray();
        for (const std::string& tag : system.tags)
            data.word(tag);
        data.endArray();
        data.key("notes");
        data.beginArray();
        for (const RefereeNote& note : system.notes) {
            data.beginObject();
            data.field("text", std::string_view(note.text));
            data.field("players", note.forPlayers);
            data.endObject();
        }
        data.endArray();
        data.endObject();
    }

} // namespace

std::span<const NoteTag> noteTags()
{
    return tags;
}

bool isNoteTag(std::string_view name)
{
    // Compares whole names, case included: "danger" is a tag, "Danger" is not.
    return std::ranges::any_of(tags, [name](const NoteTag& tag) { return tag.name == name; });
}

void writePageNotes(JsonWriter& data, const RefereeNotes& notes, Disclosure disclosure)
{
    data.beginObject();
    data.field("version", notesFormatVersion);
    data.field("fileLimit", static_cast<long long>(notesFileLimit));
    data.key("tags");
    data.beginArray();
    for (const NoteTag& tag : tags) {
        data.beginObject();
        data.wordField("name", tag.name);
        data.field("word", tag.word);
        data.field("mark", tag.mark);
        data.endObject();
    }
    data.endArray();
    data.key("systems");
    data.beginArray();
    for (const SystemNotes& system : notes.systems) {
        const SystemNotes shown = shownOf(system, disclosure);
        // Tested after the filter: an unnamed system with the tag "danger" and one note not for
        // players is written under Everything and skipped otherwise.
        if (!shown.name.empty() || !shown.tags.empty() || !shown.notes.empty())
            writeSystem(data, shown);
    }
    data.endArray();
    data.endObject();
}

} // namespace orvandel::reader
