#pragma once

#include "reader/line_source.h"
#include "reader/read_result.h"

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

    // The last line of the file when it has no line end.
    const std::optional<std::string>& cutLine() const { return cutLine_; }
    // The cut last line was a run's closing line after all, and read.
    void takeCutLine() { cutLine_.reset(); }

    // Why the file could not be read to its end, once it could not.
    const std::optional<Stop>& fileFault() const { return fileFault_; }
    // The file's fault as a status: whether the report can still be read.
    Status fileState() const;

    // A line of a run that is not understood: `reason` and the line, or
    // "expected `what`, found" the line. Where the report ends or the next run opens at that
    // line, or right after it (the line is what a hard stop left of a line,
    // and the next run followed it), the run broke off instead: the stop
    // says so, and the cursor stands at that end or opening.
    Stop fault(const std::string& reason);
    Stop expected(std::string_view what);

    // Moves past the current line when it is `text`; else the run's fault.
    Status expectLine(std::string_view text, std::string_view what);

    // The last line of a run that broke off at the cursor: the line before
    // the next run's opening line, or the report's last.
    long lastLineBeforeBreak() const;

private:
    // The next line of the file; false at its end, when it failed or when
    // the line is cut short.
    bool readLine(std::string_view& line, long& number);
    void peek();
    // The stop at the current line of a run, with this message if it is a
    // fault.
    Stop stopInRun(std::string message);

    LineSource& lines_;
    std::string_view line_;
    bool atEnd_ = false;
    long lineNumber_ = 0;
    std::optional<std::string> cutLine_;
    std::optional<Stop> fileFault_;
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
