#include "atlas/atlas_page.h"

#include "atlas/atlas_booklet.h"
#include "atlas/atlas_page_sources.h"
#include "reader/exports/json_writer.h"
#include "reader/exports/jump_route.h"
#include "reader/exports/map_style.h"
#include "reader/exports/report_words.h"
#include "reader/exports/system_summary.h"
#include "reader/exports/world_ranks.h"

#include <algorithm>

namespace orvandel::reader {

namespace {

    // Where the page's HTML takes its style sheet, script and data, and
    // how the data is packed.
    constexpr std::string_view styleMark = "{{style}}";
    constexpr std::string_view scriptMark = "{{script}}";
    constexpr std::string_view dataMark = "{{data}}";
    constexpr std::string_view cellsMark = "{{cells}}";
    constexpr std::string_view packingMark = "{{packing}}";

    void put(std::ostream& out, std::string_view text)
    {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

} // namespace

SectorAtlas::SectorAtlas(AtlasSettings settings)
    : settings_(std::move(settings))
    , worlds_(settings_.disclosure)
{
    // A boxed atlas shows the notes of its own systems.
    if (settings_.box)
        std::erase_if(settings_.notes.systems,
            [this](const SystemNotes& system) { return !settings_.box->holds(system.at); });
}

void SectorAtlas::runBegins(const RunHeader& header)
{
    header_ = header;
    complete_ = true;
    // The page never reads a cell's report line.
    export_ = std::make_unique<JsonExport>(cells_, settings_.disclosure, LineNumbers::LeftOut);
    revealedExport_ = std::make_unique<JsonExport>(cells_, Disclosure::Everything, LineNumbers::LeftOut);
    export_->runBegins(header);
    revealedExport_->runBegins(header);
    // The run object is written into the page's data on its own.
    cells_.discard();
    cells_.reserve(settings_.reportBytes + settings_.reportBytes / 4);
    worlds_.runBegins(header);
    places_.clear();
    refuelling_.clear();
    lineCharacters_.clear();
    around_.clear();
    revealedFound_.clear();
}

void SectorAtlas::cellRead(const Cell& cell)
{
    const Disclosure disclosure = disclosureOf(cell.at);
    // The cell's summary is its object's last field.
    const std::string summary = systemSummary(cell, disclosure);
    (disclosure == settings_.disclosure ? *export_ : *revealedExport_)
        .writeCell(cell, [&summary](JsonWriter& json) { json.field("summary", std::string_view(summary)); });
    lineCharacters_.push_back(cell.name.size() + 2 + summary.size());
    worlds_.cellRead(cell);
    // A copy may tell where ships refuel: a gas giant is an orbit the
    // players' copy shows, and so is a starport with facilities (the only
    // kind that copy shows).
    const StarSystem* system = cell.system();
    refuelling_ += system && refuelsShips(*system) ? '1' : '0';
    places_.push_back(cell.at);
    if (system && isRevealed(cell.at))
        revealedFound_.push_back(cell.at);
}

// The page's cells are cell objects only; a run that broke off is told by
// the page's data instead.
void SectorAtlas::runEnds(const RunEnd& end)
{
    complete_ = end.complete;
}

void SectorAtlas::cellNearBox(const Cell& cell)
{
    around_.push_back({ cell.at, cell.name, systemSummary(cell, disclosureOf(cell.at)) });
}

bool SectorAtlas::isRevealed(const Coordinates& at) const
{
    return std::ranges::any_of(settings_.revealed, [&at](const Coordinates& each) { return each == at; });
}

Disclosure SectorAtlas::disclosureOf(const Coordinates& at) const
{
    return isRevealed(at) ? Disclosure::Everything : settings_.disclosure;
}

std::optional<Coordinates> SectorAtlas::revealedMissing() const
{
    for (const Coordinates& at : settings_.revealed)
        if (std::ranges::none_of(revealedFound_, [&at](const Coordinates& found) { return found == at; }))
            return at;
    return std::nullopt;
}

std::string SectorAtlas::dataJson(const Coordinates& extent) const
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
    const Coordinates sector { std::max(extent.x, minSectorExtent), std::max(extent.y, minSectorExtent),
        std::max(extent.z, minSectorExtent) };
    coordinates("extent", sector);
    if (settings_.box) {
        coordinates("boxLow", settings_.box->low);
        coordinates("boxHigh", settings_.box->high);
    }
    data.field("nearbyParsecs", nearbyParsecs);
    data.key("around");
    data.beginArray();
    for (const NearBox& cell : around_) {
        data.beginObject();
        data.field("x", cell.at.x);
        data.field("y", cell.at.y);
        data.field("z", cell.at.z);
        data.field("name", std::string_view(cell.name));
        data.field("summary", std::string_view(cell.summary));
        data.endObject();
    }
    data.endArray();
    // The revealed systems' cards need the words of their secrets' kinds.
    data.key("words");
    writeReportWords(data, settings_.revealed.empty() ? settings_.disclosure : Disclosure::Everything);
    data.key("texts");
    writeLineTexts(data);
    data.key("numbers");
    writeCardNumbers(data);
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
    // The maps show the sector, or the box as far as the sector reaches.
    Box shown { { 1, 1, 1 }, sector };
    if (settings_.box)
        shown = { settings_.box->low, { std::min(settings_.box->high.x, sector.x),
                                          std::min(settings_.box->high.y, sector.y),
                                          std::min(settings_.box->high.z, sector.z) } };
    // A ship's jumps, for the routes the page finds: the longest jump, the
    // route lengths that count as equal, and which cells' systems refuel (a
    // character for each of the page's cells, "1" where ships refuel).
    data.key("jumps");
    data.beginObject();
    data.field("longest", JumpRules::longestJump);
    data.field("sameLength", JumpRules::sameLength);
    data.field("refuelling", std::string_view(refuelling_));
    data.endObject();
    data.key("booklet");
    writeBooklet(data, sectorBooklet(places_, lineCharacters_, shown));
    data.key("worldTable");
    worlds_.writeJson(data);
    data.key("notes");
    writePageNotes(data, settings_.notes, settings_.disclosure);
    data.endObject();

    return data.take();
}

void SectorAtlas::writePage(std::ostream& out, const Coordinates& extent) const
{
    const std::string_view packing = settings_.packing ? gzipBase64Packing : heldApartPacking;
    // The page up to each mark, in the order the marks stand in, then what
    // stands for the mark.
    std::string_view html = atlas_sources::pageHtml;
    const auto upTo = [&](std::string_view mark) {
        const std::size_t at = html.find(mark);
        put(out, html.substr(0, at));
        html.remove_prefix(at + mark.size());
    };
    upTo(styleMark);
    put(out, map_style::pageStyleSheetColours() + bookletStyleSheet() + std::string(atlas_sources::pageCss));
    upTo(packingMark);
    put(out, packing);
    upTo(dataMark);
    if (settings_.packing)
        put(out, settings_.packing(dataJson(extent)));
    upTo(packingMark);
    put(out, packing);
    upTo(cellsMark);
    if (settings_.packing)
        put(out, settings_.packing(cells_.text()));
    upTo(scriptMark);
    put(out, atlas_sources::pageJs);
    put(out, html);
}

AtlasTexts SectorAtlas::takeTexts(const Coordinates& extent)
{
    return { dataJson(extent), cells_.take() };
}

} // namespace orvandel::reader
