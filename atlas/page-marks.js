// The marks, grid, rulers and labels that both the map on screen and the
// booklet's paper maps are drawn with, in map units: a parsec is cellUnit
// wide, and the sector (or the box, as far as the sector reaches) spans
// extent.
import { cellKey, data, svgElement, systemHasNatives, word } from "./page-data.js";
import { nameOf } from "./page-names.js";

export const cellUnit = 10; // map units per parsec

export const extent = data.boxHigh
  ? { low: data.boxLow, high: data.boxHigh.map((high, axis) => Math.min(high, data.extent[axis])) }
  : { low: [1, 1, 1], high: data.extent };

// The colours and the marks' sizes (in shares of a slot's side) come from
// the maps' style.
export const style = data.mapStyle;
export const markSizes = style.marks;

// The grid, the labels and the rulers cover the whole extent, or a part of
// it ({ low, high }, as extent).
export function drawGrid(layer, area = extent) {
  const [x0, y0] = area.low;
  const [x1, y1] = area.high;
  for (let x = x0 - 1; x <= x1; ++x)
    layer.append(svgElement("line", { class: x % 10 === 0 ? "grid-line tenth" : "grid-line",
      x1: x * cellUnit, y1: (y0 - 1) * cellUnit, x2: x * cellUnit, y2: y1 * cellUnit }));
  for (let y = y0 - 1; y <= y1; ++y)
    layer.append(svgElement("line", { class: y % 10 === 0 ? "grid-line tenth" : "grid-line",
      x1: (x0 - 1) * cellUnit, y1: y * cellUnit, x2: x1 * cellUnit, y2: y * cellUnit }));
}

// Each cell's "X,Y" in its top left corner: of the sector, or of the
// cells from X, Y `area.low` to `area.high`.
export function drawCellLabels(layer, area = extent) {
  for (let x = area.low[0]; x <= area.high[0]; ++x)
    for (let y = area.low[1]; y <= area.high[1]; ++y) {
      const label = svgElement("text", { class: "cell-label", x: (x - 1) * cellUnit + 0.4, y: (y - 1) * cellUnit + 1.5 });
      label.textContent = `${x},${y}`;
      layer.append(label);
    }
}

// The number of a ruler's column or row at the middle of its cell.
export function rulerNumbers(axis, area = extent) {
  const group = svgElement("g", { class: `ruler-numbers ${axis === 0 ? "x-ruler" : "y-ruler"}` });
  for (let at = area.low[axis]; at <= area.high[axis]; ++at) {
    const middle = (at - 0.5) * cellUnit;
    const number = svgElement("text", axis === 0 ? { x: middle, y: 0 } : { x: 0, y: middle });
    number.textContent = String(at);
    number.dataset.at = at;
    group.append(number);
  }
  return group;
}

// A mark: a disc in the primary star's colour with a dot for each further
// star, ringed where natives live, or a diamond for an unusual object; its
// Z as a small number below it.
export function markOf(cell, cx, cy, slot) {
  const group = svgElement("g", { class: "mark", "data-cell": cellKey(cell) });
  const radius = slot * markSizes.disc;
  let name;
  if (cell.starSystem) {
    const stars = cell.starSystem.stars;
    const colour = (star) => (star.whiteDwarf ? style.whiteDwarf : style.spectralColours[star.spectralClass]);
    group.append(svgElement("circle", { class: "body", cx, cy, r: radius, fill: colour(stars[0]) }));
    stars.slice(1, 1 + markSizes.mostCompanions).forEach((star, index) => {
      const angle = -Math.PI / 4 + index * Math.PI / 4;
      group.append(svgElement("circle", { class: "companion", cx: cx + radius * Math.cos(angle),
        cy: cy + radius * Math.sin(angle), r: slot * markSizes.companion, fill: colour(star) }));
    });
    if (systemHasNatives(cell))
      group.append(svgElement("circle", { class: "natives-ring", cx, cy, r: radius + slot * markSizes.ringGap }));
    name = `${stars[0].spectralClass} ${stars[0].luminosityClass}, ${stars.length} star${stars.length > 1 ? "s" : ""}`;
  } else {
    // A square turned on its corner.
    const r = slot * markSizes.objectCorner / Math.SQRT2;
    group.append(svgElement("rect", { class: "body", x: cx - r, y: cy - r, width: 2 * r, height: 2 * r,
      fill: style.unusualObject, transform: `rotate(45 ${cx} ${cy})` }));
    name = word("unusualObject", cell.unusualObject.kind);
  }
  // The Z just below the disc, within the slot.
  const zSize = slot * markSizes.zLabel;
  const label = svgElement("text", { class: "z-label", x: cx, y: cy + radius + zSize * 0.85 });
  label.textContent = String(cell.z);
  label.style.fontSize = `${zSize}px`;
  // The name just above the mark, shown only when the map is zoomed in far
  // enough for names to read.
  const nameSize = slot * markSizes.nameLabel;
  const nameLabel = svgElement("text", { class: "name-label", x: cx, y: cy - radius - nameSize * 0.35 });
  nameLabel.textContent = nameOf(cell);
  nameLabel.style.fontSize = `${nameSize}px`;
  const title = svgElement("title", {});
  title.textContent = `${nameOf(cell)}, ${cellKey(cell)}: ${name}`;
  group.append(title, label, nameLabel);
  return group;
}
