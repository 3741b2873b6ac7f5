/*
 * Gives the map's colours and mark sizes in two forms: a JSON object put into the caller's writer,
 * and a CSS :root rule returned as text, with the unusual object's colour in both.
 */
#include "reader/map_style.h"

#include "words/stars.h"
#include "words/word_table.h"

namespace orvandel::reader::map_style {

// Writes one complete object, so inside another object the caller must write its key first.
void writePageStyle(JsonWriter& json)
{
    json.beginObject();
    json.key("spectralColours");
    json.beginObject();
    for (const auto& row : spectralClassWords)
        json.field(row.name, colourOf(row.value, false));
    json.endObject();
    json.field("whiteDwarf", whiteDwarf);
    json.field("unusualObject", unusualObject);
    json.key("marks");
    json.beginObject();
    json.field("disc", pageMarks.disc);
    json.field("discPerStar", pageMarks.discPerStar);
    json.field("mostStarsSized", pageMarks.mostStarsSized);
    json.field("ringGap", pageMarks.ringGap);
    json.field("objectCorner", pageMarks.objectCorner);
    json.endObject();
    json.endObject();
}

std::string pageStyleSheetColours()
{
    std::string rule = ":root {";
    // std::pair deduces const char* for each literal, so names of different lengths still give the
    // one pair type that the braced list needs.
    for (const auto& [name, colour] : { std::pair { "ground", background }, std::pair { "map-ground", mapGround },
             std::pair { "grid-line", gridLine }, std::pair { "tenth-grid-line", tenthGridLine },
             std::pair { "ink", ink }, std::pair { "natives", natives }, std::pair { "object", unusualObject } })
        rule += std::string(" --") + name + ": " + std::string(colour) + ";";
    return rule + " }\n";
}

} // namespace orvandel::reader::map_style
