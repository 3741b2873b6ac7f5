#pragma once

#include <cstddef>
#include <cstdint>

namespace orvandel::fuzz {

// Each check feeds one input to a text reader of the program and aborts when
// a property every input must keep is broken. The fuzzers call them with
// generated inputs; the regression tests replay the inputs that once failed.

// The numeric text rules: the extent always lies in 1..100, a tech level in
// 16 bits, and the rounded value of a text reads back as the same value.
void checkNumberParse(const std::uint8_t* data, std::size_t size);

// The batch tool's option parser: NUL-separated arguments are accepted or
// refused with a message, and an accepted set holds only valid settings.
void checkCliOptions(const std::uint8_t* data, std::size_t size);

// The report reader: any bytes give runs, cells and run ends handed over in
// order, or a clear error naming the line; never a crash or a hang. The
// JSON export, the summary and the map take whatever was read.
void checkReportReader(const std::uint8_t* data, std::size_t size);

} // namespace orvandel::fuzz
