/*
 * Turns the lines of a text report into runs and cells and hands them to a ReportConsumer on the
 * way: runBegins, cellRead per finished cell, then runEnds. A cursor holds the current line and
 * can look one ahead; the read functions follow the report's layout from run to cell, star, orbit,
 * world and natives. Match functions leave the cursor alone when a line does not fit, so another
 * kind can be tried, while expect functions raise an error. An error where the text stops or a new
 * run opens marks the run incomplete; elsewhere it reaches the caller.
 */
#include "reader/report_reader.h"

#include "reader/report_texts.h"
#include "words/program_title.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace orvandel::reader {

namespace t = texts;

namespace {

    bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

    // A small unsigned number of at most `maxDigits` digits at the front.
    std::optional<int> takeSmallNumber(std::string_view& text, std::size_t maxDigits)
    {
        std::size_t count = 0;
        int value = 0;
        // Stopping at maxDigits keeps the value small and leaves surplus digits in the text: from
        // "123/5" with two digits allowed, 12 is taken and "3/5" stays, so the caller's search for
        // "/" fails.
        while (count < text.size() && count < maxDigits && text[count] >= '0' && text[count] <= '9')
            value = value * 10 + (text[count++] - '0');
        if (count == 0)
            return std::nullopt;
        text.remove_prefix(count);
        return value;
    }

