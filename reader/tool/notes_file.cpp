/*
 * Turns the text of a JSON notes file into notes per star system, or into the reason for the first
 * thing wrong with it. The text is read whole within a size limit and parsed, then the version is
 * checked, and after it each system with its cell, name, tags and notes. Faults travel upwards as
 * values, and each level puts its own place in front of the reason. One bad entry refuses the
 * whole file, so a caller never gets part of the notes.
 */
#include "reader/tool/notes_file.h"

#include "reader/parse/selection.h"
#include "reader/tool/small_file.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace orvandel::reader {

namespace {

    using Json = nlohmann::json;

    constexpr int lowestCell = 1;
    constexpr int highestCell = 100;

    // The cell of "cell": [X, Y, Z], each a whole number 1..100.
    std::optional<Coordinates> cellOf(const Json& value)
    {
        if (!value.is_array() || value.size() != 3)
            return std::nullopt;
        int parts[3] {};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const Json& part = value[axis];
            // The range is tested on the wide number before it is narrowed to int. Narrowed first,
            // 4294967297 would typically become 1 and pass for a cell. A number written as 1.0 is
            // no integer to the library and is refused too.
            if (!part.is_number_integer() || part.get<long long>() < lowestCell || part.get<long long>() > highestCell)
                return std::nullopt;
            parts[axis] = part.get<int>();
        }
        return Coordinates { parts[0], parts[1], parts[2] };
    }

    // A member of an object, or null when it has none.
    const Json* member(const Json& object, const char* name)
    {
        // The pointer leads into the parsed document and is good only while that lives. A member
        // that is present with the value null still gives a pointer, so "name": null is refused as
        // no text rather than taken as left out.
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }

    std::variant<std::vector<std::string>, NotesFault> tagsOf(const Json& value)
    {
        if (!value.is_array())
            return NotesFault { "\"tags\" is not a list" };
        std::vector<std::string> tags;
        for (const Json& tag : value) {
            // The type is tested first because get_ref throws when the value is not a string.
            if (!tag.is_string() || !isNoteTag(tag.get_ref<const std::string&>()))
                return NotesFault { "\"tags\" holds " + tag.dump() + ", which is no tag" };
            tags.push_back(tag.get<std::string>());
        }
        return tags;
    }

    std::variant<std::vector<RefereeNote>, NotesFault> notesOf(const Json& value)
    {
        if (!value.is_array())
            return NotesFault { "\"notes\" is not a list" };
        std::vector<RefereeNote> notes;
        for (const Json& note : value) {
            const Json* text = note.is_object() ? member(note, "text") : nullptr;
            if (!text || !text->is_string())
                return NotesFault { "a note has no \"text\"" };
            const Json* players = member(note, "players");
            if (players && !players->is_boolean())
                return NotesFault { "a note's \"players\" is neither true nor false" };
            // A note without "players" counts as not meant for the players; only a written true
            // marks it.
            notes.push_back({ text->get<std::string>(), players && players->get<bool>() });
        }
        return notes;
    }

    // The reasons are worded to follow "system N ", which parseNotes puts in front. The cell is
    // read first because later reasons name it, as in: system 3 at (the cell): "name" is not a
    // text.
    std::variant<SystemNotes, NotesFault> systemOf(const Json& value)
    {
        if (!value.is_object())
            return NotesFault { "is not an object" };
        const Json* cell = member(value, "cell");
        const auto at = cell ? cellOf(*cell) : std::nullopt;
        if (!at)
            return NotesFault { "has no \"cell\" [X, Y, Z] of whole numbers from 1 to 100" };
        SystemNotes system { *at, {}, {}, {} };
        const std::string place = "at " + cellText(*at) + ": ";
        if (const Json* name = member(value, "name")) {
            if (!name->is_string())
                return NotesFault { place + "\"name\" is not a text" };
            system.name = name->get<std::string>();
        }
        if (const Json* tags = member(value, "tags")) {
            auto read = tagsOf(*tags);
            if (auto* fault = std::get_if<NotesFault>(&read))
                return NotesFault { place + fault->reason };
            system.tags = std::move(*std::get_if<std::vector<std::string>>(&read));
        }
        if (const Json* notes = member(value, "notes")) {
            auto read = notesOf(*notes);
            if (auto* fault = std::get_if<NotesFault>(&read))
                return NotesFault { place + fault->reason };
            system.notes = std::move(*std::get_if<std::vector<RefereeNote>>(&read));
        }
        return system;
    }

    // The notes of a notes file's text; `fileName` as messages show it.
    std::variant<RefereeNotes, NotesFault> parseNotes(std::string_view text, const std::string& fileName)
{
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value.
    const Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
        return NotesFault { "it is not JSON" };
    const Json* version = parsed.is_object() ? member(parsed, "version") : nullptr;
    const Json* systems = parsed.is_object() ? member(parsed, "systems") : nullptr;
    if (!version || !systems || !systems->is_array())
        return NotesFault { "it is no notes file (an object with \"version\" and \"systems\")" };
    // The version is settled before any system is read, so a file of another version is refused
    // for that and not for members this code does not know.
    if (!version->is_number_integer() || version->get<long long>() != notesFormatVersion)
        return NotesFault { "it is a notes file of version " + version->dump() + "; this program reads version "
                            + std::to_string(notesFormatVersion) };
    RefereeNotes notes { fileName, {} };
    std::set<Coordinates> seen;
    std::size_t number = 0;
    for (const Json& value : *systems) {
        ++number;
        auto system = systemOf(value);
        if (auto* fault = std::get_if<NotesFault>(&system))
            return NotesFault { "system " + std::to_string(number) + " " + fault->reason };
        SystemNotes& read = *std::get_if<SystemNotes>(&system);
        // The insertion fails when an earlier system has the same cell, which keeps the systems in
        // the result to one per cell.
        if (!seen.insert(read.at).second)
            return NotesFault { "it names " + cellText(read.at) + " twice" };
        notes.systems.push_back(std::move(read));
    }
    return notes;
}

} // namespace

std::variant<RefereeNotes, NotesFault> readNotesFile(const std::string& path)
{
    const auto read = readSmallFile(path, notesFileLimit);
    if (const auto* fault = std::get_if<SmallFileFault>(&read))
        return NotesFault { fault->reason };
    return parseNotes(*std::get_if<std::string>(&read), path);
}

} // namespace orvandel::reader
