#pragma once

#include <concepts>
#include <string>

namespace orvandel {

// The number texts of the report, in fixed English (United States) forms
// whatever the machine's locale: "." decimal point, "," digit grouping.

// Plain decimal digits, a minus sign for negatives, no grouping.
std::string formatInteger(long long value);

// The general format with 7 significant digits and an upper-case exponent
// (0.8f gives "0.8", 1.2345678e7f gives "1.234568E+07").
std::string formatSingle(float value);

// The general format with 15 significant digits (250.0 / 24 gives "10.4166666666667").
std::string formatDouble(double value);

// Exactly `decimals` decimals (0, 1 or 2), a leading zero and "," grouping.
// The value is first rounded to its significant digits (7 for a single, 15
// for a double, all of an integer), and that decimal text is then rounded to
// the decimals with a 5 going away from zero: 1.45f gives "1.5" with one decimal.
std::string formatGrouped(float value, int decimals);
std::string formatGrouped(double value, int decimals);
std::string formatGroupedInteger(long long value, int decimals);

template <std::integral T>
std::string formatGrouped(T value, int decimals)
{
    return formatGroupedInteger(static_cast<long long>(value), decimals);
}

} // namespace orvandel
