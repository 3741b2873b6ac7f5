// Measures the atlas's routes in headless Chromium: on a sector's atlas, the
// card of the system nearest the sector's first corner is opened (the time
// to its card, with the systems within jump 1 lit, the first time the page
// lays its systems on the grid), and for each jump from 1 to the longest,
// without and with refuelling, the route to the system nearest the far
// corner is asked for: the time from the form's submission to the route
// listed and drawn (or the smallest jump that would do found), the median
// of three. Run from the repository after a release build and `npm ci`:
//   node bench/atlas-route-bench.mjs [REGION:XxYxZ]
import { readFileSync } from "node:fs";
import { benchBrowser, generateSector, median, reportTool, run, openAtlasPage } from "./atlas-bench-support.mjs";
import { pageDataOf } from "../tests/support/atlas-page-data.mjs";

const sector = process.argv[2] || "spiral:100x100x100";
const key = (cell) => `${cell.x},${cell.y},${cell.z}`;

// The star system nearest a corner of the sector.
const nearest = (systems, [x, y, z]) => systems.reduce((best, cell) =>
  (Math.hypot(cell.x - x, cell.y - y, cell.z - z) < Math.hypot(best.x - x, best.y - y, best.z - z) ? cell : best));

// In the page: the ship set, the destination typed, the form submitted;
// the time to the route's heading shown, which the submission makes at once.
function askRoute([to, jump, refuel]) {
  const section = document.querySelector("#card .route-section");
  const select = section.querySelector(".route-jump");
  select.value = String(jump);
  select.dispatchEvent(new Event("change", { bubbles: true }));
  const box = section.querySelector(".route-refuel");
  if (box.checked !== refuel) box.click();
  section.querySelector(".route-to").value = to;
  const start = performance.now();
  section.querySelector(".route-form").requestSubmit();
  const heading = section.querySelector(".route-heading").textContent;
  return { ms: performance.now() - start, heading };
}

const { folder, browser, finish } = await benchBrowser("route-bench");
try {
  const { reportFile, atlasFile } = generateSector(folder, sector);
  run(reportTool, ["atlas", reportFile, "-o", atlasFile]);
  const data = pageDataOf(readFileSync(atlasFile, "utf8"));
  const systems = data.cells.filter((cell) => cell.starSystem);
  const from = nearest(systems, [1, 1, 1]);
  const to = nearest(systems, data.extent);
  console.log(`${sector}: ${systems.length} star systems of ${data.cells.length} cells, ` +
    `${data.jumps.refuelling.split("1").length - 1} refuelling; from ${key(from)} to ${key(to)}`);
  const opened = [];
  const times = new Map();
  for (let attempt = 0; attempt < 3; ++attempt) {
    const page = await openAtlasPage(browser, atlasFile);
    opened.push(await page.evaluate(async (address) => {
      const start = performance.now();
      location.hash = address;
      while (!document.querySelector("#card .route-section")) await new Promise((resolve) => setTimeout(resolve, 0));
      return performance.now() - start;
    }, key(from)));
    for (let jump = 1; jump <= data.jumps.longest; ++jump)
      for (const refuel of [false, true]) {
        const { ms, heading } = await page.evaluate(askRoute, [key(to), jump, refuel]);
        const label = `jump ${jump}${refuel ? ", refuelling" : ""}`;
        if (!times.has(label)) times.set(label, { heading, ms: [] });
        times.get(label).ms.push(ms);
      }
    await page.close();
  }
  console.log(`first card, the systems laid on the grid: ${median(opened).toFixed(0)} ms`);
  console.log("| ship | route ms (median of 3) | found |");
  console.log("|---|---:|---|");
  for (const [label, { heading, ms }] of times) console.log(`| ${label} | ${median(ms).toFixed(0)} | ${heading} |`);
} finally {
  await finish();
}
