// The atlas of a report the page holds, as `orvandel-report atlas --run last`
// makes it for a file of that name, with its data held apart: the page
// writes the atlas's page into a frame and hands the data's texts to the
// frame's window straight from the module's memory, where they stay until
// the page lets them go.

#include "atlas/atlas_making.h"
#include "web/result_buffer.h"

#include <cstdint>
#include <string>
#include <variant>

using namespace orvandel;
using namespace orvandel::web;

namespace {

// The data's texts of the last atlas made, until the page releases them.
reader::AtlasTexts heldTexts;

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
    reader::AtlasOptions options;
    options.disclosure = players != 0 ? reader::Disclosure::PlayersCopy : reader::Disclosure::Everything;
    options.run.last = true;
    options.reportBytes = reportSize;
    auto made = reader::makeHeldAtlas(textAt(reportText, reportSize), std::string(textAt(reportName, reportNameSize)),
                                      options);
    if (auto* refusal = std::get_if<reader::Refusal>(&made)) {
        setResult(std::move(refusal->message));
        return 1;
    }
    auto& atlas = *std::get_if<reader::HeldAtlas>(&made);
    heldTexts = std::move(atlas.texts);
    setResult(std::move(atlas.page));
    return 0;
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
