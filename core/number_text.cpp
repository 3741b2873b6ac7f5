#include "core/number_text.h"

#include <algorithm>
#include <array>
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

    // Writes the decimal digits of `value` ending just before `end`, at least
    // `minimum` of them (leading zeros as needed); returns where they begin.
    char* digitsBefore(char* end, unsigned long long value, int minimum)
    {
        char* p = end;
        while (value >= 100) {
            const auto pair = static_cast<std::size_t>(value % 100) * 2;
            value /= 100;
            *--p = digitPairs[pair + 1];
            *--p = digitPairs[pair];
        }
        if (value >= 10) {
            const auto pair = static_cast<std::size_t>(value) * 2;
            *--p = digitPairs[pair + 1];
            *--p = digitPairs[pair];
        } else {
            *--p = static_cast<char>('0' + value);
        }
        while (end - p < minimum)
            *--p = '0';
        return p;
    }

    // Writes `scaled` / 10^decimals with exactly `decimals` decimals, a
    // leading zero and "," grouping; the sign only for a non-zero value.
    NumberText fixedText(bool negative, unsigned long long scaled, int decimals)
    {
        char digits[24];
        char* const end = digits + sizeof digits;
        const char* first = digitsBefore(end, scaled, decimals + 1);
        const auto integerDigits = static_cast<int>(end - first) - decimals;

        NumberText result;
        char* text = result.buffer();
        char* out = text;
        if (negative && scaled != 0)
            *out++ = '-';
        for (int left = integerDigits; left > 0; --left) {
            *out++ = *first++;
            if (left > 1 && (left - 1) % 3 == 0)
                *out++ = ',';
        }
        if (decimals > 0) {
            *out++ = '.';
            for (int i = 0; i < decimals; ++i)
                *out++ = *first++;
        }
        result.setSize(static_cast<std::size_t>(out - text));
        return result;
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
        int k = 0;
        double scaled = magnitude;
        while (scaled < 1e6)
            scaled = magnitude * static_cast<double>(powersOfTen[++k]);
        auto whole = static_cast<unsigned long long>(scaled); // positive: truncation is the floor
        const double fraction = scaled - static_cast<double>(whole);
        if (fraction > 0.5 || (fraction == 0.5 && whole % 2 == 1))
            ++whole;
        result = { whole, k };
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
        text = fixedText(value < 0, wanted, decimals);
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
        char digits[24];
        char* const end = digits + sizeof digits;
        for (const char* p = digitsBefore(end, seven.digits / powersOfTen[seven.scale], 1); p != end; ++p)
            *out++ = *p;
        if (fractionDigits > 0) {
            *out++ = '.';
            for (const char* p = digitsBefore(end, fraction, fractionDigits); p != end; ++p)
                *out++ = *p;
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
        return fixedText(value < 0, magnitude * powersOfTen[decimals], decimals);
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
