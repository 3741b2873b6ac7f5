#pragma once

#include <string>

namespace orvandel::reader {

// The page that tells why open failed: one small HTML file holding nothing
// from outside it, with the report's name as messages show it (empty when
// none was given) and the line standard error showed. Every text in it is
// escaped twice over: control characters, line feeds and direction
// overrides as in messages, and markup as entities; and the page forbids
// scripts of any kind.
std::string failurePage(const std::string& shownReportName, const std::string& line);

// Shows open's refusal or failure to a person who started it without a
// terminal (from a file manager, through the desktop entry), who never sees
// standard error: the page, written into the cache folder and opened in the
// browser; where the cache folder is refused or cannot be made, or the page
// cannot be written or opened, a desktop notification through notify-send
// when it is on PATH; else nothing. `reportPath` is the report as given (an
// empty one when none was), `line` the message as standard error showed it.
// Says nothing on standard error, whatever fails.
void showFailureWithoutTerminal(const std::string& reportPath, const std::string& line);

} // namespace orvandel::reader
