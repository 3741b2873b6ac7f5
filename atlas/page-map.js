// The sector map: every occupied cell a mark to click or to reach with the
// arrow keys, X and Y rulers along the edges, cell and Z labels once they
// fit; a Z range shows some layers; zoom and pan. The map draws the marks
// of its view only, and a view of more cells than it draws marks for shows
// a shaded square per column instead. Choosing a mark is the caller's:
// drawMap is given what to do with the chosen cell's key. The other parts
// of the page tell the map which cell is chosen and which match the search,
// and ask it which cells it shows.
import { addressKey, cellKey, cells, data, svgElement } from "./page-data.js";
import { cellUnit, drawCellLabels, drawGrid, extent, markOf, markSizes, rulerNumbers } from "./page-marks.js";
import {
  cellIndex, cellToward, cellsOver, columnOfCell, columnsOver, holdsMoreThan, layers, markPlace, onLayers, shownInColumn, slotSide,
} from "./page-map-cells.js";
import { cellsImage, matchesImage, paintCells, paintMatches } from "./page-map-density.js";
import { onNotesChanged } from "./page-notes.js";
import { tagsMark } from "./page-notes-map.js";

// Labels show once a parsec is this many pixels wide: room for a cell's
// label and a Z under each of two marks side by side.
const labelledParsec = 48;
// The systems' names show once their type is this many pixels high.
const namedPixels = 9;
// The rulers' band along the top and the left, in pixels on screen, and the
// least room a ruler's number needs.
const rulerPixels = 18;
const rulerNumberPixels = 24;
const rulerSteps = [1, 2, 5, 10, 20, 50];
// The most marks the map draws for the cells in view. A mark is four to
// seven SVG elements, and making them is most of a redraw's cost (some
// 1,100 marks take under a second on a busy two-core machine, see
// bench/README.md), while a 30×30×10 cluster (some 1,700 cells) still
// shows every mark at whole-sector view. A view of more cells shows the
// columns' squares instead. (The column drawn around the view adds a
// little: some tenth at the most crowded view of marks.)
const mostMarks = 2000;

const map = document.getElementById("map");

// ---- The view: zoom, pan and the rulers -------------------------------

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

