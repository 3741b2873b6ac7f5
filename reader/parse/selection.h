#pragma once

#include "reader/parse/refusal.h"
#include "reader/parse/report_model.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::reader {

// A block of cells, X1-X2,Y1-Y2,Z1-Z2 with both ends included.
struct Box {
    Coordinates low;
    Coordinates high;

    bool holds(const Coordinates& at) const
    {
        return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y && at.z >= low.z && at.z <= high.z;
    }

    // How far from the box a cell lies, in parsecs (0 inside it).
    double distanceFromBox(const Coordinates& at) const;
};

// Reads a list of cells "X,Y,Z;X,Y,Z" (whole numbers 1..100), the cells
// parted by semicolons, blanks or line breaks; none when the text is not
// such a list or names no cell.
std::optional<std::vector<Coordinates>> parseCellList(std::string_view text);
// Reads one cell "X,Y,Z" (whole numbers 1..100), nothing before or after.
std::optional<Coordinates> parseCell(std::string_view text);
std::string cellText(const Coordinates& at);

// Reads "X1-X2,Y1-Y2,Z1-Z2" (whole numbers 1..100, each low end at most its
// high end); none when the text is not such a box.
std::optional<Box> parseBox(std::string_view text);
std::string boxText(const Box& box);

// The run a command reads: a number counted from 1, or the report's last.
struct RunChoice {
    int number = 1;
    bool last = false;
};

// Reads "3" or "last"; none for anything else.
std::optional<RunChoice> parseRunChoice(std::string_view text);

// Where a selection hands the cells outside its box but within `reach`
// parsecs of it.
struct BoxSurroundings {
    double reach = 0;
    std::function<void(const Cell&)> nearBox;
};

// Hands the chosen run's cells inside the box (all of them without a box)
// to `chosen`. For the last run every run is handed over, each beginning
// with runBegins, so the consumer starts afresh on each and ends with the
// last. It also notes how far the run's occupied cells reach. The chosen
// run's cells around the box go to the surroundings' `nearBox`, when given.
class RunSelection final : public ReportConsumer {
public:
    RunSelection(RunChoice choice, std::optional<Box> box, ReportConsumer& chosen, BoxSurroundings surroundings = {});

    void runBegins(const RunHeader& header) override;
    void cellRead(const Cell& cell) override;
    void runEnds(const RunEnd& end) override;

    bool runFound() const { return found_; }
    // The largest coordinates occupied in the chosen run, and the sector's
    // first cell in a run without cells: the sector reaches that far at
    // least.
    const Coordinates& extent() const { return extent_; }
    // Once the report is read: why the choice cannot be shown, when the
    // report holds no such run or the box lies wholly beyond the run's
    // occupied cells.
    std::optional<Refusal> refusal() const;

private:
    RunChoice choice_;
    std::optional<Box> box_;
    ReportConsumer& chosen_;
    BoxSurroundings surroundings_;
    bool inChosenRun_ = false;
    bool found_ = false;
    int runsRead_ = 0;
    Coordinates extent_ {};
};

} // namespace orvandel::reader
