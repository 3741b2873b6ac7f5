// Printing: what the referee chose (the ticked cards, the cards the search
// and the Z layers show, the sector booklet or the route sheet) is built
// into the page when printing starts and taken out when it ends, so that
// the page holds only what goes on paper. The ticks are kept in the browser, per copy of a run.
// Until the referee picks a choice by hand, the choice follows the ticks:
// the ticked cards while there are any, else the sector booklet.
import { card, cardTitle, ticked } from "./page-cards.js";
import { byPlace, cellKey, cells, cellsByKey, data, element } from "./page-data.js";
import { shownOnMap } from "./page-map.js";
import { nameOf } from "./page-names.js";
import { namesKeys, paperMap } from "./page-paper.js";
import { countRouteSheet, routeSheet } from "./page-route-sheet.js";
import { keep, kept } from "./page-store.js";

const printArea = document.getElementById("print-area");
const printChoices = document.getElementById("print-choices");

// ---- Ticks that survive a reload ----------------------------------------

// The ticks of cells this page does not hold (another box's atlas of the
// same run) stay kept as they were.
const ticksElsewhere = [];

function restoreTicks() {
  const stored = kept("ticks");
  for (const key of Array.isArray(stored) ? stored : [])
    if (cellsByKey.has(key)) ticked.add(key);
    else ticksElsewhere.push(key);
}

function keepTicks() {
  const all = [...ticksElsewhere, ...ticked];
  keep("ticks", all.length ? all : null);
}

// ---- What is printed -----------------------------------------------------

const tickedCells = () => cells.filter((cell) => ticked.has(cellKey(cell)));

// The cells whose marks the map shows: those on the chosen Z layers and,
// while the search or a filter is on, those that match it.
const shownCells = () => cells.filter((cell) => shownOnMap(cellKey(cell)));

// A card as a sheet: it starts a page, and its cell heads every page it
// runs to (a table's head repeats on each page).
function sheet(cell) {
  const head = element("th", { text: cardTitle(cell) });
  return element("table", { class: "sheet", "data-cell": cellKey(cell) },
    element("thead", {}, element("tr", {}, head)),
    element("tbody", {}, element("tr", {}, element("td", {}, card(cell)))));
}

// ---- The sector booklet --------------------------------------------------

// Its pages come laid out in the data: a map of each block of the sector
// with cells, per group of Z layers, its names key under it and on as many
// pages after it as the key needs, then the system lines a page at a time.
const booklet = data.booklet;
const paperLegend = "X along the top, Y down the side; each cell's X,Y in its corner and each mark's Z below it. " +
  "Discs: star systems in the colour of the primary star's class, a dot on the rim for each further star" +
  (data.playersCopy ? "" : ", ringed where natives live") + "; diamonds: unusual objects.";

const span = ([low, high]) => (low === high ? String(low) : `${low}–${high}`);
const blockName = (x, y) => `X ${span(x)}, Y ${span(y)}`;
const layersName = (z) => `Z ${z[0] === z[1] ? "layer" : "layers"} ${span(z)}`;
const linesNote = "A line per system, by X, Y and Z." + (booklet.emptyBlocks.length
  ? " No map for the blocks without cells: " +
    booklet.emptyBlocks.map(([xLow, xHigh, yLow, yHigh]) => blockName([xLow, xHigh], [yLow, yHigh])).join("; ") + "."
  : "");

function printedBooklet() {
  const part = document.createDocumentFragment();
  for (const map of booklet.maps) {
    const mapName = `${blockName(map.x, map.y)}, ${layersName(map.z)}`;
    const [underMap, ...after] = namesKeys(map);
    part.append(element("figure", { class: "booklet-map" },
      element("h2", { text: `${mapName}: ${map.marks.length} systems and objects` }),
      paperMap(map), element("figcaption", { class: "legend", text: paperLegend }), underMap));
    for (const keyPart of after)
      part.append(element("section", { class: "booklet-key" },
        element("h2", { text: `${mapName}: names, continued` }), keyPart));
  }
  const lines = [...cells].sort(byPlace);
  let line = 0;
  booklet.linePages.forEach((count, index) => {
    const body = element("tbody");
    for (const cell of lines.slice(line, line + count))
      body.append(element("tr", {}, element("td", { text: cellKey(cell) }), element("td", { text: `${nameOf(cell)}: ${cell.summary}` })));
    line += count;
    part.append(element("table", { class: "system-lines" }, index ? null : element("caption", { text: linesNote }),
      element("thead", {}, element("tr", {}, element("th", { text: "Cell" }), element("th", { text: "System" }))), body));
  });
  return part;
}

// ---- The choice and the printing -----------------------------------------

const chosenPrint = () => printChoices.querySelector("input:checked").value;

function buildPrint() {
  const choice = chosenPrint();
  if (choice === "booklet") printArea.replaceChildren(printedBooklet());
  else if (choice === "route") printArea.replaceChildren(routeSheet());
  else printArea.replaceChildren(...(choice === "ticked" ? tickedCells() : shownCells()).map(sheet));
  document.body.dataset.printing = choice;
}

function clearPrint() {
  printArea.replaceChildren();
  delete document.body.dataset.printing;
}

// The choices name how many cards each would print, and on how many
// pages: each card starts a page and may run on; the booklet's pages are
// counted in its layout.
const pages = (count) => `${count} page${count === 1 ? "" : "s"}`;
const cardPages = (cards) => (cards ? `${pages(cards)} or more` : "nothing to print");

function countChoices() {
  const shown = shownCells().length;
  document.getElementById("ticked-count").textContent = String(ticked.size);
  document.getElementById("ticked-pages").textContent = cardPages(ticked.size);
  document.getElementById("shown-count").textContent = String(shown);
  document.getElementById("shown-pages").textContent = cardPages(shown);
}

// The choice that follows the ticks.
const followTicks = () => {
  printChoices.querySelector(`input[value=${ticked.size ? "ticked" : "booklet"}]`).checked = true;
};

export function setUpPrinting() {
  restoreTicks();
  followTicks();
  let chosenByHand = false;
  // A click on a choice (the keyboard's too), even on the one already made.
  printChoices.addEventListener("click", (event) => {
    if (event.target.matches("input[name=print-choice]")) chosenByHand = true;
  });
  document.addEventListener("change", (event) => {
    if (!event.target.closest(".print-choice")) return;
    keepTicks();
    if (!chosenByHand) followTicks();
    countChoices();
  });
  // After the search's and the layers' own handlers, which mark the map.
  document.addEventListener("input", countChoices);
  document.getElementById("filter-clear").addEventListener("click", countChoices);
  document.getElementById("print").addEventListener("click", () => window.print());
  window.addEventListener("beforeprint", buildPrint);
  window.addEventListener("afterprint", clearPrint);
  document.getElementById("booklet-pages").textContent = pages(booklet.pages);
  countRouteSheet();
  countChoices();
}
