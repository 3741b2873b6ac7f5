#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace orvandel::reader {

// The name an output written aside has beside its file while it needs one:
// this prefix and six letters or digits.
inline constexpr std::string_view asideNamePrefix = ".orvandel-";

// Removes from `folder` the outputs written aside that a run stopped hard
// (a kill, a crash, power lost) left behind: files named as above, last
// changed before `runStart`, and not locked. A run holds a lock on its own
// output written aside, so a run still going keeps it. What cannot be
// removed (another user's file in a shared folder) stays; nothing is said.
void removeStaleAsides(const std::string& folder, const timespec& runStart);

} // namespace orvandel::reader
