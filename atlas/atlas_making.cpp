#include "atlas/atlas_making.h"

#include "reader/parse/report_reader.h"

#include <utility>

namespace orvandel::reader {

namespace {

    // Why the atlas holds more than one page shows well.
    Refusal tooManyCells(const SectorAtlas& atlas, const std::optional<Box>& box)
    {
        const long objects = atlas.cellCount() - atlas.systemCount();
        return { Refusal::badArguments,
                 (box ? "the box " + boxText(*box) : std::string("the sector")) + " holds "
                     + std::to_string(atlas.cellCount()) + " occupied cells (" + std::to_string(atlas.systemCount())
                     + " star systems, " + std::to_string(objects)
                     + (objects == 1 ? " unusual object" : " unusual objects") + "), more than the "
                     + std::to_string(SectorAtlas::mostCells) + " one atlas shows well; "
                     + (box ? "take a smaller box" : "take part of it with --box X1-X2,Y1-Y2,Z1-Z2") };
    }

} // namespace

ReadyAtlas::ReadyAtlas(std::unique_ptr<SectorAtlas> atlas, const Coordinates& extent)
    : atlas_(std::move(atlas))
    , extent_(extent)
{
}

void ReadyAtlas::writePage(std::ostream& page) const
{
    atlas_->writePage(page, extent_);
}

std::variant<ReadyAtlas, Refusal> readAtlas(const ReportReading& reading, const std::string& reportName,
                                            const AtlasOptions& options)
{
    auto atlas = std::make_unique<SectorAtlas>(
        AtlasSettings { options.disclosure, reportName, options.box, options.revealed });
    SectorAtlas& page = *atlas;
    RunSelection selection(options.run, options.box, page,
        { SectorAtlas::nearbyParsecs, [&page](const Cell& cell) { page.cellNearBox(cell); } });
    if (auto refusal = reading(selection))
        return std::move(*refusal);
    if (auto refusal = selection.refusal())
        return std::move(*refusal);
    if (!page.fitsOnePage())
        return tooManyCells(page, options.box);
    if (const auto missing = page.revealedMissing())
        return Refusal { Refusal::badArguments,
                         "--reveal names " + cellText(*missing) + ", which holds no star system of the atlas" };
    return ReadyAtlas(std::move(atlas), selection.extent());
}

std::optional<Refusal> makeAtlas(ReportInput& input, const std::string& fileName, const AtlasOptions& options,
                                 std::ostream& page)
{
    const ReportReading reading = [&](ReportConsumer& consumer) -> std::optional<Refusal> {
        if (auto error = readReport(input, fileName, consumer))
            return Refusal { Refusal::failed, std::move(error->message) };
        return std::nullopt;
    };
    auto atlas = readAtlas(reading, fileName, options);
    if (auto* refusal = std::get_if<Refusal>(&atlas))
        return std::move(*refusal);
    std::get_if<ReadyAtlas>(&atlas)->writePage(page);
    return std::nullopt;
}

} // namespace orvandel::reader
