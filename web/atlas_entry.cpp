// The atlas of a report the page holds, written exactly as
// `orvandel-report atlas --run last` writes it for a file of that name.

#include "atlas/atlas_making.h"
#include "reader/parse/report_input.h"
#include "web/result_buffer.h"

#include <cstdint>
#include <streambuf>
#include <string>

using namespace orvandel;
using namespace orvandel::web;

namespace {

// A stream that appends what is written to a string. libc++'s string
// stream grows its string one character at a time past each full buffer and
// clears every byte it adds; a large sector's page of some hundreds of
// megabytes spent most of its writing there.
class PageText final : public std::streambuf {
public:
    std::string text;

private:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        text.append(bytes, static_cast<std::size_t>(count));
        return count;
    }

    int_type overflow(int_type byte) override
    {
        if (!traits_type::eq_int_type(byte, traits_type::eof()))
            text.push_back(traits_type::to_char_type(byte));
        return traits_type::not_eof(byte);
    }
};

} // namespace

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
    PageText written;
    std::ostream page(&written);
    if (auto refusal = reader::makeAtlas(input, std::string(textAt(reportName, reportNameSize)), options, page)) {
        setResult(std::move(refusal->message));
        return 1;
    }
    setResult(std::move(written.text));
    return 0;
}
