#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orvandel {

// The name an output written aside has beside its file while it needs one:
// this prefix, twelve random hexadecimal digits, a dash and eight more that
// check the random ones together with the owner's user id. A name that a
// person or another program gives a file by chance does not pass the check,
// so that a file with such a name, owned by the user, is proven to be an
// aside of this program.
inline constexpr std::string_view asideNamePrefix = ".orvandel-aside-";

// A new aside name for a file that `owner` makes; another one each call.
std::string asideName(uid_t owner);

// Whether `name` is an aside name made for `owner`.
bool isAsideName(std::string_view name, uid_t owner);

// Removes from `folder` the outputs written aside under a name that runs
// stopped hard (a kill, a crash, power lost) left behind. Only files proven
// to be such asides go: regular files with one name, an aside name made for
// the running user, owned by that user, last changed before `runStart`, and
// not locked. A run holds a lock on its own aside until it is renamed into
// place, so a run still going keeps it. Anything else stays, whatever its
// name: another user's file, a file of the user's own that only looks like
// an aside. Nothing is said.
void removeStaleAsides(const std::string& folder, const timespec& runStart);

} // namespace orvandel