function showView() {
  if (!map.clientWidth) return;
  map.setAttribute("viewBox", `${view.x} ${view.y} ${view.width} ${view.height}`);
  const box = visibleBox();
  map.classList.toggle("labelled", cellUnit / box.scale >= labelledParsec);
  map.classList.toggle("named", slotSide * markSizes.nameLabel / box.scale >= namedPixels);
  placeRulers(box);
  for (const overlay of overlays) overlay(box);
  const seen = columnsOver(box, 0);
  if (!viewColumns || Object.keys(seen).some((end) => seen[end] !== viewColumns.seen[end])) {
    viewColumns = { seen, drawn: columnsOver(box, 1) };
    showColumns();
  } else showLabels();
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

// Centres the view on a point and, while it shows squares, zooms in there
// until it shows marks.
function zoomToMarks(x, y) {
  view.x = x - view.width / 2;
  view.y = y - view.height / 2;
  showView();
  while (dense && view.width > cellUnit * 2) zoom(1 / 1.5, x, y);
}

// ---- What the view holds: marks, or the columns' squares -----------------

const marksLayer = svgElement("g", {});
// What other parts of the page draw over the marks (a route's line).
const overlaysLayer = svgElement("g", { class: "overlays" });
const cellLabels = svgElement("g", {});
const drawnMarks = new Map(); // a cell's index → its mark
// Once the map has a size, the columns that the view overlaps (`seen`) and
// with one more around them (`drawn`), so that a short pan finds the next
// marks drawn.
let viewColumns = null;
let labelledColumns = null;
// Whether the view holds more cells than the map draws marks for.
let dense = false;
// The keyboard's stop and the chosen cell, by index (-1 for none); the
// cells that the search and the filters leave, by key, lit while filtering.
let rovingAt = -1;
let chosenAt = -1;
let litCells = new Set();
let filtering = false;
// The squares are painted when shown, once the layers or the matches change.
const unpainted = { cells: true, matches: true };

function drawMark(at) {
  const place = markPlace(at);
  const key = cellKey(cells[at]);
  const mark = markOf(cells[at], place.x, place.y, slotSide);
  mark.setAttribute("role", "button");
  mark.setAttribute("tabindex", at === rovingAt ? "0" : "-1");
  mark.setAttribute("aria-label", mark.querySelector("title").textContent);
  if (at === chosenAt) mark.classList.add("chosen");
  if (litCells.has(key)) mark.classList.add("match");
  for (const [name, classed] of classedCells) if (classed.has(at)) mark.classList.add(name);
  const tags = tagsMark(key, place.x, place.y, slotSide);
  if (tags) mark.append(tags);
  marksLayer.append(mark);
  drawnMarks.set(at, mark);
}

// A system whose tags change is drawn again.
onNotesChanged(({ keys }) => {
  for (const key of keys) {
    const at = cellIndex(key);
    if (!drawnMarks.has(at)) continue;
    drawnMarks.get(at).remove();
    drawnMarks.delete(at);
    drawMark(at);
  }
});

// The marks drawn: those of the view's columns on the shown layers, unless
// the view is dense, and always the keyboard's stop and the chosen cell's
// (on the shown layers). A mark drawn already stays as it is.
function drawMarks() {
  const wanted = new Set(viewColumns && !dense ? cellsOver(viewColumns.drawn) : []);
  if (rovingAt >= 0) wanted.add(rovingAt);
  if (chosenAt >= 0 && onLayers(chosenAt)) wanted.add(chosenAt);
  for (const [at, mark] of drawnMarks)
    if (!wanted.has(at)) {
      mark.remove();
      drawnMarks.delete(at);
    }
  for (const at of wanted) if (!drawnMarks.has(at)) drawMark(at);
}

// The cells' labels of the view's columns, drawn when they fit.
function showLabels() {
  if (!map.classList.contains("labelled") || labelledColumns === viewColumns) return;
  const { x0, x1, y0, y1 } = viewColumns.drawn;
  cellLabels.replaceChildren();
  drawCellLabels(cellLabels, { low: [x0, y0], high: [x1, y1] });
  labelledColumns = viewColumns;
}

function paintSquares() {
  if (unpainted.cells) paintCells();
  if (filtering && unpainted.matches) {
    const matching = new Set();
    for (const key of litCells) {
      const at = cellIndex(key);
      if (at >= 0 && onLayers(at)) matching.add(columnOfCell(at));
    }
    paintMatches(matching);
  }
  unpainted.cells = false;
  unpainted.matches = !filtering;
}

// After the view's columns or the shown layers change.
function showColumns() {
  if (viewColumns) {
    dense = holdsMoreThan(viewColumns.seen, mostMarks);
    map.classList.toggle("dense", dense);
    if (dense) paintSquares();
    showLabels();
  }
  drawMarks();
}

// ---- The pointer: the address under it, choosing, panning -------------

function mapPoint(event) {
  const box = map.getBoundingClientRect();
  const scale = Math.max(view.width / box.width, view.height / box.height);
  const offsetX = (box.width * scale - view.width) / 2;
  const offsetY = (box.height * scale - view.height) / 2;
  return { x: view.x - offsetX + (event.clientX - box.left) * scale, y: view.y - offsetY + (event.clientY - box.top) * scale, scale };
}

// The address under the pointer (a mark's cell, or a column: on a square,
// with its count of cells) and of the chosen cell.
const addressLine = document.getElementById("map-address");
let pointedAt = "";
function chosenKey() {
  const key = addressKey();
  return cellIndex(key) >= 0 ? key : "";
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
    const shown = inside && dense && shownInColumn(x, y);
    pointedAt = !inside ? "" : `${x},${y}` + (shown ? ` (${shown} cell${shown > 1 ? "s" : ""}: click to zoom in)` : "");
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
  // A click on a mark chooses its cell; on a square, it zooms in there
  // until the marks show.
  map.addEventListener("click", (event) => {
    if (drag && drag.moved) return;
    const mark = event.target.closest(".mark");
    if (mark) {
      makeRoving(cellIndex(mark.dataset.cell));
      chooseCell(mark.dataset.cell);
    } else if (dense) {
      const point = mapPoint(event);
      zoomToMarks(point.x, point.y);
    }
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
// first shown); the arrow keys move it to the nearest shown mark that way,
// anywhere in the sector. Its mark is always drawn.

// One ring outside the focused mark's own rings, so that the chosen mark's
// outline stays in sight under it.
const focusRing = svgElement("circle", { class: "focus-ring" });
function ringFocused(event) {
  const mark = event.target.closest(".mark");
  focusRing.classList.toggle("shown", Boolean(mark && mark.matches(":focus-visible")));
  if (!mark) return;
  const place = markPlace(cellIndex(mark.dataset.cell));
  focusRing.setAttribute("cx", place.x);
  focusRing.setAttribute("cy", place.y);
  focusRing.setAttribute("r", slotSide * (markSizes.disc + markSizes.ringGap + markSizes.focusGap));
}

function makeRoving(at) {
  if (rovingAt === at) return;
  drawnMarks.get(rovingAt)?.setAttribute("tabindex", "-1");
  rovingAt = at;
  drawMarks();
  drawnMarks.get(at)?.setAttribute("tabindex", "0");
}

function keepRovingShown() {
  if (rovingAt >= 0 && onLayers(rovingAt)) return;
  makeRoving(chosenAt >= 0 && onLayers(chosenAt) ? chosenAt : cells.findIndex((_, at) => onLayers(at)));
}

const arrowWays = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowDown: [0, 1], ArrowUp: [0, -1] };

// Brings a cell's mark into the view, centred, when it lies outside or the
// view shows squares.
function bringIntoView(at) {
  const place = markPlace(at);
  const box = visibleBox();
  const band = rulerPixels * box.scale;
  if (place.x > box.left + band && place.x < box.left + box.width && place.y > box.top + band && place.y < box.top + box.height &&
    !dense)
    return;
  zoomToMarks(place.x, place.y);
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
    const next = cellToward(cellIndex(mark.dataset.cell), way);
    if (next < 0) return;
    makeRoving(next);
    bringIntoView(next);
    drawnMarks.get(next).focus();
    pointedAt = cellKey(cells[next]);
    showAddress();
  });
  // Escape anywhere off the map (but in a text box) returns to its mark.
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || rovingAt < 0 || map.contains(event.target) || event.target.matches("input, select"))
      return;
    drawnMarks.get(rovingAt).focus();
  });
  window.addEventListener("hashchange", () => {
    const at = cellIndex(chosenKey());
    if (at >= 0 && onLayers(at)) makeRoving(at);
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
    layers.from = Number(low.value) || extent.low[2];
    layers.to = Number(high.value) || extent.high[2];
    unpainted.cells = unpainted.matches = true;
    keepRovingShown();
    showColumns();
  };
  low.addEventListener("input", apply);
  high.addEventListener("input", apply);
}

