// Finds where a report's last run begins by the lines that open and close
// runs, the way the run reader (report_reader.cpp) tells them apart:
// - A boundary line followed by the program's title opens a run wherever it
//   stands, also where the run before broke off.
// - The report's first line opens the first run, and the line after a run's
//   closing line opens the next: a boundary line, or what a hard stop left
//   of one (its beginning, before a boundary line or as the last line).
// - Inside a run, a boundary line without the title after it closes the
//   run when a line follows it: in a report the reader accepts, a boundary
//   line that stopped a run in its header or a cell has the report's end or
//   the next run's opening after it. As the last whole line it closes the
//   run only after a cell's or the header's last line (the empty line, or a
//   left-out phenomenon's lone blank): only then is a cut line after it the
//   beginning of one more run.
#include "reader/parse/last_run.h"

#include "reader/parse/report_input.h"
#include "words/line_texts.h"
#include "words/program_title.h"

#include <cstring>

namespace orvandel::reader {

namespace {

    // A line of the report with its line end: the text without the line
    // end, and where the next line begins.
    struct WholeLine {
        std::string_view text;
        std::size_t next = 0;
    };

    // The line that begins at `offset`, as the reader takes it: up to a line
    // feed, without a carriage return before it. None when no line feed
    // follows: the report ends there, or in a line cut short.
    std::optional<WholeLine> wholeLineAt(std::string_view report, std::size_t offset)
    {
        if (offset >= report.size())
            return std::nullopt;
        const void* feed = std::memchr(report.data() + offset, '\n', report.size() - offset);
        if (!feed)
            return std::nullopt;
        const auto end = static_cast<std::size_t>(static_cast<const char*>(feed) - report.data());
        std::string_view text = report.substr(offset, end - offset);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        return WholeLine { text, end + 1 };
    }

    // The beginning of a boundary line that a hard stop cut short.
    bool beginsBoundary(std::string_view line)
    {
        return !line.empty() && line.size() < lines::runBoundary.size() && lines::runBoundary.starts_with(line);
    }

    // The last line of a cell, or of a run's header.
    bool endsCellOrHeader(std::string_view line)
    {
        return line == lines::cellEnd || line == lines::phenomenonIndent;
    }

} // namespace

LastRunStart findLastRun(std::string_view report)
{
    LastRunStart last;
    int runs = 0;
    long lineNumber = 1;
    std::size_t offset = 0;
    const auto runBegins = [&] { last = { offset, { ++runs, lineNumber } }; };
    bool atRunStart = true; // where the next line must open a run
    std::string_view before; // the line before the current one
    for (auto line = wholeLineAt(report, 0); line; ++lineNumber) {
        const auto next = wholeLineAt(report, line->next);
        const bool nextIsBoundary = next && next->text == lines::runBoundary;
        if (atRunStart) {
            runBegins();
            atRunStart = beginsBoundary(line->text) && nextIsBoundary;
        } else if (line->text == lines::runBoundary) {
            if (next && next->text == programTitle)
                runBegins();
            else
                atRunStart = next || endsCellOrHeader(before);
        }
        before = line->text;
        offset = line->next;
        line = next;
    }
    // A cut line after a run's closing line is what is left of the next
    // run's opening line.
    const std::string_view cutLine = report.substr(offset);
    if (atRunStart && !cutLine.empty() && lines::runBoundary.starts_with(cutLine))
        runBegins();
    return last;
}

std::optional<ReportError> readLastRun(std::string_view report, const std::string& fileName,
                                       ReportConsumer& consumer)
{
    const LastRunStart last = findLastRun(report);
    MemoryInput input(report.substr(last.offset));
    return readReport(input, fileName, consumer, last.reading);
}

} // namespace orvandel::reader
