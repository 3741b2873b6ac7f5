#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string_view>

namespace orvandel {

NumberText::NumberText(std::string_view text)
{
    size_ = static_cast<std::uint8_t>(std::min(text.size(), storage));
    std::copy_n(text.data(), size_, text_);
}

std::ostream& operator<<(std::ostream& out, const NumberText& number)
{
    return out << number.view();
}

namespace {

    // The general form of printf's %.NG: trailing zeros dropped, exponent
    // with a sign and at least two digits, written with an upper-case E.
    template <typename Float>
    NumberText formatGeneral(Float value, int significantDigits)
    {
        NumberText result;
        char* text = result.buffer();
        if (value == 0) {
            text[0] = '0';
            result.setSize(1);
            return result;
        }
        char* const end = std::to_chars(text, text + NumberText::storage, value,
                                        std::chars_format::general, significantDigits).ptr;
        std::replace(text, end, 'e', 'E');
        result.setSize(static_cast<std::size_t>(end - text));
        return result;
    }

    // A value as significant decimal digits and the power of ten of the first
    // one: 0.45 is {"45", -1}.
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
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, value,
                                       std::chars_format::scientific, count - 1).ptr;
        std::string_view view(text, static_cast<std::size_t>(end - text));
        if (view.front() == '-') {
            result.negative = true;
            view.remove_prefix(1);
        }
        const std::size_t e = view.find('e');
        for (char c : view.substr(0, e))
            if (c != '.')
                result.digits.push_back(c);
        result.exponent = std::atoi(std::string(view.substr(e + 1)).c_str());
        return result;
    }

    std::string groupThousands(std::string_view integerDigits)
    {
        std::string result;
        const std::size_t length = integerDigits.size();
        for (std::size_t i = 0; i < length; ++i) {
            if (i > 0 && (length - i) % 3 == 0)
                result.push_back(',');
            result.push_back(integerDigits[i]);
        }
        return result;
    }

    constexpr unsigned long long powersOfTen[] = {
        1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
        1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
    };

    // "00" to "99", for writing two digits at a time.
    constexpr auto digitPairs = [] {
        std::array<char, 200> pairs {};
        for (int i = 0; i < 100; ++i) {
            pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
            pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();

    // Writes `value` (below 1000) without leading zeros.
    char* writeUpTo999(char* out, unsigned value)
    {
        if (value >= 100) {
            *out++ = static_cast<char>('0' + value / 100);
            value %= 100;
            *out++ = digitPairs[2 * value];
            *out++ = digitPairs[2 * value + 1];
        } else if (value >= 10) {
            *out++ = digitPairs[2 * value];
            *out++ = digitPairs[2 * value + 1];
        } else {
            *out++ = static_cast<char>('0' + value);
        }
        return out;
    }

    // Writes `value` (below 1000) as exactly three digits.
    char* writeThreeDigits(char* out, unsigned value)
    {
        *out++ = static_cast<char>('0' + value / 100);
        value %= 100;
        *out++ = digitPairs[2 * value];
        *out++ = digitPairs[2 * value + 1];
        return out;
    }

    // Writes `scaled` / 10^decimals (decimals 0 to 2) with exactly `decimals`
    // decimals, a leading zero and "," grouping; the sign only for a non-zero
    // value.
    void fixedText(bool negative, unsigned long long scaled, int decimals, NumberText& result)
    {
        char* const text = result.buffer();
        char* out = text;
        if (negative && scaled != 0)
            *out++ = '-';
        const unsigned long long divisor = powersOfTen[decimals];
        unsigned long long integer = scaled / divisor;
        const auto fraction = static_cast<unsigned>(scaled % divisor);

        // The integer part in groups of three, the first without padding.
        unsigned groups[8];
        int groupCount = 0;
        while (integer >= 1000) {
            groups[groupCount++] = static_cast<unsigned>(integer % 1000);
            integer /= 1000;
        }
        out = writeUpTo999(out, static_cast<unsigned>(integer));
        while (groupCount > 0) {
            *out++ = ',';
            out = writeThreeDigits(out, groups[--groupCount]);
        }

        if (decimals == 1) {
            *out++ = '.';
            *out++ = static_cast<char>('0' + fraction);
        } else if (decimals == 2) {
            *out++ = '.';
            *out++ = digitPairs[2 * fraction];
            *out++ = digitPairs[2 * fraction + 1];
        }
        result.setSize(static_cast<std::size_t>(out - text));
    }

    // A single-precision value from 0.00001 to below ten million as its 7
    // significant digits: `digits` * 10^-`scale`, digits from 10^6 to 10^7.
    // Scaled by 10^k into [10^6, 10^7) the value is exact in double (24 bits
    // times 5^k, k <= 12, stay within 53 bits), so rounding that to a whole
    // number, half to even, gives the digits exactly. False outside the range.
    struct SevenDigits {
        unsigned long long digits;
        int scale;
    };

    bool sevenDigits(float value, SevenDigits& result)
    {
        const double magnitude = std::fabs(static_cast<double>(value));
        if (!(magnitude >= 1e-5 && magnitude < 1e7))
            return false;
        // The power of ten that brings the value into [10^6, 10^7): first
        // estimated from the binary exponent (log10 2 is about 1233 / 4096),
        // then checked on the exact product.
        static constexpr double scales[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12 };
        const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
        int k = std::clamp(6 - (binaryExponent * 1233 >> 12), 0, 12);
        double scaled = magnitude * scales[k];
        while (scaled < 1e6 && k < 12)
            scaled = magnitude * scales[++k];
        while (scaled >= 1e7 && k > 0)
            scaled = magnitude * scales[--k];
        // Below 2^53 and positive, so the signed conversions are exact.
        auto whole = static_cast<std::int64_t>(scaled);
        const double fraction = scaled - static_cast<double>(whole);
        if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0))
            ++whole;
        result = { static_cast<unsigned long long>(whole), k };
        return true;
    }

    // The grouped form of a single: its 7 digits rounded to the decimals,
    // half away from zero, in whole numbers.
    bool groupedSingleFast(float value, int decimals, NumberText& text)
    {
        SevenDigits seven {};
        if (!sevenDigits(value, seven))
            return false;
        unsigned long long wanted = 0; // value * 10^decimals
        if (decimals >= seven.scale) {
            wanted = seven.digits * powersOfTen[decimals - seven.scale];
        } else {
            const unsigned long long divisor = powersOfTen[seven.scale - decimals];
            wanted = seven.digits / divisor;
            if (2 * (seven.digits % divisor) >= divisor)
                ++wanted;
        }
        fixedText(value < 0, wanted, decimals, text);
        return true;
    }

    // The general form of a single whose exponent lies from -4 to 6: plain
    // decimals with trailing zeros dropped. False where the slow path serves.
    bool generalSingleFast(float value, NumberText& text)
    {
        SevenDigits seven {};
        if (!sevenDigits(value, seven))
            return false;
        const int exponent = (seven.digits >= 10000000 ? 7 : 6) - seven.scale;
        if (exponent < -4 || exponent >= 7)
            return false;
        unsigned long long fraction = seven.digits % powersOfTen[seven.scale];
        int fractionDigits = seven.scale;
        while (fractionDigits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --fractionDigits;
        }
        char* out = text.buffer();
        if (value < 0)
            *out++ = '-';
        out = std::to_chars(out, out + 16, seven.digits / powersOfTen[seven.scale]).ptr;
        if (fractionDigits > 0) {
            *out++ = '.';
            // The fraction's digits with its leading zeros.
            char* const end = out + fractionDigits;
            for (char* p = end; p != out; fraction /= 10)
                *--p = static_cast<char>('0' + fraction % 10);
            out = end;
        }
        text.setSize(static_cast<std::size_t>(out - text.buffer()));
        return true;
    }

    // Rounds the decimal digits to `decimals` places, a 5 rounding away from
    // zero, and writes them with grouping.
    NumberText groupedText(const DecimalDigits& value, int decimals)
    {
        // Digits of value * 10^decimals kept as a whole number.
        const int kept = value.exponent + decimals + 1;
        std::string scaled;
        bool roundUp = false;
        if (kept >= 0) {
            const auto available = static_cast<int>(value.digits.size());
            scaled = value.digits.substr(0, static_cast<std::size_t>(std::min(kept, available)));
            if (kept > available)
                scaled.append(static_cast<std::size_t>(kept - available), '0');
            else if (kept < available)
                roundUp = value.digits[static_cast<std::size_t>(kept)] >= '5';
        }
        if (roundUp) {
            int i = static_cast<int>(scaled.size()) - 1;
            while (i >= 0 && scaled[static_cast<std::size_t>(i)] == '9')
                scaled[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++scaled[static_cast<std::size_t>(i)];
            else
                scaled.insert(scaled.begin(), '1');
        }
        const std::size_t firstNonZero = scaled.find_first_not_of('0');
        const bool isZero = firstNonZero == std::string::npos;
        scaled = isZero ? std::string() : scaled.substr(firstNonZero);
        const auto width = static_cast<std::size_t>(decimals) + 1;
        if (scaled.size() < width)
            scaled.insert(0, width - scaled.size(), '0');

        const std::size_t integerLength = scaled.size() - static_cast<std::size_t>(decimals);
        std::string result = (value.negative && !isZero) ? "-" : "";
        result += groupThousands(std::string_view(scaled).substr(0, integerLength));
        if (decimals > 0) {
            result.push_back('.');
            result.append(scaled, integerLength, std::string::npos);
        }
        return NumberText(result);
    }

} // namespace

