#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace orvandel {

// A number's text, held in place so that the millions of them in a report
// never touch the heap.
class NumberText {
public:
    // Room for the longest text the functions below write: the largest
    // double grouped with two decimals, a minus sign, its 309 whole digits
    // with a "," before every group of three that ends them, the point and
    // the decimals. Every text they write fits whole.
    static constexpr std::size_t mostWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
    static constexpr std::size_t capacity = 1 + mostWholeDigits + (mostWholeDigits - 1) / 3 + 1 + 2;

    NumberText() = default;
    explicit NumberText(std::string_view text);

    const char* data() const { return text_.data(); }
    std::size_t size() const { return size_; }
    std::string_view view() const { return { text_.data(), size_ }; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const NumberText& number, std::string_view text) { return number.view() == text; }

    // For the functions below that build it: adds characters at the end.
    // The bound only keeps a wrong use from writing past the end.
    void append(char c)
    {
        if (size_ < capacity)
            text_[size_++] = c;
    }
    void append(std::string_view text);

private:
    // Only the first size_ characters are ever read.
    std::array<char, capacity> text_;
    std::size_t size_ = 0;
};

std::ostream& operator<<(std::ostream& out, const NumberText& number);

// The number texts of the report, in fixed English (United States) forms
// whatever the machine's locale: "." decimal point, "," digit grouping.

// Plain decimal digits, a minus sign for negatives, no grouping.
NumberText formatInteger(long long value);

// The general format with 7 significant digits and an upper-case exponent
// (0.8f gives "0.8", 1.2345678e7f gives "1.234568E+07").
NumberText formatSingle(float value);

// The general format with 15 significant digits (250.0 / 24 gives "10.4166666666667").
NumberText formatDouble(double value);

// Exactly `decimals` decimals (0, 1 or 2), a leading zero and "," grouping.
// The value is first rounded to its significant digits (7 for a single, 15
// for a double, all of an integer), and that decimal text is then rounded to
// the decimals with a 5 going away from zero: 1.45f gives "1.5" with one decimal.
NumberText formatGrouped(float value, int decimals);
NumberText formatGrouped(double value, int decimals);
NumberText formatGroupedInteger(long long value, int decimals);

template <std::integral T>
NumberText formatGrouped(T value, int decimals)
{
    return formatGroupedInteger(static_cast<long long>(value), decimals);
}

} // namespace orvandel
