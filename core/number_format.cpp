#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>

namespace orvandel {

NumberText::NumberText(std::string_view text)
{
    size_ = std::min(text.size(), capacity);
    std::copy_n(text.data(), size_, text_.data());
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
        std::string digits;
        int exponent = 0;
    };

    template <typename Float>
    DecimalDigits significantDigits(Float value, int count)
    {
        DecimalDigits result;
        if (value == 0)
            return result;
        // "-d.ddde-XX": the digits around the point, then the exponent.
        ScratchText text;
        const char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::scientific, count - 1).ptr;
        const char* at = text.data();
        result.negative = *at == '-';
        if (result.negative)
            ++at;
        const char* const e = std::find(at, end, 'e');
        std::copy_if(at, e, std::back_inserter(result.digits), [](char c) { return c != '.'; });
        const char* exponent = e + 1;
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
        result.digits = std::to_string(magnitude);
        result.exponent = static_cast<int>(result.digits.size()) - 1;
        return result;
    }

    // Adds one to the last digit of a decimal text, carrying to the left.
    void roundUp(std::string& digits)
    {
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == digits.rend())
            digits.insert(digits.begin(), '1');
        else
            ++*digit;
    }

    // The digits of the value times 10^decimals as a whole number, rounded
    // with a 5 going away from zero; at least `decimals` + 1 of them, so
    // that the whole part has a leading zero.
    std::string scaledDigits(const DecimalDigits& value, int decimals)
    {
        std::string scaled;
        // How many of the digits lie at or before the last decimal kept.
        const int kept = value.exponent + decimals + 1;
        if (kept > 0) {
            const auto available = static_cast<int>(value.digits.size());
            scaled = value.digits.substr(0, static_cast<std::size_t>(std::min(kept, available)));
            if (kept > available)
                scaled.append(static_cast<std::size_t>(kept - available), '0');
        }
        if (kept >= 0 && kept < static_cast<int>(value.digits.size()) && value.digits[static_cast<std::size_t>(kept)] >= '5')
            roundUp(scaled);
        const auto width = static_cast<std::size_t>(decimals) + 1;
        if (scaled.size() < width)
            scaled.insert(0, width - scaled.size(), '0');
        return scaled;
    }

    // Rounds the decimal digits to `decimals` places and writes them with
    // grouping; a minus sign only when a non-zero digit remains.
    NumberText groupedText(const DecimalDigits& value, int decimals)
    {
        const std::string scaled = scaledDigits(value, decimals);
        const bool zero = scaled.find_first_not_of('0') == std::string::npos;
        const std::size_t wholeLength = scaled.size() - static_cast<std::size_t>(decimals);

        std::string text;
        if (value.negative && !zero)
            text.push_back('-');
        for (std::size_t i = 0; i < wholeLength; ++i) {
            if (i > 0 && (wholeLength - i) % 3 == 0)
                text.push_back(',');
            text.push_back(scaled[i]);
        }
        if (decimals > 0) {
            text.push_back('.');
            text.append(scaled, wholeLength);
        }
        return NumberText(text);
    }

} // namespace

NumberText formatInteger(long long value)
{
    ScratchText text;
    return NumberText({ text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr });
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
