#include "atlas/gzip_packing.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvandel::reader {

namespace {

    // zlib's window bits for a gzip header and trailer around the deflate
    // stream rather than zlib's own.
    constexpr int gzipWindowBits = 15 + 16;
    // zlib's most: its best compression and most memory for it, which keeps
    // the page of a 100×100×100 sector under an eighth of its report.
    constexpr int memoryLevel = 9;

    std::string gzipped(std::string_view text)
    {
        z_stream stream {};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY);
        std::string packed;
        std::array<Bytef, 1 << 16> room {};
        // zlib reads through a pointer to non-const bytes but never writes them.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            // zlib counts its input in unsigned ints: a longer text goes in by parts.
            const std::size_t left = text.size() - static_cast<std::size_t>(stream.next_in - reinterpret_cast<const Bytef*>(text.data()));
            stream.avail_in = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
            stream.next_out = room.data();
            stream.avail_out = static_cast<uInt>(room.size());
            status = deflate(&stream, stream.avail_in == left ? Z_FINISH : Z_NO_FLUSH);
            packed.append(reinterpret_cast<const char*>(room.data()), room.size() - stream.avail_out);
        }
        deflateEnd(&stream);
        return packed;
    }

    std::string base64(std::string_view bytes)
    {
        constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text;
        text.reserve((bytes.size() + 2) / 3 * 4);
        const auto byteAt = [&bytes](std::size_t at) {
            return at < bytes.size() ? static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) : 0u;
        };
        for (std::size_t at = 0; at < bytes.size(); at += 3) {
            const std::uint32_t group = byteAt(at) << 16 | byteAt(at + 1) << 8 | byteAt(at + 2);
            const std::array<char, 4> digits { alphabet[group >> 18 & 63], alphabet[group >> 12 & 63],
                alphabet[group >> 6 & 63], alphabet[group & 63] };
            // The last group's missing bytes are written as '='.
            const std::size_t present = std::min<std::size_t>(bytes.size() - at, 3);
            for (std::size_t digit = 0; digit < 4; ++digit)
                text += digit <= present ? digits[digit] : '=';
        }
        return text;
    }

} // namespace

std::string gzipBase64(std::string_view text)
{
    return base64(gzipped(text));
}

} // namespace orvandel::reader
