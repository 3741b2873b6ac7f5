// The world table: every world that the search and the filters leave, in
// the order of the column chosen. A run may have a hundred thousand worlds,
// so only the rows in the table's frame, and a few beyond its edges, stand
// in the document; the rest are reached by scrolling the frame, whose
// scroll height stands for them all. The table tells assistive technology
// how many rows it has and where each drawn row stands among them.
import { goToCell } from "./page-cards.js";
import { element } from "./page-data.js";

const table = document.getElementById("worlds");
const frame = table.closest(".table-frame");
const sizer = table.parentElement; // holds the scroll height of all the rows
const count = document.getElementById("world-count");

const overscanRows = 8; // rows drawn beyond each edge of the frame
const mostRows = 240; // the most rows drawn at once, however short they are
// The count is spoken by assistive technology whenever it changes: it is
// changed when the filters have rested so long, so that a word typed into
// the search box is one announcement, not one per letter.
const countRestMs = 400;
const collator = new Intl.Collator();

let columns = [];
let sortKeyIndex = [];
let cellColumn = -1;
let rows = [];
const sorting = { column: -1, descending: false };
const orders = []; // per column, made on its first sort: { key, order }
let matching = new Uint8Array(0); // per row: whether it is shown
let shown = new Int32Array(0); // the rows shown, as indices into rows, in order
let chosenRow = -1; // the row last chosen, as an index into rows
let rowStop = -1; // the row that takes the table's Tab stop, likewise
// The rows' heights as drawn (0 while never drawn, taken as a typical
// row's: the middle one of the first rows drawn at this width), and each
// shown row's top in the table's body, made when needed.
let heights = new Float32Array(0);
let typicalHeight = 1;
let typicalKnown = false;
let widthsKnown = false; // the columns' widths fixed for the frame's width
let tops = null;
let drawn = { start: 0, end: 0 };
let countTimer = 0;

// ---- Order ------------------------------------------------------------------

// A column's order of all the rows, made once: by its sort key or, for a
// column of words, by the rank of its text among the column's texts (the
// few distinct texts compared by the collator, not every pair of rows).
// Rows of one key keep the report's order.
function columnOrder(column) {
  if (orders[column]) return orders[column];
  const at = sortKeyIndex[column];
  let key;
  if (at >= 0) key = Float64Array.from(rows, (row) => row.sortKeys[at]);
  else {
    const texts = [...new Set(rows.map((row) => row.values[column]))].sort(collator.compare);
    const rank = new Map();
    texts.forEach((text, index) => rank.set(text,
      index > 0 && collator.compare(texts[index - 1], text) === 0 ? rank.get(texts[index - 1]) : index));
    key = Float64Array.from(rows, (row) => rank.get(row.values[column]));
  }
  const order = Int32Array.from(rows.keys()).sort((a, b) => key[a] - key[b] || a - b);
  orders[column] = { key, order };
  return orders[column];
}

// The shown rows in the chosen order: the column's order walked, keeping
// the matching rows; downwards, each run of equal keys keeps the report's
// order too.
function arrange() {
  let total = 0;
  for (const flag of matching) total += flag;
  shown = new Int32Array(total);
  let next = 0;
  const keep = (index) => {
    if (matching[index]) shown[next++] = index;
  };
  if (sorting.column < 0) for (let index = 0; index < rows.length; ++index) keep(index);
  else {
    const { key, order } = columnOrder(sorting.column);
    if (!sorting.descending) order.forEach(keep);
    else
      for (let last = order.length - 1; last >= 0;) {
        let first = last;
        while (first > 0 && key[order[first - 1]] === key[order[last]]) --first;
        for (let at = first; at <= last; ++at) keep(order[at]);
        last = first - 1;
      }
  }
  tops = null;
  table.setAttribute("aria-rowcount", String(shown.length + 1));
}

const positionOf = (index) => shown.indexOf(index);

// ---- Drawing ------------------------------------------------------------------

