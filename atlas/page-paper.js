// The booklet's paper maps: one block of the sector and one group of its Z
// layers each, drawn at the size the booklet's layout gives in millimetres,
// every cell label, ruler number and Z label in the layout's type; and
// their names keys.
import { byPlace, cellKey, cells, data, element, svgElement } from "./page-data.js";
import { cellUnit, drawCellLabels, drawGrid, markOf, rulerNumbers } from "./page-marks.js";
import { nameOf } from "./page-names.js";

const paper = data.booklet.paper;
const key = data.booklet.key;
// Millimetres on paper to map units.
const scale = paper.cell / cellUnit;
const units = (millimetres) => millimetres / scale;
// Room for the grid's last line along the right and the bottom.
const edge = 0.25;

// A paper map of the booklet: the block's grid, labels and rulers, its
// marks in the slots the data gives them, below each cell's label.
export function paperMap(map) {
  const area = { low: [map.x[0], map.y[0]], high: [map.x[1], map.y[1]] };
  const ruler = units(paper.ruler);
  const left = (map.x[0] - 1) * cellUnit - ruler;
  const top = (map.y[0] - 1) * cellUnit - ruler;
  const width = (map.x[1] - map.x[0] + 1) * cellUnit + ruler + edge;
  const height = (map.y[1] - map.y[0] + 1) * cellUnit + ruler + edge;
  const svg = svgElement("svg", { class: "paper-map", viewBox: `${left} ${top} ${width} ${height}`,
    width: `${width * scale}mm`, height: `${height * scale}mm`, role: "img", "aria-label": "Sector map seen from above" });
  svg.style.setProperty("--paper-type", `${units(paper.type)}px`);
  const grid = svgElement("g", {});
  drawGrid(grid, area);
  drawCellLabels(grid, area);
  const marks = svgElement("g", {});
  const slot = units(Math.min(paper.slotAcross, paper.slotDown));
  for (const [at, column, row] of map.marks) {
    const cell = cells[at];
    const cx = (cell.x - 1) * cellUnit + units(paper.slotAcross * (column + 0.5));
    const cy = (cell.y - 1) * cellUnit + units(paper.labelBand + paper.slotDown * (row + 0.5));
    const mark = markOf(cell, cx, cy, slot);
    // The Z in the labels' type, its baseline where the layout puts it.
    const z = mark.querySelector(".z-label");
    z.style.removeProperty("font-size");
    z.setAttribute("y", cy + units(paper.zBaseline));
    marks.append(mark);
  }
  const xRuler = rulerNumbers(0, area);
  xRuler.setAttribute("transform", `translate(0 ${top + ruler / 2})`);
  const yRuler = rulerNumbers(1, area);
  yRuler.setAttribute("transform", `translate(${left + ruler / 2} 0)`);
  svg.append(grid, marks, xRuler, yRuler);
  return svg;
}

// A map's names key in its parts (under the map, then a page each): each
// system's X,Y,Z and name, by X, Y and Z, in the layout's columns and rows,
// filling down first. A column is one text of a line per system, the name
// after a tab as wide as the widest X,Y,Z, so that a long key costs the page
// few elements.
export function namesKeys(map) {
  const named = map.marks.map(([at]) => cells[at]).sort(byPlace);
  let next = 0;
  return map.key.map((part) => {
    const systems = named.slice(next, next += part.systems);
    const names = element("div", { class: "names-key" });
    names.style.setProperty("--key-type", `${key.type}mm`);
    names.style.setProperty("--key-row", `${key.row}mm`);
    names.style.setProperty("--key-cell", `${key.cell}mm`);
    names.style.gridTemplateColumns = `repeat(${key.columns}, ${key.column}mm)`;
    for (let from = 0; from < systems.length; from += part.rows)
      names.append(element("div", { class: "key-column", text: systems.slice(from, from + part.rows)
        .map((cell) => `${cellKey(cell)}\t${nameOf(cell)}`).join("\n") }));
    return names;
  });
}
