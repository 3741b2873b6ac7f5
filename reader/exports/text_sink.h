#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

namespace orvandel::reader {

// An output stream into a string of its own, each write appended whole.
// A string stream of libc++ (the web edition's library) grows its string a
// byte at a time past each full buffer and zero-fills what it adds: a large
// sector's atlas spent seconds of its making there.
class TextSink final : public std::ostream {
public:
    TextSink()
        : std::ostream(nullptr)
    {
        rdbuf(&buffer_);
    }

    const std::string& text() const { return buffer_.text; }
    std::string take() { return std::exchange(buffer_.text, {}); }
    void reserve(std::size_t bytes) { buffer_.text.reserve(bytes); }
    void discard() { buffer_.text.clear(); }

private:
    struct Buffer final : std::streambuf {
        std::string text;

        std::streamsize xsputn(const char* bytes, std::streamsize count) override
        {
            text.append(bytes, static_cast<std::size_t>(count));
            return count;
        }

        int_type overflow(int_type byte) override
        {
            if (!traits_type::eq_int_type(byte, traits_type::eof()))
                text.push_back(traits_type::to_char_type(byte));
            return traits_type::not_eof(byte);
        }
    };

    Buffer buffer_;
};

} // namespace orvandel::reader
