#pragma once

// Taking a report line apart into the fixed texts and words it is made of.

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvandel::reader {

// Takes `expected` off the front of `text`; false, taking nothing, when
// `text` does not begin with it.
inline bool takeText(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

// True when `text` is exactly the pieces one after the other.
inline bool isJoined(std::string_view text, std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces)
        if (!takeText(text, piece))
            return false;
    return text.empty();
}

// A fixed text of the report as an error message names it.
inline std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

} // namespace orvandel::reader
