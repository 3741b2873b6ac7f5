#pragma once

#include <optional>
#include <string_view>

namespace orvandel::reader {

// The shapes in which the report writes numbers. Each is read strictly: a
// text the generator could not have written is not a number of that shape.
enum class NumberForm : unsigned char {
    Integer,  // plain digits, a minus sign for negatives: "17", "-3"
    Grouped0, // "," between thousands, no decimals: "8,000"
    Grouped1, // grouped, exactly one decimal: "1,234.5", "0.4"
    Grouped2, // grouped, exactly two decimals: "365.25"
    General,  // general form, trailing zeros dropped: "0.8", "70", "1.234568E+07"
};

// The value of `text` read in the given shape, or nothing when it does not
// have that shape.
std::optional<double> parseNumber(std::string_view text, NumberForm form);

} // namespace orvandel::reader
