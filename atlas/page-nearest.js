// On a card, the nearest other system that the world search finds: a
// system one of whose worlds matches the search words and the filters,
// anywhere among the atlas's cells. The map's Z layers choose what is
// looked at, not what is looked for, so they do not narrow it: the nearest
// match may lie on a layer the map hides.
import { CellGrid } from "./page-grid.js";
import { cellKey, cells, cellsByKey, element } from "./page-data.js";
import { nameOf } from "./page-names.js";

// Whether a cell is one the search finds; null while neither words nor a
// filter are set, when the card says nothing of it.
let searchFinds = null;
// The cells the search finds, by their places: made when a card first asks
// after the search changed.
let foundGrid = null;

// The nearest other cell that the search finds ({ other, distance }), or
// null; at one distance the first in Nearby's order.
function nearestFound(cell) {
  foundGrid ??= CellGrid.sparse(cells.filter(searchFinds));
  return foundGrid.nearest(cell);
}

function fill(section, cell) {
  section.hidden = !searchFinds;
  if (!searchFinds) {
    section.replaceChildren();
    return;
  }
  const heading = element("h4", { text: "Nearest system matching the search" });
  const nearest = nearestFound(cell);
  if (!nearest) {
    section.replaceChildren(heading, element("p", { text: "No other system has a world that matches the search." }));
    return;
  }
  const { other, distance } = nearest;
  section.replaceChildren(heading, element("p", {}, nameOf(other), " ",
    element("a", { href: `#${cellKey(other)}`, "data-nearest": cellKey(other), text: cellKey(other) }),
    ` ${distance.toFixed(1)} pc`, element("span", { class: "nearest-summary", text: `: ${other.summary}` })));
}

// Spoken when it changes, as the search changes under an open card. It
// follows the search on screen only: a printed card stands alone.
export function nearestSection(cell) {
  const section = element("section", { class: "nearest-section screen-only", "aria-live": "polite" });
  fill(section, cell);
  return section;
}

// The search changed: `finds` tells whether it finds a cell, or is null
// when nothing is set. The open card follows.
export function followSearch(finds) {
  searchFinds = finds;
  foundGrid = null;
  for (const section of document.querySelectorAll("#card .card .nearest-section")) {
    fill(section, cellsByKey.get(section.closest(".card").dataset.cell));
  }
}
