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

    // The general form of printf's %.NG: trailing zeros dropped, exponent
    // with a sign and at least two digits, written with an upper-case E.
    // Zero is "0" whatever its sign.
    template <typename Float>
    NumberText formatGeneral(Float value, int significantDigits)
    {
        if (value == 0)
            return NumberText("0");
        ScratchText text;
        char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                        std::chars_format::general, significantDigits).ptr;
        std::replace(text.data(), end, 'e', 'E');
        return NumberText({ text.data(), end });
    }

    // A value as its significant decimal digits and the power of ten of the
    // first one: 0.45 is {"45", -1}; zero has no digits.
    struct DecimalDigits {
        bool negative = false;
        std::array<char, 20> digits {}; // a long long's magnitude has at most 20
        int count = 0;
        int exponent = 0;
    };

    template <typename Float>
    DecimalDigits significantDigits(Float value, int count)
    {
        DecimalDigits result;
        if (value == 0)
            return result;
        // "-d.ddde-XX": a digit, the point and the other digits, the exponent.
        ScratchText text;
        const char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::scientific, count - 1).ptr;
        const char* at = text.data();
        result.negative = *at == '-';
        if (result.negative)
            ++at;
        result.count = count;
        result.digits[0] = at[0];
        std::copy_n(at + 2, count - 1, result.digits.begin() + 1);
        const char* exponent = at + (count > 1 ? count + 1 : 1) + 1; // past the "e"
        if (*exponent == '+')
            ++exponent; // from_chars takes a minus sign only
        std::from_chars(exponent, end, result.exponent);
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
        char* const end = std::to_chars(result.digits.begin(), result.digits.end(), magnitude).ptr;
        result.count = static_cast<int>(end - result.digits.begin());
        result.exponent = result.count - 1;
        return result;
    }

    // Rounds the decimal digits to `decimals` places, a 5 going away from
    // zero, and writes them with grouping and a leading zero; a minus sign
    // only when a non-zero digit remains.
    NumberText groupedText(const DecimalDigits& value, int decimals)
    {
        // The digits of the value times 10^decimals as a whole number, behind
        // zeros enough for a carry and for the leading zero: `kept` digits,
        // from the value's own or zeros past them.
        std::array<char, NumberText::capacity> scaled;
        scaled.fill('0');
        const auto width = static_cast<std::size_t>(decimals) + 1;
        const int placesKept = value.exponent + decimals + 1; // before the digit that rounds
        const int kept = std::clamp(placesKept, 0, static_cast<int>(scaled.size() - width));
        std::copy_n(value.digits.begin(), std::min(kept, value.count), scaled.begin() + static_cast<std::ptrdiff_t>(width));
        const std::size_t size = width + static_cast<std::size_t>(kept);
        if (placesKept >= 0 && placesKept < value.count && value.digits[static_cast<std::size_t>(placesKept)] >= '5') {
            std::size_t last = size - 1;
            for (; scaled[last] == '9'; --last)
                scaled[last] = '0';
            ++scaled[last];
        }
        std::string_view digits(scaled.data(), size);
        const std::size_t firstNonZero = digits.find_first_not_of('0');
        digits.remove_prefix(std::min(firstNonZero, size - width));
        const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);

        NumberText text;
        if (value.negative && firstNonZero != std::string_view::npos)
            text.append('-');
        for (std::size_t i = 0; i < wholeLength; ++i) {
            // "," before each group of three that ends the whole part.
            if (i > 0 && (wholeLength - i) % 3 == 0)
                text.append(',');
            text.append(digits[i]);
        }
        if (decimals > 0) {
            text.append('.');
            text.append(digits.substr(wholeLength));
        }
        return text;
    }

} // namespace

NumberText formatInteger(long long value)
{
    NumberText text;
    text.appendConverted(value);
    return text;
}

NumberText formatSingle(float value)
{
    return formatGeneral(value, 7);
}

NumberText formatDouble(double value)
{
    return formatGeneral(value, 15);
}

NumberText formatGrouped(float value, int decimals)
{
    return groupedText(significantDigits(value, 7), decimals);
}

NumberText formatGrouped(double value, int decimals)
{
    return groupedText(significantDigits(value, 15), decimals);
}

NumberText formatGroupedInteger(long long value, int decimals)
{
    return groupedText(integerDigits(value), decimals);
}

} // namespace orvandel
