// The atlas of a report the page holds, as orvandel-report atlas writes it.

#include "web/result_buffer.h"

#include <cstdint>

extern "C" __attribute__((export_name("orvandel_atlas"))) std::int32_t orvandel_atlas(
    std::uint32_t, std::uint32_t, std::int32_t, std::uint32_t, std::uint32_t)
{
    orvandel::web::setResult("the atlas is not built into this page yet");
    return 1;
}
