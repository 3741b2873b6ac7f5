/*
 * Collects the cells of a run and draws them as an SVG picture seen from above, one square per X
 * and Y. A run arrives as runBegins, then cellRead for its cells, then runEnds; these fill a store
 * of columns together with extents and counts. writeSvg leaves that state unchanged and hands the
 * map to an SvgMapPainter, which settles the cell size and then picks one of two pictures: a mark
 * for each system and object, or, when marks would be too many or too small, columns shaded by
 * their number of systems. Grid, scale bar and the legend's counts are common to both.
 */
#include "reader/exports/sector_map.h"

#include "reader/exports/map_style.h"

#include "core/markup_text.h"
#include "words/stars.h"
#include "words/word_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvandel::reader {

namespace {

    // Drawing beyond these many marks would bury the map; it turns to density.
    constexpr long mostMarksDrawn = 6000;
    constexpr double smallestSlot = 5;      // pixels for one mark
    constexpr double labelledSlot = 24;     // room for a readable Z label beside a mark
    constexpr double smallestLabel = 9;     // font size of the Z labels at least
    constexpr long mostObjectTicks = 2000;  // unusual objects marked in a density map

    constexpr double mapSide = 800; // pixels the larger extent aims at
    constexpr double smallestCell = 8;
    constexpr double finestGridCell = 12;   // a smaller cell shows only every tenth grid line
    constexpr double narrowestMap = 220;    // room for the scale bar and its label
    constexpr double narrowestPicture = 660; // room for the title
    constexpr double largestCell = 96;
    constexpr double left = 48, top = 72, gap = 28, legendWidth = 250, bottom = 64;

    using map_style::background;
    using map_style::mapGround;
    using map_style::gridLine;
    using map_style::tenthGridLine;
    using map_style::svgMarks;
    constexpr std::string_view inkColour = map_style::ink;
    constexpr std::string_view nativesColour = map_style::natives;
    constexpr std::string_view objectColour = map_style::unusualObject;

    std::string_view colourOf(const SectorMap::Mark& mark)
    {
        return map_style::colourOf(mark.primary, mark.whiteDwarf);
    }

    // A disc's radius in a slot of `slot` pixels.
    double discRadius(double slot, int stars)
    {
        // The cap keeps a disc inside its slot: four stars give 0.16 + 4 * 0.06 = 0.4 of the side,
        // while six uncapped would give 0.52, more than half of it.
        return slot * (svgMarks.disc + svgMarks.discPerStar * std::min(stars, svgMarks.mostStarsSized));
    }

    // Writes a length with one decimal and drops a closing ".0", which keeps the file small: 48
    // gives "48" and 12.34 gives "12.3".
    std::string number(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        std::string result = text;
        if (result.size() > 2 && result.compare(result.size() - 2, 2, ".0") == 0)
            result.resize(result.size() - 2);
        return result;
    }

    // The colour of a column in the density map: deep blue for one system,
    // white for the most crowded column.
    std::string densityColour(int systems, int most)
    {
        // The square root spreads the low counts, where a linear share would leave them close
        // together. With a most of 5, two systems get sqrt(1/4) = 0.5 and so "#8e9dc6". A most of
        // 1 would divide by zero and takes the full share, white. `systems` must be at least 1, or
        // the root is of a negative number.
        const double share = most > 1 ? std::sqrt(static_cast<double>(systems - 1) / (most - 1)) : 1.0;
        const auto channel
            = [&](int low, int high) { return static_cast<int>(std::lround(low + (high - low) * share)); };
        // Exactly the "#", six digits and the closing null; the share has to stay within 0 to 1
        // for two digits per channel to do.
        char text[8];
        std::snprintf(
            text, sizeof text, "#%02x%02x%02x", channel(0x1d, 0xff), channel(0x3a, 0xff), channel(0x8c, 0xff));
        return text;
    }

    // "1 star system", "2 star systems".
    std::string counted(long count, std::string_view thing, std::string_view things)
    {
        return std::to_string(count) + " " + std::string(count == 1 ? thing : things);
    }

    // Pixels per parsec: the larger extent fills about mapSide.
    double cellSize(int extentX, int extentY)
    {
        // Whole pixels put the grid lines on whole coordinates. Extents of 30 by 20 give
        // floor(26.67) = 26; from 100 parsecs on the lower bound of 8 holds, and the map grows
        // past mapSide instead.
        return std::clamp(std::floor(mapSide / std::max(extentX, extentY)), smallestCell, largestCell);
    }

