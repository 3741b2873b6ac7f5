#include "atlas/atlas_booklet.h"

#include "reader/exports/map_style.h"

#include <algorithm>
#include <cmath>

namespace orvandel::reader {

namespace {

    constexpr double millimetresPerPoint = 25.4 / 72;

    // The papers a referee prints on, in millimetres, and what a page leaves
    // within its margins on either: the narrower width (A4's) and the
    // shorter height (Letter's).
    struct Paper {
        double across;
        double down;
    };
    constexpr Paper a4 { 210, 297 };
    constexpr Paper letter { 215.9, 279.4 };
    constexpr int marginMillimetres = 12;
    constexpr double printableAcross = std::min(a4.across, letter.across) - 2 * marginMillimetres;
    constexpr double printableDown = std::min(a4.down, letter.down) - 2 * marginMillimetres;
    // A map page's heading above its map (12 pt type and a gap), and its
    // legend below it (two lines of 7 pt type, room for three) with the gap
    // above the names key. A page of the key after its map's page has the
    // same heading.
    constexpr double mapHeadingDown = 8;
    constexpr double legendDown = 13;
    // Room for the map's last grid lines, along the right and the bottom.
    constexpr double mapEdge = 0.5;
    // The atlas's own head, on the booklet's first page: its title and
    // subtitle, and the notes of a players' copy and of a run that breaks
    // off.
    constexpr double pageHeadDown = 50;
    // The key's lines, in shares of its type.
    constexpr double keyLineShare = 1.2;

    // The system lines: their type and line height, and the average width of
    // a character, on the wide side, in shares of the type size.
    constexpr int linePoints = 8;
    constexpr int lineHeightPercent = 130;
    constexpr double characterShare = 0.62;
    constexpr int cellColumnCharacters = 12; // "100,100,100" and a gap
    // A page of lines keeps room for its table's head and a line to spare.
    constexpr int linesSpared = 3;

    constexpr double lineHeight() { return linePoints * millimetresPerPoint * lineHeightPercent / 100; }

    // A character's width in type of `millimetres`, on the wide side.
    constexpr double characterWidth(double millimetres) { return millimetres * characterShare; }

    int linesOnPage() { return static_cast<int>(std::floor(printableDown / lineHeight())) - linesSpared; }

    // How many lines a text takes on paper beside the cells' column.
    int linesOf(std::size_t characters)
    {
        const auto across = static_cast<std::size_t>(printableAcross / characterWidth(linePoints * millimetresPerPoint))
            - cellColumnCharacters;
        return static_cast<int>(std::max<std::size_t>(1, (characters + across - 1) / across));
    }

    // How many blocks cover an axis of the shown box from `low`.
    int blocksAlong(int low, int high) { return (high - low) / BookletPaper::blockParsecs + 1; }

    // The marks of one block's cells (the page's), lowest Z first: its
    // layers in groups, each group as many layers as leave no column more
    // marks than its cell has slots.
    void mapBlock(Booklet& booklet, const Box& block, std::vector<std::size_t>& members, const std::vector<Coordinates>& cells)
    {
        std::ranges::stable_sort(members, {}, [&cells](std::size_t i) { return cells[i].z; });
        const int across = block.high.x - block.low.x + 1;
        const auto columnOf = [&](std::size_t i) {
            return static_cast<std::size_t>((cells[i].y - block.low.y) * across + cells[i].x - block.low.x);
        };
        const int most = booklet.paper.marksPerColumn();
        std::vector<int> inColumn(static_cast<std::size_t>(across * (block.high.y - block.low.y + 1)));
        int nextLayer = block.low.z;
        auto member = members.begin();
        while (member != members.end()) {
            // The group's layers: from the next one with marks until a layer
            // would overfill a column (all the rest of the block's layers for
            // the last group).
            BookletMap map { block, {}, {} };
            map.block.low.z = nextLayer;
            std::ranges::fill(inColumn, 0);
            auto end = member;
            while (end != members.end()) {
                const int z = cells[*end].z;
                auto layerEnd = end;
                while (layerEnd != members.end() && cells[*layerEnd].z == z)
                    ++layerEnd;
                if (end != member && std::any_of(end, layerEnd, [&](std::size_t i) { return inColumn[columnOf(i)] == most; }))
                    break;
                std::for_each(end, layerEnd, [&](std::size_t i) { ++inColumn[columnOf(i)]; });
                end = layerEnd;
            }
            map.block.high.z = end == members.end() ? block.high.z : cells[*end].z - 1;
            // Each column's marks by Z fill its slots row by row.
            std::vector<std::size_t> group(member, end);
            std::ranges::stable_sort(group, {}, columnOf);
            std::ranges::fill(inColumn, 0);
            for (const std::size_t i : group) {
                const int index = inColumn[columnOf(i)]++;
                map.marks.push_back({ i, index % booklet.paper.slotsPerRow, index / booklet.paper.slotsPerRow });
            }
            nextLayer = map.block.high.z + 1;
            booklet.maps.push_back(std::move(map));
            member = end;
        }
    }

