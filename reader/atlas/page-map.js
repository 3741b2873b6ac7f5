// The sector map: every occupied cell a mark to click, the height as a shade
// and, zoomed in, a label; a Z range shows some layers; zoom and pan.
const cellUnit = 10; // map units per parsec
// Z labels show once a parsec is this many pixels wide: room for a label
// under each of two marks side by side.
const labelledParsec = 48;

const map = document.getElementById("map");
const extent = data.boxHigh
  ? { low: data.boxLow, high: data.boxHigh.map((high, axis) => Math.min(high, data.extent[axis])) }
  : { low: [1, 1, 1], high: data.extent };
const marksByKey = new Map();

// The colours and the marks' sizes in a slot are the SVG map's style.
const style = data.mapStyle;
const markSizes = style.marks;

function drawGrid(layer) {
  const [x0, y0] = extent.low;
  const [x1, y1] = extent.high;
  for (let x = x0 - 1; x <= x1; ++x)
    layer.append(svgElement("line", { class: x % 10 === 0 ? "grid-line tenth" : "grid-line",
      x1: x * cellUnit, y1: (y0 - 1) * cellUnit, x2: x * cellUnit, y2: y1 * cellUnit }));
  for (let y = y0 - 1; y <= y1; ++y)
    layer.append(svgElement("line", { class: y % 10 === 0 ? "grid-line tenth" : "grid-line",
      x1: (x0 - 1) * cellUnit, y1: y * cellUnit, x2: x1 * cellUnit, y2: y * cellUnit }));
}

// One mark per occupied cell; the cells of one column (same X and Y)
// share its square in a small grid, each in the slot the data gives it.
function drawMarks(layer) {
  const zSpan = Math.max(1, extent.high[2] - extent.low[2]);
  cells.forEach((cell, at) => {
    const [column, row, perRow] = data.markSlots[at];
    const slot = cellUnit / perRow;
    const cx = (cell.x - 1) * cellUnit + slot * (column + 0.5);
    const cy = (cell.y - 1) * cellUnit + slot * (row + 0.5);
    const group = svgElement("g", { class: "mark", "data-cell": cellKey(cell), tabindex: "0" });
    // Height as a shade: the higher the layer, the brighter the mark.
    const shade = 0.45 + 0.55 * (cell.z - extent.low[2]) / zSpan;
    const title = svgElement("title", {});
    if (cell.starSystem) {
      const primary = cell.starSystem.stars[0];
      const radius = slot *
        (markSizes.disc + markSizes.discPerStar * Math.min(cell.starSystem.stars.length, markSizes.mostStarsSized));
      group.append(svgElement("circle", { class: "body", cx, cy, r: radius, "fill-opacity": shade,
        fill: primary.whiteDwarf ? style.whiteDwarf : style.spectralColours[primary.spectralClass] }));
      if (systemHasNatives(cell))
        group.append(svgElement("circle", { class: "natives-ring", cx, cy, r: radius + slot * markSizes.ringGap }));
      title.textContent = `${cellKey(cell)}: ${primary.spectralClass} ${primary.luminosityClass}, ` +
        `${cell.starSystem.stars.length} star(s)`;
    } else {
      // A square turned on its corner.
      const r = slot * markSizes.objectCorner / Math.SQRT2;
      group.append(svgElement("rect", { class: "body", x: cx - r, y: cy - r, width: 2 * r, height: 2 * r,
        fill: style.unusualObject, "fill-opacity": shade, transform: `rotate(45 ${cx} ${cy})` }));
      title.textContent = `${cellKey(cell)}: ${word("unusualObject", cell.unusualObject.kind)}`;
    }
    const label = svgElement("text", { class: "z-label", x: cx, y: cy + slot * 0.45 + 1 });
    label.textContent = String(cell.z);
    label.style.fontSize = `${Math.min(2.6, slot * 0.3)}px`;
    group.append(title, label);
    layer.append(group);
    marksByKey.set(cellKey(cell), group);
  });
}

// Zoom and pan move the view box; Z labels show once a parsec is large
// enough on screen to hold them.
const view = { x: 0, y: 0, width: 0, height: 0 };
const whole = {
  x: (extent.low[0] - 1) * cellUnit - 2, y: (extent.low[1] - 1) * cellUnit - 2,
  width: (extent.high[0] - extent.low[0] + 1) * cellUnit + 4, height: (extent.high[1] - extent.low[1] + 1) * cellUnit + 4,
};

function showView() {
  map.setAttribute("viewBox", `${view.x} ${view.y} ${view.width} ${view.height}`);
  // The view box is fitted whole into the map's box.
  const pixelsPerParsec = Math.min(map.clientWidth / view.width, map.clientHeight / view.height) * cellUnit;
  map.classList.toggle("labelled", pixelsPerParsec >= labelledParsec);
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

function setUpPanning() {
  let drag = null;
  map.addEventListener("pointerdown", (event) => {
    drag = { startX: event.clientX, startY: event.clientY, x: view.x, y: view.y, moved: false, scale: mapPoint(event).scale };
  });
  map.addEventListener("pointermove", (event) => {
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
  map.addEventListener("click", (event) => {
    if (drag && drag.moved) return;
    const mark = event.target.closest(".mark");
    if (mark) goToCell(mark.dataset.cell);
  });
  map.addEventListener("keydown", (event) => {
    const mark = event.target.closest(".mark");
    if (mark && event.key === "Enter") goToCell(mark.dataset.cell);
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
  };
  low.addEventListener("input", apply);
  high.addEventListener("input", apply);
}

function drawMap() {
  const grid = svgElement("g", {});
  const marks = svgElement("g", {});
  drawGrid(grid);
  drawMarks(marks);
  map.append(grid, marks);
  const systems = cells.filter((cell) => cell.starSystem).length;
  document.getElementById("map-legend").textContent =
    `${systems} star systems and ${cells.length - systems} unusual objects in ` +
    `${extent.low[0]}-${extent.high[0]}, ${extent.low[1]}-${extent.high[1]}, ${extent.low[2]}-${extent.high[2]}. ` +
    "Discs: star systems coloured by the primary star's class, larger with more stars, brighter at higher Z" +
    (data.playersCopy ? "" : ", ringed green where natives live") +
    "; diamonds: unusual objects. Zoom in to read each mark's Z.";
  showWholeSector();
  setUpPanning();
  setUpLayers();
  new ResizeObserver(showView).observe(map);
}
