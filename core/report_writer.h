#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
        (append(std::string_view(pieces)), ...);
        if (size_ >= flushThreshold)
            flush();
    }

    // Hands the buffered text to the sink. False once any write has failed.
    bool flush();
    bool failed() const { return failed_; }
    std::string errorText() const;

private:
    static constexpr std::size_t flushThreshold = 64 * 1024;

    void append(std::string_view text)
    {
        if (text.size() > buffer_.size() - size_)
            makeRoom(text.size());
        std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += text.size();
    }
    void makeRoom(std::size_t size);

    ReportSink& sink_;
    // Room for a line begun just below the threshold; the text is its first size_ bytes.
    std::vector<char> buffer_ = std::vector<char>(2 * flushThreshold);
    std::size_t size_ = 0;
    bool failed_ = false;
};

} // namespace orvandel
