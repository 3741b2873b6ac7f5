#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace orvandel {

namespace {

    // Room for any text std::to_chars writes here: a double with at most 17
    // significant digits, its sign and its exponent.
    using ScratchText = std::array<char, 32>;

    // A value as its significant decimal digits and the power of ten of the
    // first one: 0.45 is {"45", -1}; zero has no digits.
    struct DecimalDigits {
        bool negative = false;
        std::string digits;
        int exponent = 0;
    };

    // The value rounded to `count` significant digits as printf rounds them:
    // from its exact binary value, a tie going to the even digit. Read from
    // what std::to_chars writes in the scientific form: "d.ddde-XX".
    template <typename Float>
    DecimalDigits roundedDigits(Float value, int count)
    {
        DecimalDigits result;
        if (value == 0)
            return result;
        result.negative = value < 0;
        ScratchText text;
        const char* const end = std::to_chars(text.data(), text.data() + text.size(), std::abs(value),
                                              std::chars_format::scientific, count - 1).ptr;
        const std::string_view scientific(text.data(), static_cast<std::size_t>(end - text.data()));
        // The digit before the point and those after it, up to the "e".
        const std::size_t exponentAt = scientific.find('e');
        result.digits += scientific.front();
        result.digits += scientific.substr(2, exponentAt - 2);
        // std::from_chars takes a minus sign but no plus sign.
        std::string_view exponent = scientific.substr(exponentAt + 1);
        if (exponent.starts_with('+'))
            exponent.remove_prefix(1);
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
        return result;
    }

    DecimalDigits integerDigits(long long value)
    {
        DecimalDigits result;
        if (value == 0)
            return result;
        result.negative = value < 0;
        // The magnitude as unsigned, so that the most negative value has one.
        const unsigned long long magnitude = result.negative ? 0ULL - static_cast<unsigned long long>(value)
                                                             : static_cast<unsigned long long>(value);
        result.digits = std::to_string(magnitude);
        result.exponent = static_cast<int>(result.digits.size()) - 1;
        return result;
    }

    // printf's %.NG: the general form with N significant digits, rounded from
    // the exact binary value with a tie to the even digit, trailing zeros
    // dropped, and an upper-case exponent. Zero is "0" whatever its sign.
    template <typename Float>
    std::string generalText(Float value, int precision)
    {
        if (value == 0)
            return "0";
        ScratchText text;
        char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general, precision).ptr;
        std::replace(text.data(), end, 'e', 'E');
        return std::string(text.data(), end);
    }

    // Keeps the digits down to the place of the last decimal, the last one
    // rounded up when the first digit cut is 5 or more: a 5 goes away from
    // zero. Places past the digits kept hold zeros.
    void roundToDecimals(DecimalDigits& value, int decimals)
    {
        const int kept = value.exponent + 1 + decimals;
        if (kept < 0) {
            value.digits.clear(); // less than half the last decimal
            return;
        }
        if (static_cast<std::size_t>(kept) >= value.digits.size())
            return;
        const bool roundsUp = value.digits[static_cast<std::size_t>(kept)] >= '5';
        value.digits.resize(static_cast<std::size_t>(kept));
        if (!roundsUp)
            return;
        // Nines carry into the digit before them and become zeros.
        while (!value.digits.empty() && value.digits.back() == '9')
            value.digits.pop_back();
        if (value.digits.empty()) {
            value.digits.push_back('1');
            ++value.exponent;
        } else {
            ++value.digits.back();
        }
    }

    // The digits rounded to `decimals` places and written with a leading
    // zero, a "," before each group of three whole digits after the first
    // group, and a minus sign only when a non-zero digit remains.
    std::string groupedText(DecimalDigits value, int decimals)
    {
        roundToDecimals(value, decimals);
        std::string text;
        if (value.negative && !value.digits.empty())
            text += '-';
        // Place by place, from the first digit's (or the units') down to the
        // last decimal's.
        for (int place = std::max(value.exponent, 0); place >= -decimals; --place) {
            if (place == -1)
                text += '.';
            const int index = value.exponent - place;
            const bool hasDigit = index >= 0 && static_cast<std::size_t>(index) < value.digits.size();
            text += hasDigit ? value.digits[static_cast<std::size_t>(index)] : '0';
            if (place > 0 && place % 3 == 0)
                text += ',';
        }
        return text;
    }

} // namespace

std::string formatInteger(long long value)
{
    return std::to_string(value);
}

std::string formatSingle(float value)
{
    return generalText(value, 7);
}

std::string formatDouble(double value)
{
    return generalText(value, 15);
}

std::string formatGrouped(float value, int decimals)
{
    return groupedText(roundedDigits(value, 7), decimals);
}

std::string formatGrouped(double value, int decimals)
{
    return groupedText(roundedDigits(value, 15), decimals);
}

std::string formatGroupedInteger(long long value, int decimals)
{
    return groupedText(integerDigits(value), decimals);
}

} // namespace orvandel