    int digits(int number) { return static_cast<int>(std::to_string(number).size()); }

    // Each map's names key: its systems by X, Y and Z, as many under the map
    // as the page leaves room for, the rest a page at a time.
    void keyMaps(Booklet& booklet, const std::vector<Coordinates>& cells)
    {
        const BookletPaper& paper = booklet.paper;
        const BookletKey& key = booklet.key;
        const auto columns = static_cast<std::size_t>(key.columns);
        const auto entries = [columns](int rows) { return static_cast<std::size_t>(std::max(rows, 0)) * columns; };
        // A page after the map's keeps a row to spare.
        const std::size_t onPage = entries(static_cast<int>(std::floor((printableDown - mapHeadingDown) / key.row)) - 1);
        double pageHead = pageHeadDown;
        for (BookletMap& map : booklet.maps) {
            std::vector<std::size_t> named;
            for (const BookletMark& mark : map.marks)
                named.push_back(mark.cell);
            std::ranges::sort(named, {}, [&cells](std::size_t i) { return cells[i]; });
            const double mapDown = paper.ruler + (map.block.high.y - map.block.low.y + 1) * paper.cell + mapEdge;
            std::size_t room = entries(static_cast<int>(
                std::floor((printableDown - pageHead - mapHeadingDown - mapDown - legendDown) / key.row)));
            pageHead = 0;
            const auto at = [&named](std::size_t index) { return named.begin() + static_cast<std::ptrdiff_t>(index); };
            std::size_t from = 0;
            do {
                const std::size_t to = std::min(named.size(), from + room);
                const auto rows = static_cast<int>((to - from + columns - 1) / columns);
                map.key.push_back({ rows, { at(from), at(to) } });
                from = to;
                room = onPage;
            } while (from < named.size());
        }
    }

    // The lines by X, Y and Z, as many a page as fit it; the first page
    // also names the blocks left without a map.
    void pageLines(Booklet& booklet, const std::vector<Coordinates>& cells, const std::vector<std::size_t>& lineCharacters)
    {
        booklet.lines.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            booklet.lines[i] = i;
        std::ranges::stable_sort(booklet.lines, {}, [&cells](std::size_t i) { return cells[i]; });
        // "X 91-100, Y 91-100; " a block, after a sentence.
        constexpr std::size_t noteCharacters = 100;
        constexpr std::size_t blockCharacters = 20;
        int room = linesOnPage() - linesOf(noteCharacters + blockCharacters * booklet.emptyBlocks.size());
        booklet.linePages.push_back(0);
        for (const std::size_t i : booklet.lines) {
            const int lines = linesOf(lineCharacters[i]);
            if (lines > room && booklet.linePages.back() > 0) {
                booklet.linePages.push_back(0);
                room = linesOnPage();
            }
            room -= lines;
            ++booklet.linePages.back();
        }
    }

