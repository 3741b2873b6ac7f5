// The sector map: every occupied cell a mark to click or to reach with the
// arrow keys, X and Y rulers along the edges, cell and Z labels once they
// fit; a Z range shows some layers; zoom and pan. Choosing a mark is the
// caller's: drawMap is given what to do with the chosen cell's key. The
// other parts of the page tell the map which cell is chosen and which
// match the search, and ask it which cells it shows.
import { addressKey, cellKey, cells, cellsByKey, data, svgElement } from "./page-data.js";
import { cellUnit, drawCellLabels, drawGrid, extent, markOf, markSizes, rulerNumbers } from "./page-marks.js";

// Labels show once a parsec is this many pixels wide: room for a cell's
// label and a Z under each of two marks side by side.
const labelledParsec = 48;
// The rulers' band along the top and the left, in pixels on screen, and the
// least room a ruler's number needs.
const rulerPixels = 18;
const rulerNumberPixels = 24;
const rulerSteps = [1, 2, 5, 10, 20, 50];

const map = document.getElementById("map");
const marksByKey = new Map();
const markPlaces = new Map(); // mark → its centre in map units

// On screen each cell's mark stands in the slot the data gives it; every
// slot is as large as the smallest, so that every mark is the same size.
const mostPerRow = Math.max(1, ...data.markSlots.map(([, , perRow]) => perRow));
function drawMarks(layer) {
  cells.forEach((cell, at) => {
    const [column, row, perRow] = data.markSlots[at];
    const slot = cellUnit / perRow;
    const cx = (cell.x - 1) * cellUnit + slot * (column + 0.5);
    const cy = (cell.y - 1) * cellUnit + slot * (row + 0.5);
    const mark = markOf(cell, cx, cy, cellUnit / mostPerRow);
    mark.setAttribute("role", "button");
    mark.setAttribute("tabindex", "-1");
    mark.setAttribute("aria-label", mark.querySelector("title").textContent);
    layer.append(mark);
    marksByKey.set(cellKey(cell), mark);
    markPlaces.set(mark, { x: cx, y: cy });
  });
}

// Zoom and pan move the view box; the rulers keep to the view's edges, and
// the labels show once a parsec is large enough on screen to hold them.
const view = { x: 0, y: 0, width: 0, height: 0 };
const rulerRoom = cellUnit * 0.8; // beyond the sector's edge, for the rulers at whole-sector view
const whole = {
  x: (extent.low[0] - 1) * cellUnit - rulerRoom, y: (extent.low[1] - 1) * cellUnit - rulerRoom,
  width: (extent.high[0] - extent.low[0] + 1) * cellUnit + rulerRoom + 2,
  height: (extent.high[1] - extent.low[1] + 1) * cellUnit + rulerRoom + 2,
};
const rulers = { band: null, x: null, y: null };

// The map units that one screen pixel spans and the visible box: the view
// box is fitted whole, centred, into the map's box.
function visibleBox() {
  const scale = Math.max(view.width / map.clientWidth, view.height / map.clientHeight);
  return { scale, left: view.x - (map.clientWidth * scale - view.width) / 2,
    top: view.y - (map.clientHeight * scale - view.height) / 2,
    width: map.clientWidth * scale, height: map.clientHeight * scale };
}

function placeRulers(box) {
  const band = rulerPixels * box.scale;
  const pixelsPerParsec = cellUnit / box.scale;
  const step = rulerSteps.find((each) => each * pixelsPerParsec >= rulerNumberPixels) || rulerSteps.at(-1);
  rulers.band.setAttribute("d", `M${box.left} ${box.top}h${box.width}v${band}H${box.left + band}V${box.top + box.height}H${box.left}Z`);
  rulers.x.setAttribute("transform", `translate(0 ${box.top + band * 0.72})`);
  rulers.y.setAttribute("transform", `translate(${box.left + band / 2} 0)`);
  for (const ruler of [rulers.x, rulers.y]) {
    ruler.style.fontSize = `${11 * box.scale}px`;
    for (const number of ruler.children) number.style.display = number.dataset.at % step === 0 || step === 1 ? "" : "none";
  }
}

// The cells' labels are drawn the first time they fit, not at opening.
const cellLabels = svgElement("g", {});
function showView() {
  if (!map.clientWidth) return;
  map.setAttribute("viewBox", `${view.x} ${view.y} ${view.width} ${view.height}`);
  const box = visibleBox();
  const labelled = cellUnit / box.scale >= labelledParsec;
  if (labelled && !cellLabels.hasChildNodes()) drawCellLabels(cellLabels);
  map.classList.toggle("labelled", labelled);
  placeRulers(box);
}

function showWholeSector() {
  Object.assign(view, whole);
  showView();
}

function zoom(factor, centreX = view.x + view.width / 2, centreY = view.y + view.height / 2) {
  const width = Math.min(Math.max(view.width * factor, cellUnit * 2), whole.width * 4);
  const scale = width / view.width;
  view.x = centreX - (centreX - view.x) * scale;
  view.y = centreY - (centreY - view.y) * scale;
  view.width = width;
  view.height *= scale;
  showView();
}

