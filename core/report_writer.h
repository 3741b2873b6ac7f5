#pragma once

#include <cstddef>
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
        (append(std::string_view(pieces)), ...);
        append(std::string_view("\r\n", 2));
        if (buffer_.size() >= flushThreshold)
            flush();
    }

    // Writes the pieces joined; the next write continues the same line.
    template <typename... Pieces>
    void writeFragment(const Pieces&... pieces)
    {
        (append(std::string_view(pieces)), ...);
    }

    // Hands the buffered text to the sink. False once any write has failed.
    bool flush();
    bool failed() const { return failed_; }
    std::string errorText() const;

private:
    static constexpr std::size_t flushThreshold = 64 * 1024;

    void append(std::string_view text) { buffer_.append(text); }

    ReportSink& sink_;
    std::string buffer_;
    bool failed_ = false;
};

} // namespace orvandel
