/*
 * Turns typed text into cells, boxes and run choices, writes cells and boxes back as text, and
 * narrows a report's stream of runs to the part asked for. The parsers eat their text from the
 * front through small helpers and succeed only when nothing is left over. RunSelection stands
 * between the reader and another consumer: runBegins decides whether the run counts, and cellRead
 * and runEnds follow that decision. Its refusal rests on what those calls gathered, so it has a
 * meaning only after the whole report has been read.
 */
#include "reader/parse/selection.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvandel::reader {

namespace {

    // Reads "A-B" at the start of `text` into a range of 1..100 and moves
    // past it.
    bool readRange(std::string_view& text, int& low, int& high)
    {
        // from_chars skips no leading blank and takes no plus sign. From "3-7,1-2" it reads 3 and
        // stops at the '-', then reads 7, which leaves ",1-2" for the caller.
        const char* end = text.data() + text.size();
        auto [afterLow, lowError] = std::from_chars(text.data(), end, low);
        // The end is tested before the character is looked at: for "5" alone there is no character
        // after the number to read.
        if (lowError != std::errc() || afterLow == end || *afterLow != '-')
            return false;
        auto [afterHigh, highError] = std::from_chars(afterLow + 1, end, high);
        if (highError != std::errc())
            return false;
        text.remove_prefix(static_cast<std::size_t>(afterHigh - text.data()));
        // The three comparisons together bound both ends. By now the text has moved on and both
        // numbers are written even when the answer is false, so a caller must give up at the first
        // failure.
        return low >= minSectorExtent && low <= high && high <= maxSectorExtent;
    }

    // Reads one whole number of 1..100 at the start of `text` and moves past
    // it.
    bool readCoordinate(std::string_view& text, int& value)
    {
        const auto [after, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A number too large for an int comes back as an error and is refused like 0 or 101.
        if (error != std::errc() || value < minSectorExtent || value > maxSectorExtent)
            return false;
        text.remove_prefix(static_cast<std::size_t>(after - text.data()));
        return true;
    }

    // Takes the comma between two coordinates or two ranges.
    bool takeComma(std::string_view& text)
    {
        if (text.empty() || text.front() != ',')
            return false;
        text.remove_prefix(1);
        return true;
    }

    // What parts the cells of a list.
    constexpr std::string_view cellSeparators = "; \t\r\n";

} // namespace

double Box::distanceFromBox(const Coordinates& at) const
{
    // With the low end at most the high end, no more than one difference is positive. For the
    // range 3-7, value 10 gives 3, value 1 gives 2 and value 5 gives 0.
    const auto outside = [](int value, int lowEnd, int highEnd) { return std::max({ lowEnd - value, 0, value - highEnd }); };
    // The straight-line distance over the three gaps: gaps of 3, 0 and 4 make 5.
    return std::hypot(outside(at.x, low.x, high.x), outside(at.y, low.y, high.y), outside(at.z, low.z, high.z));
}

std::optional<Coordinates> parseCell(std::string_view text)
{
    Coordinates at;
    // The && chain fixes the reading order and stops at the first piece that fails; the last test
    // refuses leftovers such as the comma in "1,2,3,".
    if (readCoordinate(text, at.x) && takeComma(text) && readCoordinate(text, at.y) && takeComma(text) && readCoordinate(text, at.z)
        && text.empty())
        return at;
    return std::nullopt;
}

std::optional<std::vector<Coordinates>> parseCellList(std::string_view text)
{
    std::vector<Coordinates> cells;
    while (!text.empty()) {
        // Separators go one at a time, so doubled, leading or trailing ones make no empty cell:
        // "1,2,3;; 4,5,6" gives two cells.
        if (cellSeparators.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
            continue;
        }
        // The last cell has no separator after it and the search gives npos; min turns that into
        // the text's length, which remove_prefix below needs to stay within the text.
        const std::size_t end = std::min(text.find_first_of(cellSeparators), text.size());
        const auto cell = parseCell(text.substr(0, end));
        // One bad cell refuses the whole list. A blank inside a cell does so too: "1, 2,3" is cut
        // to "1," first.
        if (!cell)
            return std::nullopt;
        cells.push_back(*cell);
        text.remove_prefix(end);
    }
    if (cells.empty())
        return std::nullopt;
    return cells;
}

std::string cellText(const Coordinates& at)
{
    return std::to_string(at.x) + ',' + std::to_string(at.y) + ',' + std::to_string(at.z);
}

std::optional<Box> parseBox(std::string_view text)
{
    Box box;
    if (readRange(text, box.low.x, box.high.x) && takeComma(text) && readRange(text, box.low.y, box.high.y) && takeComma(text)
        && readRange(text, box.low.z, box.high.z) && text.empty())
        return box;
    return std::nullopt;
}

std::string boxText(const Box& box)
{
    const auto range = [](int low, int high) { return std::to_string(low) + '-' + std::to_string(high); };
    return range(box.low.x, box.high.x) + ',' + range(box.low.y, box.high.y) + ',' + range(box.low.z, box.high.z);
}

std::optional<RunChoice> parseRunChoice(std::string_view text)
{
    // The number 0 is never compared with a run, since runBegins and refusal look at `last` first.
    if (text == "last")
        return RunChoice { 0, true };
    RunChoice choice;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), choice.number);
    // The end must be reached as well, or "3x" would pass as run 3.
    if (error != std::errc() || end != text.data() + text.size() || choice.number < 1)
        return std::nullopt;
    return choice;
}

