#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace orvandel {

// A number's text, held in place so that the millions of them in a report
// never touch the heap. It holds every text below 10^40 (every
// single-precision value, grouped, fits).
class NumberText {
public:
    static constexpr std::size_t capacity = 64;

    NumberText() = default;
    explicit NumberText(std::string_view text);

    const char* data() const { return text_.data(); }
    std::size_t size() const { return size_; }
    std::string_view view() const { return { text_.data(), size_ }; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const NumberText& number, std::string_view text) { return number.view() == text; }

    // For the functions below that build it: adds characters at the end, as
    // many as there is room for.
    void append(char c)
    {
        if (size_ < capacity)
            text_[size_++] = c;
    }
    void append(std::string_view text);
    // Adds what std::to_chars writes of the value in the form its further
    // arguments give.
    template <typename Value, typename... Form>
    void appendConverted(Value value, Form... form)
    {
        const auto result = std::to_chars(text_.data() + size_, text_.data() + capacity, value, form...);
        if (result.ec == std::errc())
            size_ = static_cast<std::size_t>(result.ptr - text_.data());
    }

private:
    std::array<char, capacity> text_ {};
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
