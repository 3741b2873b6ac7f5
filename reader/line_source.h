#pragma once

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::reader {

// A report that cannot be read: the file, the line and the reason.
class ReportError : public std::runtime_error {
public:
    ReportError(const std::string& fileName, long lineNumber, const std::string& reason);

    const std::string& fileName() const { return fileName_; }
    long lineNumber() const { return lineNumber_; }
    const std::string& reason() const { return reason_; }

private:
    std::string fileName_;
    long lineNumber_;
    std::string reason_;
};

// A line as an error message shows it: quoted, bytes that are not printable
// ASCII as \xNN, cut short when long.
std::string quotedLine(std::string_view line);

// The lines of a report file, one at a time, in constant memory. Lines end
// with CR LF as the generator writes them (a bare LF is taken as well, for a
// report whose line ends were converted). A line longer than any report line
// could be is an error: the file is not a report. A last line without its
// line end is handed over too, and marked: the file was cut short there.
class LineSource {
public:
    // Reads from an open file; `fileName` names it in error messages.
    LineSource(std::FILE* file, std::string fileName);
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // The next line without its line end; false at the end of the file. The
    // view stays valid until the next call.
    bool next(std::string_view& line)
    {
        // Mostly the line lies whole in the bytes read already.
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (!newline)
            return nextAfterRefill(line);
        take(line, newline);
        return true;
    }

    // True once `next` has returned a last line that has no line end.
    bool lastLineCut() const { return lastLineCut_; }

    // Number of the line `next` returned last (1 for the first line).
    long lineNumber() const { return lineNumber_; }
    const std::string& fileName() const { return fileName_; }

    [[noreturn]] void fail(long lineNumber, const std::string& reason) const;

    static constexpr std::size_t maxLineLength = 4096;

private:
    bool refill();
    // The next line when its end has not been read yet.
    bool nextAfterRefill(std::string_view& line);

    // Hands over the unread bytes up to the line feed at `newline`.
    void take(std::string_view& line, const char* newline)
    {
        const char* start = buffer_.data() + begin_;
        auto length = static_cast<std::size_t>(newline - start);
        begin_ += length + 1;
        if (length > 0 && start[length - 1] == '\r')
            --length;
        ++lineNumber_;
        if (length > maxLineLength)
            failTooLong(lineNumber_);
        line = std::string_view(start, length);
    }
    [[noreturn]] void failTooLong(long lineNumber) const;

    std::FILE* file_;
    std::string fileName_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // unread bytes are buffer_[begin_, end_)
    std::size_t end_ = 0;
    bool endOfFile_ = false;
    bool lastLineCut_ = false;
    long lineNumber_ = 0;
};

} // namespace orvandel::reader
