// The map zoomed out over more cells than it draws marks for: a square per
// column that holds cells on the shown Z layers, brighter the more cells it
// holds, and over it, while the search is on, the columns with a match in
// the match colour. Each is painted a pixel a column into a canvas and
// shown as one image stretched over the sector, its pixels kept square.
import { svgElement } from "./page-data.js";
import { cellUnit, extent, style } from "./page-marks.js";
import { columns, columnsHigh, columnsWide, onLayers } from "./page-map-cells.js";

const rgb = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
const fewest = rgb(style.density.fewest);
const most = rgb(style.density.most);
const match = rgb(style.density.match);

const canvas = document.createElement("canvas");
canvas.width = columnsWide;
canvas.height = columnsHigh;
const context = canvas.getContext("2d");

function image(className) {
  return svgElement("image", { class: `density ${className}`, x: (extent.low[0] - 1) * cellUnit,
    y: (extent.low[1] - 1) * cellUnit, width: columnsWide * cellUnit, height: columnsHigh * cellUnit,
    preserveAspectRatio: "none" });
}
export const cellsImage = image("density-cells");
export const matchesImage = image("density-matches");

// Paints each column's pixel in the colour `colourOf` gives it, or leaves
// it clear for null.
function paint(target, colourOf) {
  const pixels = context.createImageData(columnsWide, columnsHigh);
  columns.forEach((_, column) => {
    const colour = colourOf(column);
    if (colour) pixels.data.set([...colour, 255], column * 4);
  });
  context.putImageData(pixels, 0, 0);
  target.setAttribute("href", canvas.toDataURL());
}

// The columns shaded by their cells on the shown layers, from the fewest
// colour for one cell to the most colour for the fullest column.
export function paintCells() {
  const counts = columns.map((members) => members.filter(onLayers).length);
  const fullest = counts.reduce((highest, count) => Math.max(highest, count), 1);
  paint(cellsImage, (column) => {
    const count = counts[column];
    if (!count) return null;
    const share = fullest > 1 ? (count - 1) / (fullest - 1) : 1;
    return fewest.map((low, channel) => Math.round(low + (most[channel] - low) * share));
  });
}

// The columns of the matching cells (indices) in the match colour.
export function paintMatches(matchingColumns) {
  paint(matchesImage, (column) => (matchingColumns.has(column) ? match : null));
}
