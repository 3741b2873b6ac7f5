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
// line, lines end with CR LF. The buffer goes to the sink whenever it holds
// enough to be worth a write. The first failed write is remembered and every
// later write is dropped, so a run can stop at the next convenient point.
class ReportWriter {
public:
    explicit ReportWriter(ReportSink& sink);
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    // Writes the pieces joined (texts and number texts), then the line end.
    template <typename... Pieces>
    void writeLine(const Pieces&... pieces)
    {
        writeFragment(pieces..., "\r\n");
    }

    // Writes the pieces joined; the next write continues the same line.
    template <typename... Pieces>
    void writeFragment(const Pieces&... pieces)
    {
        (buffer_.append(std::string_view(pieces)), ...);
        if (buffer_.size() >= flushThreshold)
            flush();
    }

    // Hands the buffered text to the sink. False once any write has failed.
    bool flush();
    bool failed() const { return failed_; }
    std::string errorText() const;

private:
    static constexpr std::size_t flushThreshold = 64 * 1024;

    ReportSink& sink_;
    std::string buffer_;
    bool failed_ = false;
};

} // namespace orvandel
