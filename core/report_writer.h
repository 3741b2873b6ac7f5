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
        (append(pieces), ...);
        append("\r\n");
        if (size_ >= flushThreshold)
            flush();
    }

    // Writes the pieces joined; the next write continues the same line.
    template <typename... Pieces>
    void writeFragment(const Pieces&... pieces)
    {
        (append(pieces), ...);
    }

    // Hands the buffered text to the sink. False once any write has failed.
    bool flush();
    bool failed() const { return failed_; }
    std::string errorText() const;

private:
    static constexpr std::size_t flushThreshold = 64 * 1024;

    // A literal's length is known when the code is compiled, so its copy
    // needs no call.
    template <std::size_t N>
    void append(const char (&literal)[N])
    {
        appendBytes(literal, N - 1);
    }
    void append(std::string_view text) { appendBytes(text.data(), text.size()); }
    // A number's text moves as its whole fixed storage, which needs no call;
    // only its own length counts.
    void append(const NumberText& number)
    {
        if (NumberText::storage > capacity_ - size_)
            makeRoom(NumberText::storage);
        std::memcpy(buffer_.get() + size_, number.data(), NumberText::storage);
        size_ += number.size();
    }

    void appendBytes(const char* data, std::size_t size)
    {
        if (size > capacity_ - size_)
            makeRoom(size);
        std::memcpy(buffer_.get() + size_, data, size);
        size_ += size;
    }
    void makeRoom(std::size_t size);

    ReportSink& sink_;
    std::size_t capacity_ = 2 * flushThreshold;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    bool failed_ = false;
};

} // namespace orvandel