// Each shown row's top in the table's body, from the heights drawn so far.
function rowTops() {
  if (tops) return tops;
  tops = new Float64Array(shown.length + 1);
  for (let at = 0; at < shown.length; ++at) tops[at + 1] = tops[at] + (heights[shown[at]] || typicalHeight);
  return tops;
}

// The first shown row whose bottom lies below a height in the body.
function rowAtHeight(height) {
  const top = rowTops();
  let low = 0;
  let high = shown.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (top[middle + 1] > height) high = middle;
    else low = middle + 1;
  }
  return low;
}

const headHeight = () => table.tHead.offsetHeight;
// What of the table's body the frame shows, under its fixed heads.
function bodyView() {
  const height = Math.max(frame.clientHeight - headHeight(), 0);
  // A frame scrolled below the end of the rows now shown (fewer than
  // before) comes back to their end once they are drawn: the view is taken
  // where it will then be, so that those rows are the ones drawn.
  const top = Math.min(frame.scrollTop, Math.max(rowTops()[shown.length] - height, 0));
  return { top, bottom: top + height };
}

// A row's line, the row standing at that place among the shown. The cell's
// field carries its system's summary line, shown under the cell by the
// style sheet, so that the field's text stays the CSV's.
function drawRow(index, at, stop) {
  const row = rows[index];
  const chosen = index === chosenRow;
  const line = element("tr", { "data-cell": row.key, "data-star": row.star.number, "data-orbit": row.orbit.planetNumber,
    "data-moon": row.moon ? "yes" : "no", "data-row": row.id, "aria-rowindex": at + 2, class: chosen ? "chosen" : undefined,
    "aria-selected": chosen ? "true" : undefined, tabindex: at === stop ? "0" : "-1" });
  row.values.forEach((value, column) => line.append(element("td", {
    class: columns[column].figure ? "number" : column === cellColumn ? "cell" : undefined,
    "data-summary": column === cellColumn ? row.cell.summary : undefined, text: value })));
  return line;
}

let stopPosition = -1; // the Tab stop's row among the shown, -1 if not shown
let widestRows = []; // per column, the row of its longest text

// The columns' widths stay as they are while the frame keeps its width, so
// that the rows do not shift as others are drawn: they are laid out once
// with the first rows together with each column's widest row, and then
// fixed.
function fixWidths() {
  const columnsOf = table.querySelector("colgroup");
  table.style.tableLayout = "";
  for (const column of columnsOf.children) column.style.width = "";
  const sample = new Set([...shown.slice(0, overscanRows), ...widestRows]);
  table.tBodies[0].replaceChildren(...[...sample].map((index) => drawRow(index, 0, -1)));
  const widths = [...table.tHead.rows[0].cells].map((head) => head.getBoundingClientRect().width);
  widths.forEach((width, at) => { columnsOf.children[at].style.width = `${width}px`; });
  table.style.tableLayout = "fixed";
  drawn = { start: 0, end: 0 };
  widthsKnown = true;
}

// Draws the rows from start to end in place of those drawn, keeping the
// focus on its row if that is still drawn, else on the frame; then takes
// the drawn rows' heights. While the Tab stop's row is not drawn, the first
// row in view stands in for it, so that Tab still reaches the rows. Whether
// any height was new.
function drawRows(start, end, firstInView) {
  const body = table.tBodies[0];
  const focused = body.contains(document.activeElement) ? positionOfLine(document.activeElement) : -1;
  drawn = { start, end };
  const stop = stopPosition >= start && stopPosition < end ? stopPosition : firstInView;
  const lines = [];
  for (let at = start; at < end; ++at) lines.push(drawRow(shown[at], at, stop));
  body.replaceChildren(...lines);
  if (focused >= 0) (focused >= start && focused < end ? lines[focused - start] : frame).focus({ preventScroll: true });
  let changed = false;
  const drawnHeights = lines.map((line, offset) => {
    const index = shown[start + offset];
    const height = line.getBoundingClientRect().height;
    if (height !== heights[index]) {
      heights[index] = height;
      changed = true;
    }
    return height;
  });
  const middle = drawnHeights.sort((a, b) => a - b)[lines.length >> 1];
  if (!typicalKnown && middle > 0) {
    typicalHeight = middle;
    typicalKnown = true;
  }
  if (changed) tops = null;
  const top = rowTops();
  sizer.style.paddingTop = `${top[start]}px`;
  sizer.style.height = `${headHeight() + top[shown.length]}px`;
  return changed;
}

