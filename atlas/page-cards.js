// The system cards: everything the report says of a cell, grouped, and the
// cells nearby.
import { addressKey, cellKey, cells, cellsByKey, data, element, grouped, texts, word, words } from "./page-data.js";
import { CellGrid } from "./page-grid.js";
import { markChosen } from "./page-map.js";
import { nameOf } from "./page-names.js";
import { nearestSection } from "./page-nearest.js";
import { notesSection, paperNotes } from "./page-notes-card.js";
import { onNotesChanged } from "./page-notes.js";
import { followChosen, routeSection, takePick } from "./page-route.js";

const nearbyParsecs = data.nearbyParsecs;
// The decimals of each number, as the report writes it.
const { decimals } = data.numbers;

// A list of facts, each a label and its value; a fact without a value is
// left out. Made by `make`, as the card's nodes or as its words.
function facts(make, pairs) {
  return make("dl", {}, ...pairs.filter(([, value]) => value !== undefined && value !== null && value !== "")
    .flatMap(([label, value]) => [make("dt", { text: label }), make("dd", { text: value })]));
}

function moonsText(moons) {
  const parts = Object.entries(moons).filter(([, count]) => count > 0)
    .map(([kind, count]) => `${count} ${word("moons", kind)}`);
  return parts.length ? parts.join(", ") : "none";
}

// The report writes the slowest days in Earth days, the rest in hours; a
// day that may be written either way shows both.
function dayText(hours) {
  const { longDayHours, hoursPerDay } = data.numbers;
  const inHours = `${grouped(hours, decimals.dayHours)} ${texts.hours}`;
  return hours >= longDayHours
    ? `${Number((hours / hoursPerDay).toFixed(decimals.dayEarthDays))} ${texts.earthDays} (${inHours})` : inHours;
}

function gasesText(gases) {
  return gases.map((gas) => word("gas", gas.gas) +
    (gas.percent !== undefined ? `${texts.gasShare} ${gas.percent}${texts.percent}` : "")).join(", ");
}

function raceSection(make, race, number, count) {
  return make("div", { class: "race" },
    make("h6", { text: count > 1 ? `${texts.numberedNativeIntelligence}${number}` : texts.nativeIntelligence }),
    facts(make, [
      ["Body plan", race.bodyPlan && word("bodyPlan", race.bodyPlan)],
      ["Physical oddities", race.physicalOddities.map((odd) => word("physicalOddity", odd)).join("; ")],
      ["Psychological oddities", race.psychologicalOddities.map((odd) => word("psychologicalOddity", odd)).join("; ")],
      ["Natural environment", race.naturalEnvironment && word("naturalEnvironment", race.naturalEnvironment)],
      ["Preferred terrain", race.preferredTerrain && word("terrain", race.preferredTerrain)],
    ]));
}

function techLevelText(natives) {
  const note = natives.techLevelNote;
  return word("techLevelOpening", note).trim() + (word("techLevelOpening", note) ? " " : "") + natives.techLevel +
    word("techLevelEnding", note) + (natives.techField ? word("techField", natives.techField) : "");
}

function governmentText(natives) {
  let text = word("government", natives.government);
  if (natives.majorGovernments !== undefined) text += `. ${natives.majorGovernments} ${texts.majorGovernments}`;
  if (natives.governmentType) text += `. ${word("governmentType", natives.governmentType)}`;
  return text;
}

// An installation as the report lists it: its kind (a second or third of
// a kind named so), the kind of espionage, the population rating, secrecy.
function installationText(installation, ordinal) {
  const kinds = ["installation", "secondInstallation", "thirdInstallation"];
  const kind = kinds.find((name, index) => index === ordinal - 1 && words[name] && Object.hasOwn(words[name], installation.kind))
    || "installation";
  let text = `${word(kind, installation.kind)}.`;
  if (installation.espionage) text += ` ${word("espionage", installation.espionage)}.`;
  if (installation.populationRating !== undefined) text += ` ${texts.siteRating}: ${installation.populationRating}`;
  if (installation.secret !== undefined) text += ` ${word("secret", String(installation.secret))}`;
  if (installation.covert !== undefined) text += ` ${word("covert", String(installation.covert))}`;
  return text;
}

