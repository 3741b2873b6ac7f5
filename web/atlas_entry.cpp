// The atlas of a report the page holds, written exactly as
// `orvandel-report atlas --run last` writes it for a file of that name.

#include "atlas/atlas_making.h"
#include "reader/exports/text_sink.h"
#include "reader/parse/report_input.h"
#include "web/result_buffer.h"

#include <cstdint>
#include <string>

using namespace orvandel;
using namespace orvandel::web;

// 0 with the whole page in the result buffer, or 1 with orvandel-report's
// one-line message (without the program's name) for a report it refuses.
// `players` 1 asks for the players' copy; `reportName` stands in the page's
// title where the tool shows the file's name.
extern "C" __attribute__((export_name("orvandel_atlas"))) std::int32_t orvandel_atlas(
    std::uint32_t reportText, std::uint32_t reportSize, std::int32_t players, std::uint32_t reportName,
    std::uint32_t reportNameSize)
{
    reader::MemoryInput input(textAt(reportText, reportSize));
    reader::AtlasOptions options;
    options.disclosure = players != 0 ? reader::Disclosure::PlayersCopy : reader::Disclosure::Everything;
    options.run.last = true;
    options.reportBytes = reportSize;
    // The page holds a little more JSON than the report has text: room for
    // it is made at once, rather than the page copied each time it outgrows
    // its string.
    reader::TextSink page;
    page.reserve(reportSize + reportSize / 4);
    if (auto refusal = reader::makeAtlas(input, std::string(textAt(reportName, reportNameSize)), options, page)) {
        setResult(std::move(refusal->message));
        return 1;
    }
    setResult(page.take());
    return 0;
}