// Draws the rows the frame shows, with some beyond its edges, unless those
// needed (half as many beyond the edges) are drawn already, so that a scroll
// of a row or two draws nothing. The row at the frame's top stays where it
// was on screen when the rows drawn above it turn out taller or shorter
// than they were taken to be.
function drawInView(always = false) {
  if (!widthsKnown) fixWidths();
  const view = bodyView();
  const anchor = rowAtHeight(view.top);
  const anchorShift = rowTops()[anchor] - view.top;
  const margin = overscanRows * typicalHeight;
  let force = always;
  for (let pass = 0; pass < 3; ++pass) {
    const start = rowAtHeight(view.top - margin);
    const end = Math.min(rowAtHeight(view.bottom + margin) + 1, shown.length, start + mostRows);
    const covered = drawn.start <= rowAtHeight(view.top - margin / 2) &&
      Math.min(rowAtHeight(view.bottom + margin / 2) + 1, shown.length) <= drawn.end &&
      drawn.end - drawn.start <= end - start + overscanRows;
    if (!force && covered) break;
    force = false;
    if (!drawRows(start, end, rowAtHeight(view.top))) break;
  }
  const shift = rowTops()[anchor] - view.top - anchorShift;
  if (anchor < shown.length && shift) frame.scrollTop += shift;
}

// Scrolls the frame just far enough to show a shown row whole, drawing it.
function bringIntoView(at) {
  for (let pass = 0; pass < 2; ++pass) {
    const top = rowTops();
    const view = bodyView();
    if (top[at] < view.top) frame.scrollTop = top[at];
    else if (top[at + 1] > view.bottom) frame.scrollTop = top[at + 1] - (view.bottom - view.top);
    drawInView(!(drawn.start <= at && at < drawn.end));
  }
  return table.tBodies[0].querySelector(`tr[aria-rowindex="${at + 2}"]`);
}

// ---- The heads ----------------------------------------------------------------

// Each column's head is a button that sorts by it, first up, then down.
function drawHead() {
  const row = element("tr", { "aria-rowindex": 1 });
  columns.forEach((column, index) => {
    const head = element("th", { scope: "col" }, element("button", { type: "button", text: column.label }));
    head.addEventListener("click", () => {
      sorting.descending = sorting.column === index ? !sorting.descending : false;
      sorting.column = index;
      showSorting();
      arrange();
      stopPosition = positionOf(rowStop);
      drawInView(true);
    });
    row.append(head);
  });
  table.tHead.replaceChildren(row);
  table.prepend(element("colgroup", {}, ...columns.map(() => element("col"))));
}

function showSorting() {
  [...table.tHead.rows[0].cells].forEach((head, index) => {
    if (index === sorting.column) head.setAttribute("aria-sort", sorting.descending ? "descending" : "ascending");
    else head.removeAttribute("aria-sort");
  });
}

// ---- The rows: one Tab stop, the keys, choosing ---------------------------------

const positionOfLine = (line) => Number(line.getAttribute("aria-rowindex")) - 2;

function moveRowStop(at) {
  for (const line of table.tBodies[0].querySelectorAll("tr[tabindex='0']")) line.setAttribute("tabindex", "-1");
  rowStop = shown[at];
  stopPosition = at;
}

// The arrows, Home, End and the page keys move the Tab stop over all the
// shown rows, drawing the row they reach; a page is what the frame shows.
const rowsInPage = () => Math.max(1, Math.floor((bodyView().bottom - bodyView().top) / typicalHeight) - 1);
const rowKeys = {
  ArrowDown: (at) => at + 1,
  ArrowUp: (at) => at - 1,
  PageDown: (at) => at + rowsInPage(),
  PageUp: (at) => at - rowsInPage(),
  Home: () => 0,
  End: () => shown.length - 1,
};

