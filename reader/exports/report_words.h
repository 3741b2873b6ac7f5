#pragma once

#include "reader/exports/json_export.h"
#include "reader/exports/json_writer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvandel::reader {

// The report's own words for the values of every kind a sector atlas shows
// (classes, climates, governments, ...), taken from the vocabulary (words/):
// per kind, each value's stable name of the JSON export with the text the
// report writes for it, trimmed of its line's blanks and closing full stop.
// The atlas page and the world table take their words from here, so they
// say what the report says and the page's script holds none of its own.
struct WordKind {
    std::string kind; // e.g. "climate"
    std::vector<std::pair<std::string, std::string>> words; // JSON name, report text
};

const std::vector<WordKind>& reportWords();

// The report text of the value named `name` of the kind `kind`; empty when
// there is none.
std::string_view reportWord(std::string_view kind, std::string_view name);

// Writes the words as one JSON object: {"climate":{"warm":"Warm",...},...}.
// The players' copy gets only the kinds it shows, so that no word of a
// secret (a government, an installation, a mineral) is in its file.
void writeReportWords(JsonWriter& json, Disclosure disclosure);

// Writes the fixed texts of the report's lines that the atlas's cards show
// beside the words and the numbers, as the cards show them: without the
// line's blanks and closing full stop, as in {"miles":"miles",...}.
void writeLineTexts(JsonWriter& json);

// Writes how the cards show the report's numbers, as the report writes
// them: the decimals of each (its JSON name's), and the day the report
// writes in Earth days rather than hours, as
// {"decimals":{"gravity":2,...},"longDayHours":120,"hoursPerDay":24}.
void writeCardNumbers(JsonWriter& json);

} // namespace orvandel::reader
