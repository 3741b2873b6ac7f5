#include "reader/line_source.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace orvandel::reader {

namespace {

    constexpr std::size_t chunkSize = 64 * 1024;

    Stop tooLong(long lineNumber)
    {
        return Stop::fault(lineNumber, "line too long (over " + std::to_string(LineSource::maxLineLength)
                                           + " characters): this is not a report");
    }

} // namespace

LineSource::LineSource(std::FILE* file)
    : file_(file)
    , buffer_(chunkSize + maxLineLength + 2)
{
}

Result<std::optional<std::string_view>> LineSource::next()
{
    for (;;) {
        const std::string_view unread(buffer_.data() + begin_, end_ - begin_);
        const std::size_t newline = unread.find('\n');
        if (newline != std::string_view::npos) {
            const bool carriageReturn = newline > 0 && unread[newline - 1] == '\r';
            const std::string_view line = take(newline - (carriageReturn ? 1 : 0), carriageReturn ? 2 : 1);
            if (line.size() > maxLineLength)
                return tooLong(lineNumber_);
            return std::optional(line);
        }
        if (unread.size() > maxLineLength + 1)
            return tooLong(lineNumber_ + 1);
        if (endOfFile_) {
            if (unread.empty())
                return std::optional<std::string_view>();
            // What a hard stop left of the last line.
            lastLineCut_ = true;
            return std::optional(take(unread.size(), 0));
        }
        if (const Status read = refill(); !read)
            return read.stop();
    }
}

std::string_view LineSource::take(std::size_t length, std::size_t lineEnd)
{
    const std::string_view line(buffer_.data() + begin_, length);
    begin_ += length + lineEnd;
    ++lineNumber_;
    return line;
}

// Moves the unread bytes, at most one line, to the front and reads a chunk
// behind them, which the C library reads straight into the buffer in one
// call to the system. A read that a signal interrupted is tried again.
Status LineSource::refill()
{
    const std::size_t unread = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, unread);
    begin_ = 0;
    end_ = unread;
    for (;;) {
        std::clearerr(file_);
        const std::size_t got = std::fread(buffer_.data() + end_, 1, chunkSize, file_);
        end_ += got;
        if (got > 0)
            return {};
        if (!std::ferror(file_)) {
            endOfFile_ = true;
            return {};
        }
        if (errno != EINTR)
            return Stop::fault(lineNumber_ + 1, std::string("cannot read the file: ") + std::strerror(errno));
    }
}

} // namespace orvandel::reader