function goToRow(at) {
  moveRowStop(at);
  const line = bringIntoView(at);
  line.setAttribute("tabindex", "0");
  line.focus();
}

// A chosen row is marked and its system's card opened and brought into view.
function chooseRow(at) {
  chosenRow = shown[at];
  moveRowStop(at);
  for (const line of table.tBodies[0].rows) {
    const chosen = positionOfLine(line) === at;
    line.classList.toggle("chosen", chosen);
    if (chosen) line.setAttribute("aria-selected", "true");
    else line.removeAttribute("aria-selected");
  }
  table.tBodies[0].querySelector(`tr[aria-rowindex="${at + 2}"]`).setAttribute("tabindex", "0");
  goToCell(rows[chosenRow].key);
  document.getElementById("card-panel").scrollIntoView({ block: "start" });
}

function setCount(text) {
  if (count.textContent !== text) count.textContent = text;
}

// ---- For the search -----------------------------------------------------------

// Shows the rows that match, in the chosen order, and their count: "of M
// worlds match" while the search, a filter or the Z layers narrow them. The
// rows shown, for the map.
export function showWorlds(matches, narrowed) {
  for (let index = 0; index < rows.length; ++index) matching[index] = matches(rows[index]) ? 1 : 0;
  arrange();
  // The Tab stop stays on its row while that is shown, else the first row.
  stopPosition = positionOf(rowStop);
  if (stopPosition < 0) {
    rowStop = shown.length ? shown[0] : -1;
    stopPosition = shown.length ? 0 : -1;
  }
  drawInView(true);
  const text = `${shown.length} of ${rows.length} worlds` + (narrowed ? " match" : "");
  clearTimeout(countTimer);
  if (count.textContent === "") setCount(text);
  else countTimer = setTimeout(() => setCount(text), countRestMs);
  return Array.from(shown, (index) => rows[index]);
}

// The table's columns (each with its index among the sort keys, -1 for a
// column sorted by its text) and rows, as the search makes them.
export function setUpWorldTable(tableColumns, columnSortKeys, tableRows) {
  columns = tableColumns;
  sortKeyIndex = columnSortKeys;
  rows = tableRows;
  matching = new Uint8Array(rows.length);
  heights = new Float32Array(rows.length);
  drawHead();
  cellColumn = columns.findIndex((column) => column.name === "cell");
  const textLength = (row, column) => row.values[column].length + (column === cellColumn ? (row.cell.summary || "").length : 0);
  widestRows = rows.length ? columns.map((column, at) => rows.reduce((widest, row, index) =>
    (textLength(row, at) > textLength(rows[widest], at) ? index : widest), 0)) : [];
  typicalHeight = Math.max(headHeight(), 1); // till rows are drawn
  frame.addEventListener("scroll", () => drawInView());
  // A new width wraps the rows anew: the columns' widths and the rows'
  // heights are taken again. A new height may show rows not drawn. A
  // hidden table (on paper) draws nothing.
  let width = frame.clientWidth;
  new ResizeObserver(() => {
    if (!frame.clientWidth) return;
    if (frame.clientWidth !== width) {
      width = frame.clientWidth;
      heights.fill(0);
      typicalKnown = false;
      widthsKnown = false;
      tops = null;
    }
    drawInView(!widthsKnown);
  }).observe(frame);
  const body = table.tBodies[0];
  body.addEventListener("click", (event) => {
    const line = event.target.closest("tr");
    if (line) chooseRow(positionOfLine(line));
  });
  // Enter or Space on a row opens its card, as a click does.
  body.addEventListener("keydown", (event) => {
    const line = event.target.closest("tr");
    if (!line) return;
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      chooseRow(positionOfLine(line));
      return;
    }
    const step = rowKeys[event.key];
    if (!step) return;
    event.preventDefault();
    goToRow(Math.min(Math.max(step(positionOfLine(line)), 0), shown.length - 1));
  });
}
