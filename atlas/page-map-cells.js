// The map's cells by column (the cells of one X and Y): where each cell's
// mark stands, which Z layers the map shows, the cells of a box of columns
// on those layers and the nearest cell in a direction. All of it comes from
// the data, never from the marks drawn: the map draws the marks of its view
// only, and most cells have none.
import { cellKey, cells, data } from "./page-data.js";
import { cellUnit, extent } from "./page-marks.js";

// On screen each cell's mark stands in the slot the data gives it; every
// slot is as large as the smallest, so that every mark is the same size.
const mostPerRow = data.markSlots.reduce((most, [, , perRow]) => Math.max(most, perRow), 1);
export const slotSide = cellUnit / mostPerRow;

// The centre of the mark of the cell at `at` (its index among the cells),
// in map units.
export function markPlace(at) {
  const cell = cells[at];
  const [column, row, perRow] = data.markSlots[at];
  const slot = cellUnit / perRow;
  return { x: (cell.x - 1) * cellUnit + slot * (column + 0.5), y: (cell.y - 1) * cellUnit + slot * (row + 0.5) };
}

const indexOfKey = new Map(cells.map((cell, at) => [cellKey(cell), at]));
// A cell's index from its key; -1 for a key that names no cell.
export const cellIndex = (key) => indexOfKey.get(key) ?? -1;

// The Z layers shown, from and to; every layer at first.
export const layers = { from: extent.low[2], to: extent.high[2] };
export const onLayers = (at) => cells[at].z >= layers.from && cells[at].z <= layers.to;

// The columns of the map, row by row from the lowest X and Y: each the
// indices of its cells.
export const columnsWide = extent.high[0] - extent.low[0] + 1;
export const columnsHigh = extent.high[1] - extent.low[1] + 1;
const columnOf = (x, y) => (x - extent.low[0]) + (y - extent.low[1]) * columnsWide;
export const columns = Array.from({ length: columnsWide * columnsHigh }, () => []);
cells.forEach((cell, at) => columns[columnOf(cell.x, cell.y)].push(at));
export const columnOfCell = (at) => columnOf(cells[at].x, cells[at].y);
// How many cells of the column at X, Y are on the shown layers.
export const shownInColumn = (x, y) => columns[columnOf(x, y)].filter(onLayers).length;

// The columns that a box in map units overlaps, and `margin` columns
// around, as far as the sector reaches: { x0, x1, y0, y1 }, inclusive
// (none where a low end passes its high one).
export function columnsOver(box, margin) {
  return {
    x0: Math.max(Math.floor(box.left / cellUnit) + 1 - margin, extent.low[0]),
    x1: Math.min(Math.ceil((box.left + box.width) / cellUnit) + margin, extent.high[0]),
    y0: Math.max(Math.floor(box.top / cellUnit) + 1 - margin, extent.low[1]),
    y1: Math.min(Math.ceil((box.top + box.height) / cellUnit) + margin, extent.high[1]),
  };
}

// The cells of those columns on the shown layers.
export function* cellsOver({ x0, x1, y0, y1 }) {
  for (let y = y0; y <= y1; ++y)
    for (let x = x0; x <= x1; ++x)
      for (const at of columns[columnOf(x, y)]) if (onLayers(at)) yield at;
}

// Whether those columns hold more than `most` cells on the shown layers;
// counting stops there.
export function holdsMoreThan({ x0, x1, y0, y1 }, most) {
  let count = 0;
  for (let y = y0; y <= y1; ++y)
    for (let x = x0; x <= x1; ++x) {
      count += shownInColumn(x, y);
      if (count > most) return true;
    }
  return false;
}

// The cell on the shown layers whose mark is nearest to the mark of the
// cell at `from` going [dx, dy] (one step along X or Y), counting a step
// aside twice as far as a step ahead; -1 for none. The columns are searched
// in rings around the cell's own: a mark in the ring `ring` columns out lies
// at least ring - 1 columns ahead or aside, so the search stops at the
// first ring that cannot beat the best found.
export function cellToward(from, [dx, dy]) {
  const start = markPlace(from);
  const home = cells[from];
  const reach = Math.max(columnsWide, columnsHigh);
  let best = -1;
  let bestCost = Infinity;
  const look = (x, y) => {
    if (x < extent.low[0] || x > extent.high[0] || y < extent.low[1] || y > extent.high[1]) return;
    for (const at of columns[columnOf(x, y)]) {
      if (at === from || !onLayers(at)) continue;
      const place = markPlace(at);
      const ahead = (place.x - start.x) * dx + (place.y - start.y) * dy;
      if (ahead <= 0.01) continue;
      const cost = ahead + 2 * Math.abs((place.x - start.x) * dy - (place.y - start.y) * dx);
      if (cost < bestCost) {
        best = at;
        bestCost = cost;
      }
    }
  };
  for (let ring = 0; ring <= reach && bestCost > (ring - 1) * cellUnit; ++ring)
    for (let y = home.y - ring; y <= home.y + ring; ++y) {
      const edgeRow = Math.abs(y - home.y) === ring;
      for (let x = home.x - ring; x <= home.x + ring; x += edgeRow || ring === 0 ? 1 : 2 * ring) look(x, y);
    }
  return best;
}
