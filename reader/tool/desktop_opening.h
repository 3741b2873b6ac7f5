#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace orvandel::reader {

// How long open waits for xdg-open to say whether it failed. Opening a file
// takes it well under a second where a desktop does the work, and its
// failures come as soon, even on a busy machine; where it starts the browser
// itself it may stay until the browser is closed.
inline constexpr std::chrono::seconds openerVerdictWait { 10 };

// Opens the file in the user's default program for it (their browser, for
// an atlas) through xdg-open, started directly with the path as its one
// argument, in a session of its own and holding nothing of the program's
// (no open file, no pipe a reader waits on): it runs on whatever ends the
// program. Waits for it at most `openerVerdictWait`; one still running then
// is left to finish on its own. The problem when xdg-open cannot be started
// or, within that time, says it failed.
std::optional<std::string> openWithDesktop(const std::string& path);

// Shows a desktop notification through notify-send, started the same way
// and waited for as long; whether it was shown (notify-send is on PATH and
// did not fail).
bool notifyDesktop(const std::string& summary, const std::string& body);

} // namespace orvandel::reader
