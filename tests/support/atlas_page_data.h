#pragma once

#include <zlib.h>

#include <array>
#include <string>
#include <string_view>

namespace orvandel::testing {

namespace atlas_detail {

    inline std::string fromBase64(std::string_view text)
    {
        constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string bytes;
        unsigned group = 0;
        int bits = 0;
        for (const char c : text) {
            const std::size_t value = alphabet.find(c);
            if (value == std::string_view::npos)
                continue; // '=' and line ends
            group = group << 6 | static_cast<unsigned>(value);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                bytes += static_cast<char>(group >> bits & 0xff);
            }
        }
        return bytes;
    }

    inline std::string gunzipped(const std::string& packed)
    {
        z_stream stream {};
        inflateInit2(&stream, 15 + 16);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        stream.avail_in = static_cast<uInt>(packed.size());
        std::string text;
        std::array<Bytef, 1 << 16> room {};
        int status = Z_OK;
        while (status == Z_OK) {
            stream.next_out = room.data();
            stream.avail_out = static_cast<uInt>(room.size());
            status = inflate(&stream, Z_NO_FLUSH);
            text.append(reinterpret_cast<const char*>(room.data()), room.size() - stream.avail_out);
        }
        inflateEnd(&stream);
        return status == Z_STREAM_END ? text : "(not a gzip stream)";
    }

} // namespace atlas_detail

// The text of one of an atlas page's data holders ("atlas-data" or
// "atlas-cells"), unpacked as the page unpacks it; empty when the page has
// no such holder.
inline std::string atlasPart(const std::string& page, std::string_view id)
{
    const std::size_t holder = page.find("id=\"" + std::string(id) + "\"");
    if (holder == std::string::npos)
        return {};
    const std::size_t packing = page.find("data-packing=\"", holder) + 14;
    const bool gzipped = page.compare(packing, 11, "gzip-base64") == 0;
    const std::size_t start = page.find('>', holder) + 1;
    const std::string text = page.substr(start, page.find("</script>", start) - start);
    return gzipped ? atlas_detail::gunzipped(atlas_detail::fromBase64(text)) : text;
}

// The page's data as one JSON text: its object, with "cells" the array of
// its cell objects in the page's order.
inline std::string atlasData(const std::string& page)
{
    std::string data = atlasPart(page, "atlas-data");
    if (data.empty())
        return {};
    std::string cells = atlasPart(page, "atlas-cells");
    std::string array = "[";
    for (std::size_t start = 0, end; (end = cells.find('\n', start)) != std::string::npos; start = end + 1)
        array += (array.size() > 1 ? "," : "") + cells.substr(start, end - start);
    data.pop_back(); // the object's closing brace
    return data + ",\"cells\":" + array + "]}";
}

} // namespace orvandel::testing
