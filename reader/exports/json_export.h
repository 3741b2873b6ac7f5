#pragma once

#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"

#include <ostream>

namespace orvandel::reader {

// How much of a cell the export tells. The players' copy keeps what a crew
// sees from orbit (stars, orbits, the worlds' physical data, air, climate
// and starport class) and leaves the rest out of the text altogether: life,
// natives, government, installations, production, terrain, water, resources
// and system phenomena. It holds no report line numbers either: the gap
// between two cells' lines would tell how much of a cell is left out.
enum class Disclosure : unsigned char { Everything, PlayersCopy };

// Writes a report as JSON Lines (docs/json-format.md): one object per run
// header, then one per occupied cell, each on its own line, as the reader
// hands them over.
class JsonExport final : public ReportConsumer {
public:
    explicit JsonExport(std::ostream& out, Disclosure disclosure = Disclosure::Everything);

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;
    void runEnds(const RunEnd& end) override;

private:
    void objectDone();

    std::ostream& out_;
    JsonWriter json_; // the object being written
    Disclosure disclosure_;
    int run_ = 0;
};

} // namespace orvandel::reader