    using map_style::ceilSqrt;

} // namespace

SectorMap::SectorMap()
    : columns_(static_cast<std::size_t>(maxSectorExtent * maxSectorExtent))
{
}

// Each run begins an empty map; the one drawn is the last run handed over.
void SectorMap::runBegins(const RunHeader& header)
{
    run_ = header.number;
    generatedOn_ = header.generatedOn;
    // The store is sized once, for the largest sector, and cleared in place here, so a run's
    // extents never resize it.
    std::ranges::fill(columns_, Column {});
    // Starting at 1 keeps cellSize from dividing by zero for a run without cells and leaves a map
    // of one cell to draw.
    extentX_ = extentY_ = extentZ_ = 1;
    systems_ = objects_ = intelligent_ = 0;
    mostMarksInAColumn_ = mostSystemsInAColumn_ = 0;
    marksOverflow_ = false;
    // Stands until runEnds brings the run's own answer.
    complete_ = true;
}

void SectorMap::runEnds(const RunEnd& end)
{
    complete_ = end.complete;
}

void SectorMap::cellRead(const Cell& cell)
{
    extentX_ = std::max(extentX_, cell.at.x);
    extentY_ = std::max(extentY_, cell.at.y);
    extentZ_ = std::max(extentZ_, cell.at.z);
    Column& here = column(cell.at.x, cell.at.y);
    Mark mark;
    mark.z = static_cast<std::uint8_t>(cell.at.z);
    mark.name = cell.name;
    if (const StarSystem* system = cell.system()) {
        // The first star listed counts as the primary and gives the disc its colour. The list must
        // not be empty, as front has no meaning then.
        const Star& primary = system->stars.front();
        mark.starCount = static_cast<std::uint8_t>(system->stars.size());
        mark.primary = primary.spectralClass;
        mark.whiteDwarf = primary.whiteDwarf;
        for (const Star& star : system->stars)
            for (const Orbit& orbit : star.orbits)
                mark.natives = mark.natives || (orbit.world && orbit.world->natives);
        // The totals are raised before the check for room further down, so the counts and the
        // density shading still include systems whose marks no longer fit.
        ++here.systems;
        ++systems_;
        here.intelligent += mark.natives ? 1 : 0;
        intelligent_ += mark.natives ? 1 : 0;
        mostSystemsInAColumn_ = std::max<int>(mostSystemsInAColumn_, here.systems);
    } else {
        // A cell without a system is taken to hold an unusual object. Its mark gets no star count,
        // and drawMark tells objects from systems by a count of 0.
        mark.veryUnusual = cell.unusualObject()->veryUnusual;
        ++here.objects;
        ++objects_;
    }
    // A full column drops the mark, and the flag then makes drawsMarks choose the density picture,
    // which needs counts and no marks. So no picture of marks is drawn with some of them left out.
    if (here.markCount == marksPerColumn) {
        marksOverflow_ = true;
        return;
    }
    here.marks[here.markCount++] = mark;
    mostMarksInAColumn_ = std::max<int>(mostMarksInAColumn_, here.markCount);
}

bool SectorMap::drawsMarks() const
{
    // The most crowded column decides for the whole map. At 26 pixels a cell, 9 marks stand three
    // to a row in slots of 8.7 pixels and are drawn; 26 marks need six to a row, 4.3 pixels each,
    // and the map turns to density.
    const double cell = cellSize(extentX_, extentY_);
    return !marksOverflow_ && systems_ + objects_ <= mostMarksDrawn
        && cell / ceilSqrt(std::max(1, mostMarksInAColumn_)) >= smallestSlot;
}

// Draws a collected map as SVG text.
class SvgMapPainter {
public:
    // Members are initialized in the order they are declared: the widths and `marks_` must come
    // after `map_` and `cell_`, and `labelled_` after `marks_`. Labels are settled for the whole
    // map at once, again by its most crowded column: 16 marks in a cell of 96 pixels leave exactly
    // the 24 needed.
    SvgMapPainter(const SectorMap& map, std::ostream& out)
        : map_(map)
        , out_(out)
        , cell_(cellSize(map.extentX_, map.extentY_))
        , mapWidth_(cell_ * map.extentX_)
        , mapHeight_(cell_ * map.extentY_)
        , marks_(map.drawsMarks())
        , labelled_(marks_ && cell_ / ceilSqrt(std::max(1, map.mostMarksInAColumn_)) >= labelledSlot)
    {
    }

