// Reads a report's runs: their boundary lines, headers and cells, runs that
// broke off, and cells that appear twice in a run. What a cell's lines say is
// the cell grammar's (cell_grammar.h).
#include "reader/parse/report_reader.h"

#include "core/quoted_text.h"
#include "reader/parse/cell_grammar.h"
#include "reader/parse/line_pieces.h"
#include "reader/parse/system_names.h"
#include "words/program_title.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace orvandel::reader {

namespace {

    // A small unsigned number of at most `maxDigits` digits at the front.
    std::optional<int> takeSmallNumber(std::string_view& text, std::size_t maxDigits)
    {
        const std::string_view front = text.substr(0, maxDigits);
        unsigned value = 0; // unsigned, so that a sign is no part of the number
        const auto [end, error] = std::from_chars(front.data(), front.data() + front.size(), value);
        if (error != std::errc {})
            return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - front.data()));
        return static_cast<int>(value);
    }

    // The Gregorian calendar's month lengths; February has 29 days in a year
    // divisible by 4, except in a century not divisible by 400.
    int daysInMonth(int year, int month)
    {
        constexpr std::array<int, 12> days { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
    }

    // "3/5/2002 9:07:44 PM", or the date alone at exactly midnight. The text
    // is taken only when it is exactly how the report writes that moment.
    std::optional<LocalDateTime> parseDateTime(std::string_view text)
    {
        std::string_view rest = text;
        LocalDateTime when;
        const auto month = takeSmallNumber(rest, 2);
        const auto day = takeText(rest, "/") ? takeSmallNumber(rest, 2) : std::nullopt;
        const auto year = takeText(rest, "/") ? takeSmallNumber(rest, 4) : std::nullopt;
        if (!month || !day || !year)
            return std::nullopt;
        when.month = *month;
        when.day = *day;
        when.year = *year;
        if (takeText(rest, " ")) {
            const auto hour = takeSmallNumber(rest, 2);
            const auto minute = takeText(rest, ":") ? takeSmallNumber(rest, 2) : std::nullopt;
            const auto second = takeText(rest, ":") ? takeSmallNumber(rest, 2) : std::nullopt;
            if (!hour || !minute || !second || *hour < 1 || *hour > 12)
                return std::nullopt;
            bool afternoon = false;
            if (takeText(rest, " PM"))
                afternoon = true;
            else if (!takeText(rest, " AM"))
                return std::nullopt;
            when.hour = *hour % 12 + (afternoon ? 12 : 0);
            when.minute = *minute;
            when.second = *second;
        }
        const bool inRange = rest.empty() && when.month >= 1 && when.month <= 12 && when.day >= 1
            && when.year >= 1 && when.day <= daysInMonth(when.year, when.month) && when.minute <= 59
            && when.second <= 59;
        if (!inRange || dateTimeText(when) != text)
            return std::nullopt;
        return when;
    }

    // Walks a report run by run. Each read function starts on the first line
    // of its part and leaves the cursor on the first line after it. Nothing
    // more reaches the consumer once the file failed.
    class RunReader {
    public:
        RunReader(LineSource& lines, ReportConsumer& consumer, ReadingStart start)
            : cursor_(lines)
            , grammar_(cursor_)
            , consumer_(consumer)
            , wholeReport_(start.lineNumber == 1)
            , runCount_(start.runNumber - 1)
        {
        }

        Status readAll()
        {
            cursor_.advance();
            if (cursor_.atEnd() && !cursor_.cutLine()) {
                if (const Status file = cursor_.fileState(); !file)
                    return file;
                if (!wholeReport_)
                    return {}; // nothing of the report was left from the input's start
                return Stop::fault(1, "the file is empty: a report begins with " + inQuotes(lines::runBoundary));
            }
            bool lastRunComplete = true;
            while (!cursor_.atEnd()) {
                const Result<bool> complete = readRun();
                if (!complete)
                    return complete.stop();
                lastRunComplete = *complete;
            }
            if (const Status file = cursor_.fileState(); !file)
                return file;
            // A cut line inside a run made that run incomplete. After a whole
            // run it can only be what is left of the next run's opening line.
            const auto cutLine = cursor_.cutLine();
            if (cutLine && lastRunComplete) {
                if (!lines::runBoundary.starts_with(*cutLine))
                    return Stop::fault(cursor_.lineNumber(), "the last line has no line end, the file was cut short: "
                                                                 + quotedLine(*cutLine));
                run_ = RunHeader {};
                run_.number = ++runCount_;
                run_.firstLine = cursor_.lineNumber();
                if (const Result<bool> broken = brokeOffInHeader(); !broken)
                    return broken.stop();
            }
            return {};
        }

    private:
        // Reads one run; false when it broke off without its closing line.
        Result<bool> readRun()
        {
            run_ = RunHeader {};
            run_.number = ++runCount_;
            run_.firstLine = cursor_.lineNumber();
            if (atBrokenOpeningLine()) {
                cursor_.advance();
                return brokeOffInHeader();
            }
            if (!cursor_.isLine(lines::runBoundary))
                return Stop::fault(cursor_.lineNumber(), "expected the line " + inQuotes(lines::runBoundary)
                                                             + " that begins a run, found "
                                                             + quotedLine(cursor_.line()));
            cursor_.advance();
            if (const Status header = readHeader(); !header) {
                if (!header.stop().runBrokeOff())
                    return header.stop();
                return brokeOffInHeader();
            }
            cellLines_.clear(); // the cells of the run before
            names_ = {};
            if (const Status file = cursor_.fileState(); !file)
                return file.stop();
            consumer_.runBegins(run_);

            RunEnd end;
            end.number = run_.number;
            for (;;) {
                if (atCutClosingLine()) {
                    cursor_.takeCutLine();
                    break;
                }
                if (cursor_.atEnd() || cursor_.atRunStart()) {
                    end.complete = false;
                    break;
                }
                if (cursor_.isLine(lines::runBoundary))
                    break;
                if (const Status cell = readCell(); !cell) {
                    if (!cell.stop().runBrokeOff())
                        return cell.stop();
                    end.complete = false;
                    break;
                }
                if (const Status file = cursor_.fileState(); !file)
                    return file.stop();
                consumer_.cellRead(cell_);
                ++end.cellCount;
            }
            end.closingLine = end.complete ? cursor_.lineNumber() : cursor_.lastLineBeforeBreak();
            if (end.complete)
                cursor_.advance();
            if (const Status file = cursor_.fileState(); !file)
                return file.stop();
            consumer_.runEnds(end);
            return end.complete;
        }

        // The lines after the opening boundary line: the title, the date, an
        // empty line.
        Status readHeader()
        {
            if (const Status read = cursor_.expectLine(programTitle, "the program's title " + inQuotes(programTitle));
                !read)
                return read;
            run_.program = std::string(programTitle);
            if (!cursor_.startsWith(lines::generatedOn))
                return cursor_.expected("the line " + inQuotes(lines::generatedOn) + " with the run's date");
            run_.generatedOn = std::string(cursor_.line().substr(lines::generatedOn.size()));
            run_.generatedAt = parseDateTime(run_.generatedOn);
            if (!run_.generatedAt)
                return cursor_.fault("the run's date is not a date and time such as 3/5/2002 9:07:44 PM");
            cursor_.advance();
            return cursor_.expectLine(lines::cellEnd, "the empty line that ends the run's header");
        }

        // A run that broke off inside its header: handed over with what is
        // known of it (its number, lines and date), without cells.
        Result<bool> brokeOffInHeader()
        {
            if (const Status file = cursor_.fileState(); !file)
                return file.stop();
            // A date line with its line end at the end of the file was
            // written whole. Before the next run it may be one cut short,
            // whose line end the next run's program wrote: no date then.
            if (!run_.generatedAt || !cursor_.atEnd()) {
                run_.generatedOn.clear();
                run_.generatedAt.reset();
            }
            consumer_.runBegins(run_);
            RunEnd end;
            end.number = run_.number;
            end.closingLine = cursor_.lastLineBeforeBreak();
            end.complete = false;
            consumer_.runEnds(end);
            return false;
        }

        // What a hard stop left of a run's first line: the beginning of the
        // boundary line, with the next run or the end of the report after it.
        bool atBrokenOpeningLine()
        {
            const std::string_view line = cursor_.line();
            const bool beginningOfBoundary = !cursor_.atEnd() && !line.empty()
                && line.size() < lines::runBoundary.size() && lines::runBoundary.starts_with(line);
            return beginningOfBoundary && (cursor_.nextLineIs(lines::runBoundary) || cursor_.atLastLine());
        }

        // A whole closing line that lost only its line end, or the line feed
        // of it, at the end of the report where the run's closing line is
        // expected: it closes the run.
        bool atCutClosingLine() const
        {
            const auto cut = cursor_.cutLine();
            if (!cursor_.atEnd() || !cut)
                return false;
            std::string_view line = *cut;
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            return line == lines::runBoundary;
        }

        // A cell appears at most once in a run.
        Status noteCellPlace()
        {
            const auto [place, firstTime] = cellLines_.try_emplace(cell_.at, cell_.firstLine);
            if (!firstTime)
                return cursor_.fault("the cell appears twice in the run, first at line "
                                     + std::to_string(place->second));
            return {};
        }

        // A cell: its coordinates line, then what the cell holds.
        Status readCell()
        {
            cell_.firstLine = cursor_.lineNumber();
            if (!cursor_.startsWith(lines::coordinates))
                return cursor_.expected("a cell's " + inQuotes(lines::coordinates) + " line or the line "
                                        + inQuotes(lines::runBoundary) + " that closes the run");
            const Result<Coordinates> at = coordinatesIn(cursor_.line().substr(lines::coordinates.size()));
            if (!at)
                return at.stop();
            cell_.at = *at;
            if (const Status place = noteCellPlace(); !place)
                return place;
            cursor_.advance();
            if (const Status content = grammar_.readContent(cell_); !content)
                return content;
            cell_.name = names_.nameFor(shownFingerprint(cell_));
            return {};
        }

        Result<Coordinates> coordinatesIn(std::string_view text)
        {
            std::array<int, 3> values {};
            const auto separators = std::count(text.begin(), text.end(), lines::coordinateSeparator.front());
            if (static_cast<std::size_t>(separators) != values.size() - 1)
                return cursor_.fault("the coordinates are not three whole numbers such as 1,2,3");
            for (std::size_t axis = 0; axis < values.size(); ++axis) {
                const std::size_t separator = std::min(text.find(lines::coordinateSeparator), text.size());
                const auto value = parseNumber(text.substr(0, separator), NumberForm::Integer);
                text.remove_prefix(std::min(separator + 1, text.size()));
                if (!value)
                    return cursor_.fault("the coordinates are not three whole numbers such as 1,2,3");
                if (*value < minSectorExtent || *value > maxSectorExtent)
                    return cursor_.fault("a coordinate lies outside 1 to 100");
                values[axis] = static_cast<int>(*value);
            }
            return Coordinates { values[0], values[1], values[2] };
        }

        LineCursor cursor_;
        CellGrammar grammar_;
        ReportConsumer& consumer_;
        bool wholeReport_; // the input begins with the report's first line
        // The line where each cell of the current run was read, by its place.
        std::map<Coordinates, long> cellLines_;
        RunNames names_; // of the current run's cells
        int runCount_; // with the runs before the input's start
        RunHeader run_;
        Cell cell_;
    };

} // namespace

std::optional<ReportError> readReport(ReportInput& input, const std::string& fileName, ReportConsumer& consumer,
                                      ReadingStart start)
{
    LineSource lines(input, start.lineNumber);
    const Status read = RunReader(lines, consumer, start).readAll();
    if (read)
        return std::nullopt;
    const Stop& stop = read.stop();
    return ReportError { stop.lineNumber,
                         escaped(fileName) + ":" + std::to_string(stop.lineNumber) + ": " + stop.reason };
}

} // namespace orvandel::reader
