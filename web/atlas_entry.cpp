// The atlas of a report the page holds, as `orvandel-report atlas --run last`
// makes it for a file of that name, with its data held apart: the page
// writes the atlas's page into a frame and hands the data's texts to the
// frame's window straight from the module's memory, where they stay until
// the page lets them go. The report comes into the module's memory whole,
// or, for a run whose bytes the page holds, is pulled from the page a
// piece at a time as it is read.

#include "atlas/atlas_making.h"
#include "web/result_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

using namespace orvandel;
using namespace orvandel::web;

// The page's run, pulled from the page: `orvandel.read_run` copies the
// next bytes of it to the given place and tells how many it copied, none
// at its end.
extern "C" __attribute__((import_module("orvandel"), import_name("read_run"))) std::uint32_t readRun(
    std::uint32_t into, std::uint32_t size);

namespace {

// The data's texts of the last atlas made, until the page releases them.
reader::AtlasTexts heldTexts;

class PulledRun final : public reader::ReportInput {
public:
    reader::InputRead read(char* into, std::size_t size) override
    {
        return { readRun(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(into)),
                         static_cast<std::uint32_t>(size)),
                 std::nullopt };
    }
};

// The last run's atlas, the players' copy for `players` 1, of a report of
// `reportBytes`.
reader::AtlasOptions atlasOptions(std::int32_t players, std::uint32_t reportBytes)
{
    reader::AtlasOptions options;
    options.disclosure = players != 0 ? reader::Disclosure::PlayersCopy : reader::Disclosure::Everything;
    options.run.last = true;
    options.reportBytes = reportBytes;
    return options;
}

// The page in the result buffer and the data's texts held: 0; or the
// refusal's message in the result buffer: 1.
std::int32_t keep(std::variant<reader::HeldAtlas, reader::Refusal> made)
{
    if (auto* refusal = std::get_if<reader::Refusal>(&made)) {
        setResult(std::move(refusal->message));
        return 1;
    }
    auto& atlas = *std::get_if<reader::HeldAtlas>(&made);
    heldTexts = std::move(atlas.texts);
    setResult(std::move(atlas.page));
    return 0;
}

const std::string& heldText(std::uint32_t part)
{
    return part == 0 ? heldTexts.data : heldTexts.cells;
}

} // namespace

// 0 with the page in the result buffer and its data's texts held, or 1 with
// orvandel-report's one-line message (without the program's name) for a
// report it refuses. `players` 1 asks for the players' copy; `reportName`
// stands in the page's title where the tool shows the file's name. The
// texts of an atlas made before are let go first.
extern "C" __attribute__((export_name("orvandel_atlas"))) std::int32_t orvandel_atlas(
    std::uint32_t reportText, std::uint32_t reportSize, std::int32_t players, std::uint32_t reportName,
    std::uint32_t reportNameSize)
{
    heldTexts = {};
    return keep(reader::makeHeldAtlas(textAt(reportText, reportSize), std::string(textAt(reportName, reportNameSize)),
                                      atlasOptions(players, reportSize)));
}

// The same of the run the page pulls through `orvandel.read_run`, of
// `runSize` bytes, read as a report of its own.
extern "C" __attribute__((export_name("orvandel_atlas_of_run"))) std::int32_t orvandel_atlas_of_run(
    std::uint32_t runSize, std::int32_t players, std::uint32_t reportName, std::uint32_t reportNameSize)
{
    heldTexts = {};
    PulledRun run;
    return keep(
        reader::makeHeldAtlas(run, std::string(textAt(reportName, reportNameSize)), atlasOptions(players, runSize)));
}

// Where a held text of the atlas lies in the module's memory, and its size
// in bytes: part 0 is the data's JSON, part 1 the cells' JSON Lines.
extern "C" __attribute__((export_name("orvandel_atlas_held_data"))) std::uint32_t orvandel_atlas_held_data(
    std::uint32_t part)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(heldText(part).data()));
}

extern "C" __attribute__((export_name("orvandel_atlas_held_size"))) std::uint32_t orvandel_atlas_held_size(
    std::uint32_t part)
{
    return static_cast<std::uint32_t>(heldText(part).size());
}

// Lets the held texts go, once the frame has read them.
extern "C" __attribute__((export_name("orvandel_atlas_release"))) void orvandel_atlas_release()
{
    heldTexts = {};
}
