#pragma once

#include "reader/exports/disclosure.h"
#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"

#include <functional>
#include <ostream>

namespace orvandel::reader {

// Whether each object names its first line in the report ("line"): the
// full export does; any copy for the players does not, not even for the
// systems it shows whole (see Disclosure).
enum class LineNumbers : unsigned char { Written, LeftOut };

// Writes a report as JSON Lines (docs/json-format.md): one object per run
// header, then one per occupied cell, each on its own line, as the reader
// hands them over.
class JsonExport final : public ReportConsumer {
public:
    // Line numbers with everything, none in the players' copy.
    explicit JsonExport(std::ostream& out, Disclosure disclosure = Disclosure::Everything);
    JsonExport(std::ostream& out, Disclosure disclosure, LineNumbers lineNumbers);

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override { writeCell(cell, {}); }
    void runEnds(const RunEnd& end) override;

    // A cell's object with the fields `more` writes after its own, before
    // it closes.
    void writeCell(const Cell& cell, const std::function<void(JsonWriter&)>& more);

private:
    void objectDone();

    std::ostream& out_;
    JsonWriter json_; // the object being written
    Disclosure disclosure_;
    LineNumbers lineNumbers_;
    int run_ = 0;
};

} // namespace orvandel::reader
