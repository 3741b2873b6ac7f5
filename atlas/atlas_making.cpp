/*
 * Turns one reading of a report into an atlas ready to write, or into the refusal that stopped it.
 * Each cell passes through a chain of consumers: first the check of the notes, then the run
 * selection, which feeds the atlas. What was asked for is checked only after the reading, when the
 * chosen run is known. The held form goes the same way with the packing switched off, then hands
 * back the page and its data texts side by side.
 */
#include "atlas/atlas_making.h"

#include "core/quoted_text.h"
#include "reader/parse/last_run.h"
#include "reader/parse/report_reader.h"

#include <map>
#include <set>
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

AtlasTexts ReadyAtlas::takeTexts()
{
    // The cells' lines leave the atlas here, so a packed page must be written before this call,
    // and a second call finds no cells.
    return atlas_->takeTexts(extent_);
}

namespace {

    // Which cells of the notes hold star systems, in each run read: the
    // notes of a boxed atlas may name the run's systems outside the box
    // too, which the atlas itself never sees.
    class NotedSystems final : public ReportConsumer {
    public:
        NotedSystems(const RefereeNotes& notes, ReportConsumer& next)
            : next_(next)
        {
            for (const SystemNotes& system : notes.systems)
                noted_.insert(system.at);
        }

        void runBegins(const RunHeader& header) override
        {
            run_ = header.number;
            // Also makes an entry for a run without noted systems, and starts afresh if a run
            // number comes again.
            found_[run_].clear();
            next_.runBegins(header);
        }
        void cellRead(const Cell& cell) override
        {
            // A noted cell without a star system is not recorded, so it counts as missing later.
            if (cell.system() && noted_.contains(cell.at))
                found_[run_].insert(cell.at);
            next_.cellRead(cell);
        }
        void runEnds(const RunEnd& end) override { next_.runEnds(end); }

        // The first cell of the notes without a star system in the run;
        // none when all have one.
        std::optional<Coordinates> missingIn(int run) const
        {
            const auto found = found_.find(run);
            for (const Coordinates& at : noted_)
                if (found == found_.end() || !found->second.contains(at))
                    return at;
            return std::nullopt;
        }

    private:
        ReportConsumer& next_;
        std::set<Coordinates> noted_;
        // By run number, because this stands ahead of the selection and is asked about the chosen
        // run only after the reading.
        std::map<int, std::set<Coordinates>> found_;
        int run_ = 0;
    };

} // namespace

std::variant<ReadyAtlas, Refusal> readAtlas(const ReportReading& reading, const std::string& reportName,
                                            const AtlasOptions& options)
{
    auto atlas = std::make_unique<SectorAtlas>(
        AtlasSettings { options.disclosure, reportName, options.box, options.revealed, options.packing,
                        options.notes, options.reportBytes });
    // The selection and its callback hold this reference. Moving the pointer into the result
    // leaves the atlas itself in place.
    SectorAtlas& page = *atlas;
    RunSelection selection(options.run, options.box, page,
        { SectorAtlas::nearbyParsecs, [&page](const Cell& cell) { page.cellNearBox(cell); } });
    // Takes the options' full notes, as the atlas drops those outside the box from its own copy:
    // with a box ending at X 10, a note at 30,3,4 is still checked.
    NotedSystems noted(options.notes, selection);
    if (auto refusal = reading(noted))
        return std::move(*refusal);
    if (auto refusal = selection.refusal())
        return std::move(*refusal);
    // Stricter than the notes' check: a revealed system outside the box is refused even if the run
    // has it, since only cells the atlas holds count as found.
    if (const auto missing = page.revealedMissing())
        return Refusal { Refusal::badArguments,
                         "--reveal names " + cellText(*missing) + ", which holds no star system of the atlas" };
    if (const auto missing = noted.missingIn(page.runNumber()))
        return Refusal { Refusal::badArguments, "--notes " + orvandel::quoted(options.notes.fileName) + ": it names "
                                                    + cellText(*missing) + ", which holds no star system of the run" };
    return ReadyAtlas(std::move(atlas), selection.extent());
}

namespace {

    std::optional<Refusal> refusalOf(std::optional<ReportError> error)
    {
        if (!error)
            return std::nullopt;
        return Refusal { Refusal::failed, std::move(error->message) };
    }

    std::variant<HeldAtlas, Refusal> heldAtlasOf(const ReportReading& reading, const std::string& fileName,
                                                 const AtlasOptions& options)
    {
        AtlasOptions held = options;
        // Without a packing, writePage leaves the data holders empty and the texts are not in the
        // page twice.
        held.packing = nullptr;
        auto atlas = readAtlas(reading, fileName, held);
        if (auto* refusal = std::get_if<Refusal>(&atlas))
            return std::move(*refusal);
        ReadyAtlas& ready = *std::get_if<ReadyAtlas>(&atlas);
        TextSink page;
        ready.writePage(page);
        return HeldAtlas { page.take(), ready.takeTexts() };
    }

} // namespace

std::variant<HeldAtlas, Refusal> makeHeldAtlas(std::string_view report, const std::string& fileName,
                                               const AtlasOptions& options)
{
    // The last run is read alone: the runs before it are only counted.
    return heldAtlasOf([&](ReportConsumer& consumer) {
        if (options.run.last)
            return refusalOf(readLastRun(report, fileName, consumer));
        MemoryInput input(report);
        return refusalOf(readReport(input, fileName, consumer));
    }, fileName, options);
}

std::variant<HeldAtlas, Refusal> makeHeldAtlas(ReportInput& input, const std::string& fileName,
                                               const AtlasOptions& options)
{
    // Every run passes through the selection here, even when the last one is asked for.
    return heldAtlasOf([&](ReportConsumer& consumer) { return refusalOf(readReport(input, fileName, consumer)); },
                       fileName, options);
}

} // namespace orvandel::reader
