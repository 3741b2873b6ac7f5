#pragma once

#include "reader/report_model.h"

#include <ostream>
#include <string>
#include <vector>

namespace orvandel::reader {

// The worlds of one run as a table for spreadsheets: one row per world
// (habitable moons included) with the columns of the atlas's world search,
// written as CSV (RFC 4180: a header row, fields quoted where they hold a
// comma, a quote or a line break, lines ended by CR LF; UTF-8).
class WorldTable final : public ReportConsumer {
public:
    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;

    std::size_t rowCount() const { return rows_.size(); }
    void writeCsv(std::ostream& out) const;

    static const std::vector<std::string>& columns();

private:
    std::vector<std::vector<std::string>> rows_;
};

} // namespace orvandel::reader
