#pragma once

#include "reader/parse/read_result.h"
#include "reader/parse/report_input.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvandel::reader {

// The lines of a report, one at a time, in constant memory. Lines end
// with CR LF as the generator writes them (a bare LF is taken as well, for a
// report whose line ends were converted). A line longer than any report line
// could be is a fault: the input is not a report. A last line without its
// line end is what a hard stop left of a line: it is kept aside, counted as
// a line, and the report ends before it. The input's first line has the
// number `firstLine`: 1 unless the input begins further in a report.
class LineSource {
public:
    explicit LineSource(ReportInput& input, long firstLine = 1);
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // The next whole line without its line end; false at the end of the
    // report, and once the input cannot be read further: `fault` then says
    // why.
    // The text stays valid until the next call.
    bool next(std::string_view& line);

    // The last line without its line end, once `next` has come to it.
    const std::optional<std::string_view>& cutLine() const { return cutLine_; }

    // Why the report could not be read to its end, once it could not.
    const std::optional<Stop>& fault() const { return fault_; }

    // Number of the line `next` handed over last (`firstLine` for the
    // first), or of the cut last line.
    long lineNumber() const { return lineNumber_; }

    static constexpr std::size_t maxLineLength = 4096;

private:
    // Reads more of the input behind the unread bytes.
    void refill();
    // Hands over the first `length` unread bytes as a line and skips the
    // line end after them.
    std::string_view take(std::size_t length, std::size_t lineEnd);
    void failTooLong(long lineNumber);

    ReportInput& input_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // unread bytes are buffer_[begin_, end_)
    std::size_t end_ = 0;
    bool endOfInput_ = false;
    std::optional<std::string_view> cutLine_;
    long lineNumber_ = 0;
    std::optional<Stop> fault_;
};

} // namespace orvandel::reader
