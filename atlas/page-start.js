// The page's start: its title, the map, the search and the card that the
// address names.
import { chooseOnMap, openFromAddress } from "./page-cards.js";
import { data } from "./page-data.js";
import { drawMap } from "./page-map.js";
import { setUpNotesFiles } from "./page-notes-file.js";
import { setUpPrinting } from "./page-print.js";
import { setUpSearch } from "./page-search.js";

const title = `Sector atlas: ${data.report}, run ${data.run}` + (data.playersCopy ? " (players' copy)" : "");
document.title = title;
document.getElementById("title").textContent = title;
document.getElementById("subtitle").textContent = `Generated on ${data.generatedOn}` +
  (data.boxLow ? `; cells ${data.boxLow[0]}-${data.boxHigh[0]}, ${data.boxLow[1]}-${data.boxHigh[1]}, ` +
    `${data.boxLow[2]}-${data.boxHigh[2]} only` : "");
document.getElementById("broken-off-note").hidden = data.complete !== false;
document.getElementById("players-note").hidden = !data.playersCopy;
document.body.classList.toggle("players", data.playersCopy);
drawMap(chooseOnMap);
performance.mark("atlas-map-drawn");
setUpSearch();
setUpPrinting();
if (!data.playersCopy) setUpNotesFiles();
window.addEventListener("hashchange", openFromAddress);
openFromAddress();
document.body.dataset.ready = "yes";
performance.mark("atlas-ready");
