#pragma once

#include "reader/exports/jump_route.h"
#include "reader/parse/refusal.h"
#include "reader/parse/report_model.h"

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace orvandel::reader {

// What the route command is asked: between which systems, with what jump
// and refuelling, and whether the answer goes out as JSON.
struct RouteQuestion {
    Coordinates from;
    Coordinates to;
    JumpRules rules;
    bool json = false;
};

// The star systems of the run handed over, each with its name and the line
// that tells it on a route; unusual objects are no stops. A run beginning starts it
// afresh, so that of the last run chosen only that run's systems remain.
class RouteSystems final : public ReportConsumer {
public:
    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;

    int runNumber() const { return runNumber_; }
    const std::vector<RouteStop>& stops() const { return stops_; }
    const std::string& summaryOf(int stop) const { return summaries_[static_cast<std::size_t>(stop)]; }
    const std::string& nameOf(int stop) const { return names_[static_cast<std::size_t>(stop)]; }

private:
    int runNumber_ = 0;
    std::vector<RouteStop> stops_;
    std::vector<std::string> summaries_;
    std::vector<std::string> names_;
};

// How the route command ends.
enum class RouteFound { Found, NotFound };

// Answers the question for the systems read: the route, a line per stop
// and the jumps and parsecs in all, or why there is none and the shortest
// jump that would give one; as text or as one JSON object. The refusal when
// a cell asked for holds no star system of the run (`extent`: how far the
// run's occupied cells reach).
std::variant<RouteFound, Refusal> answerRoute(const RouteSystems& systems, const Coordinates& extent,
                                              const RouteQuestion& question, std::ostream& out);

} // namespace orvandel::reader
