// The system cards: everything the report says of a cell, grouped, and the
// cells nearby.
import { addressKey, cellKey, cells, cellsByKey, data, element, grouped, nearerFirst, parsecsBetween, texts, word, words }
  from "./page-data.js";
import { markChosen } from "./page-map.js";
import { nearestSection } from "./page-nearest.js";

const nearbyParsecs = data.nearbyParsecs;
// The decimals of each number, as the report writes it.
const { decimals } = data.numbers;

function facts(pairs) {
  const list = element("dl");
  for (const [label, value] of pairs) {
    if (value === undefined || value === null || value === "") continue;
    list.append(element("dt", { text: label }), element("dd", { text: value }));
  }
  return list;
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

function raceSection(race, number, count) {
  const section = element("div", { class: "race" });
  section.append(element("h6", { text: count > 1 ? `${texts.numberedNativeIntelligence}${number}` : texts.nativeIntelligence }));
  section.append(facts([
    ["Body plan", race.bodyPlan && word("bodyPlan", race.bodyPlan), "bodyPlan"],
    ["Physical oddities", race.physicalOddities.map((odd) => word("physicalOddity", odd)).join("; "), "physicalOddities"],
    ["Psychological oddities", race.psychologicalOddities.map((odd) => word("psychologicalOddity", odd)).join("; "),
      "psychologicalOddities"],
    ["Natural environment", race.naturalEnvironment && word("naturalEnvironment", race.naturalEnvironment),
      "naturalEnvironment"],
    ["Preferred terrain", race.preferredTerrain && word("terrain", race.preferredTerrain), "preferredTerrain"],
  ]));
  return section;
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

function worldSection(world, heading) {
  const section = element("div", { class: "world" });
  section.append(element("h5", { text: heading }));
  section.append(element("h6", { text: "Physical data" }), facts([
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
  section.append(element("h6", { text: "Atmosphere and climate" }), facts([
    ["Pressure", word("pressure", air.pressure)],
    ["Composition", air.composition && word("composition", air.composition)],
    ["Gases", air.gases && gasesText(air.gases)],
    ["Climate", world.climate && word("climate", world.climate)],
  ]));
  if (world.biosphere)
    section.append(element("h6", { text: "Life" }), facts([
      ["Biosphere", `${word("biosphere", world.biosphere)} (level ${world.biosphereLevel})`],
    ]));
  const natives = world.natives;
  if (natives && natives.races) {
    section.append(element("h6", { text: "Natives" }));
    if (natives.races.length > 1) section.append(element("p", { text: word("note", "symbiosis") }));
    natives.races.forEach((race, index) => section.append(raceSection(race, index + 1, natives.races.length)));
    section.append(facts([
      ["Population rating", String(natives.populationRating)],
      ["Tech level", techLevelText(natives)],
      ["Government", governmentText(natives)],
      ["Special conditions", natives.specialConditions.map((c) => word("specialCondition", c)).join("; ")],
      ["Control rating", String(natives.controlRating)],
    ]));
  }
  if (natives) {
    section.append(element("h6", { text: "Facilities" }));
    const production = natives.production &&
      (natives.production.length
        ? natives.production.map((p) => word("production", p.type) + (p.count > 1 ? ` ${texts.productionCount}${p.count}` : ""))
          .join(", ")
        : texts.noProduction);
    section.append(facts([
      ["Starport", `${texts.starportClass} ${word("starportClass", natives.starportClass)}`],
      ["Production", production],
    ]));
    if (natives.installations && natives.installations.length) {
      const list = element("ul", { class: "installations" });
      const seen = new Map();
      for (const installation of natives.installations) {
        seen.set(installation.kind, (seen.get(installation.kind) || 0) + 1);
        list.append(element("li", { text: installationText(installation, seen.get(installation.kind)) }));
      }
      section.append(element("p", { text: texts.installationList }), list);
    }
  }
  if (world.terrain || world.surfaceWaterPercent !== undefined)
    section.append(element("h6", { text: "Terrain and water" }), facts([
      ["Primary terrain", world.terrain && word("terrain", world.terrain)],
      ["Surface water", world.surfaceWaterPercent !== undefined ? `${world.surfaceWaterPercent}${texts.percent}` : undefined],
      ["Humidity", world.humidityPercent === undefined ? undefined
        : `${world.humidityPercent}${texts.percent}` + (world.humidityPercent === 100 ? ` ${word("note", "rain")}` : "")],
    ]));
  if (world.resources)
    section.append(element("h6", { text: "Resources" }), facts(Object.entries(world.resources)
      .map(([resource, abundance]) => [word("resource", resource), word("abundance", abundance)])));
  return section;
}

export function orbitSection(orbit) {
  const section = element("div", { class: "orbit" });
  let type = word("bodyType", orbit.type);
  if (orbit.type === "gasGiant" && orbit.size) type += `. ${word("giantSize", orbit.size)}`;
  const name = orbit.planetNumber ? `${texts.planetNumber}${orbit.planetNumber}` : word("bodyType", "asteroidBelt");
  section.append(element("h5", { text: `${name}: ${type}, ${grouped(orbit.distanceAu, decimals.distanceAu)} ${texts.astronomicalUnits}` }));
  if (orbit.moons)
    section.append(facts([
      ["Special features", (orbit.specialFeatures || []).map((f) => word("specialFeature", f)).join(" ")],
      ["Moons", moonsText(orbit.moons)],
    ]));
  if (orbit.world) section.append(worldSection(orbit.world, "World"));
  if (orbit.habitableMoon) section.append(worldSection(orbit.habitableMoon, word("bodyType", "habitableMoon")));
  return section;
}

export function starSection(star, count) {
  const section = element("section", { class: "star" });
  const classes = `${word("luminosityClass", star.luminosityClass)}. ${word("spectralClass", star.spectralClass)}`;
  const name = count > 1 ? `${texts.numberedStar}${star.number}` : "Star";
  section.append(element("h4", { text: `${name}: ${star.whiteDwarf ? `${word("whiteDwarf", "true")}: ` : ""}${classes}` }));
  section.append(facts([
    ["Stellar mass", `${star.stellarMass} solar masses`],
    ["Oort cloud", word("oortCloud", star.oortCloud)],
    ["Orbits", star.orbits.length ? undefined : "none"],
  ]));
  for (const orbit of star.orbits) section.append(orbitSection(orbit));
  return section;
}

function objectSection(object) {
  const section = element("section", { class: "object" });
  section.append(element("h4", { text: word("unusualObject", object.kind) }));
  section.append(facts([
    ["Kind", object.veryUnusual ? texts.veryUnusualObject : texts.unusualObject],
    ["Bursts", object.monthsBetweenBursts !== undefined ? `${object.monthsBetweenBursts} ${texts.monthsBetweenBursts}` : undefined],
    ["Diameter", object.diameterParsecs !== undefined ? `${object.diameterParsecs} ${texts.parsecs}` : undefined],
    ["Number of protostars", object.protostars],
  ]));
  return section;
}

// The other occupied cells within reach in three dimensions, nearest
// first: the page's own cells, and in a boxed atlas the cells outside the
// box that the data brings along (their places and summaries only).
function nearbyOf(cell) {
  const near = [];
  for (const [others, outside] of [[cells, false], [data.around, true]])
    for (const other of others) {
      if (other === cell) continue;
      const distance = parsecsBetween(cell, other);
      if (distance <= nearbyParsecs) near.push({ other, distance, outside });
    }
  near.sort(nearerFirst);
  return near;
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
    list.append(element("li", {}, place, ` ${distance.toFixed(1)} pc${outside ? " (outside the box)" : ""}`,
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
  node.append(element("h3", { text: `${cell.starSystem ? "Star system" : "Unusual object"} at ${key}` }));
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
  }
  node.append(nearestSection(cell), nearbySection(cell));
  return node;
}

function openCard(key) {
  const cell = cellsByKey.get(key);
  const place = document.getElementById("card");
  if (!cell) {
    place.replaceChildren(element("p", { class: "hint", text: key ? `No system at ${key}.` : "Click a system on the map or a world in the table to open its card." }));
    return;
  }
  place.replaceChildren(card(cell));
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
  goToCell(key);
  const heading = document.querySelector("#card h3");
  if (heading && heading.getBoundingClientRect().bottom > window.innerHeight)
    document.getElementById("card-panel").scrollIntoView({ block: "start" });
}