    void writeRange(JsonWriter& json, std::string_view name, int low, int high)
    {
        json.key(name);
        json.beginArray();
        json.value(low);
        json.value(high);
        json.endArray();
    }

} // namespace

BookletPaper bookletPaper()
{
    BookletPaper paper {};
    paper.type = BookletPaper::labelPoints * millimetresPerPoint;
    // Three digits and a gap.
    paper.ruler = 3 * paper.type;
    const double mapRoom = std::min(printableAcross, printableDown - mapHeadingDown - legendDown) - paper.ruler - mapEdge;
    paper.cell = std::floor(mapRoom / BookletPaper::blockParsecs * 10) / 10;
    paper.labelBand = 1.25 * paper.type;
    // A slot holds its disc and, below it, the Z.
    const double disc = map_style::pageMarks.disc;
    const double leastSlot = paper.type * 1.05 / (1 - 2 * disc);
    paper.slotsPerRow = static_cast<int>(paper.cell / leastSlot);
    paper.slotRows = static_cast<int>((paper.cell - paper.labelBand) / leastSlot);
    paper.slotAcross = paper.cell / paper.slotsPerRow;
    paper.slotDown = (paper.cell - paper.labelBand) / paper.slotRows;
    paper.zBaseline = disc * std::min(paper.slotAcross, paper.slotDown) + 0.85 * paper.type;
    return paper;
}

BookletKey bookletKey(const Box& shown)
{
    BookletKey key {};
    key.type = BookletPaper::labelPoints * millimetresPerPoint;
    key.row = key.type * keyLineShare;
    // "X,Y,Z" and a gap.
    const double character = characterWidth(key.type);
    key.cell = (digits(shown.high.x) + digits(shown.high.y) + digits(shown.high.z) + 3) * character;
    key.columns = static_cast<int>(printableAcross / (key.cell + BookletKey::nameCharacters * character));
    key.column = std::floor(printableAcross / key.columns * 10) / 10;
    return key;
}

std::size_t Booklet::pages() const
{
    std::size_t count = linePages.size();
    for (const BookletMap& map : maps)
        count += map.key.size();
    return count;
}

Booklet sectorBooklet(const std::vector<Coordinates>& cells, const std::vector<std::size_t>& lineCharacters, const Box& shown)
{
    Booklet booklet;
    booklet.paper = bookletPaper();
    booklet.key = bookletKey(shown);
    const int blocksAcross = blocksAlong(shown.low.x, shown.high.x);
    const int blocksDown = blocksAlong(shown.low.y, shown.high.y);
    std::vector<std::vector<std::size_t>> members(static_cast<std::size_t>(blocksAcross * blocksDown));
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (shown.holds(cells[i]))
            members[static_cast<std::size_t>((cells[i].y - shown.low.y) / BookletPaper::blockParsecs * blocksAcross
                + (cells[i].x - shown.low.x) / BookletPaper::blockParsecs)].push_back(i);
    for (int down = 0; down < blocksDown; ++down)
        for (int across = 0; across < blocksAcross; ++across) {
            const Coordinates low { shown.low.x + across * BookletPaper::blockParsecs,
                shown.low.y + down * BookletPaper::blockParsecs, shown.low.z };
            const Box block { low, { std::min(shown.high.x, low.x + BookletPaper::blockParsecs - 1),
                                       std::min(shown.high.y, low.y + BookletPaper::blockParsecs - 1), shown.high.z } };
            std::vector<std::size_t>& inBlock = members[static_cast<std::size_t>(down * blocksAcross + across)];
            if (inBlock.empty())
                booklet.emptyBlocks.push_back(block);
            else
                mapBlock(booklet, block, inBlock, cells);
        }
    keyMaps(booklet, cells);
    pageLines(booklet, cells, lineCharacters);
    return booklet;
}

void writeBooklet(JsonWriter& json, const Booklet& booklet)
{
    const BookletPaper& paper = booklet.paper;
    json.beginObject();
    json.key("paper");
    json.beginObject();
    json.field("type", paper.type);
    json.field("cell", paper.cell);
    json.field("labelBand", paper.labelBand);
    json.field("slotAcross", paper.slotAcross);
    json.field("slotDown", paper.slotDown);
    json.field("ruler", paper.ruler);
    json.field("zBaseline", paper.zBaseline);
    json.endObject();
    json.key("key");
    json.beginObject();
    json.field("type", booklet.key.type);
    json.field("row", booklet.key.row);
    json.field("cell", booklet.key.cell);
    json.field("column", booklet.key.column);
    json.field("columns", booklet.key.columns);
    json.endObject();
    json.key("maps");
    json.beginArray();
    for (const BookletMap& map : booklet.maps) {
        json.beginObject();
        writeRange(json, "x", map.block.low.x, map.block.high.x);
        writeRange(json, "y", map.block.low.y, map.block.high.y);
        writeRange(json, "z", map.block.low.z, map.block.high.z);
        json.key("marks");
        json.beginArray();
        for (const BookletMark& mark : map.marks) {
            json.beginArray();
            json.value(mark.cell);
            json.value(mark.column);
            json.value(mark.row);
            json.endArray();
        }
        json.endArray();
        json.key("key");
        json.beginArray();
        for (const BookletKeyPart& part : map.key) {
            json.beginObject();
            json.field("rows", part.rows);
            json.field("systems", part.cells.size());
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.key("emptyBlocks");
    json.beginArray();
    for (const Box& block : booklet.emptyBlocks) {
        json.beginArray();
        for (const int edge : { block.low.x, block.high.x, block.low.y, block.high.y })
            json.value(edge);
        json.endArray();
    }
    json.endArray();
    json.key("linePages");
    json.beginArray();
    for (const std::size_t count : booklet.linePages)
        json.value(count);
    json.endArray();
    json.field("pages", booklet.pages());
    json.endObject();
}

std::string bookletStyleSheet()
{
    return "@page { margin: " + std::to_string(marginMillimetres) + "mm; }\n:root { --booklet-line-type: "
        + std::to_string(linePoints) + "pt; --booklet-line-height: " + std::to_string(lineHeightPercent) + "%; }\n";
}

} // namespace orvandel::reader
