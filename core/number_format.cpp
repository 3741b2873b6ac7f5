#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

    // Reads what std::to_chars writes in the scientific form: "-d.ddde-XX".
    DecimalDigits readScientific(const char* text, const char* end)
    {
        DecimalDigits result;
        result.negative = *text == '-';
        const char* at = result.negative ? text + 1 : text;
        for (; *at != 'e'; ++at)
            if (*at != '.')
                result.digits[static_cast<std::size_t>(result.count++)] = *at;
        ++at; // past the "e"
        if (*at == '+')
            ++at; // from_chars takes a minus sign only
        std::from_chars(at, end, result.exponent);
        return result;
    }

    // The value rounded to `count` significant digits as printf rounds them:
    // from its exact binary value, a tie going to the even digit.
    template <typename Float>
    DecimalDigits roundedDigits(Float value, int count)
    {
        if (value == 0)
            return {};
        ScratchText text;
        const char* const end = std::to_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::scientific, count - 1).ptr;
        return readScientific(text.data(), end);
    }

    // A single-precision value rounded to 7 significant digits, as above.
    //
    // Most values are from 10^-6 to 10^7, and there the rounding is done by
    // arithmetic that is exact, several times faster than std::to_chars's: a
    // single is a 24-bit whole number times a power of two, and times 10^k
    // for k <= 12 (5^12 < 2^28) it stays below 2^53, so a double holds the
    // product exactly; so does it hold every power of ten up to 10^22. With e
    // the power of ten of the value's first digit, |x| times 10^(6-e) has its
    // first digit in the millions' place, and rounding it to a whole number
    // (std::nearbyint in the default rounding mode: a tie to even) gives the 7
    // digits, or 10,000,000 when they round up to the next power of ten.
    DecimalDigits sevenDigits(float value)
    {
        static constexpr std::array<double, 20> powersOfTen = {
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
            1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
        };
        const double magnitude = std::fabs(value);
        // |x| times 10^12 against 10^(e+12), exactly; zero, infinities and
        // NaN are outside too.
        const double timesTrillion = magnitude * powersOfTen[12];
        if (!(timesTrillion >= powersOfTen[6] && timesTrillion < powersOfTen[19]))
            return roundedDigits(value, 7);
        int exponent = 6;
        while (timesTrillion < powersOfTen[static_cast<std::size_t>(exponent + 12)])
            --exponent;
        const double rounded = std::nearbyint(magnitude * powersOfTen[static_cast<std::size_t>(6 - exponent)]);

        DecimalDigits result;
        result.negative = value < 0;
        const char* const end = std::to_chars(result.digits.data(), result.digits.data() + result.digits.size(),
                                              static_cast<unsigned long long>(rounded)).ptr;
        result.count = static_cast<int>(end - result.digits.data());
        result.exponent = exponent + result.count - 7;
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

    // The general form of printf's %.NG from the value's N significant
    // digits: written out when the exponent is from -4 to N-1, else one digit,
    // the others after the point and an upper-case exponent with a sign and
    // at least two digits; trailing zeros dropped either way. Zero is "0"
    // whatever its sign.
    NumberText generalText(const DecimalDigits& value, int precision)
    {
        std::string_view digits(value.digits.data(), static_cast<std::size_t>(value.count));
        while (!digits.empty() && digits.back() == '0')
            digits.remove_suffix(1);
        if (digits.empty())
            return NumberText("0");

        NumberText text;
        if (value.negative)
            text.append('-');
        const int exponent = value.exponent;
        if (exponent < -4 || exponent >= precision) {
            text.append(digits.front());
            if (digits.size() > 1) {
                text.append('.');
                text.append(digits.substr(1));
            }
            text.append(exponent < 0 ? "E-" : "E+");
            if (std::abs(exponent) < 10)
                text.append('0');
            text.appendConverted(std::abs(exponent));
        } else if (exponent >= 0) {
            const auto wholeLength = static_cast<std::size_t>(exponent) + 1;
            text.append(digits.substr(0, wholeLength));
            for (std::size_t i = digits.size(); i < wholeLength; ++i)
                text.append('0');
            if (digits.size() > wholeLength) {
                text.append('.');
                text.append(digits.substr(wholeLength));
            }
        } else {
            text.append("0.");
            for (int i = exponent + 1; i < 0; ++i)
                text.append('0');
            text.append(digits);
        }
        return text;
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
    NumberText text;
    text.appendConverted(value);
    return text;
}

NumberText formatSingle(float value)
{
    return generalText(sevenDigits(value), 7);
}

NumberText formatDouble(double value)
{
    return generalText(roundedDigits(value, 15), 15);
}

NumberText formatGrouped(float value, int decimals)
{
    return groupedText(sevenDigits(value), decimals);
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
