/*
 * Turns a decimal text into an integer by working on its digits as characters, never through a
 * floating-point value, so that an exact half is told from one just above it. parseRoundedInteger
 * scans the whole text, places the decimal point by the exponent, and then rounds the whole digits
 * by the fraction digits. The two narrowing functions build on its result: one replaces or clamps
 * what does not fit, the other returns nothing.
 */
#include "core/number_parse.h"

#include "core/sector_limits.h"

#include <algorithm>
#include <limits>
#include <string>

namespace orvandel {

namespace {

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Negative results stop at -saturation, one above the type's lowest value, so negating a
    // result cannot overflow.
    constexpr std::int64_t saturation = std::numeric_limits<std::int64_t>::max();
    // Any exponent beyond this makes every value of a text saturate or vanish.
    constexpr long exponentLimit = 1'000'000;

} // namespace

std::optional<std::int64_t> parseRoundedInteger(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The mantissa's digits without the point; `pointShift` counts the
    // digits after the point.
    std::string digits;
    long pointShift = 0;
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        digits.push_back(text[i++]);
        anyDigit = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            digits.push_back(text[i++]);
            ++pointShift;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        if (i >= n || !isDigit(text[i]))
            return std::nullopt;
        while (i < n && isDigit(text[i])) {
            // Capping at every step keeps the product small, however many exponent digits follow.
            exponent = std::min(exponent * 10 + (text[i++] - '0'), exponentLimit);
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;

    // For a text of zeros only the search gives npos, which std::min turns into the full length,
    // so everything is erased.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return 0;

    // value = digits * 10^scale
    const long scale = exponent - pointShift;
    const long length = static_cast<long>(digits.size());
    const long integerLength = length + scale; // digits before the point
    // The leading digit is not zero, so 20 whole digits exceed the 19-digit limit. This also
    // bounds the zeros appended below.
    if (integerLength > 19)
        return negative ? -saturation : saturation;
    // "0.05" has digits "5" and scale -2, hence length -1. "0.5" has length 0 and goes on to the
    // rounding.
    if (integerLength < 0)
        return 0; // below 0.1 in magnitude

    std::string integerDigits;
    std::string fractionDigits;
    if (scale >= 0) {
        integerDigits = digits + std::string(static_cast<std::size_t>(scale), '0');
    } else if (integerLength > 0) {
        integerDigits = digits.substr(0, static_cast<std::size_t>(integerLength));
        fractionDigits = digits.substr(static_cast<std::size_t>(integerLength));
    } else {
        fractionDigits = digits;
    }

    unsigned long long magnitude = 0;
    for (char c : integerDigits) {
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        // At most 19 digits come here, and any such number fits the unsigned type, so the product
        // cannot wrap before this test.
        if (magnitude > static_cast<unsigned long long>(saturation))
            return negative ? -saturation : saturation;
    }

    bool roundUp = false;
    if (!fractionDigits.empty()) {
        const char first = fractionDigits.front();
        const bool restNonZero = fractionDigits.find_first_not_of('0', 1) != std::string::npos;
        // "2.5" gives 2, "3.5" gives 4 and "2.501" gives 3.
        if (first > '5' || (first == '5' && restNonZero))
            roundUp = true;
        else if (first == '5')
            roundUp = magnitude % 2 == 1; // an exact half goes to the even neighbour
    }
    if (roundUp && magnitude < static_cast<unsigned long long>(saturation))
        ++magnitude;

    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

std::int16_t toSectorExtent(std::string_view text)
{
    const auto value = parseRoundedInteger(text);
    if (!value)
        return 1;
    // Clamped while still 64 bits wide, since narrowing first could bring a large value back into
    // range.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(*value, minSectorExtent, maxSectorExtent));
}

std::optional<std::int16_t> toCampaignTechLevel(std::string_view text)
{
    const auto value = parseRoundedInteger(text);
    // The test sees the rounded value: "32767.4" passes as 32767, while "32767.5" becomes 32768
    // and is refused.
    if (!value || *value < std::numeric_limits<std::int16_t>::min()
        || *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

} // namespace orvandel
