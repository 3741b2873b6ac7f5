#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvandel::reader {

// orvandel-report: reads a report and writes it as JSON Lines, as an SVG map
// of one run, as a summary table, as a sector atlas (one HTML page) of one
// run, as a CSV table of one run's worlds, or finds a ship's route between
// two of a run's systems. `arguments` come without the program's name;
// output without -o goes to `out`, messages to `err`. Returns the exit
// status: 0 done; 1 the report cannot be read or is not understood, a run
// was still being written into it after the wait, the output cannot be
// written, or no route exists; 2 bad arguments, a box outside the sector, a
// sector too large for one atlas, a notes file that cannot be used, or a
// route's cell without a star system.
//
// `messages` says whether a person sees what goes to standard error: not
// where the program was started without a terminal (from a file manager,
// through the desktop entry). Then open also shows its refusal or failure
// in the browser or as a desktop notification; the messages and the exit
// status stay as they are.
enum class MessagesSeen { OnATerminal, NotOnATerminal };
int runReportTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
    MessagesSeen messages = MessagesSeen::OnATerminal);

std::string reportToolUsage();

} // namespace orvandel::reader