function mapPoint(event) {
  const box = map.getBoundingClientRect();
  const scale = Math.max(view.width / box.width, view.height / box.height);
  const offsetX = (box.width * scale - view.width) / 2;
  const offsetY = (box.height * scale - view.height) / 2;
  return { x: view.x - offsetX + (event.clientX - box.left) * scale, y: view.y - offsetY + (event.clientY - box.top) * scale, scale };
}

// The address under the pointer (a mark's cell, or the column of an empty
// square) and of the chosen cell.
const addressLine = document.getElementById("map-address");
let pointedAt = "";
function chosenKey() {
  const key = addressKey();
  return cellsByKey.has(key) ? key : "";
}
function showAddress() {
  addressLine.textContent = `Pointer: ${pointedAt || "-"} · Chosen: ${chosenKey() || "none"}`;
}
function pointAt(event) {
  const mark = event.target.closest(".mark");
  if (mark) pointedAt = mark.dataset.cell;
  else {
    const point = mapPoint(event);
    const x = Math.ceil(point.x / cellUnit);
    const y = Math.ceil(point.y / cellUnit);
    const inside = x >= extent.low[0] && x <= extent.high[0] && y >= extent.low[1] && y <= extent.high[1];
    pointedAt = inside ? `${x},${y}` : "";
  }
  showAddress();
}

function setUpPanning(chooseCell) {
  let drag = null;
  map.addEventListener("pointerdown", (event) => {
    drag = { startX: event.clientX, startY: event.clientY, x: view.x, y: view.y, moved: false, scale: mapPoint(event).scale };
  });
  map.addEventListener("pointermove", (event) => {
    pointAt(event);
    if (!drag) return;
    const dx = event.clientX - drag.startX;
    const dy = event.clientY - drag.startY;
    if (!drag.moved && Math.hypot(dx, dy) < 4) return;
    if (!drag.moved) map.setPointerCapture(event.pointerId);
    drag.moved = true;
    map.classList.add("panning");
    view.x = drag.x - dx * drag.scale;
    view.y = drag.y - dy * drag.scale;
    showView();
  });
  const end = () => {
    map.classList.remove("panning");
    setTimeout(() => { drag = null; }, 0);
  };
  map.addEventListener("pointerup", end);
  map.addEventListener("pointercancel", end);
  map.addEventListener("pointerleave", () => {
    pointedAt = "";
    showAddress();
  });
  map.addEventListener("click", (event) => {
    if (drag && drag.moved) return;
    const mark = event.target.closest(".mark");
    if (!mark) return;
    makeRoving(mark);
    chooseCell(mark.dataset.cell);
  });
  map.addEventListener("wheel", (event) => {
    event.preventDefault();
    const point = mapPoint(event);
    zoom(event.deltaY > 0 ? 1.2 : 1 / 1.2, point.x, point.y);
  }, { passive: false });
  document.getElementById("zoom-in").addEventListener("click", () => zoom(1 / 1.5));
  document.getElementById("zoom-out").addEventListener("click", () => zoom(1.5));
  document.getElementById("zoom-reset").addEventListener("click", showWholeSector);
}

// ---- The keyboard: the map is one Tab stop ------------------------------

// One mark at a time takes the Tab key's stop (the chosen one, else the
// first shown); the arrow keys move it to the nearest shown mark that way.
let rovingMark = null;
const isShown = (mark) => !mark.classList.contains("off-layer");

// One ring outside the focused mark's own rings, so that the chosen mark's
// outline stays in sight under it.
const focusRing = svgElement("circle", { class: "focus-ring" });
function ringFocused(event) {
  const mark = event.target.closest(".mark");
  focusRing.classList.toggle("shown", Boolean(mark && mark.matches(":focus-visible")));
  if (!mark) return;
  const place = markPlaces.get(mark);
  const slot = cellUnit / mostPerRow;
  focusRing.setAttribute("cx", place.x);
  focusRing.setAttribute("cy", place.y);
  focusRing.setAttribute("r", slot * (markSizes.disc + markSizes.ringGap + markSizes.focusGap));
}

function makeRoving(mark) {
  if (rovingMark === mark) return;
  if (rovingMark) rovingMark.setAttribute("tabindex", "-1");
  rovingMark = mark;
  if (mark) mark.setAttribute("tabindex", "0");
}

function keepRovingShown() {
  if (rovingMark && isShown(rovingMark)) return;
  makeRoving([...marksByKey.values()].find(isShown) || null);
}

const arrowWays = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowDown: [0, 1], ArrowUp: [0, -1] };

// The nearest shown mark ahead in a direction, counting a step aside
// twice as far as a step ahead.
function markToward(from, [dx, dy]) {
  const start = markPlaces.get(from);
  let best = null;
  let bestCost = Infinity;
  for (const mark of marksByKey.values()) {
    if (mark === from || !isShown(mark)) continue;
    const place = markPlaces.get(mark);
    const ahead = (place.x - start.x) * dx + (place.y - start.y) * dy;
    if (ahead <= 0.01) continue;
    const cost = ahead + 2 * Math.abs((place.x - start.x) * dy - (place.y - start.y) * dx);
    if (cost < bestCost) {
      best = mark;
      bestCost = cost;
    }
  }
  return best;
}