    void paint()
    {
        // A one-parsec map is 96 pixels wide, so the legend starts at 48 + 220 + 28 = 296 and
        // would end at 546; the title's width of 660 decides instead.
        const double legendX = left + std::max(mapWidth_, narrowestMap) + gap;
        const double width = std::max(legendX + legendWidth, narrowestPicture);
        // The 420 pixels are room for the legend beside a low map; the last line of the mark
        // legend stands 282 pixels below `top`.
        const double height = std::max(top + mapHeight_ + bottom, top + 420.0);
        out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(width) << "\" height=\""
             << number(height) << "\" viewBox=\"0 0 " << number(width) << ' ' << number(height)
             << "\" font-family=\"DejaVu Sans, Arial, sans-serif\">\n"
             << "<rect width=\"100%\" height=\"100%\" fill=\"" << background << "\"/>\n";
        title();
        // SVG paints later elements over earlier ones, so the map's ground and grid have to come
        // before the marks.
        grid();
        if (marks_)
            markColumns();
        else
            densityColumns();
        scaleBar();
        legend(legendX);
        out_ << "</svg>\n";
    }

private:
    // Coordinates count from 1, so column 1 starts at the margin itself. At 26 pixels a cell,
    // column 3 starts at 48 + 2 * 26 = 100. Y grows downwards in the same way.
    double columnLeft(int x) const { return left + (x - 1) * cell_; }
    double rowTop(int y) const { return top + (y - 1) * cell_; }

    // The content is escaped here, so callers pass plain text; `y` is the baseline, not the top of
    // the letters. The anchor is written as it stands and has to be a valid SVG keyword.
    void text(double x, double y, double size, std::string_view content, std::string_view anchor = "start")
    {
        out_ << "<text x=\"" << number(x) << "\" y=\"" << number(y) << "\" font-size=\"" << number(size)
             << "\" fill=\"" << inkColour << "\" text-anchor=\"" << anchor << "\">" << orvandel::markupEscaped(content)
             << "</text>\n";
    }

    void title()
    {
        text(left, 26, 18,
             "Sector map, run " + std::to_string(map_.run_) + ": X 1-" + std::to_string(map_.extentX_)
                 + ", Y 1-" + std::to_string(map_.extentY_) + ", Z 1-" + std::to_string(map_.extentZ_)
                 + ", seen from above");
        const std::string when = map_.generatedOn_.empty() ? "its header broken off" : "generated on " + map_.generatedOn_;
        if (map_.complete_)
            text(left, 46, 12, when + "; extents are the largest occupied coordinates");
        else
            text(left, 46, 12, when + "; INCOMPLETE: the run breaks off, later cells are missing");
    }

    // Parsec grid with every tenth line brighter, and the coordinates.
    void grid()
    {
        out_ << "<rect x=\"" << number(left) << "\" y=\"" << number(top) << "\" width=\"" << number(mapWidth_)
             << "\" height=\"" << number(mapHeight_) << "\" fill=\"" << mapGround << "\"/>\n<g stroke-width=\"1\">\n";
        // Every parsec where there is room, else every tenth, and the edges.
        const int gridStep = cell_ >= finestGridCell ? 1 : 10;
        const auto drawn = [&](int line, int extent) { return line % gridStep == 0 || line == extent; };
        for (int x = 0; x <= map_.extentX_; ++x)
            if (drawn(x, map_.extentX_))
                out_ << "<line x1=\"" << number(left + x * cell_) << "\" y1=\"" << number(top) << "\" x2=\""
                     << number(left + x * cell_) << "\" y2=\"" << number(top + mapHeight_) << "\" stroke=\""
                     << (x % 10 == 0 ? tenthGridLine : gridLine) << "\"/>\n";
        for (int y = 0; y <= map_.extentY_; ++y)
            if (drawn(y, map_.extentY_))
                out_ << "<line x1=\"" << number(left) << "\" y1=\"" << number(top + y * cell_) << "\" x2=\""
                     << number(left + mapWidth_) << "\" y2=\"" << number(top + y * cell_) << "\" stroke=\""
                     << (y % 10 == 0 ? tenthGridLine : gridLine) << "\"/>\n";
        out_ << "</g>\n";
        // Numbers thin out with the cell so that they don't run together: at 26 pixels the step is
        // 5, giving 1, 5, 10, 15. The 1 is written whatever the step.
        const int step = cell_ >= 30 ? 1 : cell_ >= 14 ? 5 : 10;
        for (int x = 1; x <= map_.extentX_; ++x)
            if (x == 1 || x % step == 0)
                text(columnLeft(x) + cell_ / 2, top - 6, 10, std::to_string(x), "middle");
        for (int y = 1; y <= map_.extentY_; ++y)
            if (y == 1 || y % step == 0)
                text(left - 6, rowTop(y) + cell_ / 2 + 4, 10, std::to_string(y), "end");
    }

