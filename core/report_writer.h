#pragma once

#include "core/number_text.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace orvandel {

// Where the report's bytes go: a file, standard output or, in tests, memory.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // Writes all `size` bytes or fails; on failure `errorText` tells why.
    virtual bool write(const char* data, std::size_t size) = 0;
    virtual std::string errorText() const = 0;
};

// Appends the report text through one buffer: fragments continue the current
// line, lines end with CR LF. The first failed write is remembered and every
// later write is dropped, so a run can stop at the next convenient point.
class ReportWriter {
public:
    explicit ReportWriter(ReportSink& sink);
    ~ReportWriter();
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    // Writes the pieces joined, then the line end.
    template <typename... Pieces>
    void writeLine(const Pieces&... pieces)
    {
        writeFragment(pieces..., "\r\n");
        if (size_ >= flushThreshold)
            flush();
    }

    // Writes the pieces joined; the next write continues the same line.
    // Room for all of them is made once, then they are copied one after
    // the other.
    template <typename... Pieces>
    void writeFragment(const Pieces&... pieces)
    {
        const std::size_t room = (spaceFor(pieces) + ... + 0);
        if (room > capacity_ - size_)
            makeRoom(room);
        char* out = buffer_.get() + size_;
        ((out = put(out, pieces)), ...);
        size_ = static_cast<std::size_t>(out - buffer_.get());
    }

    // Hands the buffered text to the sink. False once any write has failed.
    bool flush();
    bool failed() const { return failed_; }
    std::string errorText() const;

private:
    static constexpr std::size_t flushThreshold = 64 * 1024;

    // The room a piece takes while it is copied.
    template <std::size_t N>
    static constexpr std::size_t spaceFor(const char (&)[N])
    {
        return N - 1;
    }
    static std::size_t spaceFor(std::string_view text) { return text.size(); }
    static constexpr std::size_t spaceFor(const NumberText&) { return NumberText::storage; }

    // Copies a piece to `out` and returns the end of what it wrote. A
    // literal's length is known when the code is compiled, and a number's
    // text moves as its whole fixed storage (only its own length counts), so
    // neither copy needs a call.
    template <std::size_t N>
    static char* put(char* out, const char (&literal)[N])
    {
        std::memcpy(out, literal, N - 1);
        return out + (N - 1);
    }
    static char* put(char* out, std::string_view text)
    {
        copyShort(out, text.data(), text.size());
        return out + text.size();
    }
    static char* put(char* out, const NumberText& number)
    {
        std::memcpy(out, number.data(), NumberText::storage);
        return out + number.size();
    }

    void makeRoom(std::size_t size);

    // Most texts of a report line are short: they are copied by two
    // overlapping fixed-size moves, which need no call; longer ones by memcpy.
    static void copyShort(char* to, const char* from, std::size_t size)
    {
        if (size >= 8 && size <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size > 16 && size <= 32) {
            std::memcpy(to, from, 16);
            std::memcpy(to + size - 16, from + size - 16, 16);
        } else {
            std::memcpy(to, from, size);
        }
    }

    ReportSink& sink_;
    std::size_t capacity_ = 2 * flushThreshold;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    bool failed_ = false;
};

} // namespace orvandel
