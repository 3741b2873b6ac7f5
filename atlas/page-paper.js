// The booklet's paper maps: one group of Z layers each, with every ruler
// number, cell and Z label.
import { cells, svgElement } from "./page-data.js";
import { cellUnit, drawCellLabels, drawGrid, extent, markOf, rulerNumbers } from "./page-marks.js";

// A paper map of the booklet (one group of Z layers, its marks in the slots
// the data gives them): the whole sector with every ruler number, cell and
// Z label.
export function paperMap(booklet) {
  const slot = cellUnit / booklet.perRow;
  const margin = cellUnit * 0.8;
  const left = (extent.low[0] - 1) * cellUnit - margin;
  const top = (extent.low[1] - 1) * cellUnit - margin;
  const width = (extent.high[0] - extent.low[0] + 1) * cellUnit + margin + 1;
  const height = (extent.high[1] - extent.low[1] + 1) * cellUnit + margin + 1;
  const paper = svgElement("svg", { class: "paper-map", viewBox: `${left} ${top} ${width} ${height}`, role: "img",
    "aria-label": "Sector map seen from above" });
  const grid = svgElement("g", {});
  drawGrid(grid);
  drawCellLabels(grid);
  const marks = svgElement("g", {});
  for (const [at, column, row] of booklet.marks) {
    const cell = cells[at];
    marks.append(markOf(cell, (cell.x - 1) * cellUnit + slot * (column + 0.5), (cell.y - 1) * cellUnit + slot * (row + 0.5), slot));
  }
  const xRuler = rulerNumbers(0);
  xRuler.setAttribute("transform", `translate(0 ${top + margin * 0.7})`);
  const yRuler = rulerNumbers(1);
  yRuler.setAttribute("transform", `translate(${left + margin * 0.5} 0)`);
  for (const ruler of [xRuler, yRuler]) ruler.style.fontSize = "3px";
  paper.append(grid, marks, xRuler, yRuler);
  return paper;
}