// The consumer is held by reference and must outlive the selection.
RunSelection::RunSelection(RunChoice choice, std::optional<Box> box, ReportConsumer& chosen, BoxSurroundings surroundings)
    : choice_(choice)
    , box_(box)
    , chosen_(chosen)
    , surroundings_(std::move(surroundings))
{
}

void RunSelection::runBegins(const RunHeader& header)
{
    ++runsRead_;
    // Which run is the last is known only when the report ends, so with `last` every run counts as
    // chosen while it is read.
    inChosenRun_ = choice_.last || header.number == choice_.number;
    if (!inChosenRun_)
        return;
    // This stays set for the rest of the report, while the extent starts again with each chosen
    // run; with `last`, the box is therefore judged against the final run alone.
    found_ = true;
    // A sector has its first cell even when the run occupied none.
    extent_ = { minSectorExtent, minSectorExtent, minSectorExtent };
    chosen_.runBegins(header);
}

void RunSelection::cellRead(const Cell& cell)
{
    if (!inChosenRun_)
        return;
    // The extent grows before the box is looked at, so cells outside the box count too; refusal
    // needs the run's reach, not the box's.
    extent_.x = std::max(extent_.x, cell.at.x);
    extent_.y = std::max(extent_.y, cell.at.y);
    extent_.z = std::max(extent_.z, cell.at.z);
    // The second branch is reached only when there is a box, so it may use it unasked. An empty
    // `nearBox` is tested before the distance is worked out, and a cell exactly at `reach` is
    // still handed over.
    if (!box_ || box_->holds(cell.at))
        chosen_.cellRead(cell);
    else if (surroundings_.nearBox && box_->distanceFromBox(cell.at) <= surroundings_.reach)
        surroundings_.nearBox(cell);
}

void RunSelection::runEnds(const RunEnd& end)
{
    if (inChosenRun_)
        chosen_.runEnds(end);
    inChosenRun_ = false;
}

std::optional<Refusal> RunSelection::refusal() const
{
    if (!found_ && choice_.last)
        return Refusal { Refusal::failed, "the report holds no run" };
    // A number past the runs the report holds is a bad argument; a report
    // with no run at all is the report's fault.
    if (!found_)
        return Refusal { runsRead_ > 0 ? Refusal::badArguments : Refusal::failed, "the report holds no run " + std::to_string(choice_.number) + " (it holds "
                                              + std::to_string(runsRead_) + ")" };
    // Only the low corner is compared, so a box may stretch past the occupied cells. With an
    // extent of 10,8,5 the box 9-20,1-3,1-2 is accepted, but 11-12,1-3,1-2 is refused: one axis
    // beyond is enough.
    const bool boxMeetsSector
        = !box_ || (box_->low.x <= extent_.x && box_->low.y <= extent_.y && box_->low.z <= extent_.z);
    if (!boxMeetsSector)
        return Refusal { Refusal::badArguments, "the box " + boxText(*box_)
                                                    + " lies outside the sector, whose cells reach "
                                                    + cellText(extent_) };
    return std::nullopt;
}

} // namespace orvandel::reader
