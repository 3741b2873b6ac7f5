// The page's colours are the atlas's and the maps': the build asks the
// module for them (web/page_colours.mjs) and puts them before the page's
// style sheet.
#include "reader/exports/map_style.h"
#include "web/result_buffer.h"

extern "C" __attribute__((export_name("orvandel_page_colours"))) void orvandel_page_colours()
{
    orvandel::web::setResult(orvandel::reader::map_style::pageStyleSheetColours());
}
