// The sector atlas's data and small helpers, for the other parts of the
// page's script: the map, the system cards, printing, the world search and
// the start. Every text from the report goes in with textContent, never as
// markup.

// ---- The data, unpacked -------------------------------------------------

// The page holds its data in two script elements: the run's cells as JSON
// Lines, a cell object a line, and the rest as one JSON object. A file
// holds them packed (gzip, then base64), which the browser unpacks; the
// web edition leaves them empty and hands their texts to the page's window
// instead (`atlasHeldData`: by holder, each text's size and its bytes(from,
// to), and release() once they are read). Either is read as a stream of
// text, so that a large sector's cells never stand whole in one string.
import { Cell, settleWhenIdle } from "./page-cell.js";

const heldApart = "held";
// The pieces the web edition's bytes are decoded in.
const pieceBytes = 1 << 20;

const streamOf = (whole) => new ReadableStream({ start(controller) {
  controller.enqueue(whole);
  controller.close();
} });

// A held text, a piece at a time: each piece's bytes are a view of the web
// edition's memory, decoded as soon as they are given.
function streamOfHeld(held) {
  const decoder = new TextDecoder();
  let at = 0;
  return new ReadableStream({ pull(controller) {
    const end = Math.min(at + pieceBytes, held.size);
    controller.enqueue(decoder.decode(held.bytes(at, end), { stream: end < held.size }));
    at = end;
    if (at === held.size) controller.close();
  } });
}

// A holder's text as a stream of pieces of text.
function textOf(id) {
  const holder = document.getElementById(id);
  if (holder.dataset.packing === heldApart) return streamOfHeld(window.atlasHeldData[id]);
  const text = holder.textContent;
  // Read once: the element's text is let go.
  holder.textContent = "";
  const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  return streamOf(bytes).pipeThrough(new DecompressionStream("gzip")).pipeThrough(new TextDecoderStream());
}

async function wholeText(stream) {
  const pieces = [];
  for (const reader = stream.getReader(); ;) {
    const { value, done } = await reader.read();
    if (done) return pieces.join("");
    pieces.push(value);
  }
}

// The lines of a stream of short lines, each handed to `take` as it is
// complete.
async function eachLine(stream, take) {
  const reader = stream.getReader();
  let rest = "";
  for (;;) {
    const { value, done } = await reader.read();
    if (done) break;
    const lines = (rest + value).split("\n");
    rest = lines.pop();
    for (const line of lines) if (line) take(line);
  }
  if (rest) take(rest);
}

async function unpackData() {
  const unpacked = JSON.parse(await wholeText(textOf("atlas-data")));
  unpacked.cells = [];
  await eachLine(textOf("atlas-cells"), (line) => unpacked.cells.push(new Cell(line)));
  window.atlasHeldData?.release();
  return unpacked;
}

export const data = await unpackData();
performance.mark("atlas-data-unpacked"); // for the benchmarks
export const words = data.words;
// The fixed texts of the report's lines that the cards show, and the ranks
// of starports and biospheres from least to most, with the breathable air.
export const texts = data.texts;
export const ranks = data.ranks;
const svgNs = "http://www.w3.org/2000/svg";

// ---- Small helpers ------------------------------------------------------

// The report's word for a value of a kind; the value's name if it has none.
export const word = (kind, name) => {
  const ofKind = words[kind];
  return ofKind && Object.hasOwn(ofKind, name) ? ofKind[name] : String(name);
};

export function element(tag, attributes, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes || {})) {
    if (value === undefined || value === null || value === false) continue;
    if (name === "text") node.textContent = value;
    else node.setAttribute(name, value === true ? "" : value);
  }
  for (const child of children) if (child) node.append(child);
  return node;
}

// What `element` makes, as the words it shows instead of a node: its text
// and its children's, one space apart, as a walk over the node's text
// nodes finds them. A part of a card made with it costs no DOM.
export function spokenElement(tag, attributes, ...children) {
  const text = attributes && attributes.text;
  const pieces = text === undefined || text === null || text === false || text === "" ? [] : [String(text)];
  for (const child of children) if (child) pieces.push(child);
  return pieces.join(" ");
}

export function svgElement(tag, attributes) {
  const node = document.createElementNS(svgNs, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  return node;
}

// Numbers as the report writes them: thousands grouped, fixed decimals; one
// format per number of decimals, made once (making one is slow).
const numberFormats = [];
export const grouped = (value, decimals) => (numberFormats[decimals] ??=
  new Intl.NumberFormat("en-US", { minimumFractionDigits: decimals, maximumFractionDigits: decimals })).format(Number(value));

export const cellKey = (cell) => `${cell.x},${cell.y},${cell.z}`;

// Cells in order of their places: by X, then Y, then Z (each at most 100),
// as a number and as a comparison.
export const placeOrder = (cell) => (cell.x * 1000 + cell.y) * 1000 + cell.z;
export const byPlace = (a, b) => placeOrder(a) - placeOrder(b);

// How far apart two cells are: between their centres, in three dimensions,
// in parsecs.
export const parsecsBetween = (a, b) => Math.hypot(a.x - b.x, a.y - b.y, a.z - b.z);

// The order of cells found around a cell, each { other, distance }: nearest
// first, and at one distance by x, then y, then z.
export const nearerFirst = (a, b) =>
  a.distance - b.distance || a.other.x - b.other.x || a.other.y - b.other.y || a.other.z - b.other.z;

// The cell that the page's address names. An address that is no valid
// escape (such as "#%") is taken as typed: it names no cell.
export function addressKey() {
  const typed = location.hash.slice(1);
  try {
    return decodeURIComponent(typed);
  } catch (error) {
    if (error instanceof URIError) return typed;
    throw error;
  }
}

// ---- The cells and their worlds -----------------------------------------

export const cells = data.cells;
settleWhenIdle(cells);
export const cellsByKey = new Map(cells.map((cell) => [cellKey(cell), cell]));

export const hasNatives = (world) => Boolean(world && world.natives && world.natives.races);
// Whether intelligent natives live on a world or a habitable moon of the
// system.
export const systemHasNatives = (cell) => Boolean(cell.starSystem) && cell.starSystem.stars.some((star) =>
  star.orbits.some((orbit) => hasNatives(orbit.world) || hasNatives(orbit.habitableMoon)));
export const breathablePressures = new Set(ranks.breathable.pressures);
