/*
 * Makes the extended attributes of one open file match another's: it lists the names on both,
 * removes from the target those the source lacks, then copies the values across one by one. Name
 * lists and values come through the same loop, which asks for the size first and then fetches.
 * Failures travel up as errno numbers, with 0 for success.
 */
#include "files/extended_attributes.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/xattr.h>
#include <vector>

namespace orvandel {

namespace {

    constexpr std::string_view fileCapabilities = "security.capability";

    bool notTheUsersToChange(int errorNumber)
    {
        return errorNumber == EPERM || errorNumber == EACCES || errorNumber == ENOTSUP || errorNumber == EOPNOTSUPP;
    }

    // Reads what a call that gives its size first fills in, again while it
    // grows meanwhile: 0, or the error number.
    template <typename Call>
    int readSized(std::string& into, const Call& call)
    {
        for (;;) {
            const ssize_t size = call(nullptr, 0);
            if (size < 0)
                return errno;
            into.assign(static_cast<std::size_t>(size), '\0');
            // An empty result skips the second call: with a size of 0 it would only report a size
            // again and fill in nothing.
            const ssize_t got = size == 0 ? 0 : call(into.data(), into.size());
            if (got >= 0) {
                // The data may have shrunk since its size was asked, so the string is cut to what
                // was really read.
                into.resize(static_cast<std::size_t>(got));
                return 0;
            }
            if (errno != ERANGE)
                return errno;
        }
    }

    // The names of the file's attributes; none where the file system has
    // none.
    int namesOf(int fd, std::vector<std::string>& names)
    {
        std::string list;
        const int error = readSized(list, [fd](char* data, std::size_t size) { return ::flistxattr(fd, data, size); });
        if (error == ENOTSUP || error == EOPNOTSUPP)
            return 0;
        // Each name ends in a zero byte: "user.a\0user.b\0" gives names at 0 and 7, and start then
        // reaches 14, the list's size.
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t end = list.find('\0', start);
            names.push_back(list.substr(start, end - start));
            start = end == std::string::npos ? list.size() : end + 1;
        }
        return error;
    }

} // namespace

int copyExtendedAttributes(int from, int to)
{
    std::vector<std::string> wanted;
    std::vector<std::string> present;
    if (const int error = namesOf(from, wanted))
        return error;
    // Both lists are read before anything changes, so a failed listing leaves the target as it
    // was.
    if (const int error = namesOf(to, present))
        return error;
    for (const std::string& name : present) {
        if (std::ranges::find(wanted, name) == wanted.end() && ::fremovexattr(to, name.c_str()) != 0
            && errno != ENODATA && !notTheUsersToChange(errno))
            return errno;
    }
    for (const std::string& name : wanted) {
        if (name == fileCapabilities)
            continue;
        std::string value;
        const int error = readSized(value,
            [&](char* data, std::size_t size) { return ::fgetxattr(from, name.c_str(), data, size); });
        if (error == ENODATA)
            continue; // gone meanwhile
        if (error != 0)
            return error;
        // Flags of 0 create the attribute or replace its value, so a name on both files needs no
        // removal first.
        if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0 && !notTheUsersToChange(errno))
            return errno;
    }
    return 0;
}

} // namespace orvandel