function productionText(production) {
  return production.length
    ? production.map((p) => word("production", p.type) + (p.count > 1 ? ` ${texts.productionCount}${p.count}` : "")).join(", ")
    : texts.noProduction;
}

// The natives' installations as the report lists them, each kind counted
// as it comes.
function installationList(make, installations) {
  const seen = new Map();
  return make("ul", { class: "installations" }, ...installations.map((installation) => {
    seen.set(installation.kind, (seen.get(installation.kind) || 0) + 1);
    return make("li", { text: installationText(installation, seen.get(installation.kind)) });
  }));
}

function worldSection(make, world, heading) {
  const parts = [make("h5", { text: heading })];
  parts.push(make("h6", { text: "Physical data" }), facts(make, [
    ["Diameter", `${grouped(world.diameterMiles, decimals.diameterMiles)} ${texts.miles}`],
    ["Density", grouped(world.density, decimals.density)],
    ["Gravity", `${grouped(world.gravity, decimals.gravity)} ${texts.gravities}`],
    ["Axial tilt", `${grouped(world.axialTilt, decimals.axialTilt)} ${texts.degrees}`],
    ["Moons", moonsText(world.moons)],
    ["Length of day", dayText(world.dayHours)],
    ["Length of year",
      `${grouped(world.yearLength, decimals.yearLength)} ${texts.earthYears} ` +
      `(${grouped(world.localDays, decimals.localDays)} ${texts.localDays})`],
  ]));
  const air = world.atmosphere;
  parts.push(make("h6", { text: "Atmosphere and climate" }), facts(make, [
    ["Pressure", word("pressure", air.pressure)],
    ["Composition", air.composition && word("composition", air.composition)],
    ["Gases", air.gases && gasesText(air.gases)],
    ["Climate", world.climate && word("climate", world.climate)],
  ]));
  if (world.biosphere)
    parts.push(make("h6", { text: "Life" }), facts(make, [
      ["Biosphere", `${word("biosphere", world.biosphere)} (level ${world.biosphereLevel})`],
    ]));
  const natives = world.natives;
  if (natives && natives.races) {
    parts.push(make("h6", { text: "Natives" }));
    if (natives.races.length > 1) parts.push(make("p", { text: word("note", "symbiosis") }));
    natives.races.forEach((race, index) => parts.push(raceSection(make, race, index + 1, natives.races.length)));
    parts.push(facts(make, [
      ["Population rating", String(natives.populationRating)],
      ["Tech level", techLevelText(natives)],
      ["Government", governmentText(natives)],
      ["Special conditions", natives.specialConditions.map((c) => word("specialCondition", c)).join("; ")],
      ["Control rating", String(natives.controlRating)],
    ]));
  }
  if (natives) {
    parts.push(make("h6", { text: "Facilities" }), facts(make, [
      ["Starport", `${texts.starportClass} ${word("starportClass", natives.starportClass)}`],
      ["Production", natives.production && productionText(natives.production)],
    ]));
    if (natives.installations && natives.installations.length)
      parts.push(make("p", { text: texts.installationList }), installationList(make, natives.installations));
  }
  if (world.terrain || world.surfaceWaterPercent !== undefined)
    parts.push(make("h6", { text: "Terrain and water" }), facts(make, [
      ["Primary terrain", world.terrain && word("terrain", world.terrain)],
      ["Surface water", world.surfaceWaterPercent !== undefined ? `${world.surfaceWaterPercent}${texts.percent}` : undefined],
      ["Humidity", world.humidityPercent === undefined ? undefined
        : `${world.humidityPercent}${texts.percent}` + (world.humidityPercent === 100 ? ` ${word("note", "rain")}` : "")],
    ]));
  if (world.resources)
    parts.push(make("h6", { text: "Resources" }), facts(make, Object.entries(world.resources)
      .map(([resource, abundance]) => [word("resource", resource), word("abundance", abundance)])));
  return make("div", { class: "world" }, ...parts);
}

