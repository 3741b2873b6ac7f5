#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace orvandel {

NumberText::NumberText(std::string_view text)
{
    append(text);
}

void NumberText::append(std::string_view text)
{
    const std::size_t count = std::min(text.size(), capacity - size_);
    std::copy_n(text.data(), count, text_.data() + size_);
    size_ += count;
}

std::ostream& operator<<(std::ostream& out, const NumberText& number)
{
    return out << number.view();
}

namespace {

    // Room for any text std::to_chars writes here: a long long, or a double
    // with at most 17 significant digits and its exponent.
    using ScratchText = std::array<char, 32>;

    // A value as its significant decimal digits and the power of ten of the
    // first one: 0.45 is {"45", -1}; zero has no digits.
    struct DecimalDigits {
        bool negative = false;
        std::array<char, 20> digits {}; // a long long's magnitude has at most 20
        int count = 0;
        int exponent = 0;
    };

    // The value rounded to `count` significant digits as printf rounds them:
    // from its exact binary value, a tie going to the even digit. Read from
    // what std::to_chars writes in the scientific form: "-d.ddde-XX".
    template <typename Float>
    DecimalDigits roundedDigits(Float value, int count)
    {
        DecimalDigits result;
        if (value == 0)
            return result;
        ScratchText text;
        const char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::scientific, count - 1).ptr;
        result.negative = value < 0;
        const char* at = result.negative ? text.data() + 1 : text.data();
        for (; *at != 'e'; ++at)
            if (*at != '.')
                result.digits[static_cast<std::size_t>(result.count++)] = *at;
        ++at; // past the "e"
        if (*at == '+')
            ++at; // from_chars takes a minus sign only
        std::from_chars(at, end, result.exponent);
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
        char* const end = std::to_chars(result.digits.data(), result.digits.data() + result.digits.size(), magnitude).ptr;
        result.count = static_cast<int>(end - result.digits.data());
        result.exponent = result.count - 1;
        return result;
    }

    // printf's %.NG: the general form with N significant digits, rounded from
    // the exact binary value with a tie to the even digit, trailing zeros
    // dropped, and an upper-case exponent. Zero is "0" whatever its sign.
    template <typename Float>
    NumberText generalText(Float value, int precision)
    {
        if (value == 0)
            return NumberText("0");
        ScratchText text;
        char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general, precision).ptr;
        std::replace(text.data(), end, 'e', 'E');
        return NumberText(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    }

    // Rounds the decimal digits to `decimals` places, a 5 going away from
    // zero, and writes them with grouping and a leading zero; a minus sign
    // only when a non-zero digit remains.
    NumberText groupedText(const DecimalDigits& value, int decimals)
    {
        // The value times 10^decimals as a whole number: its digits before the
        // one that rounds, zeros past its own, behind a zero for a carry.
        std::array<char, NumberText::capacity> scaled;
        std::size_t size = 0;
        scaled[size++] = '0';
        const int placesKept = value.exponent + 1 + decimals;
        for (int i = 0; i < placesKept && size < scaled.size(); ++i)
            scaled[size++] = i < value.count ? value.digits[static_cast<std::size_t>(i)] : '0';
        if (placesKept >= 0 && placesKept < value.count && value.digits[static_cast<std::size_t>(placesKept)] >= '5') {
            std::size_t last = size - 1;
            for (; scaled[last] == '9'; --last)
                scaled[last] = '0';
            ++scaled[last];
        }
        std::string_view digits(scaled.data(), size);
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));

        NumberText text;
        if (value.negative && !digits.empty())
            text.append('-');
        // Digits before the point; when there are none, a zero stands there
        // and zeros fill the places between the point and the digits.
        const int wholeLength = static_cast<int>(digits.size()) - decimals;
        if (wholeLength <= 0)
            text.append('0');
        for (int i = 0; i < wholeLength; ++i) {
            // "," before each group of three that ends the whole part.
            if (i > 0 && (wholeLength - i) % 3 == 0)
                text.append(',');
            text.append(digits[static_cast<std::size_t>(i)]);
        }
        if (decimals > 0) {
            text.append('.');
            for (int i = wholeLength; i < 0; ++i)
                text.append('0');
            text.append(digits.substr(static_cast<std::size_t>(std::max(wholeLength, 0))));
        }
        return text;
    }

} // namespace

NumberText formatInteger(long long value)
{
    ScratchText text;
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return NumberText(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

NumberText formatSingle(float value)
{
    return generalText(value, 7);
}

NumberText formatDouble(double value)
{
    return generalText(value, 15);
}

NumberText formatGrouped(float value, int decimals)
{
    return groupedText(roundedDigits(value, 7), decimals);
}

NumberText formatGrouped(double value, int decimals)
{
    return groupedText(roundedDigits(value, 15), decimals);
}

NumberText formatGroupedInteger(long long value, int decimals)
{
    return groupedText(integerDigits(value), decimals);
}

} // namespace orvandel