    void markColumns()
    {
        for (int y = 1; y <= map_.extentY_; ++y) {
            for (int x = 1; x <= map_.extentX_; ++x) {
                const SectorMap::Column& column = map_.column(x, y);
                // The map is const and holds its marks in reading order, so a copy is sorted. The
                // sort stops at `markCount`, as the places after it hold no marks of this run.
                std::array<SectorMap::Mark, SectorMap::marksPerColumn> marks = column.marks;
                std::sort(marks.begin(), marks.begin() + column.markCount,
                          [](const auto& a, const auto& b) { return a.z < b.z; });
                for (int i = 0; i < column.markCount; ++i) {
                    // The same placing rule as in map_style::markSlots, so both put a column's
                    // marks in the same arrangement. With 5 marks in a cell of 48 pixels the slots
                    // are 16 wide, and index 4 is centred at 1.5 * 16 = 24 both ways, the middle
                    // of the cell.
                    const map_style::MarkSlot place = map_style::markSlot(i, column.markCount);
                    const double slot = cell_ / place.perRow;
                    const double cx = columnLeft(x) + (place.column + 0.5) * slot;
                    const double cy = rowTop(y) + (place.row + 0.5) * slot;
                    drawMark(marks[static_cast<std::size_t>(i)], x, y, cx, cy, slot);
                }
            }
        }
    }

    void drawMark(const SectorMap::Mark& mark, int x, int y, double cx, double cy, double slot)
    {
        const std::string where = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(mark.z);
        if (mark.starCount == 0) {
            // A diamond around the slot's centre, filled for a very unusual object and an outline
            // otherwise.
            const double half = slot * svgMarks.objectCorner;
            out_ << "<polygon class=\"object\" points=\"" << number(cx) << ',' << number(cy - half) << ' '
                 << number(cx + half) << ',' << number(cy) << ' ' << number(cx) << ',' << number(cy + half) << ' '
                 << number(cx - half) << ',' << number(cy) << "\" fill=\""
                 << (mark.veryUnusual ? objectColour : "none") << "\" stroke=\"" << objectColour
                 << "\" stroke-width=\"1.5\"><title>" << orvandel::markupEscaped(mark.name) << ", "
                 << (mark.veryUnusual ? "very unusual" : "unusual") << " stellar object at " << where
                 << "</title></polygon>\n";
        } else {
            const double radius = discRadius(slot, mark.starCount);
            out_ << "<circle class=\"system\" cx=\"" << number(cx) << "\" cy=\"" << number(cy) << "\" r=\""
                 << number(radius) << "\" fill=\"" << colourOf(mark) << '"';
            // Without labels the height shows as opacity, rounded to tenths by number: Z 1 of 10
            // gives 0.415, written 0.4, and the highest Z gives 1. The legend's wording depends on
            // the same flag.
            if (!labelled_)
                out_ << " fill-opacity=\"" << number(0.35 + 0.65 * mark.z / map_.extentZ_) << '"';
            // A count of one byte would be streamed as a character, hence the cast to int.
            out_ << "><title>" << orvandel::markupEscaped(mark.name) << ", star system at " << where << ": " << static_cast<int>(mark.starCount)
                 << (mark.starCount == 1 ? " star, " : " stars, ")
                 << (mark.whiteDwarf ? std::string("white dwarf") : std::string(nameOf(mark.primary)) + " class")
                 << " primary" << (mark.natives ? ", intelligent natives" : "") << "</title></circle>\n";
            // The gap grows with the slot from 25 pixels on, where 0.08 of it reaches 2; below
            // that the fixed 2 pixels keep ring and disc apart.
            if (mark.natives)
                ring(cx, cy, radius + std::max(2.0, slot * svgMarks.ringGap));
        }
        if (labelled_) {
            // The type grows with the slot above 50 pixels, where 0.18 of it passes the 9 of the
            // smallest label. The label sits in the slot's upper left corner, its baseline one
            // type size below the slot's top.
            const double size = std::max(smallestLabel, slot * 0.18);
            std::string label = "z";
            label += std::to_string(mark.z);
            text(cx - slot / 2 + 2, cy - slot / 2 + size + 1, size, label);
        }
    }

