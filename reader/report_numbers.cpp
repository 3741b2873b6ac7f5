#include "reader/report_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace orvandel::reader {

namespace {

    // More digits than this are no number of any report (and would lose
    // precision in a double anyway).
    constexpr std::size_t maxDigits = 18;

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Reads the digits at the front of `text`; returns how many there were.
    std::size_t takeDigits(std::string_view& text)
    {
        std::size_t count = 0;
        while (count < text.size() && isDigit(text[count]))
            ++count;
        text.remove_prefix(count);
        return count;
    }

    bool takeChar(std::string_view& text, char expected)
    {
        if (text.empty() || text.front() != expected)
            return false;
        text.remove_prefix(1);
        return true;
    }

    // A whole number without leading zeros ("0" itself aside).
    bool takeWholePart(std::string_view& text)
    {
        const std::string_view start = text;
        const std::size_t count = takeDigits(text);
        return count > 0 && count <= maxDigits && (count == 1 || start.front() != '0');
    }

    // The integer part of a grouped number: one to three digits, then groups
    // of exactly three after each ",".
    bool takeGroupedWholePart(std::string_view& text, std::size_t& digits)
    {
        const std::string_view start = text;
        std::size_t count = takeDigits(text);
        if (count == 0 || count > 3 || (count > 1 && start.front() == '0'))
            return false;
        digits = count;
        while (takeChar(text, ',')) {
            if (digits == 1 && start.front() == '0')
                return false;
            if (takeDigits(text) != 3)
                return false;
            digits += 3;
        }
        return digits <= maxDigits;
    }

    bool hasShape(std::string_view text, NumberForm form)
    {
        takeChar(text, '-');
        switch (form) {
        case NumberForm::Integer:
            return takeWholePart(text) && text.empty();
        case NumberForm::Grouped0:
        case NumberForm::Grouped1:
        case NumberForm::Grouped2: {
            std::size_t digits = 0;
            if (!takeGroupedWholePart(text, digits))
                return false;
            const std::size_t decimals
                = static_cast<std::size_t>(form) - static_cast<std::size_t>(NumberForm::Grouped0);
            if (decimals == 0)
                return text.empty();
            return takeChar(text, '.') && takeDigits(text) == decimals && text.empty();
        }
        case NumberForm::General: {
            if (!takeWholePart(text))
                return false;
            if (takeChar(text, '.')) {
                const std::string_view fraction = text;
                const std::size_t count = takeDigits(text);
                if (count == 0 || count > maxDigits || fraction[count - 1] == '0')
                    return false;
            }
            if (takeChar(text, 'E')) {
                if (!takeChar(text, '+') && !takeChar(text, '-'))
                    return false;
                const std::size_t count = takeDigits(text);
                if (count < 2 || count > 3)
                    return false;
            }
            return text.empty();
        }
        }
        return false;
    }

} // namespace

std::optional<double> parseNumber(std::string_view text, NumberForm form)
{
    if (!hasShape(text, form))
        return std::nullopt;
    // Most report numbers have few digits and no exponent: their digits as
    // a whole number, divided by the power of ten of the decimals, give the
    // nearest double exactly, since both are exact doubles.
    static constexpr std::array<double, 16> powersOfTen { 1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
    constexpr int exactDigits = 15;
    std::uint64_t digits = 0;
    int digitCount = 0;
    int decimals = -1;
    bool plainDecimal = true;
    for (const char c : text) {
        if (isDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++digitCount;
            decimals += decimals >= 0 ? 1 : 0;
        } else if (c == '.') {
            decimals = 0;
        } else if (c == 'E') {
            plainDecimal = false;
        }
    }
    if (plainDecimal && digitCount <= exactDigits) {
        const double value = static_cast<double>(digits) / powersOfTen[static_cast<std::size_t>(std::max(decimals, 0))];
        return text.front() == '-' ? -value : value;
    }

    // The digits without their grouping commas; the shape check bounds them.
    std::array<char, 64> plain {};
    std::size_t length = 0;
    for (char c : text) {
        if (c == ',')
            continue;
        if (c == 'E')
            c = 'e';
        if (length == plain.size())
            return std::nullopt;
        plain[length++] = c;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + length, value);
    if (error != std::errc() || end != plain.data() + length)
        return std::nullopt;
    return value;
}

} // namespace orvandel::reader
