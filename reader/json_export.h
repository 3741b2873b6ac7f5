#pragma once

#include "reader/json_writer.h"
#include "reader/report_model.h"

#include <ostream>

namespace orvandel::reader {

// Writes a report as JSON Lines (docs/json-format.md): one object per run
// header, then one per occupied cell, each on its own line, as the reader
// hands them over.
class JsonExport final : public ReportConsumer {
public:
    explicit JsonExport(std::ostream& out);

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;
    void runEnds(const RunEnd& end) override;

private:
    void objectDone();
    void flush();

    std::ostream& out_;
    JsonWriter json_; // objects not yet handed to the stream
    int run_ = 0;
};

} // namespace orvandel::reader
