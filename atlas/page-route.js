// A ship's jumps on the page: a jump range of 1 to the longest jump, the
// systems within it of the chosen system lit on the map, and a route from
// the system of a card to a destination typed or picked on the map, listed
// hop by hop on the card, drawn on the map and printed as the route sheet.
// The route is the one `orvandel-report route` finds; which systems refuel
// ships comes in the data, as the C++ decides it.
import { cellKey, cells, data, element, svgElement } from "./page-data.js";
import { nameOf } from "./page-names.js";
import { JumpMap } from "./page-jumps.js";
import { addOverlay, classCells } from "./page-map.js";
import { cellIndex, markPlace } from "./page-map-cells.js";

const rules = data.jumps;
// The ship: how far it jumps, and whether it stops only where it can
// refuel.
const ship = { jump: 1, refuelledStopsOnly: false };

// The atlas's star systems, by their places among the cells; made when
// first asked.
let systems = null;
function jumpSystems() {
  if (systems) return systems;
  const cellOf = [];
  const systemOf = new Map();
  cells.forEach((cell, at) => {
    if (!cell.holdsStarSystem) return;
    systemOf.set(at, cellOf.length);
    cellOf.push(at);
  });
  const refuels = Uint8Array.from(cellOf, (at) => (rules.refuelling[at] === "1" ? 1 : 0));
  systems = { cellOf, systemOf, map: new JumpMap(cellOf.map((at) => cells[at]), refuels, rules) };
  return systems;
}

// ---- The route asked for, and what was found ---------------------------

// { from, to } as cells' indices, or null; the route for the ship as it
// is now, or { smallestJump } when there is none.
let asked = null;
let found = null;

function findRoute() {
  found = null;
  if (asked) {
    const { systemOf, cellOf, map } = jumpSystems();
    const [start, destination] = [asked.from, asked.to].map((at) => systemOf.get(at));
    const route = map.route(start, destination, ship.jump, ship.refuelledStopsOnly);
    found = route
      ? { hops: route.stops.map((system, index) => ({ at: cellOf[system], cell: cells[cellOf[system]], parsecs: route.parsecs[index] })),
        length: route.length }
      : { smallestJump: map.shortestJumpWithRoute(start, destination, ship.refuelledStopsOnly) };
  }
  classCells("on-route", new Set(routeHops()?.map(({ at }) => at)));
  drawRouteAgain();
  for (const listener of routeListeners) listener();
}

// Told when the route changes (the print choice counts it).
const routeListeners = [];
export const followRoute = (listener) => routeListeners.push(listener);

const jumpsText = (jumps) => `${jumps} jump${jumps === 1 ? "" : "s"}`;
const parsecsText = (parsecs) => `${parsecs.toFixed(1)} pc`;
const shipText = () => `jump ${ship.jump}${ship.refuelledStopsOnly ? ", stopping only where ships refuel" : ""}`;

// What the route says in words: its ends; a heading with the ship; then
// either how many jumps and parsecs it takes, or that there is none and
// the smallest jump that would do; and all of it in one line. Null while
// no route is asked for.
export function routeWords() {
  if (!asked) return null;
  const named = (cell) => `${nameOf(cell)} at ${cellKey(cell)}`;
  const ends = `from ${named(cells[asked.from])} to ${named(cells[asked.to])}`;
  if (found.hops) {
    const heading = `Route ${ends}, ${shipText()}`;
    const total = `${jumpsText(found.hops.length - 1)}, ${parsecsText(found.length)}`;
    return { ends, heading, total, line: `${heading}: ${total}` };
  }
  const heading = `No route ${ends} within ${shipText()}`;
  const total = found.smallestJump ? `The smallest jump that would do is ${found.smallestJump}.`
    : `No jump up to ${rules.longest} would do.`;
  return { ends, heading, total, line: `${heading}. ${total}` };
}

// The route's hops, each { at, cell, parsecs }: the cell's index, the cell
// and the parsecs from the hop before (0 for the start); null for none.
export const routeHops = () => (found && found.hops) || null;

// ---- On the map: the systems in range, and the route's line ------------

let chosenSystem = -1;

function lightRange() {
  const { cellOf, map } = jumpSystems();
  const near = chosenSystem < 0 ? [] : map.within(chosenSystem, ship.jump, ship.refuelledStopsOnly);
  classCells("in-range", new Set(near.map((system) => cellOf[system])));
  return near.length;
}

// The card's system is the chosen one: the systems within the ship's jump
// of it are lit. Null, or a cell without a star system, lights none.
export function followChosen(cell) {
  // A destination is picked for the card that asked, only while it is open.
  stopPicking();
  const at = cell && cell.holdsStarSystem ? cellIndex(cellKey(cell)) : -1;
  chosenSystem = at < 0 ? -1 : jumpSystems().systemOf.get(at);
  lightRange();
}

