#include "reader/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace orvandel::reader {

namespace {

    // Whole numbers up to this size are written as integers.
    constexpr double largestWholeNumber = 1e15;

    // Numbers below this size with one or two decimals have at most 15
    // significant digits, so the decimal text that gave them is the only
    // text of so few digits that reads back as the same double.
    constexpr double largestFewDecimals = 1e13;

    // The text of `number` when one or two decimals give it exactly, as the
    // shortest text that reads back as the same double (a number below
    // largestFewDecimals that is not whole); the end of the text, or null
    // when the number needs more decimals. Such a text is also shorter
    // written out than in exponent form, which the shortest text prefers.
    char* writeFewDecimals(char* at, double number)
    {
        const double magnitude = std::fabs(number);
        if (!(magnitude < largestFewDecimals))
            return nullptr;
        for (int decimals = 1; decimals <= 2; ++decimals) {
            const double scale = decimals == 1 ? 10 : 100;
            // Rounded to the nearest whole number: below 1e15, so exact.
            auto digits = static_cast<std::uint64_t>(magnitude * scale + 0.5);
            if (static_cast<double>(digits) / scale != magnitude)
                continue;
            if (digits % 10 == 0)
                return nullptr; // a whole number, or fewer decimals: not for here
            if (number < 0)
                *at++ = '-';
            const std::uint64_t unit = decimals == 1 ? 10 : 100;
            at = std::to_chars(at, at + 20, digits / unit).ptr;
            *at++ = '.';
            digits %= unit;
            if (decimals == 2) {
                *at++ = static_cast<char>('0' + digits / 10);
                digits %= 10;
            }
            *at++ = static_cast<char>('0' + digits);
            return at;
        }
        return nullptr;
    }

} // namespace

void JsonWriter::grow(std::size_t count)
{
    constexpr std::size_t smallest = 4096;
    const auto size = static_cast<std::size_t>(end_ - buffer_.get());
    const auto capacity = static_cast<std::size_t>(limit_ - buffer_.get());
    const std::size_t larger = std::max({ smallest, 2 * capacity, size + count });
    auto buffer = std::make_unique<char[]>(larger);
    std::copy_n(buffer_.get(), size, buffer.get());
    buffer_ = std::move(buffer);
    end_ = buffer_.get() + size;
    limit_ = buffer_.get() + larger;
}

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
    char* at = comma(room(text.size() * longestEscape + 3), true);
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
    end_ = at;
}

char* JsonWriter::writeInteger(char* at, long long number)
{
    return std::to_chars(at, at + longestInteger, number).ptr;
}

char* JsonWriter::putNumber(char* at, double number)
{
    if (number == std::trunc(number) && std::fabs(number) < largestWholeNumber)
        return putInteger(at, static_cast<long long>(number));
    char* end = writeFewDecimals(at, number);
    return end ? end : std::to_chars(at, at + longestNumber, number).ptr;
}

void JsonWriter::value(bool flag)
{
    const std::string_view text = flag ? "true" : "false";
    char* at = comma(room(text.size() + 1), true);
    std::memcpy(at, text.data(), text.size());
    end_ = at + text.size();
}

} // namespace orvandel::reader
