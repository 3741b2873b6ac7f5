// The sector atlas's figures, side by side in one run in headless Chromium,
// for a 30×30×10 cluster, a 100×100×10 spiral and a 100×100×100 spiral
// (seed 1; or the REGION:XxYxZ given): the report and the atlas file and
// how long `orvandel-report atlas` takes to make it; the time from opening
// the file to its data unpacked and to the page ready (map drawn, search
// usable); a card opened; a search typed (the table and the map following
// it); five ticked cards printed to PDF; and the memory with the atlas open
// after the searches (every card's words made): the proportional set sizes
// of all the browser's processes, the page's renderer's resident set and
// its JavaScript heap in use. Run from the repository after a release
// build and `npm ci`:  node bench/atlas-figures-bench.mjs [REGION:XxYxZ ...]
import { execFileSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { benchBrowser, generateSector, median, reportTool, run } from "./atlas-bench-support.mjs";
import { pageDataOf } from "../tests/support/atlas-page-data.mjs";

const sectors = process.argv.slice(2).length ? process.argv.slice(2)
  : ["cluster:30x30x10", "spiral:100x100x10", "spiral:100x100x100"];
const megabytes = (file) => statSync(file).size / 1e6;


// The memory of the browser's processes, in MB: their proportional set
// sizes (so that what they share is counted once), and the page's own
// renderer's resident set.
function browserMegabytes() {
  const pids = execFileSync("ps", ["-eo", "pid=,args="], { encoding: "utf8" }).split("\n")
    .filter((line) => line.includes(profile)).map((line) => line.trim().split(/\s+/)[0]);
  let kilobytes = 0;
  let renderer = 0;
  for (const pid of pids) {
    try {
      kilobytes += Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))[1]);
      if (readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=renderer"))
        renderer = Math.max(renderer, Number(/^VmRSS:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]));
    } catch {
      // A process that ended meanwhile.
    }
  }
  return { all: kilobytes / 1024, renderer: renderer / 1024 };
}

// The page's JavaScript heap in use, in MB.
async function heapMegabytes(page) {
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const { metrics } = await session.send("Performance.getMetrics");
  await session.detach();
  return metrics.find((metric) => metric.name === "JSHeapUsedSize").value / 1048576;
}

// What a step in the page takes, from the event to the next frame painted:
// a card opened by its cell's address, or words typed into the search.
const timed = (page, step, value) => page.evaluate(async (kind, text) => {
  const start = performance.now();
  if (kind === "card") location.hash = text;
  else {
    const box = document.getElementById("search-text");
    box.value = text;
    box.dispatchEvent(new Event("input", { bubbles: true }));
  }
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  return performance.now() - start;
}, step, value);
const openCard = "card";
const typeSearch = "search";

const { folder, profile, browser, finish } = await benchBrowser("atlas-figures");
console.log("| run | cells | report MB | atlas MB | atlas made s | unpacked ms | ready ms | card opens ms | search ms | " +
  "5 ticked cards to PDF s | browser MB | renderer MB | JS heap MB |");
console.log("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|");
try {
  for (const sector of sectors) {
    const { region, size, reportFile, atlasFile } = generateSector(folder, sector);
    let start = performance.now();
    run(reportTool, ["atlas", reportFile, "-o", atlasFile]);
    const made = (performance.now() - start) / 1000;
    const cells = pageDataOf(readFileSync(atlasFile, "utf8")).cells;
    // Five systems spread over the sector, and a word their cards hold.
    const chosen = [0.1, 0.3, 0.5, 0.7, 0.9].map((share) => cells[Math.floor(share * cells.length)])
      .map((cell) => `${cell.x},${cell.y},${cell.z}`);
    const unpacked = [];
    const ready = [];
    const cards = [];
    const searches = [];
    const memory = { all: 0, renderer: 0, heap: 0 };
    for (let attempt = 0; attempt < 3; ++attempt) {
      const page = await browser.newPage();
      await page.setViewport({ width: 1400, height: 1000 });
      await page.goto(pathToFileURL(atlasFile).href, { timeout: 0 });
      await page.waitForSelector("body[data-ready=yes]", { timeout: 0 });
      const marks = await page.evaluate(() => ["atlas-data-unpacked", "atlas-ready"]
        .map((name) => performance.getEntriesByName(name)[0].startTime));
      unpacked.push(marks[0]);
      ready.push(marks[1]);
      for (const key of chosen) cards.push(await timed(page, openCard, key));
      for (const word of ["tundra", "ammonia", "gas giant"]) {
        searches.push(await timed(page, typeSearch, word));
        await timed(page, typeSearch, "");
      }
      const { all, renderer } = browserMegabytes();
      memory.all = Math.max(memory.all, all);
      memory.renderer = Math.max(memory.renderer, renderer);
      memory.heap = Math.max(memory.heap, await heapMegabytes(page));
      await page.close();
    }
    const page = await browser.newPage();
    await page.goto(pathToFileURL(atlasFile).href, { timeout: 0 });
    await page.waitForSelector("body[data-ready=yes]", { timeout: 0 });
    for (const key of chosen) {
      await page.evaluate((address) => { location.hash = address; }, key);
      await page.waitForSelector(`#card .card[data-cell="${key}"]`);
      await page.click("#card .print-choice input");
    }
    await page.click("#print-choices input[value=ticked]");
    start = performance.now();
    await page.pdf({ path: path.join(folder, "cards.pdf"), format: "A4", timeout: 0 });
    const printed = (performance.now() - start) / 1000;
    await page.close();
    console.log(`| ${size} ${region} | ${cells.length} | ${megabytes(reportFile).toFixed(1)} | ${megabytes(atlasFile).toFixed(1)} | ` +
      `${made.toFixed(1)} | ${median(unpacked).toFixed(0)} | ${median(ready).toFixed(0)} | ${median(cards).toFixed(0)} | ${median(searches).toFixed(0)} | ` +
      `${printed.toFixed(1)} | ${memory.all.toFixed(0)} | ${memory.renderer.toFixed(0)} | ${memory.heap.toFixed(0)} |`);
  }
} finally {
  await finish();
}