    // The pieces of `text` between the separators (a separator-free text is
    // one piece).
    std::vector<std::string_view> splitAt(std::string_view text, char separator)
    {
        std::vector<std::string_view> pieces;
        // Empty pieces are kept: "a,,b" gives three pieces and an empty text gives one, so a
        // doubled or trailing separator reaches the caller as a piece it can refuse. The pieces
        // are views and last no longer than the caller's characters.
        for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
            pieces.push_back(text.substr(0, at));
            text.remove_prefix(at + 1);
        }
        pieces.push_back(text);
        return pieces;
    }

    // Takes the expected text off the front, or leaves `text` as it was and returns false. A chain
    // of such calls that fails halfway has already taken its first parts, which is why the match
    // functions work on a copy of line_.
    bool takeText(std::string_view& text, std::string_view expected)
    {
        if (!startsWith(text, expected))
            return false;
        text.remove_prefix(expected.size());
        return true;
    }

    // A fixed text of the report as an error message names it.
    std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

    // True when `text` is exactly the pieces one after the other.
    bool isJoined(std::string_view text, std::initializer_list<std::string_view> pieces)
    {
        for (std::string_view piece : pieces)
            if (!takeText(text, piece))
                return false;
        return text.empty();
    }

    // The Gregorian calendar's month lengths; February has 29 days in a year
    // divisible by 4, except in a century not divisible by 400.
    int daysInMonth(int year, int month)
    {
        constexpr std::array<int, 12> days { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
        // 1996 and 2000 are leap years, 1900 is not. The month has to be 1 to 12 here, because
        // month - 1 indexes the table.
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
            // Twelve comes first on a twelve-hour clock: 12 AM gives 12 % 12 = 0, 12 PM gives 0 +
            // 12 = 12 and 9 PM gives 21.
            when.hour = *hour % 12 + (afternoon ? 12 : 0);
            when.minute = *minute;
            when.second = *second;
        }
        // The order matters: the month is known to be 1 to 12 before daysInMonth uses it as an
        // index, and the moment is known to exist before dateTimeText writes it back.
        const bool inRange = rest.empty() && when.month >= 1 && when.month <= 12 && when.day >= 1
            && when.year >= 1 && when.day <= daysInMonth(when.year, when.month) && when.minute <= 59
            && when.second <= 59;
        // The steps above take "3/5/2002" and "03/5/2002" for the same day. Writing the moment
        // back and comparing leaves one accepted spelling for it.
        if (!inRange || dateTimeText(when) != text)
            return std::nullopt;
        return when;
    }

    // Walks a report line by line. Each read function starts on the first
    // line of its part and leaves the cursor on the first line after it.
    class Parser {
    public:
        Parser(LineSource& lines, ReportConsumer& consumer)
            : lines_(lines)
            , consumer_(consumer)
        {
        }

        void readAll()
        {
            // Loads the first line; line_ and atEnd_ say nothing about the report before this.
            advance();
            if (atEnd_ && !cutShort_)
                lines_.fail(1, "the file is empty: a report begins with " + quoted(lines::runBoundary));
            // Starts as true so that a file consisting of nothing but a cut line is treated like
            // one cut after a whole run.
            bool lastRunComplete = true;
            while (!atEnd_)
                lastRunComplete = readRun();
            // A cut line inside a run made that run incomplete. After a
            // whole run it can only be what is left of the next run's
            // opening line.
            if (cutShort_ && lastRunComplete) {
                // A remainder that does not begin the boundary line is foreign text and an error.
                // One that does is reported as a run of its own without cells, whose first and
                // closing lines are both the cut line.
                if (!lines::runBoundary.starts_with(cutLine_))
                    lines_.fail(lines_.lineNumber(),
                                "the last line has no line end, the file was cut short: " + quotedLine(cutLine_));
                run_ = RunHeader {};
                run_.number = ++runCount_;
                run_.firstLine = lines_.lineNumber();
                brokeOffInHeader();
            }
        }

    private:
        // ---- The cursor --------------------------------------------------

        // The next line of the report; false at its end. A last line
        // without its line end is what a hard stop left of a line: it ends
        // the report.
        bool readLine(std::string_view& line, long& number)
        {
            bool found = lines_.next(line);
            if (found && lines_.lastLineCut()) {
                cutShort_ = true;
                // Copied into a string because readAll still needs it after the reading is over.
                cutLine_ = line;
                found = false;
            }
            number = found || cutShort_ ? lines_.lineNumber() : lines_.lineNumber() + 1;
            if (!found)
                line = {};
            return found;
        }

        // Uses up the line read ahead by nextLineIs before asking the source for another. Text,
        // end flag and number have to move together, since errors and closing lines are reported
        // by lineNumber_.
        void advance()
        {
            if (peeked_) {
                peeked_ = false;
                line_ = peekedLine_;
                atEnd_ = peekedAtEnd_;
                lineNumber_ = peekedNumber_;
                return;
            }
            atEnd_ = !readLine(line_, lineNumber_);
        }

        // Whether the line after the current one is `text`, without moving
        // on: the current line is kept aside while the next one is read.
        bool nextLineIs(std::string_view text)
        {
            // Asking about the next line repeatedly reads it once, as peeked_ stays set until
            // advance() consumes it. line_ has to point at the copy before the read, which may
            // replace the characters it viewed.
            if (!peeked_) {
                heldLine_.assign(line_);
                line_ = heldLine_;
                peekedAtEnd_ = !readLine(peekedLine_, peekedNumber_);
                peeked_ = true;
            }
            return !peekedAtEnd_ && peekedLine_ == text;
        }

        // A boundary line followed by the program's title opens a run;
        // where a closing line is expected, it shows that the run before
        // broke off.
        bool atRunStart() { return isLine(lines::runBoundary) && nextLineIs(programTitle); }

        // The number of the current line; lines_.lineNumber() is one further when a line has been
        // read ahead.
        long lineNumber() const { return lineNumber_; }

        // For a line that is not what the report needs at this place. At the end there is no line
        // to quote, so the run's first line is named instead. parseFailed_ is set before the error
        // is raised, which is how brokeOffHere tells a misread line from an error of the line
        // source.
        [[noreturn]] void failExpecting(std::string_view what) const
        {
            parseFailed_ = true;
            if (atEnd_)
                lines_.fail(lineNumber(),
                            "the report ends too early, in the run begun at line " + std::to_string(run_.firstLine)
                                + ": expected " + std::string(what));
            lines_.fail(lineNumber(), "expected " + std::string(what) + ", found " + quotedLine(line_));
        }

        // For a line whose content is wrong. The message quotes the current line, so a caller has
        // to make its checks before it advances.
        [[noreturn]] void failHere(const std::string& reason) const
        {
            parseFailed_ = true;
            lines_.fail(lineNumber(), reason + ": " + quotedLine(line_));
        }

        // The end test matters for the empty line that ends a cell: at the end of the report line_
        // is empty too and would pass for it.
        bool isLine(std::string_view text) const { return !atEnd_ && line_ == text; }

        void expectLine(std::string_view text, std::string_view what)
        {
            if (!isLine(text))
                failExpecting(what);
            advance();
        }

        // The number of a number line, or nothing when the line is of
        // another kind. A line of this kind whose number is malformed or out
        // of range is an error.
        std::optional<double> numberIn(std::string_view text, const t::NumberLine& shape) const
        {
            // The length is tested because beginning and end could overlap in a short text: with
            // the prefix "ab" and the suffix "bc", "abc" fits both but is shorter than the frame
            // of 4, and size() - frame would wrap around.
            const std::size_t frame = shape.prefix.size() + shape.suffix.size();
            if (text.size() < frame || !text.starts_with(shape.prefix) || !text.ends_with(shape.suffix))
                return std::nullopt;
            return checkedNumber(text.substr(shape.prefix.size(), text.size() - frame), shape);
        }

        // The number between a number line's fixed beginning and end.
        double checkedNumber(std::string_view digits, const t::NumberLine& shape) const
        {
            const auto value = parseNumber(digits, shape.form);
            if (!value)
                failHere("malformed number in " + std::string(shape.what));
            // Both limits are themselves allowed. The casts to int in the callers rely on this
            // bound.
            if (*value < shape.min || *value > shape.max)
                failHere(std::string(shape.what) + " is out of range");
            return *value;
        }

        // Takes the line if it is of this kind, otherwise leaves it for the next attempt. A line
        // of this kind with a bad number does not come back empty but raises an error in
        // checkedNumber.
        std::optional<double> matchNumber(const t::NumberLine& shape)
        {
            if (atEnd_)
                return std::nullopt;
            const auto value = numberIn(line_, shape);
            if (value)
                advance();
            return value;
        }

        double expectNumber(const t::NumberLine& shape)
        {
            const auto value = matchNumber(shape);
            if (!value)
                failExpecting(shape.what);
            return *value;
        }

        // The cast drops a fraction, so this suits shapes whose form writes whole numbers and
        // whose limits fit an int.
        int expectCount(const t::NumberLine& shape) { return static_cast<int>(expectNumber(shape)); }

        // A numbered heading whose number must be the next one.
        int expectNumberInSequence(const t::NumberLine& shape, int expected)
        {
            // numberIn is used rather than matchNumber so that the cursor is still on the heading
            // when the sequence error quotes it.
            const auto number = atEnd_ ? std::nullopt : numberIn(line_, shape);
            if (!number)
                failExpecting(shape.what);
            if (*number != expected)
                failHere(std::string(shape.what) + " out of sequence, expected " + std::to_string(expected));
            advance();
            return expected;
        }

        // Unlike a malformed number, a word that valueOf does not find is no error here: the line
        // stays current and a later expectation reports it. This lets the loops over features,
        // oddities and conditions end at the first line of another kind.
        template <typename Value>
        std::optional<Value> matchChoice(const t::ChoiceLine<Value>& shape)
        {
            if (atEnd_ || !startsWith(line_, shape.prefix))
                return std::nullopt;
            const auto value = valueOf(shape.words, line_.substr(shape.prefix.size()));
            if (value)
                advance();
            return value;
        }

        template <typename Value>
        Value expectChoice(const t::ChoiceLine<Value>& shape)
        {
            const auto value = matchChoice(shape);
            if (!value)
                failExpecting(shape.what);
            return *value;
        }

        // ---- Runs and cells ---------------------------------------------

        // Reads one run; false when it broke off without its closing line.
        bool readRun()
        {
            // firstLine is set before the reading starts, because failExpecting names it and
            // noteCellPlace counts from it.
            run_ = RunHeader {};
            run_.number = ++runCount_;
            run_.firstLine = lineNumber();
            // Tested before the boundary is demanded, since a shortened boundary line is a run
            // that stopped at once and no fault. Advancing past it makes lastLineBeforeBreak give
            // that very line as the closing one.
            if (atBrokenOpeningLine()) {
                advance();
                return brokeOffInHeader();
            }
            // This stands outside the try blocks, so other text in the place of a run's opening
            // line ends the reading with an error.
            expectLine(lines::runBoundary, "the line " + quoted(lines::runBoundary) + " that begins a run");
            try {
                readHeader();
            } catch (const ReportError&) {
                if (!brokeOffHere())
                    throw;
                return brokeOffInHeader();
            }
            // Has to happen before the first cell, or a cell that also occurred in an earlier run
            // would count as a duplicate.
            forgetCellsOfTheRunBefore();
            consumer_.runBegins(run_);

            RunEnd end;
            end.number = run_.number;
            for (;;) {
                // This has to come before the test for the closing line, as both look at the same
                // text: a boundary followed by the title opens the next run and leaves this one
                // incomplete, while a boundary followed by something else closes this one.
                if (atEnd_ || atRunStart()) {
                    end.complete = false;
                    break;
                }
                if (isLine(lines::runBoundary))
                    break;
                try {
                    readCell();
                } catch (const ReportError&) {
                    // A cell in progress is dropped when the run broke off, since cellRead and the
                    // count come after readCell has returned. `throw;` passes on the original
                    // error with its own line number, although brokeOffHere may have moved the
                    // cursor.
                    if (!brokeOffHere())
                        throw;
                    end.complete = false;
                    break;
                }
                consumer_.cellRead(cell_);
                ++end.cellCount;
            }
            // Worked out before advance(), which changes lineNumber_. A closing boundary is then
            // left behind, while after a break the cursor already stands on the next run's opening
            // line or at the end.
            end.closingLine = end.complete ? lineNumber() : lastLineBeforeBreak();
            if (end.complete)
                advance();
            consumer_.runEnds(end);
            return end.complete;
        }

        // The lines after the opening boundary line: the title, the date,
        // an empty line.
        void readHeader()
        {
            expectLine(programTitle, "the program's title " + quoted(programTitle));
            run_.program = std::string(programTitle);
            if (atEnd_ || !startsWith(line_, lines::generatedOn))
                failExpecting("the line " + quoted(lines::generatedOn) + " with the run's date");
            run_.generatedOn = std::string(line_.substr(lines::generatedOn.size()));
            run_.generatedAt = parseDateTime(run_.generatedOn);
            if (!run_.generatedAt)
                failHere("the run's date is not a date and time such as 3/5/2002 9:07:44 PM");
            advance();
            expectLine(lines::cellEnd, "the empty line that ends the run's header");
        }

        // A run that broke off inside its header: handed over with what is
        // known of it (its number and lines), without cells.
        bool brokeOffInHeader()
        {
            // The date may come from a line cut in the middle, so its text and its parsed form are
            // cleared together. The consumer has not heard of this run yet and gets both calls
            // here.
            run_.generatedOn.clear();
            run_.generatedAt.reset();
            consumer_.runBegins(run_);
            RunEnd end;
            end.number = run_.number;
            end.closingLine = lastLineBeforeBreak();
            end.complete = false;
            consumer_.runEnds(end);
            return false;
        }

        // What a hard stop left of a run's first line: the beginning of the
        // boundary line, with the next run or the end of the report after it.
        bool atBrokenOpeningLine()
        {
            // The size excludes the whole boundary line, and the empty line needs its own test
            // because any text starts with an empty one.
            const bool beginningOfBoundary = !atEnd_ && !line_.empty() && line_.size() < lines::runBoundary.size()
                && lines::runBoundary.starts_with(line_);
            // What follows decides between a broken run and foreign text. nextLineIs has to be
            // called first, as it fills peekedAtEnd_.
            return beginningOfBoundary && (nextLineIs(lines::runBoundary) || peekedAtEnd_);
        }

        // An incomplete run ends with the last line before the break: the
        // line before the next run's opening line, or the report's last.
        long lastLineBeforeBreak() const { return atEnd_ ? lines_.lineNumber() : lineNumber() - 1; }

        // Whether the line that could not be read is where the run broke
        // off: the report ends there or the next run begins, right at that
        // line or right after it (a line cut short and ended by the next
        // run). A fault anywhere else in a run stays an error.
        bool brokeOffHere()
        {
            // An error raised by the line source has not set the flag and says nothing about a
            // broken run. The flag is cleared afterwards so that it speaks for one error at a
            // time.
            if (!parseFailed_)
                return false;
            parseFailed_ = false;
            if (atEnd_ || atRunStart())
                return true;
            advance();
            return atEnd_ || atRunStart();
        }

        // A cell appears at most once in a run: the line of each cell read,
        // counted from the run's first line, marks its place. The places of
        // one X plane are made room for when the plane gets its first cell.
        void noteCellPlace()
        {
            constexpr auto planeSize = static_cast<std::size_t>(maxSectorExtent) * maxSectorExtent;
            // The three indexes rely on parseCoordinates having checked the range.
            auto& plane = cellLines_[static_cast<std::size_t>(cell_.at.x - 1)];
            if (plane.empty())
                plane.resize(planeSize);
            // A plane is laid out by y, then by z: the cell 2,3,4 lies in plane 1 at index 2 *
            // maxSectorExtent + 3.
            const auto index = static_cast<std::size_t>((cell_.at.y - 1) * maxSectorExtent + cell_.at.z - 1);
            std::uint32_t& firstSeen = plane[index];
            // Zero means a free place. No cell can be recorded as 0, because boundary, title, date
            // and empty line come before it: the first cell's place holds 4. Adding run_.firstLine
            // gives the line in the report again.
            if (firstSeen != 0)
                failHere("the cell appears twice in the run, first at line " + std::to_string(run_.firstLine + firstSeen));
            firstSeen = static_cast<std::uint32_t>(lineNumber() - run_.firstLine);
            // The pointer stays valid because a plane is sized once, while it is empty, and keeps
            // its size afterwards.
            placesTaken_.push_back(&firstSeen);
        }

        void forgetCellsOfTheRunBefore()
        {
            // Clears the places that were used and no others, so the work depends on the number of
            // cells read and not on the size of the planes, which keep their memory for the next
            // run.
            for (std::uint32_t* place : placesTaken_)
                *place = 0;
            placesTaken_.clear();
        }

        void readCell()
        {
            cell_.firstLine = lineNumber();
            if (atEnd_ || !startsWith(line_, lines::coordinates))
                failExpecting("a cell's " + quoted(lines::coordinates) + " line or the line " + quoted(lines::runBoundary)
                              + " that closes the run");
            cell_.at = parseCoordinates(line_.substr(lines::coordinates.size()));
            // Comes after the range check and before advance(), since the line number recorded is
            // that of the coordinates.
            noteCellPlace();
            advance();
            if (isLine(lines::starSystem)) {
                advance();
                // cell_ is one object reused for the whole report; emplace replaces the content
                // left by the cell before.
                auto& system = cell_.content.emplace<StarSystem>();
                readStarSystem(system);
                // A left-out phenomenon's lone blank has ended the cell already.
                if (system.phenomenon && !system.phenomenon->kind)
                    return;
            } else {
                readUnusualObject(cell_.content.emplace<UnusualObject>());
            }
            expectLine(lines::cellEnd, "the empty line that ends the cell");
        }

        Coordinates parseCoordinates(std::string_view text) const
        {
            std::array<int, 3> values {};
            // Counting first refuses "1,2" and also "1,2,3,4", whose fourth number the loop below
            // would not look at.
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), lines::coordinateSeparator.front()))
                != values.size() - 1)
                failHere("the coordinates are not three whole numbers such as 1,2,3");
            for (std::size_t axis = 0; axis < values.size(); ++axis) {
                // std::min turns a failed search into the end of the text, so the last number
                // takes what remains: "12,7,100" gives "12", "7" and "100". The second std::min
                // keeps remove_prefix inside the text after the last one.
                const std::size_t separator = std::min(text.find(lines::coordinateSeparator), text.size());
                const auto value = parseNumber(text.substr(0, separator), NumberForm::Integer);
                text.remove_prefix(std::min(separator + 1, text.size()));
                if (!value)
                    failHere("the coordinates are not three whole numbers such as 1,2,3");
                // Compared as a double before the cast, since parseNumber lets up to 18 digits
                // through and those need not fit an int.
                if (*value < minSectorExtent || *value > maxSectorExtent)
                    failHere("a coordinate lies outside 1 to 100");
                values[axis] = static_cast<int>(*value);
            }
            return { values[0], values[1], values[2] };
        }

        // ---- Unusual stellar objects ----------------------------------

        void readUnusualObject(UnusualObject& object)
        {
            // One matching step serves both sorts: the line for very unusual objects merely swaps
            // the prefix and the word table. The description stays empty because the error below
            // has its own wording.
            t::ChoiceLine<UnusualObjectKind> shape { lines::unusualObject, unusualTableWords, "" };
            if (isLine(lines::veryUnusualObject)) {
                advance();
                object.veryUnusual = true;
                shape = { lines::veryUnusualObjectIndent, veryUnusualTableWords, "" };
            }
            const auto kind = matchChoice(shape);
            if (!kind)
                failExpecting(object.veryUnusual ? "a very unusual stellar object"
                                                 : quoted(lines::starSystem) + " or an unusual stellar object");
            object.kind = *kind;
            const auto details = std::find_if(t::objectDetails.begin(), t::objectDetails.end(),
                                              [&](const t::ObjectDetails& row) { return row.kind == object.kind; });
            // A kind without a row has no further lines.
            if (details == t::objectDetails.end())
                return;
            // The row lists the detail lines in the order they must appear, and each one listed is
            // required. Null entries are unused places.
            for (const t::ObjectDetailLine* detail : details->details) {
                if (!detail)
                    continue;
                const double value = expectNumber(detail->line);
                switch (detail->detail) {
                case t::ObjectDetail::MonthsBetweenBursts:
                    object.monthsBetweenBursts = static_cast<int>(value);
                    break;
                case t::ObjectDetail::DiameterParsecs:
                    object.diameterParsecs = value;
                    break;
                case t::ObjectDetail::Protostars:
                    object.protostars = static_cast<int>(value);
                    break;
                }
            }
        }

        // ---- Star systems -------------------------------------------------

        void readStarSystem(StarSystem& system)
        {
            constexpr int maxStars = 4;
            // A line with the bare prefix and nothing after it names no star. A numbered star's
            // line has to pass this test as well before `numbered` is looked at.
            if (atEnd_ || !startsWith(line_, lines::loneStar) || line_ == lines::loneStar)
                failExpecting("the system's first star");
            const bool numbered = startsWith(line_, lines::numberedStar);
            // A lone star is read once with the number 0; numbered ones run on from 1 while the
            // next line has their prefix. The limit is tested before emplace_back, so a fifth star
            // is refused before it is added.
            do {
                if (static_cast<int>(system.stars.size()) == maxStars)
                    failHere("a system has at most four stars");
                const int number = numbered ? static_cast<int>(system.stars.size()) + 1 : 0;
                readStar(system.stars.emplace_back(), number);
            } while (numbered && !atEnd_ && startsWith(line_, lines::numberedStar));

            if (isLine(lines::phenomena)) {
                advance();
                Phenomenon& phenomenon = system.phenomenon.emplace();
                // A left-out phenomenon leaves its indent alone on the line.
                if (isLine(lines::phenomenonIndent))
                    advance();
                else
                    phenomenon.kind = expectChoice(t::phenomenonLine);
            } else if (!isLine(lines::cellEnd)) {
                // readCell would demand the empty line next anyway; failing here lets the message
                // name the other lines that could have stood in this place.
                failExpecting("a planet, the next star, the system's phenomena or the empty line that ends the cell");
            }
        }

        // The star's first line: its prefix, then its classification.
        void readStar(Star& star, int number)
        {
            std::string_view rest = line_;
            if (number > 0) {
                rest.remove_prefix(lines::numberedStar.size());
                const std::size_t separator = rest.find(lines::numberedStarSeparator);
                // Without a separator, substr gives the whole rest; the test for npos below
                // refuses that case before the separator's place is used to shorten the text.
                const auto written = parseNumber(rest.substr(0, separator), NumberForm::Integer);
                if (separator == std::string_view::npos || !written)
                    failHere("malformed star number");
                if (*written != number)
                    failHere("star number out of sequence, expected " + std::to_string(number));
                rest.remove_prefix(separator + lines::numberedStarSeparator.size());
            } else {
                rest.remove_prefix(lines::loneStar.size());
            }
            star.number = number;
            star.whiteDwarf = takeText(rest, lines::whiteDwarf);
            // The first class whose text fits wins. Where one class text begins another, the
            // longer has to stand earlier in luminosityClassWords, or its remainder would be taken
            // for part of the spectral class.
            const auto luminosity = std::find_if(luminosityClassWords.begin(), luminosityClassWords.end(),
                                                 [&](const auto& word) { return startsWith(rest, word.text); });
            const bool classified = luminosity != luminosityClassWords.end();
            if (classified) {
                star.luminosityClass = luminosity->value;
                rest.remove_prefix(luminosity->text.size());
            }
            const auto spectral = valueOf(spectralClassWords, rest);
            if (!classified || !spectral)
                failHere("not a star's classification");
            star.spectralClass = *spectral;
            advance();
            star.stellarMass = expectNumber(t::stellarMassLine);
            star.oortCloud = expectChoice(t::oortCloudLine);
            // Planets are numbered from 1 for every star; belts are not numbered.
            int planetsSoFar = 0;
            // readOrbit counts planetsSoFar up through its reference. The loop ends at the first
            // line that is neither a planet heading nor a belt, and readStarSystem judges that
            // line.
            while (atOrbit())
                readOrbit(star.orbits.emplace_back(), planetsSoFar);
        }

        // ---- Orbits and giants --------------------------------------------

        bool atAsteroidBelt() const
        {
            return !atEnd_ && isJoined(line_, { lines::asteroidBeltIndent, textOf(PlanetType::AsteroidBelt) });
        }

        // A planet heading is recognised by its beginning alone, so one with a broken number still
        // enters readOrbit and is reported there.
        bool atOrbit() const { return (!atEnd_ && startsWith(line_, t::planetNumberLine.prefix)) || atAsteroidBelt(); }

        // A gas giant's type line, completed by its size.
        std::optional<GiantSize> matchGasGiant()
        {
            std::string_view rest = line_;
            if (atEnd_ || !takeText(rest, lines::planetTypeIndent) || !takeText(rest, textOf(PlanetType::GasGiant))
                || !takeText(rest, lines::giantSizeGap))
                return std::nullopt;
            const auto size = valueOf(giantSizeWords, rest);
            if (size)
                advance();
            return size;
        }

        // A planet type written alone on its line.
        std::optional<PlanetType> matchWholeType()
        {
            std::string_view rest = line_;
            if (atEnd_ || !takeText(rest, lines::planetTypeIndent))
                return std::nullopt;
            const auto type = valueOf(planetTypeWords, rest);
            // valueOf finds a type by its text; if typesOfWholeLines does not list it, it may not
            // stand alone on a line. The cursor then stays, and readOrbit reports the line.
            if (!type || std::find(t::typesOfWholeLines.begin(), t::typesOfWholeLines.end(), *type)
                    == t::typesOfWholeLines.end())
                return std::nullopt;
            advance();
            return type;
        }

        void readOrbit(Orbit& orbit, int& planetsSoFar)
        {
            // A belt returns before planetsSoFar is raised, so after planet 1 and a belt the next
            // planet has to be number 2.
            if (atAsteroidBelt()) {
                advance();
                orbit.type = PlanetType::AsteroidBelt;
                orbit.distanceAu = expectNumber(t::distanceLine);
                return;
            }
            orbit.planetNumber = expectNumberInSequence(t::planetNumberLine, ++planetsSoFar);
            orbit.distanceAu = expectNumber(t::distanceLine);
            if (const auto size = matchGasGiant()) {
                orbit.type = PlanetType::GasGiant;
                orbit.gasGiantSize = size;
            } else if (const auto type = matchWholeType()) {
                orbit.type = *type;
            } else {
                failExpecting(t::planetTypeWhat);
            }

            // The type decides what follows: a giant has features, moons and perhaps a habitable
            // moon described as a world, a terrestrial planet is described as a world at once, and
            // other types end here.
            if (orbit.isGiant()) {
                while (const auto feature = matchChoice(t::specialFeatureLine))
                    orbit.specialFeatures.push_back(*feature);
                readMoons(orbit.moons, moonKindCount);
                if (isLine(lines::habitableMoon)) {
                    advance();
                    orbit.habitableMoon = true;
                    readWorld(orbit.world.emplace());
                }
            } else if (orbit.type == PlanetType::Terrestrial) {
                readWorld(orbit.world.emplace());
            }
        }

        // The moon lines of a body: "    " + count + the kind's text, each
        // kind at most once and in order; a world has only the first kinds.
        void readMoons(MoonCounts& counts, std::size_t kinds)
        {
            std::size_t nextKind = 0;
            while (!atEnd_ && startsWith(line_, lines::moonIndent)) {
                const std::string_view rest = line_.substr(lines::moonIndent.size());
                // The count is a few characters up to the blank before the
                // kind's text.
                const std::size_t gap = std::min(rest.find(lines::moonCountGap), rest.size());
                std::string_view kindText = rest.substr(gap);
                const auto kind = takeText(kindText, lines::moonCountGap) ? valueOf(moonKindWords, kindText)
                                                                          : std::nullopt;
                // A line that is no moon of this body is left to the caller without an error,
                // because it may belong to the next part. In readWorld it then has to fit the line
                // for the length of the day.
                if (!kind || static_cast<std::size_t>(*kind) >= kinds)
                    return;
                const auto index = static_cast<std::size_t>(*kind);
                // nextKind is the lowest kind still allowed. After kind 0 it is 1, so kind 2 may
                // follow with 1 left out; nextKind is then 3 and refuses a second 2 or a late 1.
                if (index < nextKind)
                    failHere("moon line repeated or out of order");
                counts[index] = static_cast<int>(checkedNumber(rest.substr(0, gap), t::moonCount));
                nextKind = index + 1;
                advance();
            }
        }

        // ---- Worlds -------------------------------------------------------

        void readWorld(World& world)
        {
            world.diameterMiles = expectCount(t::diameterLine);
            world.density = expectNumber(t::densityLine);
            world.gravity = expectNumber(t::gravityLine);
            world.axialTilt = expectCount(t::axialTiltLine);
            readMoons(world.moons, worldMoonKindCount);
            // The day is written in days or in hours and stored in hours: 2.5 days become 2.5 *
            // hoursPerDay. If the first line does not fit, the second one has to.
            if (const auto days = matchNumber(t::dayInDaysLine))
                world.dayHours = *days * t::hoursPerDay;
            else
                world.dayHours = expectNumber(t::dayInHoursLine);
            world.yearLength = expectNumber(t::yearLine);
            world.localDays = expectNumber(t::localDaysLine);

            readAtmosphere(world.atmosphere);
            // Decides which lines are expected further down: without an atmosphere the climate,
            // terrain, surface water and humidity lines are not asked for, and those fields stay
            // as they were.
            const bool hasAir = world.atmosphere.pressure != AtmospherePressure::None;
            if (hasAir)
                world.climate = expectChoice(t::climateLine);
            world.biosphere = matchChoice(t::biosphereLine);
            // With no biosphere line the optional is empty and unequal to Intelligence, so no
            // natives are read. Their block comes before the terrain, which fixes the place of
            // this call.
            if (world.biosphere == BiosphereLevel::Intelligence)
                readNatives(world.natives.emplace());
            if (hasAir) {
                world.terrain = expectChoice(t::primaryTerrainLine);
                world.surfaceWaterPercent = expectCount(t::surfaceWaterLine);
                // This line stands in place of the humidity line, so one of the two is read and
                // not both.
                if (isLine(lines::rainAllTheTime)) {
                    advance();
                    world.humidityPercent = t::rainHumidity;
                } else {
                    world.humidityPercent = expectCount(t::humidityLine);
                }
            }
            // The minerals have to come in the order of mineralWords with none left out. The enum
            // value, not the place in the table, picks the array element.
            expectLine(lines::mineralResources, "the world's mineral resources");
            for (const Word<Mineral>& mineral : mineralWords)
                world.minerals[static_cast<std::size_t>(mineral.value)] = expectMineral(mineral);
            world.organics = expectChoice(t::organicsLine);
        }

        // A mineral's line: the mineral, then its abundance.
        Abundance expectMineral(const Word<Mineral>& mineral)
        {
            std::string_view rest = line_;
            // The caller says which mineral is due, so a well-formed line of another mineral fails
            // too, and the message names the one expected.
            const auto abundance = !atEnd_ && takeText(rest, lines::mineralIndent) && takeText(rest, mineral.text)
                    && takeText(rest, lines::mineralSeparator)
                ? valueOf(abundanceWords, rest)
                : std::nullopt;
            if (!abundance)
                failExpecting(t::mineralWhat[static_cast<std::size_t>(mineral.value)]);
            advance();
            return *abundance;
        }

        void readAtmosphere(Atmosphere& atmosphere)
        {
            atmosphere.pressure = expectChoice(t::pressureLine);
            if (atmosphere.pressure == AtmospherePressure::None)
                return;
            atmosphere.composition = expectChoice(t::compositionLine);
            if (atmosphere.composition != AtmosphereComposition::Exotic
                && atmosphere.composition != AtmosphereComposition::Corrosive)
                return;
            // One gas alone, or two gases each with its share.
            atmosphere.gases.push_back(readGas(false));
            // A share on the first gas means that a second line follows; a gas without a share
            // stands alone.
            if (atmosphere.gases.front().percent)
                atmosphere.gases.push_back(readGas(true));
        }

        GasShare readGas(bool secondOfTwo)
        {
            std::string_view gasText = line_;
            if (atEnd_ || !takeText(gasText, lines::gasIndent))
                failExpecting("a gas of the atmosphere");
            // Words are tried until one accounts for the whole line. A share whose wording fits
            // but whose number is malformed does not lead to the next word: numberIn raises the
            // error at once.
            for (const Word<Gas>& word : gasWords) {
                std::string_view share = gasText;
                if (!takeText(share, word.text))
                    continue;
                GasShare gas { word.value, std::nullopt };
                if (!share.empty()) {
                    const auto percent = numberIn(share, t::gasShare);
                    if (!percent)
                        continue; // this gas's text begins a longer one's
                    gas.percent = static_cast<int>(*percent);
                }
                // The second gas is read because the first had a share, so it needs one as well.
                // The test comes before advance() so that the message quotes this line.
                if (secondOfTwo && !gas.percent)
                    failHere("the second gas of the atmosphere has no share");
                advance();
                return gas;
            }
            failExpecting("a gas of the atmosphere");
        }

        // ---- Natives ------------------------------------------------------

        void readNatives(Natives& natives)
        {
            if (isLine(lines::nativeIntelligence)) {
                advance();
                readRace(natives.races.emplace_back());
            } else if (isLine(lines::symbiosis)) {
                advance();
                // Races are numbered from 1: the expected number is the count so far plus one,
                // worked out before emplace_back adds the race. At least one race has to follow
                // the heading.
                do {
                    expectNumberInSequence(t::numberedRaceHeading, static_cast<int>(natives.races.size()) + 1);
                    readRace(natives.races.emplace_back());
                } while (!atEnd_ && startsWith(line_, t::numberedRaceHeading.prefix));
            } else {
                failExpecting("the world's native intelligence");
            }
            natives.populationRating = expectCount(t::populationLine);
            natives.techLevel = readTechLevel();
            readGovernment(natives);
            while (const auto condition = matchChoice(t::specialConditionLine))
                natives.specialConditions.push_back(*condition);
            natives.controlRating = expectCount(t::controlRatingLine);
            natives.starport = expectChoice(t::starportLine);
            // The list after this heading has no end mark: readInstallation returns false at a
            // line it does not recognise, and that line then has to be the production line.
            expectLine(lines::installations, "the world's installations");
            while (readInstallation(natives.installations)) { }
            readProduction(natives.production);
        }

        void readRace(Race& race)
        {
            // The body plan and the two sorts of oddities are optional but keep this order; a
            // physical oddity after a psychological one is not picked up and fails as a later
            // line.
            race.bodyPlan = matchChoice(t::bodyPlanLine);
            while (const auto oddity = matchChoice(t::physicalOddityLine))
                race.physicalOddities.push_back(*oddity);
            while (const auto oddity = matchChoice(t::psychologicalOddityLine))
                race.psychologicalOddities.push_back(*oddity);
            // A human colony has no environment; land, underground and air
            // dwellers name the terrain they prefer.
            if (race.bodyPlan == BodyPlan::HumanColony)
                return;
            // A race without a body plan line gets here too, as an empty optional is unequal to
            // HumanColony.
            race.naturalEnvironment = expectChoice(t::naturalEnvironmentLine);
            if (race.naturalEnvironment != NaturalEnvironment::Underwater
                && race.naturalEnvironment != NaturalEnvironment::WaterSurface)
                race.preferredTerrain = expectChoice(t::preferredTerrainLine);
        }

        TechLevel readTechLevel()
        {
            if (atEnd_ || !startsWith(line_, lines::techLevel))
                failExpecting("the tech level");
            const std::string_view text = line_.substr(lines::techLevel.size());
            // Each note is tried on a fresh copy of the text, and `continue` means that this note
            // does not fit. A note is accepted when the text is used up, or when what remains is a
            // field from the list that belongs to it, arts or sciences.
            for (const Word<TechLevelNote>& note : techLevelNoteWords) {
                std::string_view rest = text;
                // Only an anomalous level has an opening before its number.
                const bool anomalous = note.value == TechLevelNote::Anomalous;
                if (anomalous && !takeText(rest, lines::anomalousTechLevel))
                    continue;
                // The digits end at the first other character or with the text. Without a digit
                // the piece is empty, which parseNumber refuses.
                const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
                const auto level = parseNumber(rest.substr(0, digits), NumberForm::Integer);
                if (!level || *level > maxTechLevel)
                    continue;
                rest.remove_prefix(digits);
                if (!takeText(rest, note.text))
                    continue;
                TechLevel techLevel { static_cast<int>(*level), note.value, std::nullopt };
                const FieldList fields = fieldsAfter(note.value);
                if (fields != FieldList::None) {
                    techLevel.field = valueOf(fields == FieldList::Arts ? artWords : scienceWords, rest);
                    if (!techLevel.field)
                        continue;
                } else if (!rest.empty()) {
                    continue;
                }
                advance();
                return techLevel;
            }
            failHere("not a tech level");
        }

        void readGovernment(Natives& natives)
        {
            std::string_view rest = line_;
            if (atEnd_ || !takeText(rest, lines::governmentIndent))
                failExpecting("the government");
            // Diffuse stands alone on the line, while factions and coalitions bring a count and a
            // world government a type, so the three are tried one after the other on the same
            // rest.
            if (isJoined(rest, { textOf(GovernmentKind::Diffuse) })) {
                natives.government = GovernmentKind::Diffuse;
                advance();
                return;
            }
            for (const auto& [kind, count] : { std::pair { GovernmentKind::Factionalized, &t::factionCount },
                                               std::pair { GovernmentKind::Coalition, &t::coalitionCount } }) {
                std::string_view number = rest;
                if (!takeText(number, textOf(kind)) || !takeText(number, lines::governmentGap))
                    continue;
                // numberIn comes back empty when the wording around the count does not fit, and
                // the loop goes on; fitting wording with a bad count raises an error.
                if (const auto major = numberIn(number, *count)) {
                    natives.government = kind;
                    natives.majorGovernments = static_cast<int>(*major);
                    advance();
                    return;
                }
            }
            std::string_view type = rest;
            // Set before the type is known. If no type is found, the error below keeps the cell,
            // and with it these half-filled natives, from the consumer.
            natives.government = GovernmentKind::WorldGovernment;
            natives.governmentType = takeText(type, textOf(GovernmentKind::WorldGovernment))
                    && takeText(type, lines::governmentGap)
                ? valueOf(governmentTypeWords, type)
                : std::nullopt;
            if (!natives.governmentType)
                failExpecting("the government");
            advance();
        }

        // The kind and the ordinal of the site that `rest` begins with; the
        // text is taken from `rest`. Kinds a world may list any number of
        // times have the ordinal 0.
        static std::optional<std::pair<InstallationKind, int>> takeSite(std::string_view& rest)
        {
            // Texts from installationWords stand for the first site of a kind, those from
            // furtherSites for later ones. The first text that fits wins, so one that begins
            // another has to be tried after it.
            for (const Word<InstallationKind>& word : installationWords)
                if (takeText(rest, word.text))
                    return std::pair { word.value, word.value == InstallationKind::EspionageFacility ? 0 : 1 };
            for (const FurtherSite& site : furtherSites)
                if (takeText(rest, site.text))
                    return std::pair { site.kind, site.ordinal };
            return std::nullopt;
        }

        // One installation line; false when the line is none.
        bool readInstallation(std::vector<Installation>& installations)
        {
            // Lines are refused in two ways. An unknown site, espionage kind or population text
            // returns false and leaves the line to readProduction, whereas surplus text, a wrong
            // note or a wrong order is reported here with failHere.
            std::string_view detail = line_;
            if (atEnd_ || !takeText(detail, lines::siteIndent))
                return false;
            const auto site = takeSite(detail);
            if (!site)
                return false;
            const auto [kind, ordinal] = *site;
            Installation installation { kind, std::nullopt, std::nullopt, std::nullopt };
            if (kind == InstallationKind::EspionageFacility) {
                // Only the espionage kind is taken off; what is left in `detail` still has to pass
                // the switch below.
                if (takeText(detail, lines::espionageGap))
                    for (const Word<EspionageKind>& word : espionageWords)
                        if (takeText(detail, word.text)) {
                            installation.espionage = word.value;
                            break;
                        }
                if (!installation.espionage)
                    return false;
            }
            switch (detailAfter(kind)) {
            case InstallationDetail::None:
                if (!detail.empty())
                    failHere("not an installation");
                break;
            case InstallationDetail::PopulationRating: {
                const auto rating = numberIn(detail, t::installationPopulation);
                if (!rating)
                    return false;
                installation.populationRating = static_cast<int>(*rating);
                break;
            }
            case InstallationDetail::Secrecy:
            case InstallationDetail::Covertness: {
                const SiteNote& note
                    = detailAfter(kind) == InstallationDetail::Secrecy ? secrecyNote : covertnessNote;
                if (detail == note.yes)
                    installation.secret = true;
                else if (detail == note.no)
                    installation.secret = false;
                else
                    failHere("not an installation");
                break;
            }
            }
            if (ordinal > 0) {
                // A site needs exactly ordinal - 1 sites of its kind before it: none for a first,
                // two for a third. A first site listed twice finds 1 where 0 is needed and fails.
                const auto before = std::count_if(installations.begin(), installations.end(),
                                                  [kind = kind](const Installation& listed) { return listed.kind == kind; });
                if (before != ordinal - 1)
                    failHere("installation listed twice or out of order");
            }
            installations.push_back(installation);
            advance();
            return true;
        }

        // The production line: the heading, then none or the types in order,
        // each with its count when rolled more than once.
        void readProduction(std::array<int, productionCount>& production)
        {
            std::string_view rest = line_;
            // The plural heading is tried first, and `plural` is checked against the number of
            // types once they are counted. Looking at line_ before atEnd_ is possible because
            // line_ is empty at the end.
            const bool plural = takeText(rest, lines::productionTypes);
            if (atEnd_ || (!plural && !takeText(rest, lines::productionType)))
                failExpecting("the world's production types");
            if (!(plural && rest == lines::noProduction)) {
                if (!rest.ends_with(lines::productionEnd))
                    failHere("the production types do not end with a full stop");
                // Removes the full stop, which would otherwise cling to the last item.
                rest.remove_suffix(1);
                std::size_t nextType = 0;
                std::size_t typesListed = 0;
                for (std::string_view item : splitAt(rest, lines::productionSeparator.front())) {
                    // The search starts at nextType, so a type listed twice or too late is not
                    // found and is refused, while types may be left out. The first candidate whose
                    // text fits wins.
                    std::optional<std::size_t> type;
                    if (takeText(item, lines::productionGap))
                        for (std::size_t candidate = nextType; candidate < productionCount && !type; ++candidate)
                            if (takeText(item, productionWords[candidate].text))
                                type = candidate;
                    if (!type)
                        failHere("not a production type, or one out of order");
                    production[*type] = 1;
                    if (takeText(item, lines::productionCount)) {
                        const auto count = parseNumber(item, NumberForm::General);
                        // The general form also admits fractions and exponents: floor sifts out
                        // "2.5", while "1E+06" is exactly the upper limit and passes. A count of 1
                        // is refused, as a single roll is written without one. The limit also
                        // keeps the cast within an int.
                        if (!count || *count < 2 || *count > 1e6 || *count != std::floor(*count))
                            failHere("malformed production count");
                        production[*type] = static_cast<int>(*count);
                    } else if (!item.empty()) {
                        failHere("not a production type");
                    }
                    nextType = *type + 1;
                    ++typesListed;
                }
                // splitAt gives at least one piece and each has been counted, so typesListed is 1
                // or more here: one type needs the singular heading, two or more the plural.
                if (plural != (typesListed > 1))
                    failHere("the heading does not fit the number of production types");
            }
            advance();
        }

        LineSource& lines_;
        ReportConsumer& consumer_;
        // Views the line source's current line or heldLine_, so it must not be relied on after the
        // next advance().
        std::string_view line_;
        bool atEnd_ = false;
        long lineNumber_ = 0; // of line_; one past the last line at the end
        bool cutShort_ = false; // the file ends in a line without its line end ...
        std::string cutLine_;   // ... which is this
        // Mutable because the const functions failExpecting and failHere set it.
        mutable bool parseFailed_ = false; // the last error was this parser's, not the file's
        // One line read ahead, and the current line kept aside meanwhile.
        bool peeked_ = false;
        std::string_view peekedLine_;
        bool peekedAtEnd_ = false;
        long peekedNumber_ = 0;
        std::string heldLine_;
        // Where each cell of the current run was read (see noteCellPlace).
        std::array<std::vector<std::uint32_t>, maxSectorExtent> cellLines_;
        // Points into cellLines_, so a plane must not change its size once it holds places.
        std::vector<std::uint32_t*> placesTaken_;
        int runCount_ = 0;
        RunHeader run_;
        Cell cell_;
    };

} // namespace

// Reads to the end of the report or throws. The consumer is called along the way, so what was
// handed over before an error has already reached it.
void readReport(LineSource& lines, ReportConsumer& consumer)
{
    Parser(lines, consumer).readAll();
}

void readReport(std::FILE* file, const std::string& fileName, ReportConsumer& consumer)
{
    // The line source is local to this call and outlives the parser, which keeps views of its
    // lines.
    LineSource lines(file, fileName);
    readReport(lines, consumer);
}

} // namespace orvandel::reader
