// On a card, the nearest other system that the world search finds: a
// system one of whose worlds matches the search words and the filters,
// anywhere among the atlas's cells. The map's Z layers choose what is
// looked at, not what is looked for, so they do not narrow it: the nearest
// match may lie on a layer the map hides.
import { cellKey, cells, cellsByKey, element, nearerFirst, parsecsBetween } from "./page-data.js";

// Whether a cell is one the search finds; null while neither words nor a
// filter are set, when the card says nothing of it.
let searchFinds = null;

// The nearest other cell that `matches` ({ other, distance }), or null; at
// one distance the first in Nearby's order. One pass over every cell,
// which is quick for the cells one atlas holds.
export function nearestMatching(cell, matches) {
  let nearest = null;
  for (const other of cells) {
    if (other === cell || !matches(other)) continue;
    const found = { other, distance: parsecsBetween(cell, other) };
    if (!nearest || nearerFirst(found, nearest) < 0) nearest = found;
  }
  return nearest;
}

function fill(section, cell) {
  section.hidden = !searchFinds;
  if (!searchFinds) {
    section.replaceChildren();
    return;
  }
  const heading = element("h4", { text: "Nearest system matching the search" });
  const nearest = nearestMatching(cell, searchFinds);
  if (!nearest) {
    section.replaceChildren(heading, element("p", { text: "No other system has a world that matches the search." }));
    return;
  }
  const { other, distance } = nearest;
  section.replaceChildren(heading, element("p", {},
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
  for (const section of document.querySelectorAll("#card .card .nearest-section")) {
    fill(section, cellsByKey.get(section.closest(".card").dataset.cell));
  }
}