export function drawMap(chooseCell) {
  const grid = svgElement("g", {});
  drawGrid(grid);
  grid.append(cellLabels);
  rulers.band = svgElement("path", { class: "ruler-band" });
  rulers.x = rulerNumbers(0);
  rulers.y = rulerNumbers(1);
  const ruling = svgElement("g", { "aria-hidden": "true" });
  ruling.append(focusRing, rulers.band, rulers.x, rulers.y);
  map.append(cellsImage, matchesImage, grid, marksLayer, overlaysLayer, ruling);
  const systems = cells.filter((cell) => cell.holdsStarSystem).length;
  document.getElementById("map-legend").textContent =
    `${systems} star systems and ${cells.length - systems} unusual objects in ` +
    `${extent.low[0]}-${extent.high[0]}, ${extent.low[1]}-${extent.high[1]}, ${extent.low[2]}-${extent.high[2]}. ` +
    "X along the top, Y down the side. Discs: star systems in the colour of the primary star's class, " +
    "a dot on the rim for each further star" + (data.playersCopy ? "" : ", ringed green where natives live") +
    "; diamonds: unusual objects. Zoom in for each cell's X,Y and each mark's Z below it; " +
    "arrow keys move between marks, Enter opens a card. Zoomed out over many cells, the map shows a square for each " +
    "X,Y column instead, brighter the more cells it holds on the shown Z layers and lit where the search matches: " +
    "zoom in, or click a square, for single marks.";
  const chosen = cellIndex(chosenKey());
  makeRoving(chosen >= 0 ? chosen : cells.length ? 0 : -1);
  showWholeSector();
  showAddress();
  setUpPanning(chooseCell);
  setUpKeyboard(chooseCell);
  setUpLayers();
  new ResizeObserver(showView).observe(map);
}

// ---- What the rest of the page tells the map, and asks of it -------------

// The cell whose card is open is marked as chosen.
export function markChosen(key) {
  drawnMarks.get(chosenAt)?.classList.remove("chosen");
  chosenAt = cellIndex(key);
  drawMarks();
  drawnMarks.get(chosenAt)?.classList.add("chosen");
}

// The cells that match the search and the filters are lit while `filtering`
// (words or a filter are set); only the marks drawn whose state changes are
// touched, and the squares' matches are painted again.
export function lightMatches(matchingCells, isFiltering) {
  for (const key of litCells) if (!matchingCells.has(key)) drawnMarks.get(cellIndex(key))?.classList.remove("match");
  for (const key of matchingCells) if (!litCells.has(key)) drawnMarks.get(cellIndex(key))?.classList.add("match");
  litCells = matchingCells;
  filtering = isFiltering;
  map.classList.toggle("filtering", filtering);
  unpainted.matches = true;
  if (dense) paintSquares();
}

// Marks given a class by other parts of the page (the systems within a
// jump): the cells' indices with it now; the marks drawn follow, and a
// mark drawn later takes it.
const classedCells = new Map();
export function classCells(name, indices) {
  const before = classedCells.get(name) || new Set();
  for (const at of before) if (!indices.has(at)) drawnMarks.get(at)?.classList.remove(name);
  for (const at of indices) if (!before.has(at)) drawnMarks.get(at)?.classList.add(name);
  classedCells.set(name, indices);
}

// A drawing over the marks: `draw(layer, box)` fills its layer for the
// visible box (in map units: left, top, width, height), drawn again as the
// view moves. Returns what draws it again for the view as it is.
const overlays = [];
export function addOverlay(draw) {
  const layer = svgElement("g", {});
  overlaysLayer.append(layer);
  const overlay = (box) => draw(layer, box);
  overlays.push(overlay);
  return () => {
    if (map.clientWidth) overlay(visibleBox());
  };
}

// Whether the map shows a cell, drawn or not: on the chosen Z layers and,
// while the search or a filter is on, matching it.
export function shownOnMap(key) {
  const at = cellIndex(key);
  return at >= 0 && onLayers(at) && (!filtering || litCells.has(key));
}