    // The ring around a system with intelligent natives; the legend's
    // sample is no mark of the map.
    void ring(double cx, double cy, double radius, bool mark = true)
    {
        out_ << "<circle" << (mark ? " class=\"natives\"" : "") << " cx=\"" << number(cx) << "\" cy=\"" << number(cy)
             << "\" r=\"" << number(radius) << "\" fill=\"none\" stroke=\"" << nativesColour
             << "\" stroke-width=\"1.5\"/>\n";
    }

    void densityColumns()
    {
        // Beyond the limit no object is ticked at all, rather than some of them; densityLegend
        // tests the same limit to say so.
        const bool objectTicks = map_.objects_ <= mostObjectTicks;
        for (int y = 1; y <= map_.extentY_; ++y) {
            for (int x = 1; x <= map_.extentX_; ++x) {
                const SectorMap::Column& column = map_.column(x, y);
                // Half a pixel stays free on each side, so the grid lines show between squares.
                // The test also keeps densityColour from being given a count of 0; a column with
                // objects alone gets no square.
                if (column.systems > 0)
                    out_ << "<rect class=\"density\" x=\"" << number(columnLeft(x) + 0.5) << "\" y=\""
                         << number(rowTop(y) + 0.5) << "\" width=\"" << number(cell_ - 1) << "\" height=\""
                         << number(cell_ - 1) << "\" fill=\""
                         << densityColour(column.systems, map_.mostSystemsInAColumn_) << "\"/>\n";
                // One ring stands for the column, however many of its systems have intelligent
                // natives.
                if (column.intelligent > 0)
                    ring(columnLeft(x) + cell_ / 2, rowTop(y) + cell_ / 2, cell_ * 0.42);
                if (objectTicks && column.objects > 0)
                    out_ << "<rect class=\"object\" x=\"" << number(columnLeft(x) + cell_ * 0.7) << "\" y=\""
                         << number(rowTop(y) + cell_ * 0.05) << "\" width=\"" << number(cell_ * 0.25)
                         << "\" height=\"" << number(cell_ * 0.25) << "\" fill=\"" << objectColour << "\"/>\n";
            }
        }
    }

    // A bar of a whole number of parsecs under the map.
    void scaleBar()
    {
        const int parsecs = cell_ >= 40 ? 1 : cell_ >= 16 ? 5 : 10;
        // The bar is no longer than the map is wide: at 26 pixels a cell it shows 5 parsecs, or
        // 130 pixels, but 3 on a map three parsecs wide.
        const int shown = std::min(parsecs, std::max(map_.extentX_, 1));
        const double y = top + mapHeight_ + 28;
        out_ << "<line x1=\"" << number(left) << "\" y1=\"" << number(y) << "\" x2=\"" << number(left + shown * cell_)
             << "\" y2=\"" << number(y) << "\" stroke=\"" << inkColour << "\" stroke-width=\"3\"/>\n";
        text(left + shown * cell_ + 8, y + 4, 12, std::to_string(shown) + (shown == 1 ? " parsec" : " parsecs"));
    }

    void legend(double x)
    {
        // `y` is passed on by reference: either legend moves it down to its own last line, and the
        // shared lines below follow from there. A line added to one of them must move `y` too.
        double y = top + 4;
        if (marks_)
            markLegend(x, y);
        else
            densityLegend(x, y);
        y += 22;
        ring(x + 8, y - 4, 7, false);
        text(x + 24, y, 12, "intelligent natives");
        y += 36;
        text(x, y, 12, counted(map_.systems_, "star system", "star systems"));
        text(x, y + 16, 12, counted(map_.objects_, "unusual stellar object", "unusual stellar objects"));
        text(x, y + 32, 12, counted(map_.intelligent_, "system", "systems") + " with intelligent natives");
    }

    void diamond(double x, double y, std::string_view fill)
    {
        out_ << "<polygon points=\"" << number(x + 8) << ',' << number(y - 8) << ' ' << number(x + 16) << ','
             << number(y) << ' ' << number(x + 8) << ',' << number(y + 8) << ' ' << number(x) << ',' << number(y)
             << "\" fill=\"" << fill << "\" stroke=\"" << objectColour << "\" stroke-width=\"1.5\"/>\n";
    }