// Brings a mark into the view, centred, when it lies outside.
function bringIntoView(mark) {
  const place = markPlaces.get(mark);
  const box = visibleBox();
  const band = rulerPixels * box.scale;
  if (place.x > box.left + band && place.x < box.left + box.width && place.y > box.top + band && place.y < box.top + box.height)
    return;
  view.x = place.x - view.width / 2;
  view.y = place.y - view.height / 2;
  showView();
}

function setUpKeyboard(chooseCell) {
  // On the map's section: an SVG element that listens for focus takes a
  // Tab stop of its own in Chromium.
  const panel = document.getElementById("map-panel");
  panel.addEventListener("focusin", ringFocused);
  panel.addEventListener("focusout", () => focusRing.classList.remove("shown"));
  map.addEventListener("keydown", (event) => {
    const mark = event.target.closest(".mark");
    if (!mark) return;
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      chooseCell(mark.dataset.cell);
      document.getElementById("card").focus();
      return;
    }
    const way = arrowWays[event.key];
    if (!way) return;
    event.preventDefault();
    const next = markToward(mark, way);
    if (!next) return;
    makeRoving(next);
    bringIntoView(next);
    next.focus();
    pointedAt = next.dataset.cell;
    showAddress();
  });
  // Escape anywhere off the map (but in a text box) returns to its mark.
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || !rovingMark || map.contains(event.target) || event.target.matches("input, select"))
      return;
    rovingMark.focus();
  });
  window.addEventListener("hashchange", () => {
    const mark = marksByKey.get(chosenKey());
    if (mark && isShown(mark)) makeRoving(mark);
    showAddress();
  });
}

// The Z control shows one layer or a range of layers.
function setUpLayers() {
  const low = document.getElementById("z-low");
  const high = document.getElementById("z-high");
  for (const input of [low, high]) {
    input.min = extent.low[2];
    input.max = extent.high[2];
  }
  low.value = extent.low[2];
  high.value = extent.high[2];
  const apply = () => {
    const from = Number(low.value) || extent.low[2];
    const to = Number(high.value) || extent.high[2];
    for (const cell of cells)
      marksByKey.get(cellKey(cell)).classList.toggle("off-layer", cell.z < from || cell.z > to);
    keepRovingShown();
  };
  low.addEventListener("input", apply);
  high.addEventListener("input", apply);
}

export function drawMap(chooseCell) {
  const grid = svgElement("g", {});
  const marks = svgElement("g", {});
  drawGrid(grid);
  grid.append(cellLabels);
  drawMarks(marks);
  rulers.band = svgElement("path", { class: "ruler-band" });
  rulers.x = rulerNumbers(0);
  rulers.y = rulerNumbers(1);
  const ruling = svgElement("g", { "aria-hidden": "true" });
  ruling.append(focusRing, rulers.band, rulers.x, rulers.y);
  map.append(grid, marks, ruling);
  const systems = cells.filter((cell) => cell.starSystem).length;
  document.getElementById("map-legend").textContent =
    `${systems} star systems and ${cells.length - systems} unusual objects in ` +
    `${extent.low[0]}-${extent.high[0]}, ${extent.low[1]}-${extent.high[1]}, ${extent.low[2]}-${extent.high[2]}. ` +
    "X along the top, Y down the side. Discs: star systems in the colour of the primary star's class, " +
    "a dot on the rim for each further star" + (data.playersCopy ? "" : ", ringed green where natives live") +
    "; diamonds: unusual objects. Zoom in for each cell's X,Y and each mark's Z below it; " +
    "arrow keys move between marks, Enter opens a card.";
  makeRoving(marksByKey.get(chosenKey()) || marksByKey.values().next().value || null);
  showWholeSector();
  showAddress();
  setUpPanning(chooseCell);
  setUpKeyboard(chooseCell);
  setUpLayers();
  new ResizeObserver(showView).observe(map);
}

// ---- What the rest of the page tells the map, and asks of it -------------

// The cell whose card is open is marked as chosen.
let chosenMark = null;
export function markChosen(key) {
  if (chosenMark) chosenMark.classList.remove("chosen");
  chosenMark = marksByKey.get(key) || null;
  if (chosenMark) chosenMark.classList.add("chosen");
}

// The cells that match the search and the filters are lit while `filtering`
// (words or a filter are set); only the marks whose state changes are
// touched.
let litCells = new Set();
export function lightMatches(matchingCells, filtering) {
  for (const key of litCells) if (!matchingCells.has(key)) marksByKey.get(key).classList.remove("match");
  for (const key of matchingCells) if (!litCells.has(key)) marksByKey.get(key).classList.add("match");
  litCells = matchingCells;
  map.classList.toggle("filtering", filtering);
}

// Whether the map shows a cell: on the chosen Z layers and, while the search
// or a filter is on, matching it.
export function shownOnMap(key) {
  const mark = marksByKey.get(key);
  return isShown(mark) && (!map.classList.contains("filtering") || litCells.has(key));
}
