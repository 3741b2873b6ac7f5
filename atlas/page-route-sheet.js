// The route sheet: the route found on a card, for paper: its ends, the
// ship's jump and its length, then a line per stop with its cell, the
// parsecs of the jump to it and the system's name and summary.
import { cellKey, element } from "./page-data.js";
import { nameOf } from "./page-names.js";
import { followRoute, routeHops, routeWords } from "./page-route.js";

export function routeSheet() {
  const words = routeWords();
  if (!words) return element("p", { class: "route-sheet", text: "No route was asked for: find one on a system's card." });
  const parts = [element("h2", { text: words.heading }), element("p", { text: words.total })];
  const hops = routeHops();
  if (hops) {
    const body = element("tbody", {}, ...hops.map(({ cell, parsecs }, index) => element("tr", {},
      element("td", { text: String(index) }), element("td", { text: cellKey(cell) }),
      element("td", { text: index ? `${parsecs.toFixed(1)} pc` : "start" }), element("td", { text: `${nameOf(cell)}: ${cell.summary}` }))));
    parts.push(element("table", { class: "route-stops" }, element("thead", {}, element("tr", {},
      ...["Stop", "Cell", "Jump", "System"].map((text) => element("th", { text })))), body));
  }
  return element("section", { class: "route-sheet" }, ...parts);
}

// The print choice names the route it would print.
export function countRouteSheet() {
  const told = document.getElementById("route-told");
  const update = () => {
    const words = routeWords();
    told.textContent = words ? words.ends : "none asked for yet";
  };
  followRoute(update);
  update();
}
