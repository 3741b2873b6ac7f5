/*
 * Passes what is written on to the target buffer and gathers what the target accepted into a
 * current line, which becomes the last line once its line feed arrives. No put area is set, so
 * nothing waits here.
 */
#include "reader/tool/kept_line.h"

namespace orvandel::reader {

LastLineKept::LastLineKept(std::streambuf& target)
    : target_(target)
{
}

void LastLineKept::keep(const char* text, std::streamsize count)
{
    for (std::streamsize i = 0; i < count; ++i) {
        if (text[i] == '\n') {
            last_ = std::move(current_);
            // A moved-from string may hold anything, so it is emptied before the next line begins.
            current_.clear();
        } else {
            current_.push_back(text[i]);
        }
    }
}

LastLineKept::int_type LastLineKept::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    if (traits_type::eq_int_type(target_.sputc(traits_type::to_char_type(c)), traits_type::eof()))
        return traits_type::eof();
    const char written = traits_type::to_char_type(c);
    keep(&written, 1);
    return c;
}

std::streamsize LastLineKept::xsputn(const char* text, std::streamsize count)
{
    const std::streamsize written = target_.sputn(text, count);
    keep(text, written);
    return written;
}

int LastLineKept::sync()
{
    return target_.pubsync();
}

} // namespace orvandel::reader
