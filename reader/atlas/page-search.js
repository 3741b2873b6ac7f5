// The world search: a table of every world, sortable by any column, with a
// search text and filters that the map follows.
const firstRows = 100; // table rows drawn before "show all"

// Columns of the world table: label, the value shown, the value sorted by,
// whether it is a number, and whether the players' copy has it.
const columns = [
  { label: "Cell", show: (r) => r.key, sort: (r) => r.cell.x * 1e6 + r.cell.y * 1e3 + r.cell.z, number: false },
  { label: "Star", show: (r) => String(r.star.number), sort: (r) => r.star.number, number: true },
  { label: "Orbit", show: (r) => String(r.orbit.planetNumber), sort: (r) => r.orbit.planetNumber, number: true },
  { label: "Kind", show: (r) => word("bodyType", r.moon ? "habitableMoon" : r.orbit.type) },
  { label: "Diameter (miles)", show: (r) => grouped(r.world.diameterMiles, 0), sort: (r) => r.world.diameterMiles, number: true },
  { label: "Gravity (G)", show: (r) => grouped(r.world.gravity, 2), sort: (r) => r.world.gravity, number: true },
  { label: "Pressure", show: (r) => word("pressure", r.world.atmosphere.pressure),
    sort: (r) => pressureRanks.indexOf(r.world.atmosphere.pressure) },
  { label: "Composition", show: (r) => r.world.atmosphere.composition ? word("composition", r.world.atmosphere.composition) : "" },
  { label: "Climate", show: (r) => r.world.climate ? word("climate", r.world.climate) : "" },
  { label: "Water (%)", show: (r) => r.world.surfaceWaterPercent ?? "", sort: (r) => r.world.surfaceWaterPercent ?? -1,
    number: true, secret: true },
  { label: "Biosphere", show: (r) => r.world.biosphere ? word("biosphere", r.world.biosphere) : "",
    sort: (r) => r.world.biosphereLevel ?? -1, secret: true },
  { label: "Population", show: (r) => r.natives ? r.natives.populationRating : "",
    sort: (r) => r.natives ? r.natives.populationRating : -1, number: true, secret: true },
  { label: "Tech level", show: (r) => r.natives ? r.natives.techLevel : "", sort: (r) => r.natives ? r.natives.techLevel : -1,
    number: true, secret: true },
  { label: "Government", show: (r) => r.natives ? word(r.natives.governmentType ? "governmentType" : "government",
    r.natives.governmentType || r.natives.government) : "", secret: true },
  { label: "Control rating", show: (r) => r.natives ? r.natives.controlRating : "",
    sort: (r) => r.natives ? r.natives.controlRating : -1, number: true, secret: true },
  { label: "Starport", show: (r) => r.starport ? word("starportClass", r.starport) : "",
    sort: (r) => r.starport ? starportRanks.indexOf(r.starport) : -1 },
].filter((column) => !(data.playersCopy && column.secret));

const rows = [];
for (const cell of cells)
  for (const found of worldsOf(cell)) {
    const natives = hasNatives(found.world) ? found.world.natives : null;
    const row = { ...found, cell, key: cellKey(cell), natives,
      starport: found.world.natives ? found.world.natives.starportClass : null };
    row.values = columns.map((column) => String(column.show(row)));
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
  Object.entries(words.biosphere || {}).forEach(([name, text], level) =>
    filters.biosphere.append(element("option", { value: String(level), "data-name": name, text })));
  filters.starport.append(element("option", { value: "", text: "any" }));
  for (const rank of starportRanks.slice(1).reverse())
    filters.starport.append(element("option", { value: rank, text: word("starportClass", rank) }));
}

function matcher() {
  const text = filters.text.value.trim().toLowerCase();
  const leastLife = filters.biosphere.value === "" ? null : Number(filters.biosphere.value);
  const nativesOnly = filters.natives.checked;
  const leastPort = filters.starport.value === "" ? null : starportRanks.indexOf(filters.starport.value);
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
    if (leastPort !== null && !(row.starport && starportRanks.indexOf(row.starport) >= leastPort)) return false;
    if (breathable && !(world.atmosphere.composition === "oxygenNitrogen" && breathablePressures.has(world.atmosphere.pressure)))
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
  const column = columns[sorting.column];
  const key = column.sort || ((row) => row.values[sorting.column]);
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
    row.values.forEach((value, index) => line.append(element("td", { class: columns[index].number ? "number" : undefined, text: value })));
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
    if (line) location.hash = line.dataset.cell;
  });
  applyFilters();
}
