/*
 * Collects the star systems of a run as its cells are read, then answers a route question over
 * them, as text lines or one JSON object. RouteSystems fills three lists in step, so the index
 * JumpMap gives for a cell finds that stop's name and summary too. answerRoute builds the map from
 * the stops gathered so far, so the reading must be done before it is called; it refuses an end
 * without a system, searches, and passes the result to one of the writers.
 */
#include "reader/tool/route_command.h"

#include "reader/exports/json_writer.h"
#include "reader/exports/system_summary.h"
#include "reader/parse/selection.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace orvandel::reader {

namespace {

    // "2.2 pc": parsecs as a route's lines show them.
    std::string parsecsText(double parsecs)
    {
        // snprintf keeps to the buffer's size, so an overlong number would be cut short. 2.236
        // gives "2.2 pc".
        char text[32];
        std::snprintf(text, sizeof text, "%.1f pc", parsecs);
        return text;
    }

    // Only exactly 1 takes the singular: 0 gives "0 jumps".
    std::string jumpsText(int jumps)
    {
        return std::to_string(jumps) + (jumps == 1 ? " jump" : " jumps");
    }

    // A stop's line: its cell, in a column wide enough for 100,100,100, the
    // parsecs from the stop before, and the system's name and summary.
    void writeStopLine(const RouteHop& hop, const RouteSystems& systems, int stop, std::ostream& out)
    {
        std::string cell = cellText(hop.at);
        // Pads without ever cutting: a cell text of 5 characters gains 6 spaces, one of 11 or more
        // stays as it is.
        cell.resize(std::max<std::size_t>(cell.size(), 11), ' ');
        out << cell << "  " << parsecsText(hop.parsecs) << "  " << systems.nameOf(stop) << ": "
            << systems.summaryOf(stop) << '\n';
    }

    // `map` must be the one the route was found on, built from the stops of `systems`: each hop's
    // cell is looked up without a check, and the index found is used in the lists of `systems`.
    void writeRoute(const JumpRoute& route, const RouteSystems& systems, const JumpMap& map, std::ostream& out)
    {
        for (const RouteHop& hop : route.hops)
            writeStopLine(hop, systems, *map.systemAt(hop.at), out);
        out << jumpsText(route.jumps()) << ", " << parsecsText(route.parsecs) << '\n';
    }

    void writeRouteJson(const JumpRoute& route, const RouteSystems& systems, const JumpMap& map, std::ostream& out)
    {
        JsonWriter json;
        json.beginObject();
        json.field("found", true);
        json.field("jumps", route.jumps());
        // Distances are handed over as they are, without the rounding to one decimal of the text
        // form.
        json.field("distance", route.parsecs);
        json.key("hops");
        json.beginArray();
        for (const RouteHop& hop : route.hops) {
            json.beginObject();
            json.field("x", hop.at.x);
            json.field("y", hop.at.y);
            json.field("z", hop.at.z);
            json.field("distance", hop.parsecs);
            const int stop = *map.systemAt(hop.at);
            json.field("name", systems.nameOf(stop));
            json.field("summary", systems.summaryOf(stop));
            json.endObject();
        }
        json.endArray();
        json.endObject();
        out << json.text() << '\n';
    }

    void writeNoRoute(const RouteQuestion& question, std::optional<int> shortestJump, std::ostream& out)
    {
        if (question.json) {
            JsonWriter json;
            json.beginObject();
            json.field("found", false);
            // The key is written in both cases, so that no jump being enough shows as null and not
            // as a missing key.
            json.key("smallestJump");
            if (shortestJump)
                json.value(*shortestJump);
            else
                json.null();
            json.endObject();
            out << json.text() << '\n';
            return;
        }
        out << "no route from " << cellText(question.from) << " to " << cellText(question.to) << " within jump "
            << question.rules.jumpParsecs << "; ";
        if (shortestJump)
            out << "the smallest jump that would do is " << *shortestJump << '\n';
        else
            out << "no jump up to " << JumpRules::longestJump << " would do\n";
    }

    // Why a cell asked for is no stop of the run; none when it holds a
    // star system.
    std::optional<Refusal> noSystemIn(const char* option, const Coordinates& at, const JumpMap& map, int runNumber,
                                      const Coordinates& extent)
    {
        if (map.systemAt(at))
            return std::nullopt;
        const std::string named = std::string(option) + " names " + cellText(at) + ", which ";
        // One axis beyond the extent is enough: with an extent of 8,8,10 the cell 9,1,1 lies
        // outside, while 8,8,10 itself does not.
        if (at.x > extent.x || at.y > extent.y || at.z > extent.z)
            return Refusal { Refusal::badArguments,
                             named + "lies outside the sector, whose cells reach " + cellText(extent) };
        return Refusal { Refusal::badArguments,
                         named + "holds no star system of run " + std::to_string(runNumber) };
    }

} // namespace

void RouteSystems::runBegins(const RunHeader& header)
{
    runNumber_ = header.number;
    stops_.clear();
    summaries_.clear();
    names_.clear();
}

void RouteSystems::cellRead(const Cell& cell)
{
    const StarSystem* system = cell.system();
    // Leaving before the first push keeps the lists without gaps: if only the first and third
    // cells read hold systems, they become stops 0 and 1.
    if (!system)
        return;
    stops_.push_back({ cell.at, refuelsShips(*system) });
    summaries_.push_back(systemSummary(cell, Disclosure::Everything));
    names_.push_back(cell.name);
}

std::variant<RouteFound, Refusal> answerRoute(const RouteSystems& systems, const Coordinates& extent,
                                              const RouteQuestion& question, std::ostream& out)
{
    const JumpMap map(systems.stops());
    // With both ends wrong, only --from is reported.
    if (auto refusal = noSystemIn("--from", question.from, map, systems.runNumber(), extent))
        return std::move(*refusal);
    if (auto refusal = noSystemIn("--to", question.to, map, systems.runNumber(), extent))
        return std::move(*refusal);
    const auto route = map.route(question.from, question.to, question.rules);
    if (!route) {
        // The second search runs only after the first has failed, and under the same refuelling
        // rule, so the jump it names fits the question asked.
        writeNoRoute(question, map.shortestJumpWithRoute(question.from, question.to, question.rules.refuelledStopsOnly),
                     out);
        return RouteFound::NotFound;
    }
    if (question.json)
        writeRouteJson(*route, systems, map, out);
    else
        writeRoute(*route, systems, map, out);
    return RouteFound::Found;
}

} // namespace orvandel::reader
