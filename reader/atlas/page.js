"use strict";
// The sector atlas: the map, the system cards, Nearby, the world search and
// the print layout, all drawn from the data the program put into the page.
// Every text from the report goes in with textContent, never as markup.
(() => {
  const data = JSON.parse(document.getElementById("atlas-data").textContent);
  const words = data.words;
  const svgNs = "http://www.w3.org/2000/svg";
  const nearbyParsecs = 5;
  const cellUnit = 10; // map units per parsec
  const firstRows = 100; // table rows drawn before "show all"

  // ---- Small helpers ------------------------------------------------------

  // The report's word for a value of a kind; the value's name if it has none.
  const word = (kind, name) => {
    const texts = words[kind];
    return texts && Object.hasOwn(texts, name) ? texts[name] : String(name);
  };

  function element(tag, attributes, ...children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) {
      if (value === undefined || value === null || value === false) continue;
      if (name === "text") node.textContent = value;
      else node.setAttribute(name, value === true ? "" : value);
    }
    for (const child of children) if (child) node.append(child);
    return node;
  }

  function svgElement(tag, attributes) {
    const node = document.createElementNS(svgNs, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    return node;
  }

  // Numbers as the report writes them: thousands grouped, fixed decimals.
  const grouped = (value, decimals) =>
    Number(value).toLocaleString("en-US", { minimumFractionDigits: decimals, maximumFractionDigits: decimals });

  const cellKey = (cell) => `${cell.x},${cell.y},${cell.z}`;

  // ---- The cells and their worlds -----------------------------------------

  const cells = data.cells;
  const cellsByKey = new Map(cells.map((cell) => [cellKey(cell), cell]));

  function* worldsOf(cell) {
    if (!cell.starSystem) return;
    for (const star of cell.starSystem.stars)
      for (const orbit of star.orbits) {
        if (orbit.world) yield { star, orbit, world: orbit.world, moon: false };
        if (orbit.habitableMoon) yield { star, orbit, world: orbit.habitableMoon, moon: true };
      }
  }

  const hasNatives = (world) => Boolean(world.natives && world.natives.races);
  const systemHasNatives = (cell) => [...worldsOf(cell)].some(({ world }) => hasNatives(world));

  // Starport classes from none to full facilities.
  const starportRanks = ["0", "I", "II", "III", "IV", "V"];
  const pressureRanks = ["none", "trace", "veryThin", "thin", "standard", "dense", "veryDense", "superdense"];
  // Air people can breathe unaided: oxygen-nitrogen, neither too thin nor too dense.
  const breathablePressures = new Set(["thin", "standard", "dense"]);

  // ---- Sector map -----------------------------------------------------------

  const map = document.getElementById("map");
  const extent = data.boxHigh
    ? { low: data.boxLow, high: data.boxHigh.map((high, axis) => Math.min(high, data.extent[axis])) }
    : { low: [1, 1, 1], high: data.extent };
  const marksByKey = new Map();

  const spectralColours = { O: "#9bb0ff", B: "#aabfff", A: "#cad7ff", F: "#f8f7ff", G: "#ffe27a", K: "#ffa351", M: "#ff6b4a" };
  const whiteDwarfColour = "#e8e8e8";
  const objectColour = "#ff4fd8";

  function drawGrid(layer) {
    const [x0, y0] = extent.low;
    const [x1, y1] = extent.high;
    for (let x = x0 - 1; x <= x1; ++x)
      layer.append(svgElement("line", { class: x % 10 === 0 ? "grid-line tenth" : "grid-line",
        x1: x * cellUnit, y1: (y0 - 1) * cellUnit, x2: x * cellUnit, y2: y1 * cellUnit }));
    for (let y = y0 - 1; y <= y1; ++y)
      layer.append(svgElement("line", { class: y % 10 === 0 ? "grid-line tenth" : "grid-line",
        x1: (x0 - 1) * cellUnit, y1: y * cellUnit, x2: x1 * cellUnit, y2: y * cellUnit }));
  }

  // One mark per occupied cell; the cells of one column (same X and Y)
  // share its square in a small grid, lowest Z first.
  function drawMarks(layer) {
    const columns = new Map();
    for (const cell of cells) {
      const key = `${cell.x},${cell.y}`;
      if (!columns.has(key)) columns.set(key, []);
      columns.get(key).push(cell);
    }
    const zSpan = Math.max(1, extent.high[2] - extent.low[2]);
    for (const column of columns.values()) {
      column.sort((a, b) => a.z - b.z);
      const side = Math.ceil(Math.sqrt(column.length));
      const slot = cellUnit / side;
      column.forEach((cell, index) => {
        const cx = (cell.x - 1) * cellUnit + slot * (index % side + 0.5);
        const cy = (cell.y - 1) * cellUnit + slot * (Math.floor(index / side) + 0.5);
        const group = svgElement("g", { class: "mark", "data-cell": cellKey(cell), tabindex: "0" });
        // Height as a shade: the higher the layer, the brighter the mark.
        const shade = 0.45 + 0.55 * (cell.z - extent.low[2]) / zSpan;
        const title = svgElement("title", {});
        if (cell.starSystem) {
          const primary = cell.starSystem.stars[0];
          const radius = slot * (0.18 + 0.06 * Math.min(cell.starSystem.stars.length, 4));
          group.append(svgElement("circle", { class: "body", cx, cy, r: radius, "fill-opacity": shade,
            fill: primary.whiteDwarf ? whiteDwarfColour : spectralColours[primary.spectralClass] }));
          if (systemHasNatives(cell))
            group.append(svgElement("circle", { class: "natives-ring", cx, cy, r: radius + slot * 0.12 }));
          title.textContent = `${cellKey(cell)}: ${primary.spectralClass} ${primary.luminosityClass}, ` +
            `${cell.starSystem.stars.length} star(s)`;
        } else {
          const r = slot * 0.3;
          group.append(svgElement("rect", { class: "body", x: cx - r, y: cy - r, width: 2 * r, height: 2 * r,
            fill: objectColour, "fill-opacity": shade, transform: `rotate(45 ${cx} ${cy})` }));
          title.textContent = `${cellKey(cell)}: ${word("unusualObject", cell.unusualObject.kind)}`;
        }
        const label = svgElement("text", { class: "z-label", x: cx, y: cy + slot * 0.45 + 1 });
        label.textContent = String(cell.z);
        label.style.fontSize = `${Math.min(2.6, slot * 0.3)}px`;
        group.append(title, label);
        layer.append(group);
        marksByKey.set(cellKey(cell), group);
      });
    }
  }

  // Zoom and pan move the view box; Z labels show once a parsec is large
  // enough on screen to hold them.
  const view = { x: 0, y: 0, width: 0, height: 0 };
  const whole = {
    x: (extent.low[0] - 1) * cellUnit - 2, y: (extent.low[1] - 1) * cellUnit - 2,
    width: (extent.high[0] - extent.low[0] + 1) * cellUnit + 4, height: (extent.high[1] - extent.low[1] + 1) * cellUnit + 4,
  };

  function showView() {
    map.setAttribute("viewBox", `${view.x} ${view.y} ${view.width} ${view.height}`);
    const pixelsPerParsec = (map.clientWidth || 800) / (view.width / cellUnit);
    map.classList.toggle("labelled", pixelsPerParsec / Math.ceil(Math.sqrt(2)) >= 24);
  }

  function showWholeSector() {
    Object.assign(view, whole);
    showView();
  }

  function zoom(factor, centreX = view.x + view.width / 2, centreY = view.y + view.height / 2) {
    const width = Math.min(Math.max(view.width * factor, cellUnit * 2), whole.width * 4);
    const scale = width / view.width;
    view.x = centreX - (centreX - view.x) * scale;
    view.y = centreY - (centreY - view.y) * scale;
    view.width = width;
    view.height *= scale;
    showView();
  }

  function mapPoint(event) {
    const box = map.getBoundingClientRect();
    const scale = Math.max(view.width / box.width, view.height / box.height);
    const offsetX = (box.width * scale - view.width) / 2;
    const offsetY = (box.height * scale - view.height) / 2;
    return { x: view.x - offsetX + (event.clientX - box.left) * scale, y: view.y - offsetY + (event.clientY - box.top) * scale, scale };
  }

  function setUpPanning() {
    let drag = null;
    map.addEventListener("pointerdown", (event) => {
      drag = { startX: event.clientX, startY: event.clientY, x: view.x, y: view.y, moved: false, scale: mapPoint(event).scale };
    });
    map.addEventListener("pointermove", (event) => {
      if (!drag) return;
      const dx = event.clientX - drag.startX;
      const dy = event.clientY - drag.startY;
      if (!drag.moved && Math.hypot(dx, dy) < 4) return;
      if (!drag.moved) map.setPointerCapture(event.pointerId);
      drag.moved = true;
      map.classList.add("panning");
      view.x = drag.x - dx * drag.scale;
      view.y = drag.y - dy * drag.scale;
      showView();
    });
    const end = () => {
      map.classList.remove("panning");
      setTimeout(() => { drag = null; }, 0);
    };
    map.addEventListener("pointerup", end);
    map.addEventListener("pointercancel", end);
    map.addEventListener("click", (event) => {
      if (drag && drag.moved) return;
      const mark = event.target.closest(".mark");
      if (mark) location.hash = mark.dataset.cell;
    });
    map.addEventListener("keydown", (event) => {
      const mark = event.target.closest(".mark");
      if (mark && event.key === "Enter") location.hash = mark.dataset.cell;
    });
    map.addEventListener("wheel", (event) => {
      event.preventDefault();
      const point = mapPoint(event);
      zoom(event.deltaY > 0 ? 1.2 : 1 / 1.2, point.x, point.y);
    }, { passive: false });
    document.getElementById("zoom-in").addEventListener("click", () => zoom(1 / 1.5));
    document.getElementById("zoom-out").addEventListener("click", () => zoom(1.5));
    document.getElementById("zoom-reset").addEventListener("click", showWholeSector);
  }

  // The Z control shows one layer or a range of layers.
  function setUpLayers() {
    const low = document.getElementById("z-low");
    const high = document.getElementById("z-high");
    for (const input of [low, high]) {
      input.min = extent.low[2];
      input.max = extent.high[2];
    }
    low.value = extent.low[2];
    high.value = extent.high[2];
    const apply = () => {
      const from = Number(low.value) || extent.low[2];
      const to = Number(high.value) || extent.high[2];
      for (const cell of cells)
        marksByKey.get(cellKey(cell)).classList.toggle("off-layer", cell.z < from || cell.z > to);
    };
    low.addEventListener("input", apply);
    high.addEventListener("input", apply);
  }

  function drawMap() {
    const grid = svgElement("g", {});
    const marks = svgElement("g", {});
    drawGrid(grid);
    drawMarks(marks);
    map.append(grid, marks);
    const systems = cells.filter((cell) => cell.starSystem).length;
    document.getElementById("map-legend").textContent =
      `${systems} star systems and ${cells.length - systems} unusual objects in ` +
      `${extent.low[0]}-${extent.high[0]}, ${extent.low[1]}-${extent.high[1]}, ${extent.low[2]}-${extent.high[2]}. ` +
      "Discs: star systems coloured by the primary star's class, larger with more stars, brighter at higher Z" +
      (data.playersCopy ? "" : ", ringed green where natives live") +
      "; diamonds: unusual objects. Zoom in to read each mark's Z.";
    showWholeSector();
    setUpPanning();
    setUpLayers();
    new ResizeObserver(showView).observe(map);
  }

  // ---- System cards ---------------------------------------------------------

  function facts(pairs) {
    const list = element("dl");
    for (const [label, value, field] of pairs) {
      if (value === undefined || value === null || value === "") continue;
      list.append(element("dt", { text: label }), element("dd", { text: value, "data-field": field }));
    }
    return list;
  }

  function moonsText(moons) {
    const parts = Object.entries(moons).filter(([, count]) => count > 0)
      .map(([kind, count]) => `${count} ${word("moons", kind)}`);
    return parts.length ? parts.join(", ") : "none";
  }

  // The report writes the slowest days in Earth days, the rest in hours; a
  // day of five Earth days may be written either way, so long days show both.
  const longDayHours = 120;
  function dayText(hours) {
    return hours >= longDayHours ? `${Number((hours / 24).toFixed(2))} Earth days (${grouped(hours, 0)} hours)`
      : `${grouped(hours, 0)} hours`;
  }

  function gasesText(gases) {
    return gases.map((gas) => word("gas", gas.gas) + (gas.percent !== undefined ? `; ${gas.percent}%` : "")).join(", ");
  }

  function raceSection(race, number, count) {
    const section = element("div", { class: "race" });
    section.append(element("h6", { text: count > 1 ? `Native Intelligence #${number}` : "Native Intelligence" }));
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
    if (natives.majorGovernments !== undefined) text += `. ${natives.majorGovernments} major governments`;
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
    if (installation.populationRating !== undefined) text += ` Population Rating: ${installation.populationRating}`;
    if (installation.secret !== undefined) text += ` ${word("secret", String(installation.secret))}`;
    if (installation.covert !== undefined) text += ` ${word("covert", String(installation.covert))}`;
    return text;
  }

  function worldSection(world, heading) {
    const section = element("div", { class: "world" });
    section.append(element("h5", { text: heading }));
    section.append(element("h6", { text: "Physical data" }), facts([
      ["Diameter", `${grouped(world.diameterMiles, 0)} miles`, "diameterMiles"],
      ["Density", grouped(world.density, 1), "density"],
      ["Gravity", `${grouped(world.gravity, 2)} Gs`, "gravity"],
      ["Axial tilt", `${grouped(world.axialTilt, 0)} degrees`, "axialTilt"],
      ["Moons", moonsText(world.moons), "moons"],
      ["Length of day", dayText(world.dayHours), "dayHours"],
      ["Length of year", `${grouped(world.yearLength, 2)} Earth years (${grouped(world.localDays, 2)} local days)`,
        "yearLength"],
    ]));
    const air = world.atmosphere;
    section.append(element("h6", { text: "Atmosphere and climate" }), facts([
      ["Pressure", word("pressure", air.pressure), "pressure"],
      ["Composition", air.composition && word("composition", air.composition), "composition"],
      ["Gases", air.gases && gasesText(air.gases), "gases"],
      ["Climate", world.climate && word("climate", world.climate), "climate"],
    ]));
    if (world.biosphere)
      section.append(element("h6", { text: "Life" }), facts([
        ["Biosphere", `${word("biosphere", world.biosphere)} (level ${world.biosphereLevel})`, "biosphere"],
      ]));
    const natives = world.natives;
    if (natives && natives.races) {
      section.append(element("h6", { text: "Natives" }));
      if (natives.races.length > 1) section.append(element("p", { text: word("note", "symbiosis") }));
      natives.races.forEach((race, index) => section.append(raceSection(race, index + 1, natives.races.length)));
      section.append(facts([
        ["Population rating", String(natives.populationRating), "populationRating"],
        ["Tech level", techLevelText(natives), "techLevel"],
        ["Government", governmentText(natives), "government"],
        ["Special conditions", natives.specialConditions.map((c) => word("specialCondition", c)).join("; "),
          "specialConditions"],
        ["Control rating", String(natives.controlRating), "controlRating"],
      ]));
    }
    if (natives) {
      section.append(element("h6", { text: "Facilities" }));
      const production = natives.production &&
        (natives.production.length
          ? natives.production.map((p) => word("production", p.type) + (p.count > 1 ? ` x${p.count}` : "")).join(", ")
          : "None");
      section.append(facts([
        ["Starport", `Class ${word("starportClass", natives.starportClass)}`, "starportClass"],
        ["Production", production, "production"],
      ]));
      if (natives.installations && natives.installations.length) {
        const list = element("ul", { class: "installations" });
        const seen = new Map();
        for (const installation of natives.installations) {
          seen.set(installation.kind, (seen.get(installation.kind) || 0) + 1);
          list.append(element("li", { text: installationText(installation, seen.get(installation.kind)) }));
        }
        section.append(element("p", { text: "Installations:" }), list);
      }
    }
    if (world.terrain || world.surfaceWaterPercent !== undefined)
      section.append(element("h6", { text: "Terrain and water" }), facts([
        ["Primary terrain", world.terrain && word("terrain", world.terrain), "terrain"],
        ["Surface water", world.surfaceWaterPercent !== undefined ? `${world.surfaceWaterPercent}%` : undefined,
          "surfaceWaterPercent"],
        ["Humidity", world.humidityPercent === undefined ? undefined
          : `${world.humidityPercent}%` + (world.humidityPercent === 100 ? ` ${word("note", "rain")}` : ""), "humidityPercent"],
      ]));
    if (world.resources)
      section.append(element("h6", { text: "Resources" }), facts(Object.entries(world.resources)
        .map(([resource, abundance]) => [word("resource", resource), word("abundance", abundance), resource])));
    return section;
  }

  function orbitSection(orbit) {
    const section = element("div", { class: "orbit" });
    let type = word("bodyType", orbit.type);
    if (orbit.type === "gasGiant" && orbit.size) type += `. ${word("giantSize", orbit.size)}`;
    const name = orbit.planetNumber ? `Planet #${orbit.planetNumber}` : word("bodyType", "asteroidBelt");
    section.append(element("h5", { text: `${name}: ${type}, ${grouped(orbit.distanceAu, 1)} AU` }));
    if (orbit.moons)
      section.append(facts([
        ["Special features", (orbit.specialFeatures || []).map((f) => word("specialFeature", f)).join(" "), "specialFeatures"],
        ["Moons", moonsText(orbit.moons), "moons"],
      ]));
    if (orbit.world) section.append(worldSection(orbit.world, "World"));
    if (orbit.habitableMoon) section.append(worldSection(orbit.habitableMoon, word("bodyType", "habitableMoon")));
    return section;
  }

  function starSection(star, count) {
    const section = element("section", { class: "star" });
    const classes = `${word("luminosityClass", star.luminosityClass)}. ${word("spectralClass", star.spectralClass)}`;
    const name = count > 1 ? `Star #${star.number}` : "Star";
    section.append(element("h4", { text: `${name}: ${star.whiteDwarf ? `${word("whiteDwarf", "true")}: ` : ""}${classes}` }));
    section.append(facts([
      ["Stellar mass", `${star.stellarMass} solar masses`, "stellarMass"],
      ["Oort cloud", word("oortCloud", star.oortCloud), "oortCloud"],
      ["Orbits", star.orbits.length ? undefined : "none", "orbits"],
    ]));
    for (const orbit of star.orbits) section.append(orbitSection(orbit));
    return section;
  }

  function objectSection(object) {
    const section = element("section", { class: "object" });
    section.append(element("h4", { text: word("unusualObject", object.kind) }));
    section.append(facts([
      ["Kind", object.veryUnusual ? "Very unusual stellar object" : "Unusual stellar object", "veryUnusual"],
      ["Bursts", object.monthsBetweenBursts !== undefined ? `${object.monthsBetweenBursts} months between bursts` : undefined,
        "monthsBetweenBursts"],
      ["Diameter", object.diameterParsecs !== undefined ? `${object.diameterParsecs} parsecs` : undefined, "diameterParsecs"],
      ["Number of protostars", object.protostars, "protostars"],
    ]));
    return section;
  }

  function describeCell(cell) {
    if (cell.unusualObject) return word("unusualObject", cell.unusualObject.kind);
    const stars = cell.starSystem.stars;
    const primary = stars[0];
    return `${primary.spectralClass} ${primary.luminosityClass}${primary.whiteDwarf ? " white dwarf" : ""}` +
      (stars.length > 1 ? ` and ${stars.length - 1} more star${stars.length > 2 ? "s" : ""}` : "");
  }

  // The other occupied cells within five parsecs in three dimensions,
  // nearest first.
  function nearbyOf(cell) {
    const near = [];
    for (const other of cells) {
      if (other === cell) continue;
      const distance = Math.hypot(other.x - cell.x, other.y - cell.y, other.z - cell.z);
      if (distance <= nearbyParsecs) near.push({ other, distance });
    }
    near.sort((a, b) => a.distance - b.distance || a.other.x - b.other.x || a.other.y - b.other.y || a.other.z - b.other.z);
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
    for (const { other, distance } of near) {
      const link = element("a", { href: `#${cellKey(other)}`, "data-nearby": cellKey(other), text: cellKey(other) });
      list.append(element("li", {}, link, ` ${distance.toFixed(1)} pc, ${describeCell(other)}`));
    }
    section.append(list);
    return section;
  }

  const ticked = new Set();

  function updateTicks(key) {
    document.body.classList.toggle("some-ticked", ticked.size > 0);
    for (const card of document.querySelectorAll(`.card[data-cell="${key}"]`)) {
      card.classList.toggle("ticked", ticked.has(key));
      const box = card.querySelector(".print-choice input");
      if (box) box.checked = ticked.has(key);
    }
  }

  function card(cell) {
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
    if (cell.unusualObject) node.append(objectSection(cell.unusualObject));
    else {
      const stars = cell.starSystem.stars;
      for (const star of stars) node.append(starSection(star, stars.length));
      const phenomenon = cell.starSystem.phenomenon;
      if (phenomenon)
        node.append(element("h4", { text: "Unusual system phenomena" }), element("p", {
          "data-field": "phenomenon",
          text: phenomenon.kind ? word("phenomenon", phenomenon.kind)
            : "A science-fantasy phenomenon, left out by the run's settings.",
        }));
    }
    node.append(nearbySection(cell));
    return node;
  }

  let chosenMark = null;

  function openCard(key) {
    const cell = cellsByKey.get(key);
    const place = document.getElementById("card");
    if (!cell) {
      place.replaceChildren(element("p", { class: "hint", text: key ? `No system at ${key}.` : "Click a system on the map or a world in the table to open its card." }));
      return;
    }
    place.replaceChildren(card(cell));
    place.scrollTop = 0;
    if (chosenMark) chosenMark.classList.remove("chosen");
    chosenMark = marksByKey.get(key);
    chosenMark.classList.add("chosen");
  }

  const openFromAddress = () => openCard(decodeURIComponent(location.hash.slice(1)));

  // ---- Print ----------------------------------------------------------------

  // Every card goes into the print section, a few at a time while the page
  // is idle, and the rest at once when printing starts.
  let printed = 0;
  const cardsPerTurn = 20;
  function printMore(deadline) {
    const place = document.getElementById("print-cards");
    // A few cards a turn at least, more while the browser has time to spare.
    for (let made = 0; printed < cells.length && (!deadline || made < cardsPerTurn || deadline.timeRemaining() > 1); ++made)
      place.append(card(cells[printed++]));
    if (printed < cells.length) requestIdle(printMore);
    else document.body.dataset.printReady = "yes";
  }
  const requestIdle = (work) => (window.requestIdleCallback
    ? window.requestIdleCallback(work, { timeout: 200 }) : setTimeout(() => work({ timeRemaining: () => 10 }), 0));
  // The printed map shows the whole sector, whatever the screen's zoom.
  let screenView = null;
  window.addEventListener("beforeprint", () => {
    printMore(null);
    screenView = { ...view };
    showWholeSector();
  });
  window.addEventListener("afterprint", () => {
    if (screenView) Object.assign(view, screenView);
    showView();
  });

  // ---- World search ---------------------------------------------------------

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

  // ---- The page ---------------------------------------------------------------

  const title = `Sector atlas: ${data.report}, run ${data.run}` + (data.playersCopy ? " (players' copy)" : "");
  document.title = title;
  document.getElementById("title").textContent = title;
  document.getElementById("subtitle").textContent = `Generated on ${data.generatedOn}` +
    (data.boxLow ? `; cells ${data.boxLow[0]}-${data.boxHigh[0]}, ${data.boxLow[1]}-${data.boxHigh[1]}, ` +
      `${data.boxLow[2]}-${data.boxHigh[2]} only` : "");
  document.getElementById("players-note").hidden = !data.playersCopy;
  document.body.classList.toggle("players", data.playersCopy);
  drawMap();
  setUpSearch();
  window.addEventListener("hashchange", openFromAddress);
  openFromAddress();
  document.body.dataset.ready = "yes";
  performance.mark("atlas-ready");
  requestIdle(printMore);
})();