// An orbit's part of a card: the orbit, and its world and habitable moon.
// Made by `make`: the card's nodes, or the words that the search finds the
// orbit's worlds by.
export function orbitSection(make, orbit) {
  let type = word("bodyType", orbit.type);
  if (orbit.type === "gasGiant" && orbit.size) type += `. ${word("giantSize", orbit.size)}`;
  const name = orbit.planetNumber ? `${texts.planetNumber}${orbit.planetNumber}` : word("bodyType", "asteroidBelt");
  return make("div", { class: "orbit" },
    make("h5", { text: `${name}: ${type}, ${grouped(orbit.distanceAu, decimals.distanceAu)} ${texts.astronomicalUnits}` }),
    orbit.moons && facts(make, [
      ["Special features", (orbit.specialFeatures || []).map((f) => word("specialFeature", f)).join(" ")],
      ["Moons", moonsText(orbit.moons)],
    ]),
    orbit.world && worldSection(make, orbit.world, "World"),
    orbit.habitableMoon && worldSection(make, orbit.habitableMoon, word("bodyType", "habitableMoon")));
}

// What a star's part of a card says of the star itself, before its orbits:
// its classes and its facts.
export function starParts(make, star, count) {
  const classes = `${word("luminosityClass", star.luminosityClass)}. ${word("spectralClass", star.spectralClass)}`;
  const name = count > 1 ? `${texts.numberedStar}${star.number}` : "Star";
  return [
    make("h4", { text: `${name}: ${star.whiteDwarf ? `${word("whiteDwarf", "true")}: ` : ""}${classes}` }),
    facts(make, [
      ["Stellar mass", `${star.stellarMass} solar masses`],
      ["Oort cloud", word("oortCloud", star.oortCloud)],
      ["Orbits", star.orbits.length ? undefined : "none"],
    ]),
  ];
}

function starSection(star, count) {
  return element("section", { class: "star" }, ...starParts(element, star, count),
    ...star.orbits.map((orbit) => orbitSection(element, orbit)));
}

function objectSection(object) {
  return element("section", { class: "object" }, element("h4", { text: word("unusualObject", object.kind) }), facts(element, [
    ["Kind", object.veryUnusual ? texts.veryUnusualObject : texts.unusualObject],
    ["Bursts", object.monthsBetweenBursts !== undefined ? `${object.monthsBetweenBursts} ${texts.monthsBetweenBursts}` : undefined],
    ["Diameter", object.diameterParsecs !== undefined ? `${object.diameterParsecs} ${texts.parsecs}` : undefined],
    ["Number of protostars", object.protostars],
  ]));
}

// The other occupied cells within reach in three dimensions, nearest
// first: the page's own cells, and in a boxed atlas the cells outside the
// box that the data brings along (their places and summaries only). They
// are put in a grid by their places for the first card that asks.
const outsideBox = new Set(data.around);
let nearbyGrid = null;
function nearbyOf(cell) {
  nearbyGrid ??= new CellGrid([...cells, ...data.around], nearbyParsecs);
  return nearbyGrid.within(cell, nearbyParsecs).map((near) => ({ ...near, outside: outsideBox.has(near.other) }));
}

