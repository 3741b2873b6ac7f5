// The world search: a table of every world, sortable by any column, with a
// search text and filters that the map follows.
const firstRows = 100; // table rows drawn before "show all"

// The world table's columns and rows come made in the page's data, as the
// CSV has them: each column's label, whether it holds figures (their
// thousands grouped here, as the cards write numbers) and whether it sorts
// by a key of its own rather than by its text. Its rows follow the worlds
// of the cells in order.
const worldTable = data.worldTable;
const columns = worldTable.columns;
let sortKeys = 0;
const sortKeyIndex = columns.map((column) => (column.sorted ? sortKeys++ : -1));

const groupedFigure = (text) => {
  const [whole, fraction] = text.split(".");
  return whole.replace(/\B(?=(\d{3})+$)/g, ",") + (fraction === undefined ? "" : `.${fraction}`);
};

const rows = [];
for (const cell of cells)
  for (const found of worldsOf(cell)) {
    const table = worldTable.rows[rows.length];
    const natives = hasNatives(found.world) ? found.world.natives : null;
    const row = { ...found, cell, key: cellKey(cell), natives, sortKeys: table.sortKeys,
      starport: found.world.natives ? found.world.natives.starportClass : null,
      values: table.values.map((value, index) => (columns[index].figure ? groupedFigure(value) : value)) };
    row.text = row.values.join(" ").toLowerCase();
    rows.push(row);
  }

const filters = {
  text: document.getElementById("search-text"),
  biosphere: document.getElementById("filter-biosphere"),
  natives: document.getElementById("filter-natives"),
  starport: document.getElementById("filter-starport"),
  breathable: document.getElementById("filter-breathable"),
  gravityLow: document.getElementById("gravity-low"),
  gravityHigh: document.getElementById("gravity-high"),
};

function fillChoices() {
  filters.biosphere.append(element("option", { value: "", text: "any" }));
  (ranks.biosphere || []).forEach((name, level) =>
    filters.biosphere.append(element("option", { value: String(level), "data-name": name, text: word("biosphere", name) })));
  filters.starport.append(element("option", { value: "", text: "any" }));
  for (const rank of ranks.starportClass.slice(1).reverse())
    filters.starport.append(element("option", { value: rank, text: word("starportClass", rank) }));
}

function matcher() {
  const text = filters.text.value.trim().toLowerCase();
  const leastLife = filters.biosphere.value === "" ? null : Number(filters.biosphere.value);
  const nativesOnly = filters.natives.checked;
  const leastPort = filters.starport.value === "" ? null : ranks.starportClass.indexOf(filters.starport.value);
  const breathable = filters.breathable.checked;
  const gravityLow = filters.gravityLow.value === "" ? null : Number(filters.gravityLow.value);
  const gravityHigh = filters.gravityHigh.value === "" ? null : Number(filters.gravityHigh.value);
  const active = Boolean(text) || leastLife !== null || nativesOnly || leastPort !== null || breathable ||
    gravityLow !== null || gravityHigh !== null;
  const matches = (row) => {
    const world = row.world;
    if (text && !row.text.includes(text)) return false;
    if (leastLife !== null && !(world.biosphereLevel >= leastLife)) return false;
    if (nativesOnly && !row.natives) return false;
    if (leastPort !== null && !(row.starport && ranks.starportClass.indexOf(row.starport) >= leastPort)) return false;
    if (breathable && !(world.atmosphere.composition === ranks.breathable.composition && breathablePressures.has(world.atmosphere.pressure)))
      return false;
    if (gravityLow !== null && world.gravity < gravityLow) return false;
    if (gravityHigh !== null && world.gravity > gravityHigh) return false;
    return true;
  };
  return { active, matches };
}

const table = document.getElementById("worlds");
const sorting = { column: -1, descending: false };
let shown = [];
let showAll = false;

function drawHead() {
  const row = element("tr");
  columns.forEach((column, index) => {
    const head = element("th", { scope: "col", text: column.label,
      "aria-sort": sorting.column === index ? (sorting.descending ? "descending" : "ascending") : undefined });
    head.addEventListener("click", () => {
      sorting.descending = sorting.column === index ? !sorting.descending : false;
      sorting.column = index;
      drawHead();
      sortRows();
      drawBody();
    });
    row.append(head);
  });
  table.tHead.replaceChildren(row);
}

function sortRows() {
  if (sorting.column < 0) return;
  const at = sortKeyIndex[sorting.column];
  const key = at >= 0 ? (row) => row.sortKeys[at] : (row) => row.values[sorting.column];
  const sign = sorting.descending ? -1 : 1;
  const compare = (a, b) => {
    const x = key(a);
    const y = key(b);
    return (typeof x === "number" && typeof y === "number" ? x - y : String(x).localeCompare(String(y))) * sign;
  };
  shown.sort(compare);
}

function drawBody() {
  const body = document.createDocumentFragment();
  const count = showAll ? shown.length : Math.min(shown.length, firstRows);
  for (let i = 0; i < count; ++i) {
    const row = shown[i];
    const line = element("tr", { "data-cell": row.key, "data-star": row.star.number, "data-orbit": row.orbit.planetNumber,
      "data-moon": row.moon ? "yes" : "no" });
    row.values.forEach((value, index) => line.append(element("td", { class: columns[index].figure ? "number" : undefined, text: value })));
    body.append(line);
  }
  table.tBodies[0].replaceChildren(body);
  const more = document.getElementById("more-rows");
  more.hidden = count >= shown.length;
  more.textContent = `Show all ${shown.length} worlds`;
}

// The table, its count and the map follow the filters.
let litCells = new Set();
function applyFilters() {
  const { active, matches } = matcher();
  shown = rows.filter(matches);
  sortRows();
  drawBody();
  document.getElementById("world-count").textContent =
    `${shown.length} of ${rows.length} worlds` + (active ? " match" : "");
  // Only the marks whose state changes are touched.
  const matchingCells = new Set(shown.map((row) => row.key));
  for (const key of litCells) if (!matchingCells.has(key)) marksByKey.get(key).classList.remove("match");
  for (const key of matchingCells) if (!litCells.has(key)) marksByKey.get(key).classList.add("match");
  litCells = matchingCells;
  map.classList.toggle("filtering", active);
}

function setUpSearch() {
  fillChoices();
  drawHead();
  for (const input of Object.values(filters)) input.addEventListener("input", applyFilters);
  document.getElementById("filter-clear").addEventListener("click", () => {
    for (const input of Object.values(filters)) {
      if (input.type === "checkbox") input.checked = false;
      else input.value = "";
    }
    applyFilters();
  });
  document.getElementById("more-rows").addEventListener("click", () => {
    showAll = true;
    drawBody();
  });
  table.tBodies[0].addEventListener("click", (event) => {
    const line = event.target.closest("tr");
    if (line) goToCell(line.dataset.cell);
  });
  applyFilters();
}
