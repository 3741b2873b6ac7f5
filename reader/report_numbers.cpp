#include "reader/report_numbers.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace orvandel::reader {

namespace {

    // More digits than this are no number of any report.
    constexpr int maxDigits = 18;
    // Up to this many digits, the digits as a whole number are an exact double.
    constexpr int exactDigits = 15;

    constexpr std::array<double, exactDigits + 1> powersOfTen { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
        1e11, 1e12, 1e13, 1e14, 1e15 };

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Walks a number text once, checking its shape and gathering its digits.
    class NumberScanner {
    public:
        explicit NumberScanner(std::string_view text)
            : text_(text)
            , at_(text.data())
            , end_(text.data() + text.size())
        {
        }

        bool atEnd() const { return at_ == end_; }

        bool take(char expected)
        {
            if (at_ == end_ || *at_ != expected)
                return false;
            ++at_;
            return true;
        }

        // The digits at the current place, added to the number's digits;
        // returns how many there were.
        int takeDigits()
        {
            const char* start = at_;
            std::uint64_t digits = digits_;
            while (at_ != end_ && isDigit(*at_))
                digits = digits * 10 + static_cast<std::uint64_t>(*at_++ - '0');
            digits_ = digits;
            const auto count = static_cast<int>(at_ - start);
            digitCount_ += count;
            return count;
        }

        // A whole number without leading zeros ("0" itself aside).
        bool takeWholePart()
        {
            const bool leadingZero = at_ != end_ && *at_ == '0';
            const int count = takeDigits();
            return count > 0 && (count == 1 || !leadingZero);
        }

        // One to three digits, then groups of exactly three after each ",".
        bool takeGroupedWholePart()
        {
            const bool leadingZero = at_ != end_ && *at_ == '0';
            const int count = takeDigits();
            if (count == 0 || count > 3 || (count > 1 && leadingZero))
                return false;
            while (take(',')) {
                if (leadingZero || takeDigits() != 3)
                    return false;
            }
            return true;
        }

        // A fraction as the general form writes it: no trailing zero.
        bool takeShortestFraction()
        {
            const int count = takeDigits();
            decimals_ = count;
            return count > 0 && at_[-1] != '0';
        }

        bool takeFixedFraction(int decimals)
        {
            decimals_ = decimals;
            return takeDigits() == decimals;
        }

        // "E", a sign and two or three digits; not gathered as digits.
        bool takeExponent()
        {
            if (!take('+') && !take('-'))
                return false;
            const char* start = at_;
            while (at_ != end_ && isDigit(*at_))
                ++at_;
            exponent_ = true;
            return at_ - start >= 2 && at_ - start <= 3;
        }

        std::optional<double> value(bool negative) const
        {
            if (digitCount_ > maxDigits)
                return std::nullopt;
            if (!exponent_ && digitCount_ <= exactDigits) {
                // Both are exact doubles, so their quotient is the nearest
                // double to the decimal text.
                const double magnitude = static_cast<double>(digits_) / powersOfTen[static_cast<std::size_t>(decimals_)];
                return negative ? -magnitude : magnitude;
            }
            std::array<char, 32> plain {};
            std::size_t length = 0;
            for (const char c : text_) {
                if (c == ',')
                    continue;
                if (length == plain.size())
                    return std::nullopt;
                plain[length++] = c == 'E' ? 'e' : c;
            }
            double result = 0;
            const auto [end, error] = std::from_chars(plain.data(), plain.data() + length, result);
            if (error != std::errc() || end != plain.data() + length)
                return std::nullopt;
            return result;
        }

    private:
        std::string_view text_;
        const char* at_;
        const char* end_;
        std::uint64_t digits_ = 0;
        int digitCount_ = 0;
        int decimals_ = 0;
        bool exponent_ = false;
    };

} // namespace

std::optional<double> parseNumber(std::string_view text, NumberForm form)
{
    NumberScanner number(text);
    const bool negative = number.take('-');
    bool shaped = false;
    switch (form) {
    case NumberForm::Integer:
        shaped = number.takeWholePart();
        break;
    case NumberForm::Grouped0:
        shaped = number.takeGroupedWholePart();
        break;
    case NumberForm::Grouped1:
    case NumberForm::Grouped2:
        shaped = number.takeGroupedWholePart() && number.take('.')
            && number.takeFixedFraction(form == NumberForm::Grouped1 ? 1 : 2);
        break;
    case NumberForm::General:
        shaped = number.takeWholePart() && (!number.take('.') || number.takeShortestFraction())
            && (!number.take('E') || number.takeExponent());
        break;
    }
    if (!shaped || !number.atEnd())
        return std::nullopt;
    return number.value(negative);
}

} // namespace orvandel::reader