function nearbySection(cell) {
  const section = element("section", { class: "nearby-section" });
  section.append(element("h4", { text: `Nearby (within ${nearbyParsecs} parsecs)` }));
  const near = nearbyOf(cell);
  if (!near.length) {
    section.append(element("p", { text: "Nothing within reach." }));
    return section;
  }
  const list = element("ol", { class: "nearby" });
  for (const { other, distance, outside } of near) {
    const place = outside
      ? element("span", { class: "outside-box", "data-nearby": cellKey(other), text: cellKey(other) })
      : element("a", { href: `#${cellKey(other)}`, "data-nearby": cellKey(other), text: cellKey(other) });
    list.append(element("li", {}, nameOf(other), " ", place, ` ${distance.toFixed(1)} pc${outside ? " (outside the box)" : ""}`,
      element("span", { class: "nearby-summary", text: `: ${other.summary}` })));
  }
  section.append(list);
  return section;
}

export const ticked = new Set();

function updateTicks(key) {
  document.body.classList.toggle("some-ticked", ticked.size > 0);
  for (const shown of document.querySelectorAll(`.card[data-cell="${key}"]`)) {
    shown.classList.toggle("ticked", ticked.has(key));
    const box = shown.querySelector(".print-choice input");
    if (box) box.checked = ticked.has(key);
  }
}

export const cardTitle = (cell) => `${nameOf(cell)}: ${cell.holdsStarSystem ? "star system" : "unusual object"} at ${cellKey(cell)}`;

// The open card's title follows the referee's name for its system.
onNotesChanged(({ keys }) => {
  const shown = document.querySelector("#card > .card");
  if (shown && keys.includes(shown.dataset.cell))
    shown.querySelector("h3").textContent = cardTitle(cellsByKey.get(shown.dataset.cell));
});

export function card(cell) {
  const key = cellKey(cell);
  const node = element("article", { class: ticked.has(key) ? "card ticked" : "card", "data-cell": key });
  const tick = element("input", { type: "checkbox" });
  tick.checked = ticked.has(key);
  tick.addEventListener("change", () => {
    if (tick.checked) ticked.add(key);
    else ticked.delete(key);
    updateTicks(key);
  });
  node.append(element("label", { class: "print-choice" }, tick, " print this card"));
  node.append(element("h3", { text: cardTitle(cell) }));
  node.append(element("p", { class: "summary", text: cell.summary }));
  if (cell.unusualObject) node.append(objectSection(cell.unusualObject));
  else {
    const stars = cell.starSystem.stars;
    for (const star of stars) node.append(starSection(star, stars.length));
    const phenomenon = cell.starSystem.phenomenon;
    if (phenomenon)
      node.append(element("h4", { text: "Unusual system phenomena" }), element("p", {
        text: phenomenon.kind ? word("phenomenon", phenomenon.kind)
          : "A science-fantasy phenomenon, left out by the run's settings.",
      }));
    node.append(notesSection(cell), paperNotes(cell));
  }
  node.append(nearestSection(cell), nearbySection(cell));
  return node;
}

function openCard(key) {
  const cell = cellsByKey.get(key);
  const place = document.getElementById("card");
  followChosen(cell);
  if (!cell) {
    place.replaceChildren(element("p", { class: "hint", text: key ? `No system at ${key}.` : "Click a system on the map or a world in the table to open its card." }));
    return;
  }
  const shown = card(cell);
  if (cell.holdsStarSystem) shown.querySelector(".summary").after(routeSection(cell));
  place.replaceChildren(shown);
  place.scrollTop = 0;
  markChosen(key);
}

export const openFromAddress = () => openCard(addressKey());

// A click opens the cell's card at once and names the cell in the address,
// so that the card can be shared; the address's own change opens it again.
export function goToCell(key) {
  location.hash = key;
  openCard(key);
}

// A cell chosen on the map. On a narrow screen its card lies under the map:
// when the card's heading is below the view, the card is brought up.
export function chooseOnMap(key) {
  if (takePick(key)) return;
  goToCell(key);
  const heading = document.querySelector("#card h3");
  if (heading && heading.getBoundingClientRect().bottom > window.innerHeight)
    document.getElementById("card-panel").scrollIntoView({ block: "start" });
}
