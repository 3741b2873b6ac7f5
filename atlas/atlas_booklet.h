#pragma once

#include "reader/exports/json_writer.h"
#include "reader/parse/report_model.h"
#include "reader/parse/selection.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvandel::reader {

// The sector booklet, laid out for paper of either size a referee prints
// on (A4 or Letter, within the page's print margins): a map page for each
// block of the shown sector, blockParsecs square (less at the far edges),
// and for each group of its Z layers; then the system lines, a page at a
// time. Every cell label, ruler number and Z label on a map is set in
// `labelPoints` type, so a map shows no more of the sector than that
// allows. Blocks without cells get no map.
struct BookletPaper {
    static constexpr int blockParsecs = 10;
    static constexpr double labelPoints = 6.2; // a little over 6 pt, the least that reads well

    // All in millimetres on paper.
    double type;       // the labels' type size
    double cell;       // a cell's side
    double labelBand;  // across the top of a cell, for its "X,Y"
    double slotAcross; // a mark's slot, below the band
    double slotDown;
    double ruler;      // the rulers' band along the top and the left
    double zBaseline;  // from a mark's centre to its Z's baseline
    int slotsPerRow;   // per cell
    int slotRows;

    int marksPerColumn() const { return slotsPerRow * slotRows; }
};

// The names key that tells a map's systems by name, each as its cell's
// X,Y,Z and its name: in columns that fill down first, under the map and
// on as many pages after it as the rest takes. A column leaves a name
// `nameCharacters` characters on the wide side (letters run narrower, so
// that the run's names, of up to a dozen letters, fit whole); a longer one
// (a referee's own) is cut short at the column's edge, and the system's
// line gives it whole.
struct BookletKey {
    static constexpr int nameCharacters = 11;

    // All in millimetres on paper.
    double type; // the names' type size
    double row;  // a line's height
    double cell; // the widest X,Y,Z of the booklet and a gap
    double column;
    int columns;
};

// A part of a map's key: its entries (the page's cells), in `rows` rows.
struct BookletKeyPart {
    int rows;
    std::vector<std::size_t> cells;
};

// A mark's slot in its cell; a column's marks fill the rows lowest Z first.
struct BookletMark {
    std::size_t cell; // in the page's cells
    int column;
    int row;
};

struct BookletMap {
    Box block; // its X and Y, and its group of Z layers
    std::vector<BookletMark> marks;
    // Its systems by X, Y and Z: the part under the map (perhaps without
    // an entry), then a part for each page after it.
    std::vector<BookletKeyPart> key;
};

struct Booklet {
    BookletPaper paper;
    BookletKey key;
    std::vector<BookletMap> maps; // block by block, X first, then Y; each block's Z groups lowest first
    std::vector<Box> emptyBlocks; // blocks of the sector (all its Z layers) without cells
    std::vector<std::size_t> lines; // the page's cells, by X, Y and Z
    std::vector<std::size_t> linePages; // how many lines each page of them holds

    std::size_t pages() const;
};

BookletPaper bookletPaper();

// The key's type, rows and columns for a booklet of the cells within `shown`.
BookletKey bookletKey(const Box& shown);

// The booklet of these cells (the page's, in its order, with the length of
// each one's system line in characters: its name and summary) within
// `shown`.
Booklet sectorBooklet(const std::vector<Coordinates>& cells, const std::vector<std::size_t>& lineCharacters, const Box& shown);

// As JSON: {"paper":{..},"key":{..},"maps":[{"x":[low,high],"y":..,"z":..,"marks":[[cell,column,row],..],
// "key":[{"rows":..,"systems":..},..]},..],
// "emptyBlocks":[[xLow,xHigh,yLow,yHigh],..],"linePages":[count,..],"pages":..}: the page puts a
// map's key and the lines in the cells' order by place (by X, then Y, then Z), as `lines` has them.
void writeBooklet(JsonWriter& json, const Booklet& booklet);

// The print rules the layout rests on: the paper's margins and the system
// lines' type, as a style sheet to put before the page's own.
std::string bookletStyleSheet();

} // namespace orvandel::reader
