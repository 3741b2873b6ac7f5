#include "reader/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orvandel::reader {

namespace {

    // Whole numbers up to this size are written as integers.
    constexpr double largestWholeNumber = 1e15;

} // namespace

void JsonWriter::value(std::string_view text)
{
    static constexpr auto needsEscape = [] {
        std::array<bool, 256> table {};
        for (int c = 0; c < 0x20; ++c)
            table[static_cast<std::size_t>(c)] = true;
        table['"'] = table['\\'] = true;
        return table;
    }();
    static constexpr char hexDigits[] = "0123456789abcdef";
    constexpr std::size_t longestEscape = 6; // \u00XX
    char* at = comma(room(text.size() * longestEscape + 3));
    *at++ = '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!needsEscape[byte]) {
            *at++ = c;
        } else if (byte < 0x20) {
            std::memcpy(at, "\\u00", 4);
            at[4] = hexDigits[byte >> 4];
            at[5] = hexDigits[byte & 0xF];
            at += longestEscape;
        } else {
            *at++ = '\\';
            *at++ = c;
        }
    }
    *at++ = '"';
    finish(at);
}

void JsonWriter::integer(long long number)
{
    constexpr std::size_t longest = 21;
    char* at = comma(room(longest));
    finish(std::to_chars(at, at + longest - 1, number).ptr);
}

void JsonWriter::value(double number)
{
    if (number == std::trunc(number) && std::fabs(number) < largestWholeNumber) {
        integer(static_cast<long long>(number));
        return;
    }
    constexpr std::size_t longest = 33;
    char* at = comma(room(longest));
    finish(std::to_chars(at, at + longest - 1, number).ptr);
}

void JsonWriter::value(bool flag)
{
    const std::string_view text = flag ? "true" : "false";
    char* at = comma(room(text.size() + 1));
    std::memcpy(at, text.data(), text.size());
    finish(at + text.size());
}

} // namespace orvandel::reader
