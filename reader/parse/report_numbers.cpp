#include "reader/parse/report_numbers.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace orvandel::reader {

namespace {

    // More digits than this are no number of any report.
    constexpr int maxDigits = 18;

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // The C locale's rules for numbers, whatever locale the program runs in:
    // "." is the decimal point.
    locale_t cNumbers()
    {
        static const locale_t numbers = ::newlocale(LC_NUMERIC_MASK, "C", locale_t {});
        return numbers;
    }

    // Walks a number text once, checking its shape and counting its digits.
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

        // The digits at the current place, counted with the number's digits;
        // returns how many there were.
        int takeDigits()
        {
            const char* start = at_;
            for (; at_ != end_ && isDigit(*at_); ++at_)
                nonZero_ = nonZero_ || *at_ != '0';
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
            return takeDigits() > 0 && at_[-1] != '0';
        }

        bool takeFixedFraction(int decimals)
        {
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
            return at_ - start >= 2 && at_ - start <= 3;
        }

        // The double nearest to the text's value; nothing when that is
        // beyond the doubles (too large, or too small to be told from zero).
        std::optional<double> value() const
        {
            if (digitCount_ > maxDigits)
                return std::nullopt;
            // The text without its "," as strtod reads it: a sign, at most
            // maxDigits digits, a point and an exponent fit.
            std::array<char, 32> plain {};
            std::size_t length = 0;
            for (const char c : text_) {
                if (c == ',')
                    continue;
                if (length + 1 == plain.size())
                    return std::nullopt;
                plain[length++] = c;
            }
            char* end = nullptr;
            const double result = ::strtod_l(plain.data(), &end, cNumbers());
            if (end != plain.data() + length || std::isinf(result) || (result == 0 && nonZero_))
                return std::nullopt;
            return result;
        }

    private:
        std::string_view text_;
        const char* at_;
        const char* end_;
        int digitCount_ = 0;
        bool nonZero_ = false;
    };

} // namespace

std::optional<double> parseNumber(std::string_view text, NumberForm form)
{
    NumberScanner number(text);
    number.take('-');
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
    return number.value();
}

} // namespace orvandel::reader
