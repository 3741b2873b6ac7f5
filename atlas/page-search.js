// The world search: a table of every world, sortable by any column, with a
// search over every word of the worlds' cards, filters, and the map's Z
// layers; the map follows.
import {
  breathablePressures, cellKey, cellsByKey, data, element, hasNatives, placeOrder, ranks, word, words,
} from "./page-data.js";
import { lightMatches } from "./page-map.js";
import { worldNameOf } from "./page-names.js";
import { followSearch } from "./page-nearest.js";
import { notedCells, onNotesChanged } from "./page-notes.js";
import { makeSearchWords, rowsSaying, searchable } from "./page-search-words.js";
import { setUpWorldTable, showWorlds } from "./page-world-table.js";

// The world table's columns and rows come made in the page's data, as the
// CSV has them, column by column: each column's name and label, whether it
// holds figures (their thousands grouped here, as the cards write numbers)
// and whether it sorts by a key of its own rather than by its text; then
// each row's cell (the table's cells in turn, each with how many rows in a
// row are its), its world's place (the star and the orbit in their lists,
// and whether it is the orbit's habitable moon), and each column's texts and
// sort keys. The page writes the cell column from the rows' cells and sorts
// it by their places; a world's name is its place after its system's name.
// The players' copy has no secret columns.
const worldTable = data.worldTable;
const columns = worldTable.columns;
const columnIndex = new Map(columns.map((column, index) => [column.name, index]));
const sortedColumns = columns.filter((column) => column.sorted);
const sortKeyIndex = columns.map((column) => sortedColumns.indexOf(column));
const nameColumn = columnIndex.get("name");
const cellOfRow = worldTable.cells.flatMap(([x, y, z, worlds]) => Array(worlds).fill(cellsByKey.get(`${x},${y},${z}`)));

const groupedFigure = (text) => {
  const [whole, fraction] = text.split(".");
  return whole.replace(/\B(?=(\d{3})+$)/g, ",") + (fraction === undefined ? "" : `.${fraction}`);
};

// A column's text for a row: the cell column's is the row's cell, and the
// name column's the world's place after its system's name as the page
// names the system.
const columnText = (column, index, cell) => {
  if (column.name === "cell") return cellKey(cell);
  if (column.name === "name") return worldNameOf(cell, worldTable.values.name[index]);
  const text = worldTable.values[column.name][index];
  return column.figure ? groupedFigure(text) : text;
};

// A world's row. Its cell's object is parsed only when the row's world is
// first asked for (a filter of its facts, its line drawn, its words made),
// so that the table stands at once however many worlds it holds.
class WorldRow {
  #index;

  constructor(index) {
    this.#index = index;
    this.cell = cellOfRow[index];
    this.key = cellKey(this.cell);
    this.moon = worldTable.moon[index];
    this.sortKeys = sortedColumns.map((column) =>
      (column.name === "cell" ? placeOrder(this.cell) : worldTable.sortKeys[column.name][index]));
    this.values = columns.map((column) => columnText(column, index, this.cell));
  }

