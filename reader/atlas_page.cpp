#include "reader/atlas_page.h"

#include "reader/atlas_page_sources.h"
#include "reader/atlas_words.h"
#include "reader/json_writer.h"
#include "reader/map_style.h"
#include "reader/world_ranks.h"

#include <algorithm>

namespace orvandel::reader {

namespace {

    // Where the page's HTML takes its style sheet, script and data.
    constexpr std::string_view styleMark = "{{style}}";
    constexpr std::string_view scriptMark = "{{script}}";
    constexpr std::string_view dataMark = "{{data}}";

    void put(std::ostream& out, std::string_view text)
    {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    // The JSON Lines of cell objects as the items of one array.
    std::string cellArray(std::string lines)
    {
        if (!lines.empty() && lines.back() == '\n')
            lines.pop_back();
        for (char& c : lines)
            if (c == '\n')
                c = ',';
        return '[' + lines + ']';
    }

} // namespace

std::string scriptSafeJson(std::string_view json)
{
    std::string safe;
    safe.reserve(json.size());
    for (const char c : json) {
        switch (c) {
        case '<': safe += "\\u003c"; break;
        case '>': safe += "\\u003e"; break;
        case '&': safe += "\\u0026"; break;
        default: safe.push_back(c);
        }
    }
    return safe;
}

SectorAtlas::SectorAtlas(AtlasSettings settings)
    : settings_(std::move(settings))
{
}

void SectorAtlas::runBegins(const RunHeader& header)
{
    header_ = header;
    cellCount_ = 0;
    systemCount_ = 0;
    complete_ = true;
    cells_.str({});
    export_ = std::make_unique<JsonExport>(cells_, settings_.disclosure);
    export_->runBegins(header);
    worlds_.runBegins(header);
    places_.clear();
    // The run object is written into the page's data on its own.
    export_->runEnds({});
    cells_.str({});
}

void SectorAtlas::cellRead(const Cell& cell)
{
    if (cell.system())
        ++systemCount_;
    if (++cellCount_ > mostCells)
        return;
    export_->cellRead(cell);
    worlds_.cellRead(cell);
    places_.push_back(cell.at);
}

// The page's cells are cell objects only; a run that broke off is told by
// the page's data instead.
void SectorAtlas::runEnds(const RunEnd& end)
{
    complete_ = end.complete;
    RunEnd cellsOnly = end;
    cellsOnly.complete = true;
    export_->runEnds(cellsOnly);
}

void SectorAtlas::writePage(std::ostream& out, const Coordinates& extent) const
{
    JsonWriter data;
    data.beginObject();
    data.field("playersCopy", settings_.disclosure == Disclosure::PlayersCopy);
    data.field("report", std::string_view(settings_.reportName));
    data.field("run", header_.number);
    data.field("generatedOn", std::string_view(header_.generatedOn));
    if (!complete_)
        data.field("complete", false);
    const auto coordinates = [&data](std::string_view name, const Coordinates& at) {
        data.key(name);
        data.beginArray();
        data.value(at.x);
        data.value(at.y);
        data.value(at.z);
        data.endArray();
    };
    // A run without cells still has a sector of one cell at least.
    coordinates("extent", { std::max(extent.x, minSectorExtent), std::max(extent.y, minSectorExtent),
                              std::max(extent.z, minSectorExtent) });
    if (settings_.box) {
        coordinates("boxLow", settings_.box->low);
        coordinates("boxHigh", settings_.box->high);
    }
    data.key("words");
    writeReportWords(data, settings_.disclosure);
    data.key("texts");
    writeLineTexts(data);
    data.key("ranks");
    writeRanks(data, settings_.disclosure);
    data.key("mapStyle");
    map_style::writePageStyle(data);
    // Each cell's mark's slot in its column: [column, row, slots a row].
    data.key("markSlots");
    data.beginArray();
    for (const map_style::MarkSlot& slot : map_style::markSlots(places_)) {
        data.beginArray();
        data.value(slot.column);
        data.value(slot.row);
        data.value(slot.perRow);
        data.endArray();
    }
    data.endArray();
    data.key("worldTable");
    worlds_.writeJson(data, settings_.disclosure);
    data.key("cells");
    const std::string json = std::string(data.text()) + cellArray(cells_.str()) + '}';

    const std::string style = map_style::pageStyleSheetColours() + std::string(atlas_sources::pageCss);
    std::string_view html = atlas_sources::pageHtml;
    // The marks stand in the page in this order.
    for (const auto& [mark, text] : { std::pair { styleMark, std::string_view(style) },
             std::pair { dataMark, std::string_view {} }, std::pair { scriptMark, atlas_sources::pageJs } }) {
        const std::size_t at = html.find(mark);
        put(out, html.substr(0, at));
        if (mark == dataMark)
            put(out, scriptSafeJson(json));
        else
            put(out, text);
        html.remove_prefix(at + mark.size());
    }
    put(out, html);
}

} // namespace orvandel::reader
