/*
 * Keeps one view, `result`, which the page reads back as an address and a length through two
 * exported calls. setResult aims it at text stored here, pointResultAt at bytes stored elsewhere,
 * and each replaces what the other left. In the other direction the page asks orvandel_alloc for
 * memory, and textAt views such bytes without copying them.
 */
#include "web/result_buffer.h"

#include <cstdlib>

namespace orvandel::web {

namespace {

    std::string ownedResult;
    std::string_view result;

} // namespace

void setResult(std::string text)
{
    ownedResult = std::move(text);
    // Taken after the move, since the assignment may replace the storage that an earlier view
    // pointed into.
    result = ownedResult;
}

void pointResultAt(std::string_view bytes)
{
    // Clearing alone would keep the capacity; the shrink asks for it back, so that a large earlier
    // text need not stay beside the caller's bytes. `bytes` must therefore not point into
    // ownedResult.
    ownedResult.clear();
    ownedResult.shrink_to_fit();
    result = bytes;
}

std::string_view textAt(std::uint32_t pointer, std::uint32_t size)
{
    // With no bytes to read the pointer is ignored, so it may be anything, 0 included.
    if (size == 0)
        return {};
    return std::string_view(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(pointer)), size);
}

} // namespace orvandel::web

using namespace orvandel::web;

// Memory for a text the page passes in; the page frees it after the call.
extern "C" __attribute__((export_name("orvandel_alloc"))) std::uint32_t orvandel_alloc(std::uint32_t size)
{
    // malloc may answer a size of 0 with null; asking for 1 byte instead leaves a returned 0 to
    // mean that memory ran out.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(std::malloc(size == 0 ? 1 : size)));
}

extern "C" __attribute__((export_name("orvandel_free"))) void orvandel_free(std::uint32_t pointer)
{
    std::free(reinterpret_cast<void*>(static_cast<std::uintptr_t>(pointer)));
}

extern "C" __attribute__((export_name("orvandel_result_data"))) std::uint32_t orvandel_result_data()
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(result.data()));
}

extern "C" __attribute__((export_name("orvandel_result_size"))) std::uint32_t orvandel_result_size()
{
    return static_cast<std::uint32_t>(result.size());
}
