#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace orvandel {

namespace {

    // The general form of printf's %.NG: trailing zeros dropped, exponent
    // with a sign and at least two digits, written with an upper-case E.
    template <typename Float>
    std::string formatGeneral(Float value, int significantDigits)
    {
        if (value == 0)
            return "0";
        char text[48];
        const auto end = std::to_chars(text, text + sizeof text, value,
                                       std::chars_format::general, significantDigits).ptr;
        std::string result(text, end);
        for (char& c : result)
            if (c == 'e')
                c = 'E';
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

    // Writes `scaled` / 10^decimals with exactly `decimals` decimals, a
    // leading zero and "," grouping; the sign only for a non-zero value.
    std::string fixedText(bool negative, unsigned long long scaled, int decimals)
    {
        char digits[24]; // least significant first
        int count = 0;
        const bool isZero = scaled == 0;
        do {
            digits[count++] = static_cast<char>('0' + scaled % 10);
            scaled /= 10;
        } while (scaled != 0);
        while (count <= decimals)
            digits[count++] = '0';

        char text[48];
        int length = 0;
        if (negative && !isZero)
            text[length++] = '-';
        for (int i = count - 1; i >= decimals; --i) {
            text[length++] = digits[i];
            const int integerDigitsLeft = i - decimals;
            if (integerDigitsLeft > 0 && integerDigitsLeft % 3 == 0)
                text[length++] = ',';
        }
        if (decimals > 0) {
            text[length++] = '.';
            for (int i = decimals - 1; i >= 0; --i)
                text[length++] = digits[i];
        }
        return std::string(text, static_cast<std::size_t>(length));
    }

    // The common case of a single-precision value from 0.00001 to below ten
    // million, done in integers: scaled by 10^k into [10^6, 10^7) the value is
    // exact in double (24 bits times 5^k, k <= 12, stay within 53 bits), so
    // rounding it to a whole number, half to even, gives its 7 significant
    // digits exactly; those are then rounded to the decimals, half away from
    // zero. False for values outside that range.
    bool groupedSingleFast(float value, int decimals, std::string& text)
    {
        const double magnitude = std::fabs(static_cast<double>(value));
        if (!(magnitude >= 1e-5 && magnitude < 1e7))
            return false;
        int k = 0;
        double scaled = magnitude;
        while (scaled < 1e6)
            scaled = magnitude * static_cast<double>(powersOfTen[++k]);
        const auto digits = static_cast<unsigned long long>(std::nearbyint(scaled));
        unsigned long long wanted = 0; // value * 10^decimals
        if (decimals >= k) {
            wanted = digits * powersOfTen[decimals - k];
        } else {
            const unsigned long long divisor = powersOfTen[k - decimals];
            wanted = digits / divisor;
            if (2 * (digits % divisor) >= divisor)
                ++wanted;
        }
        text = fixedText(value < 0, wanted, decimals);
        return true;
    }

    // Rounds the decimal digits to `decimals` places, a 5 rounding away from
    // zero, and writes them with grouping.
    std::string groupedText(const DecimalDigits& value, int decimals)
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
        return result;
    }

} // namespace

std::string formatInteger(long long value)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string formatSingle(float value)
{
    return formatGeneral(value, 7);
}

std::string formatDouble(double value)
{
    return formatGeneral(value, 15);
}

std::string formatGrouped(float value, int decimals)
{
    std::string text;
    if (groupedSingleFast(value, decimals, text))
        return text;
    return groupedText(significantDigits(value, 7), decimals);
}

std::string formatGrouped(double value, int decimals)
{
    return groupedText(significantDigits(value, 15), decimals);
}

std::string formatGroupedInteger(long long value, int decimals)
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
