#include "reader/parse/line_source.h"

#include <cstring>
#include <string>

namespace orvandel::reader {

namespace {

    constexpr std::size_t chunkSize = 64 * 1024;

} // namespace

LineSource::LineSource(ReportInput& input, long firstLine)
    : input_(input)
    , buffer_(chunkSize + maxLineLength + 2)
    , lineNumber_(firstLine - 1)
{
}

bool LineSource::next(std::string_view& line)
{
    while (!fault_) {
        const std::string_view unread(buffer_.data() + begin_, end_ - begin_);
        const std::size_t newline = unread.find('\n');
        if (newline != std::string_view::npos) {
            const bool carriageReturn = newline > 0 && unread[newline - 1] == '\r';
            line = take(newline - (carriageReturn ? 1 : 0), carriageReturn ? 2 : 1);
            if (line.size() <= maxLineLength)
                return true;
            failTooLong(lineNumber_);
        } else if (unread.size() > maxLineLength + 1) {
            failTooLong(lineNumber_ + 1);
        } else if (endOfInput_) {
            if (!unread.empty())
                cutLine_ = take(unread.size(), 0);
            break;
        } else {
            refill();
        }
    }
    line = {};
    return false;
}

// The input is no report.
void LineSource::failTooLong(long lineNumber)
{
    fault_ = Stop::fault(lineNumber, "line too long (over " + std::to_string(maxLineLength)
                                         + " characters): this is not a report");
}

std::string_view LineSource::take(std::size_t length, std::size_t lineEnd)
{
    const std::string_view line(buffer_.data() + begin_, length);
    begin_ += length + lineEnd;
    ++lineNumber_;
    return line;
}

// Moves the unread bytes, at most one line, to the front and reads a chunk
// behind them. An input that fails is the report's fault at the line after
// the last one handed over.
void LineSource::refill()
{
    const std::size_t unread = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, unread);
    begin_ = 0;
    end_ = unread;
    const InputRead read = input_.read(buffer_.data() + end_, chunkSize);
    if (read.fault)
        fault_ = Stop::fault(lineNumber_ + 1, *read.fault);
    else if (read.size == 0)
        endOfInput_ = true;
    end_ += read.size;
}

} // namespace orvandel::reader
