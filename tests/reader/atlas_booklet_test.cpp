// The sector booklet's layout: readable labels on A4 and Letter, a map per
// block with cells and group of Z layers, every cell once in the slots of
// its column, each map's names key naming its systems under it and on the
// pages after it, the blocks without cells named, and the system lines
// paged.
#include "atlas/atlas_booklet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace orvandel::reader {
namespace {

    constexpr double millimetresPerPoint = 25.4 / 72;
    // What a page leaves within its margins on both papers: A4's width and
    // Letter's height.
    constexpr double printableAcross = 210 - 24;
    constexpr double printableDown = 279.4 - 24;
    // As printed: a map page's heading and legend take some 14 mm, and the
    // atlas's own head above the booklet's first page up to some 42 mm (a
    // players' copy of a run that breaks off).
    constexpr double mapCaptionsDown = 18;
    constexpr double pageHeadDown = 45;

    // The cells of a box, about `percent` of them occupied, scattered
    // by a hash of their place; or every cell at 100.
    std::vector<Coordinates> scatteredCells(const Box& box, unsigned percent)
    {
        std::vector<Coordinates> cells;
        for (int z = box.low.z; z <= box.high.z; ++z)
            for (int y = box.low.y; y <= box.high.y; ++y)
                for (int x = box.low.x; x <= box.high.x; ++x) {
                    const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u)
                        ^ (static_cast<unsigned>(z) * 83492791u);
                    if (hash % 100 < percent)
                        cells.push_back({ x, y, z });
                }
        // The page's cells come in the report's order, not by place.
        std::ranges::reverse(cells);
        return cells;
    }

    TEST(SectorBooklet, EveryLabelIsReadableAndEveryMapFitsBothPapers)
    {
        const BookletPaper paper = bookletPaper();
        EXPECT_GE(paper.type, 6 * millimetresPerPoint);
        // Within 12 mm margins, under a heading and a legend.
        const double map = paper.ruler + BookletPaper::blockParsecs * paper.cell;
        for (const auto& [width, height] : { std::pair { 210.0, 297.0 }, std::pair { 215.9, 279.4 } }) {
            EXPECT_LE(map, width - 24);
            EXPECT_LE(map, height - 24 - mapCaptionsDown);
        }
        // A cell holds its label's band and its slots; a ruler's band, three digits.
        EXPECT_LE(paper.slotsPerRow * paper.slotAcross, paper.cell + 1e-9);
        EXPECT_LE(paper.labelBand + paper.slotRows * paper.slotDown, paper.cell + 1e-9);
        EXPECT_GE(paper.labelBand, paper.type);
        EXPECT_GE(paper.ruler, 2 * paper.type);
        EXPECT_GE(paper.marksPerColumn(), 2);
        // A Z ("100" at the widest) under its disc, within its slot.
        EXPECT_LE(3 * 0.65 * paper.type, paper.slotAcross);
        EXPECT_LE(paper.zBaseline, paper.slotDown / 2 + 0.15 * paper.type);
    }

    TEST(SectorBooklet, TheNamesKeyIsReadableAndItsColumnsFitAcross)
    {
        for (const Box& shown : { Box { { 1, 1, 1 }, { 9, 9, 9 } }, Box { { 1, 1, 1 }, { 100, 100, 10 } },
                 Box { { 91, 91, 91 }, { 100, 100, 100 } } }) {
            const BookletKey key = bookletKey(shown);
            EXPECT_GE(key.type, 6 * millimetresPerPoint);
            EXPECT_GE(key.row, key.type);
            // "100,100,100" at the widest, digits and commas at most 0.62 of the type's size.
            const std::string widest = std::to_string(shown.high.x) + "," + std::to_string(shown.high.y) + ","
                + std::to_string(shown.high.z);
            EXPECT_GE(key.cell, (static_cast<double>(widest.size()) + 0.5) * 0.62 * key.type) << widest;
            EXPECT_GE(key.column, key.cell + BookletKey::nameCharacters * 0.62 * key.type);
            EXPECT_LE(key.columns * key.column, printableAcross);
            EXPECT_GT((key.columns + 1) * (key.cell + BookletKey::nameCharacters * 0.62 * key.type), printableAcross);
        }
        EXPECT_GT(bookletKey({ { 1, 1, 1 }, { 9, 9, 9 } }).columns, bookletKey({ { 1, 1, 1 }, { 100, 100, 100 } }).columns);
    }

    struct SectorCase {
        const char* name;
        Box shown;
        unsigned percent;
        std::size_t blocks; // across the sector, with cells or not
    };

    TEST(SectorBooklet, EachBlockWithCellsHasMapsOfItsZLayersHoldingEachCellOnce)
    {
        const BookletPaper paper = bookletPaper();
        const int side = BookletPaper::blockParsecs;
        for (const SectorCase& sector : {
                 SectorCase { "one cell", { { 1, 1, 1 }, { 1, 1, 1 } }, 100, 1 },
                 SectorCase { "a block, one layer, full", { { 1, 1, 1 }, { 10, 10, 1 } }, 100, 1 },
                 SectorCase { "ragged edges", { { 1, 1, 1 }, { 24, 20, 6 } }, 30, 6 },
                 SectorCase { "a box off the corner", { { 5, 7, 3 }, { 27, 16, 9 } }, 20, 3 },
                 SectorCase { "full columns", { { 1, 1, 1 }, { 12, 12, 30 } }, 100, 4 },
                 SectorCase { "sparse, many empty blocks", { { 1, 1, 1 }, { 60, 60, 2 } }, 1, 36 },
                 SectorCase { "large and dense", { { 1, 1, 1 }, { 100, 100, 10 } }, 12, 100 },
             }) {
            SCOPED_TRACE(sector.name);
            const std::vector<Coordinates> cells = scatteredCells(sector.shown, sector.percent);
            const Booklet booklet = sectorBooklet(cells, std::vector<std::size_t>(cells.size(), 3), sector.shown);

            // The blocks: whole sides from the shown box's corner, the last
            // of a row or column cut at its edge; those with cells mapped.
            std::map<std::pair<int, int>, std::vector<const BookletMap*>> blocks;
            for (const BookletMap& map : booklet.maps)
                blocks[{ map.block.low.x, map.block.low.y }].push_back(&map);
            std::set<std::pair<int, int>> occupied;
            for (const Coordinates& cell : cells)
                occupied.insert({ sector.shown.low.x + (cell.x - sector.shown.low.x) / side * side,
                    sector.shown.low.y + (cell.y - sector.shown.low.y) / side * side });
            EXPECT_EQ(blocks.size(), occupied.size());
            EXPECT_EQ(blocks.size() + booklet.emptyBlocks.size(), sector.blocks);
            for (const Box& empty : booklet.emptyBlocks)
                EXPECT_FALSE(occupied.contains({ empty.low.x, empty.low.y })) << empty.low.x << "," << empty.low.y;

            std::vector<int> seen(cells.size());
            for (const auto& [corner, maps] : blocks) {
                const Box& block = maps.front()->block;
                EXPECT_TRUE(occupied.contains(corner));
                EXPECT_EQ((block.low.x - sector.shown.low.x) % side, 0);
                EXPECT_EQ(block.high.x, std::min(block.low.x + side - 1, sector.shown.high.x));
                EXPECT_EQ(block.high.y, std::min(block.low.y + side - 1, sector.shown.high.y));
                // The groups of layers follow each other over every layer.
                EXPECT_EQ(block.low.z, sector.shown.low.z);
                EXPECT_EQ(maps.back()->block.high.z, sector.shown.high.z);
                for (std::size_t next = 1; next < maps.size(); ++next)
                    EXPECT_EQ(maps[next]->block.low.z, maps[next - 1]->block.high.z + 1);
                std::vector<std::map<std::pair<int, int>, int>> inColumns;
                for (const BookletMap* map : maps) {
                    EXPECT_FALSE(map->marks.empty());
                    // Each column's marks in distinct slots, lowest Z first.
                    std::map<std::pair<int, int>, std::vector<std::tuple<int, int, int>>> columns;
                    for (const BookletMark& mark : map->marks) {
                        const Coordinates& cell = cells[mark.cell];
                        ++seen[mark.cell];
                        EXPECT_TRUE(map->block.holds(cell));
                        EXPECT_LT(mark.column, paper.slotsPerRow);
                        EXPECT_LT(mark.row, paper.slotRows);
                        columns[{ cell.x, cell.y }].push_back({ cell.z, mark.row, mark.column });
                    }
                    inColumns.emplace_back();
                    for (auto& [column, marks] : columns) {
                        std::ranges::sort(marks);
                        for (std::size_t index = 0; index < marks.size(); ++index)
                            EXPECT_EQ(std::get<1>(marks[index]) * paper.slotsPerRow + std::get<2>(marks[index]),
                                static_cast<int>(index));
                        inColumns.back()[column] = static_cast<int>(marks.size());
                    }
                }
                // A group ends only where the next layer would overfill a column.
                for (std::size_t next = 1; next < maps.size(); ++next) {
                    const int layer = maps[next]->block.low.z;
                    EXPECT_TRUE(std::ranges::any_of(maps[next]->marks, [&](const BookletMark& mark) {
                        const Coordinates& cell = cells[mark.cell];
                        return cell.z == layer && inColumns[next - 1][{ cell.x, cell.y }] == paper.marksPerColumn();
                    })) << "layer " << layer;
                }
            }
            EXPECT_TRUE(std::ranges::all_of(seen, [](int times) { return times == 1; }));

            // Each map's key: its systems by X, Y and Z, in the layout's
            // columns, as many under the map as its page leaves room for
            // below the heading and legend, the rest on full pages after it.
            std::size_t keyPages = 0;
            for (const BookletMap& map : booklet.maps) {
                SCOPED_TRACE(testing::Message() << "map at " << map.block.low.x << "," << map.block.low.y << "," << map.block.low.z);
                std::vector<std::size_t> named;
                for (const BookletMark& mark : map.marks)
                    named.push_back(mark.cell);
                std::ranges::sort(named, {}, [&cells](std::size_t i) { return cells[i]; });
                ASSERT_FALSE(map.key.empty());
                std::vector<std::size_t> listed;
                const double mapDown = paper.ruler + (map.block.high.y - map.block.low.y + 1) * paper.cell;
                for (std::size_t part = 0; part < map.key.size(); ++part) {
                    const BookletKeyPart& keyPart = map.key[part];
                    listed.insert(listed.end(), keyPart.cells.begin(), keyPart.cells.end());
                    EXPECT_EQ(keyPart.rows, (static_cast<int>(keyPart.cells.size()) + booklet.key.columns - 1) / booklet.key.columns);
                    const double above = part > 0 ? 8 : mapDown + mapCaptionsDown + (&map == &booklet.maps.front() ? pageHeadDown : 0);
                    EXPECT_LE(above + keyPart.rows * booklet.key.row, printableDown) << "part " << part;
                    if (part > 0) {
                        EXPECT_FALSE(keyPart.cells.empty());
                    }
                    // A part that another follows fills its columns, and a
                    // page of the key all but a few rows of its page.
                    if (part + 1 < map.key.size()) {
                        EXPECT_EQ(keyPart.cells.size(), static_cast<std::size_t>(keyPart.rows * booklet.key.columns));
                        if (part > 0) {
                            EXPECT_GT(above + (keyPart.rows + 3) * booklet.key.row, printableDown) << "part " << part;
                        }
                    }
                }
                EXPECT_EQ(listed, named);
                keyPages += map.key.size();
            }
            EXPECT_GE(keyPages, booklet.maps.size());
            if (sector.percent == 100 && sector.shown.high.z > 1) {
                EXPECT_GT(keyPages, booklet.maps.size()) << "a key past its map's page";
            }

            // The lines: every cell once, by X, Y and Z, on the pages counted.
            ASSERT_EQ(booklet.lines.size(), cells.size());
            EXPECT_TRUE(std::ranges::is_sorted(booklet.lines, {}, [&cells](std::size_t i) { return cells[i]; }));
            EXPECT_EQ(std::set(booklet.lines.begin(), booklet.lines.end()).size(), cells.size());
            std::size_t lines = 0;
            for (const std::size_t count : booklet.linePages)
                lines += count;
            EXPECT_EQ(lines, cells.size());
            EXPECT_EQ(booklet.pages(), keyPages + booklet.linePages.size());
        }
    }

    TEST(SectorBooklet, LongLinesAndManyEmptyBlocksTakeMorePages)
    {
        const Box shown { { 1, 1, 1 }, { 20, 20, 4 } };
        const std::vector<Coordinates> cells = scatteredCells(shown, 50);
        const auto linePages = [&](std::size_t summaryLength, const Box& within) {
            return sectorBooklet(cells, std::vector<std::size_t>(cells.size(), summaryLength), within)
                .linePages;
        };
        const std::vector<std::size_t> short_ = linePages(20, shown);
        const std::vector<std::size_t> long_ = linePages(200, shown);
        EXPECT_GT(short_.size(), 1u);
        EXPECT_GE(long_.size(), 2 * short_.size() - 1);
        // Blocks without cells named on the first page leave it fewer lines.
        const Box wider { { 1, 1, 1 }, { 100, 100, 4 } };
        EXPECT_LT(linePages(20, wider).front(), short_.front());
        // A run without cells: no map and one page, for the note.
        const Booklet empty = sectorBooklet({}, {}, shown);
        EXPECT_TRUE(empty.maps.empty());
        EXPECT_EQ(empty.emptyBlocks.size(), 4u);
        EXPECT_EQ(empty.pages(), 1u);
    }

} // namespace
} // namespace orvandel::reader
