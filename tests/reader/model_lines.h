#pragma once

#include "reader/parse/report_model.h"

namespace orvandel::reader {

// How many report lines a cell's model stands for, counted from what the
// model holds: the coordinates line through the line that ends the cell.
// Summed over a report with five lines per run (four of the header, the
// closing "-----"), it gives the report's line count when every line has
// landed in the model.
long linesOf(const Cell& cell);

inline constexpr long linesPerRunFrame = 5;

} // namespace orvandel::reader