  // The world's name follows its system's, which the referee may rename.
  nameAgain() {
    if (nameColumn !== undefined) this.values[nameColumn] = columnText(columns[nameColumn], this.#index, this.cell);
  }

  get star() {
    return this.cell.starSystem.stars[worldTable.star[this.#index]];
  }

  get orbit() {
    return this.star.orbits[worldTable.orbit[this.#index]];
  }

  get world() {
    return this.moon ? this.orbit.habitableMoon : this.orbit.world;
  }

  get natives() {
    return hasNatives(this.world) ? this.world.natives : null;
  }

  get starport() {
    return this.world.natives ? this.world.natives.starportClass : null;
  }

  // The world's own name in the table: cell, star, orbit, world or moon.
  get id() {
    return `${this.key}/${this.star.number}/${this.orbit.planetNumber}/${this.moon ? "moon" : "world"}`;
  }
}

const rows = Array.from(worldTable.moon, (_, index) => new WorldRow(index));

// ---- Filters ----------------------------------------------------------------

// A filter of a column the page's table lacks, or of words its data lacks,
// is taken off the page: the players' copy shows no filter of a secret.
for (const control of document.querySelectorAll("#search-panel [data-column], #search-panel [data-words]")) {
  const { column, words: kind } = control.dataset;
  if ((column && !columnIndex.has(column)) || (kind && !words[kind])) control.remove();
}

// The filters' inputs; those taken off the page are null.
const filters = {
  text: document.getElementById("search-text"),
  biosphere: document.getElementById("filter-biosphere"),
  natives: document.getElementById("filter-natives"),
  starport: document.getElementById("filter-starport"),
  breathable: document.getElementById("filter-breathable"),
  gravityLow: document.getElementById("gravity-low"),
  gravityHigh: document.getElementById("gravity-high"),
  climate: document.getElementById("filter-climate"),
  waterLow: document.getElementById("water-low"),
  waterHigh: document.getElementById("water-high"),
  populationLow: document.getElementById("population-low"),
  populationHigh: document.getElementById("population-high"),
  techLow: document.getElementById("tech-low"),
  techHigh: document.getElementById("tech-high"),
  installation: document.getElementById("filter-installation"),
};

// The Z layers the map shows narrow the table too.
const layers = { low: document.getElementById("z-low"), high: document.getElementById("z-high") };

const choice = (select, kind) => {
  select.append(element("option", { value: "", text: "any" }));
  for (const [name, text] of Object.entries(words[kind])) select.append(element("option", { value: name, text }));
};

function fillChoices() {
  filters.biosphere.append(element("option", { value: "", text: "any" }));
  (ranks.biosphere || []).forEach((name, level) =>
    filters.biosphere.append(element("option", { value: String(level), "data-name": name, text: word("biosphere", name) })));
  filters.starport.append(element("option", { value: "", text: "any" }));
  for (const rank of ranks.starportClass.slice(1).reverse())
    filters.starport.append(element("option", { value: rank, text: word("starportClass", rank) }));
  if (filters.climate) choice(filters.climate, "climate");
  if (filters.installation) choice(filters.installation, "installation");
}

const numberIn = (input) => (!input || input.value === "" ? null : Number(input.value));

// A range of a column's figures; a world without the figure is out of any
// range.
function columnRange(name, lowInput, highInput) {
  const low = numberIn(lowInput);
  const high = numberIn(highInput);
  if (low === null && high === null) return null;
  const at = columnIndex.get(name);
  const key = sortKeyIndex[at];
  return (row) => row.values[at] !== "" && (low === null || row.sortKeys[key] >= low) &&
    (high === null || row.sortKeys[key] <= high);
}

function matcher() {
  const text = searchable(filters.text.value.trim());
  const saying = text ? rowsSaying(text) : null;
  // The referee's notes on a system find its worlds too.
  const noted = text ? notedCells((said) => searchable(said).includes(text)) : null;
  const leastLife = filters.biosphere.value === "" ? null : Number(filters.biosphere.value);
  const nativesOnly = filters.natives.checked;
  const leastPort = filters.starport.value === "" ? null : ranks.starportClass.indexOf(filters.starport.value);
  const breathable = filters.breathable.checked;
  const gravityLow = numberIn(filters.gravityLow);
  const gravityHigh = numberIn(filters.gravityHigh);
  const climate = filters.climate && filters.climate.value !== "" ? word("climate", filters.climate.value) : null;
  const installation = filters.installation ? filters.installation.value : "";
  const ranges = [columnRange("surfaceWater", filters.waterLow, filters.waterHigh),
    columnRange("populationRating", filters.populationLow, filters.populationHigh),
    columnRange("techLevel", filters.techLow, filters.techHigh)].filter(Boolean);
  const zLow = numberIn(layers.low) ?? -Infinity;
  const zHigh = numberIn(layers.high) ?? Infinity;
  const active = Boolean(text) || leastLife !== null || nativesOnly || leastPort !== null || breathable ||
    gravityLow !== null || gravityHigh !== null || climate !== null || Boolean(installation) || ranges.length > 0;
  const layered = zLow > Number(layers.low.min) || zHigh < Number(layers.high.max);
  // What the search and the filters find, on any Z layer.
  // Without a filter, no world's cell needs parsing.
  const found = (row) => {
    if (!active) return true;
    if (saying && !saying.has(row) && !noted.has(row.key)) return false;
    const world = row.world;
    if (leastLife !== null && !(world.biosphereLevel >= leastLife)) return false;
    if (nativesOnly && !row.natives) return false;
    if (leastPort !== null && !(row.starport && ranks.starportClass.indexOf(row.starport) >= leastPort)) return false;
    if (breathable && !(world.atmosphere.composition === ranks.breathable.composition && breathablePressures.has(world.atmosphere.pressure)))
      return false;
    if (gravityLow !== null && world.gravity < gravityLow) return false;
    if (gravityHigh !== null && world.gravity > gravityHigh) return false;
    if (climate !== null && row.values[columnIndex.get("climate")] !== climate) return false;
    if (installation && !(world.natives && (world.natives.installations || []).some((site) => site.kind === installation)))
      return false;
    return ranges.every((inRange) => inRange(row));
  };
  const matches = (row) => row.cell.z >= zLow && row.cell.z <= zHigh && found(row);
  return { active, layered, found, matches };
}

// The table, its count and the map follow the filters.
function applyFilters() {
  const { active, layered, found, matches } = matcher();
  const shown = showWorlds(matches, active || layered);
  lightMatches(new Set(shown.map((row) => row.key)), active);
  if (active) {
    const foundCells = new Set(rows.filter(found).map((row) => row.cell));
    followSearch((cell) => foundCells.has(cell));
  } else followSearch(null);
}

export function setUpSearch() {
  fillChoices();
  setUpWorldTable(columns, sortKeyIndex, rows);
  const inputs = Object.values(filters).filter(Boolean);
  for (const input of [...inputs, layers.low, layers.high]) input.addEventListener("input", applyFilters);
  document.getElementById("filter-clear").addEventListener("click", () => {
    for (const input of inputs) {
      if (input.type === "checkbox") input.checked = false;
      else input.value = "";
    }
    applyFilters();
  });
  onNotesChanged(({ keys }) => {
    const changed = new Set(keys);
    const renamed = rows.filter((row) => changed.has(row.key));
    for (const row of renamed) row.nameAgain();
    if (renamed.length || filters.text.value.trim()) applyFilters();
  });
  applyFilters();
  makeSearchWords(rows);
}