    // Star colours, disc sizes, Z and the object marks.
    void markLegend(double x, double& y)
    {
        text(x, y, 14, "Primary star");
        const auto& classes = spectralClassWords;
        // Runs one place past the table, for the white dwarf; the tests of `whiteDwarf` keep that
        // last index from reading either array. Seven classes and the dwarf fill two rows of four.
        for (std::size_t i = 0; i <= classes.size(); ++i) {
            const bool whiteDwarf = i == classes.size();
            const double column = x + 8 + static_cast<double>(i % 4) * 56;
            const double row = y + 22 + static_cast<double>(i / 4) * 22;
            // The colour is taken by the row's place in the table, while map_style::colourOf takes
            // it by distance from class O, so the table's rows must be in the order of the
            // enumeration for legend and map to agree.
            out_ << "<circle cx=\"" << number(column) << "\" cy=\"" << number(row - 4) << "\" r=\"6\" fill=\""
                 << (whiteDwarf ? map_style::whiteDwarf : map_style::spectralColours[i]) << "\"/>\n";
            text(column + 10, row, 12, whiteDwarf ? "D" : classes[i].name);
        }
        y += 80;
        text(x, y, 14, "Stars in the system");
        for (int stars = 1; stars <= 4; ++stars) {
            const double cx = x + 12 + (stars - 1) * 52;
            // Samples use a slot of 36 pixels whatever the map's own, so they show proportion and
            // not actual size: the radii run from 7.9 to 14.4. The disc for 4 also stands for
            // larger systems, which are drawn no bigger.
            out_ << "<circle cx=\"" << number(cx) << "\" cy=\"" << number(y + 22) << "\" r=\""
                 << number(discRadius(36, stars)) << "\" fill=\"" << inkColour << "\"/>\n";
            text(cx + 16, y + 27, 12, std::to_string(stars));
        }
        y += 52;
        text(x, y, 12, labelled_ ? "z5: the system's height (Z)" : "fainter: lower Z, brighter: higher Z");
        text(x, y + 16, 12, "a cell's systems in rows, lowest Z first");
        y += 34;
        diamond(x, y, "none");
        text(x + 24, y + 4, 12, "unusual stellar object");
        y += 22;
        diamond(x, y, objectColour);
        text(x + 24, y + 4, 12, "very unusual stellar object");
    }

    // The colours of the systems per column, and the object ticks.
    void densityLegend(double x, double& y)
    {
        text(x, y, 14, "Star systems per column");
        for (int step = 0; step < 5; ++step) {
            // Integer division spreads five samples from 1 to the most: a most of 10 gives 1, 3,
            // 5, 7 and 10. A small most repeats values, as 3 gives 1, 1, 2, 2, 3, and a map
            // without systems shows 1 throughout.
            const int systems = 1 + (std::max(1, map_.mostSystemsInAColumn_) - 1) * step / 4;
            out_ << "<rect x=\"" << number(x + step * 44) << "\" y=\"" << number(y + 10) << "\" width=\"40\" "
                 << "height=\"14\" fill=\"" << densityColour(systems, map_.mostSystemsInAColumn_) << "\"/>\n";
            text(x + step * 44 + 20, y + 38, 11, std::to_string(systems), "middle");
        }
        y += 56;
        text(x, y, 12, "all heights (Z) of a column together");
        y += 22;
        // Must stay the same test as in densityColumns, or the legend would explain ticks that the
        // map does not have.
        if (map_.objects_ <= mostObjectTicks) {
            out_ << "<rect x=\"" << number(x + 2) << "\" y=\"" << number(y - 9) << "\" width=\"10\" height=\"10\" "
                 << "fill=\"" << objectColour << "\"/>\n";
            text(x + 24, y, 12, "unusual stellar object(s)");
        } else {
            text(x, y, 12, "unusual objects: too many to mark");
        }
    }

    // Map and stream are held by reference and must outlive the painter; writeSvg uses it within
    // one statement.
    const SectorMap& map_;
    std::ostream& out_;
    double cell_;
    double mapWidth_;
    double mapHeight_;
    bool marks_;
    bool labelled_;
};

void SectorMap::writeSvg(std::ostream& out) const
{
    SvgMapPainter(*this, out).paint();
}

} // namespace orvandel::reader
