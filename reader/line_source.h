#pragma once

#include "reader/read_result.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace orvandel::reader {

// The lines of a report file, one at a time, in constant memory. Lines end
// with CR LF as the generator writes them (a bare LF is taken as well, for a
// report whose line ends were converted). A line longer than any report line
// could be is a fault: the file is not a report. A last line without its
// line end is handed over too, and marked: the file was cut short there.
class LineSource {
public:
    explicit LineSource(std::FILE* file);
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // The next line without its line end, or nothing at the end of the file.
    // The text stays valid until the next call.
    Result<std::optional<std::string_view>> next();

    // True once `next` has handed over a last line that has no line end.
    bool lastLineCut() const { return lastLineCut_; }

    // Number of the line `next` handed over last (1 for the first line).
    long lineNumber() const { return lineNumber_; }

    static constexpr std::size_t maxLineLength = 4096;

private:
    // Reads more of the file behind the unread bytes.
    Status refill();
    // Hands over the first `length` unread bytes as a line and skips the
    // line end after them.
    std::string_view take(std::size_t length, std::size_t lineEnd);

    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // unread bytes are buffer_[begin_, end_)
    std::size_t end_ = 0;
    bool endOfFile_ = false;
    bool lastLineCut_ = false;
    long lineNumber_ = 0;
};

} // namespace orvandel::reader
