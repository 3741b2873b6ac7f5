#pragma once

#include "reader/parse/line_source.h"
#include "reader/parse/read_result.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvandel::reader {

// A report's lines as the reader walks them: the current line, one line
// looked at ahead when asked, and what the lines say at a line that is not
// understood. A last line without its line end is what a hard stop left of
// a line: the cursor keeps it aside and stands at the end of the report.
class LineCursor {
public:
    explicit LineCursor(LineSource& lines);

    // Moves on to the next line.
    void advance();

    // True past the report's last whole line, and once the file failed.
    bool atEnd() const { return atEnd_; }
    std::string_view line() const { return line_; }
    // Number of the current line; at the end, one past the last line, or
    // the number of a last line cut short.
    long lineNumber() const { return lineNumber_; }

    bool isLine(std::string_view text) const { return !atEnd_ && line_ == text; }
    bool startsWith(std::string_view prefix) const { return !atEnd_ && line_.starts_with(prefix); }

    // Whether the line after the current one is `text`, or whether there is
    // none, without moving on.
    bool nextLineIs(std::string_view text);
    bool atLastLine();

    // A boundary line followed by the program's title opens a run; where a
    // run's line is expected, it shows that the run before broke off.
    bool atRunStart();

    // The last line of the file when it has no line end, until taken.
    std::optional<std::string_view> cutLine() const { return cutLineTaken_ ? std::nullopt : lines_.cutLine(); }
    // The cut last line was a run's closing line after all, and read.
    void takeCutLine() { cutLineTaken_ = true; }

    // Why the file could not be read to its end, once it could not: the
    // cursor then stands at the end, and reads nothing more.
    Status fileState() const;

    // A line of a run that is not understood: `reason` and the line, or
    // "expected `what`, found" the line. Where the report ends or the next
    // run opens at that line, or right after it (the line is what a hard
    // stop left of a line, and the next run followed it), the run broke off
    // instead: the stop says so, and the cursor stands at that end or
    // opening. Once the file failed, the stop is the file's fault.
    Stop fault(const std::string& reason);
    Stop expected(std::string_view what);

    // Moves past the current line when it is `text`; else the run's fault.
    Status expectLine(std::string_view text, std::string_view what);

    // The last line of a run that broke off at the cursor: the line before
    // the next run's opening line, or the report's last.
    long lastLineBeforeBreak() const;

private:
    // The next whole line of the file; false at its end and once it failed.
    bool readLine(std::string_view& line, long& number);
    void peek();
    // The stop at the current line of a run, with this message if it is a
    // fault.
    Stop stopInRun(std::string message);

    LineSource& lines_;
    std::string_view line_;
    bool atEnd_ = false;
    long lineNumber_ = 0;
    bool cutLineTaken_ = false;
    // One line read ahead, and the current line kept aside meanwhile.
    bool peeked_ = false;
    std::string_view peekedLine_;
    bool peekedAtEnd_ = false;
    long peekedNumber_ = 0;
    std::string heldLine_;
};

// A line as an error message shows it: quoted, bytes that are not printable
// ASCII as \xNN, cut short when long.
std::string quotedLine(std::string_view line);

} // namespace orvandel::reader
