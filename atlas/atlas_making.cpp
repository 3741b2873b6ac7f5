#include "atlas/atlas_making.h"

#include "core/quoted_text.h"
#include "reader/parse/report_reader.h"

#include <utility>

namespace orvandel::reader {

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
        AtlasSettings { options.disclosure, reportName, options.box, options.revealed, options.packing, options.notes });
    SectorAtlas& page = *atlas;
    RunSelection selection(options.run, options.box, page,
        { SectorAtlas::nearbyParsecs, [&page](const Cell& cell) { page.cellNearBox(cell); } });
    if (auto refusal = reading(selection))
        return std::move(*refusal);
    if (auto refusal = selection.refusal())
        return std::move(*refusal);
    if (const auto missing = page.revealedMissing())
        return Refusal { Refusal::badArguments,
                         "--reveal names " + cellText(*missing) + ", which holds no star system of the atlas" };
    if (const auto missing = page.notedMissing())
        return Refusal { Refusal::badArguments, "--notes " + orvandel::quoted(options.notes.fileName) + ": it names "
                                                    + cellText(*missing) + ", which holds no star system of the atlas" };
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