NumberText formatInteger(long long value)
{
    NumberText result;
    char* const text = result.buffer();
    result.setSize(static_cast<std::size_t>(std::to_chars(text, text + NumberText::storage, value).ptr - text));
    return result;
}

NumberText formatSingle(float value)
{
    NumberText text;
    if (generalSingleFast(value, text))
        return text;
    return formatGeneral(value, 7);
}

NumberText formatDouble(double value)
{
    // A whole number below 10^15 reads the same in the general form.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return formatInteger(static_cast<long long>(value));
    return formatGeneral(value, 15);
}

NumberText formatGrouped(float value, int decimals)
{
    NumberText text;
    if (groupedSingleFast(value, decimals, text))
        return text;
    return groupedText(significantDigits(value, 7), decimals);
}

NumberText formatGrouped(double value, int decimals)
{
    return groupedText(significantDigits(value, 15), decimals);
}

NumberText formatGroupedInteger(long long value, int decimals)
{
    constexpr long long fastLimit = 1'000'000'000'000'000LL;
    if (value > -fastLimit && value < fastLimit) {
        const unsigned long long magnitude = static_cast<unsigned long long>(value < 0 ? -value : value);
        NumberText text;
        fixedText(value < 0, magnitude * powersOfTen[decimals], decimals, text);
        return text;
    }
    DecimalDigits digits;
    if (value != 0) {
        digits.negative = value < 0;
        const unsigned long long magnitude = digits.negative
            ? 0ULL - static_cast<unsigned long long>(value)
            : static_cast<unsigned long long>(value);
        digits.digits = std::to_string(magnitude);
        digits.exponent = static_cast<int>(digits.digits.size()) - 1;
    }
    return groupedText(digits, decimals);
}

} // namespace orvandel