// The route's line joins the marks of its stops; only its jumps that
// cross the view are drawn.
function drawRouteLine(layer, box) {
  layer.replaceChildren();
  const hops = routeHops();
  if (!hops) return;
  const places = hops.map(({ at }) => markPlace(at));
  const [right, bottom] = [box.left + box.width, box.top + box.height];
  places.forEach((place, index) => {
    const before = places[index - 1] || place;
    if (Math.max(place.x, before.x) < box.left || Math.min(place.x, before.x) > right ||
      Math.max(place.y, before.y) < box.top || Math.min(place.y, before.y) > bottom) return;
    if (index) layer.append(svgElement("line", { class: "route-line", x1: before.x, y1: before.y, x2: place.x, y2: place.y }));
    layer.append(svgElement("circle", { class: "route-stop", cx: place.x, cy: place.y, r: 1 }));
  });
}
const drawRouteAgain = addOverlay(drawRouteLine);

// ---- On the card ----------------------------------------------------------

// A cell as typed: "X,Y,Z", the numbers apart by commas or spaces.
function typedCell(text) {
  const numbers = text.trim().split(/[\s,]+/);
  return numbers.length === 3 && numbers.every((number) => /^\d+$/.test(number)) ? numbers.map(Number).join(",") : null;
}

function routeList() {
  const words = routeWords();
  if (!words) return [];
  const parts = [element("p", { class: "route-heading", text: words.line })];
  const hops = routeHops();
  if (hops)
    parts.push(element("ol", { class: "route-hops" }, ...hops.map(({ cell, parsecs }, index) =>
      element("li", { "data-cell": cellKey(cell) }, element("a", { href: `#${cellKey(cell)}`, text: cellKey(cell) }),
        ` ${index ? parsecsText(parsecs) : "start"} `, element("span", { class: "route-name", text: nameOf(cell) }),
        element("span", { class: "route-summary", text: `: ${cell.summary}` })))));
  return parts;
}

// While the referee picks a destination on the map, the card whose route
// it is: its section is told the pick.
let picking = null;

// A cell chosen on the map while a destination is being picked goes to the
// route; true when it was taken so.
export function takePick(key) {
  const take = picking;
  if (!take) return false;
  stopPicking();
  take(key);
  return true;
}

function stopPicking() {
  picking = null;
  document.getElementById("map").classList.remove("picking");
}

function jumpControls(refresh) {
  const jump = element("select", { class: "route-jump" });
  for (let parsecs = 1; parsecs <= rules.longest; ++parsecs)
    jump.append(element("option", { value: parsecs, text: `${parsecs} parsec${parsecs === 1 ? "" : "s"}` }));
  jump.value = ship.jump;
  const refuelled = element("input", { type: "checkbox", class: "route-refuel" });
  refuelled.checked = ship.refuelledStopsOnly;
  const change = () => {
    ship.jump = Number(jump.value);
    ship.refuelledStopsOnly = refuelled.checked;
    if (asked) findRoute();
    refresh();
  };
  jump.addEventListener("change", change);
  refuelled.addEventListener("change", change);
  return element("p", { class: "route-ship" }, element("label", { text: "Jump range " }, jump), " ",
    element("label", {}, refuelled, " stopping only where ships refuel"));
}

// The card's section: the ship's jump and refuelling, how many systems lie
// within its jump (lit on the map), and the route to a destination.
export function routeSection(cell) {
  const from = cellIndex(cellKey(cell));
  const inRange = element("p", { class: "in-range", role: "status" });
  const result = element("div", { class: "route-result", "aria-live": "polite" });
  const showRoute = (note) => result.replaceChildren(...(note ? [element("p", { class: "route-note", text: note })] : routeList()));
  const refresh = () => {
    const count = lightRange();
    inRange.textContent = `${count} star system${count === 1 ? "" : "s"}${ship.refuelledStopsOnly ? " where ships refuel" : ""} ` +
      `within jump ${ship.jump} (lit on the map)`;
    showRoute();
  };
  const destination = element("input", { type: "text", class: "route-to", placeholder: "X,Y,Z", size: 11,
    autocomplete: "off", "aria-label": "Route to the cell" });
  const routeTo = (key) => {
    destination.value = key;
    const to = cellIndex(key);
    if (to < 0 || !cells[to].holdsStarSystem) return showRoute(`No star system at ${key} in this atlas.`);
    asked = { from, to };
    findRoute();
    return showRoute();
  };
  const form = element("form", { class: "route-form" }, element("label", { text: "Route to " }, destination), " ",
    element("button", { type: "submit", text: "Find route" }), " ");
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const key = typedCell(destination.value);
    if (key) routeTo(key);
    else showRoute("Type the destination's cell as X,Y,Z.");
  });
  const pick = element("button", { type: "button", class: "route-pick", text: "Pick on the map" });
  pick.addEventListener("click", () => {
    picking = (key) => {
      routeTo(key);
      destination.focus();
    };
    document.getElementById("map").classList.add("picking");
    showRoute("Click the destination's mark on the map, or reach it with the arrow keys and press Enter.");
  });
  const clear = element("button", { type: "button", class: "route-clear", text: "Clear the route" });
  clear.addEventListener("click", () => {
    asked = null;
    findRoute();
    showRoute();
  });
  form.append(pick, " ", clear);
  // A box's atlas holds the box's systems only, and its routes run
  // through them.
  const boxNote = data.boxLow && element("p", { class: "hint", text: "Routes run through the box's systems only." });
  const section = element("section", { class: "route-section screen-only" }, element("h4", { text: "Jumps and routes" }),
    boxNote, jumpControls(refresh), inRange, form, result);
  refresh();
  return section;
}
