#include "reader/line_source.h"

#include "core/quoted_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvandel::reader {

namespace {

    constexpr std::size_t chunkSize = 64 * 1024;
    constexpr std::size_t shownLineLength = 120;

} // namespace

ReportError::ReportError(const std::string& fileName, long lineNumber, const std::string& reason)
    : std::runtime_error(escaped(fileName) + ":" + std::to_string(lineNumber) + ": " + reason)
    , fileName_(fileName)
    , lineNumber_(lineNumber)
    , reason_(reason)
{
}

std::string quotedLine(std::string_view line)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (std::size_t i = 0; i < line.size() && i < shownLineLength; ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            quoted.push_back(static_cast<char>(byte));
        } else {
            quoted += "\\x";
            quoted.push_back(hexDigits[byte >> 4]);
            quoted.push_back(hexDigits[byte & 0xF]);
        }
    }
    quoted.push_back('"');
    if (line.size() > shownLineLength)
        quoted += " (cut short)";
    return quoted;
}

LineSource::LineSource(std::FILE* file, std::string fileName)
    : file_(file)
    , fileName_(std::move(fileName))
    , buffer_(chunkSize + maxLineLength + 2)
{
}

void LineSource::fail(long lineNumber, const std::string& reason) const
{
    throw ReportError(fileName_, lineNumber, reason);
}

// Moves the unread bytes to the front and reads more behind them.
bool LineSource::refill()
{
    if (endOfFile_)
        return false;
    const std::size_t unread = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, unread);
    begin_ = 0;
    end_ = unread;
    // A whole chunk, which the C library reads straight into the buffer in
    // one call to the system; the unread bytes, at most one line, leave room
    // for it.
    const std::size_t got = std::fread(buffer_.data() + end_, 1, std::min(chunkSize, buffer_.size() - end_), file_);
    end_ += got;
    if (got == 0) {
        if (std::ferror(file_))
            fail(lineNumber_ + 1, std::string("cannot read the file: ") + std::strerror(errno));
        endOfFile_ = true;
        return false;
    }
    return true;
}

void LineSource::failTooLong(long lineNumber) const
{
    fail(lineNumber, "line too long (over " + std::to_string(maxLineLength) + " characters): this is not a report");
}

bool LineSource::nextAfterRefill(std::string_view& line)
{
    for (;;) {
        if (end_ - begin_ > maxLineLength + 1)
            failTooLong(lineNumber_ + 1);
        const std::size_t searched = end_ - begin_;
        if (!refill()) {
            if (end_ == begin_)
                return false;
            // What a hard stop left of the last line.
            lastLineCut_ = true;
            ++lineNumber_;
            line = std::string_view(buffer_.data() + begin_, end_ - begin_);
            begin_ = end_;
            return true;
        }
        const char* start = buffer_.data() + begin_ + searched;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_ - searched));
        if (newline) {
            take(line, newline);
            return true;
        }
    }
}

} // namespace orvandel::reader
