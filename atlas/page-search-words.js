// The words of the worlds' cards, for the search box. A world is found by
// its row in the table, its orbit's part of its system's card (the orbit
// and its world), and what the card says of the whole system (the summary
// line, the stars, a phenomenon) but not of its other worlds. The card's
// own sections make the words, made as text instead of nodes, so that the
// search finds exactly what the card shows at a small cost.
import { orbitSection, starParts } from "./page-cards.js";
import { spokenElement, word } from "./page-data.js";

// A text as the search compares it: one line, its pieces one space apart,
// in lower case.
export const searchable = (text) => text.replace(/\s+/g, " ").toLowerCase();

// The words are kept in parts of some thousand worlds each, a world's words
// to a line; a search looks through each part's text at once and finds a
// match's world by where its line starts. What is typed never holds a line
// break, so a match never runs from one world's words into the next.
const worldsPerPart = 2048;
const parts = []; // each { text, rows, starts }
let coming = { texts: [], rows: [] }; // the part being made
let rows = [];
let rowsWithWords = 0;

function closePart() {
  const starts = [];
  let at = 0;
  for (const text of coming.texts) {
    starts.push(at);
    at += text.length + 1;
  }
  parts.push({ text: coming.texts.join("\n"), rows: coming.rows, starts });
  coming = { texts: [], rows: [] };
}

// What the card says of the whole system, for each of its worlds in turn.
let lastSystem = { cell: null, text: "" };
function systemWords(cell) {
  if (lastSystem.cell === cell) return lastSystem.text;
  const stars = cell.starSystem.stars;
  const pieces = [cell.summary || ""];
  const phenomenon = cell.starSystem.phenomenon;
  if (phenomenon && phenomenon.kind) pieces.push(word("phenomenon", phenomenon.kind));
  for (const star of stars) pieces.push(spokenElement("section", {}, ...starParts(spokenElement, star, stars.length)));
  lastSystem = { cell, text: pieces.join(" ") };
  return lastSystem.text;
}

function makeWords(row) {
  coming.texts.push(searchable(`${row.values.join(" ")} ${systemWords(row.cell)} ${orbitSection(spokenElement, row.orbit)}`));
  coming.rows.push(row);
}

// Made once, some worlds at a time while the browser is idle, so that the
// map opens as fast as without them; a search that comes first makes the
// rest at once.
const whenSearchIdle = (work) => (window.requestIdleCallback
  ? window.requestIdleCallback(work, { timeout: 500 }) : setTimeout(() => work(null), 0));
function makeMoreWords(deadline) {
  // One world a turn at least, even when the browser is never idle.
  while (rowsWithWords < rows.length) {
    makeWords(rows[rowsWithWords++]);
    if (rowsWithWords === rows.length) {
      closePart();
      performance.mark("atlas-search-words"); // for the benchmarks: every world's words are made
    } else if (coming.rows.length === worldsPerPart) closePart();
    if (deadline && deadline.timeRemaining() <= 1) break;
  }
  if (deadline && rowsWithWords < rows.length) whenSearchIdle(makeMoreWords);
}

// Starts making the words of the world table's rows.
export function makeSearchWords(worldRows) {
  rows = worldRows;
  whenSearchIdle(makeMoreWords);
}

// The line of a part that holds the place `at` of its text.
function lineAt(starts, at) {
  let low = 0;
  let high = starts.length - 1;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if (starts[middle] <= at) low = middle;
    else high = middle - 1;
  }
  return low;
}

// The rows whose cards say `text` (searchable already, not empty).
let lastSearch = { text: null, found: null };
export function rowsSaying(text) {
  if (rowsWithWords < rows.length) makeMoreWords(null);
  if (lastSearch.text === text) return lastSearch.found;
  const start = performance.now();
  const found = new Set();
  for (const part of parts)
    for (let at = part.text.indexOf(text); at >= 0;) {
      const line = lineAt(part.starts, at);
      found.add(part.rows[line]);
      at = line + 1 < part.starts.length ? part.text.indexOf(text, part.starts[line + 1]) : -1;
    }
  lastSearch = { text, found };
  performance.measure("atlas-search-words-found", { start }); // for the benchmarks
  return found;
}
