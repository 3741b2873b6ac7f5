// Measures the atlas's world search in headless Chromium, for sectors of
// growing size: the time from opening the file to an interactive map (the
// page's `atlas-ready` mark) and to every world's words made for the search
// (`atlas-search-words`, made while the page is idle); a search typed the
// moment the map is ready, which makes the rest of the words first; then
// searches over the whole index; and a card's nearest system matching the
// search. Each search's time is its input event's, the table and the map
// redrawn, layout included. Run from the repository after a release build
// and `npm ci`:  node bench/atlas-search-bench.mjs [XxYxZ:REGION:SEED ...]
import { readFileSync, rmSync, statSync } from "node:fs";
import path from "node:path";
import { benchBrowser, generator, median, reportTool, run, openAtlasPage } from "./atlas-bench-support.mjs";
import { pageDataOf } from "../tests/support/atlas-page-data.mjs";

const sectors = process.argv.slice(2).length ? process.argv.slice(2)
  : ["30x30x10:cluster:1", "100x100x10:spiral:7", "100x100x100:spiral:1"];
const words = ["forest", "naval base", "ammonia", "no card says zyzzyva", "a"];
const attempts = 3;


// In the page: types `text` into the search box; the time of its input
// event, layout included, and of the look through the words alone (the
// page's `atlas-search-words-found` measure).
function search(text) {
  const start = performance.now();
  const box = document.getElementById("search-text");
  box.value = text;
  box.dispatchEvent(new Event("input", { bubbles: true }));
  void document.body.offsetHeight;
  const found = performance.getEntriesByName("atlas-search-words-found").at(-1);
  return [performance.now() - start, found ? found.duration : NaN];
}

const { folder, browser, finish } = await benchBrowser("search-bench");
console.log(`| sector | cells | worlds | atlas MB | open to map ms | words made ms | first search ms | ${words.map((word) => `"${word}" ms`).join(" | ")} | nearest ms |`);
console.log(`|---|---:|---:|---:|---:|---:|---:|${words.map(() => "---:").join("|")}|---:|`);
try {
  for (const sector of sectors) {
    const [size, region, seed] = sector.split(":");
    const [x, y, z] = size.split("x");
    const reportFile = path.join(folder, `${size}.txt`);
    const atlasFile = path.join(folder, `${size}.html`);
    run(generator, ["-x", x, "-y", y, "-z", z, "-r", region, "-s", seed, "-o", reportFile]);
    run(reportTool, ["atlas", reportFile, "-o", atlasFile]);
    const data = pageDataOf(readFileSync(atlasFile, "utf8"));
    const middle = data.cells[Math.floor(data.cells.length / 2)];
    const times = { open: [], made: [], first: [], nearest: [] };
    for (const word of words) times[word] = [];
    let counts = null;
    for (let attempt = 0; attempt < attempts; ++attempt) {
      // A search the moment the map is ready: the words not yet made are made first.
      let page = await openAtlasPage(browser, atlasFile);
      times.first.push((await page.evaluate(search, words[0]))[0]);
      await page.close();
      // Left alone, the words are made while the page is idle.
      page = await openAtlasPage(browser, atlasFile);
      times.open.push(await page.evaluate(() => performance.getEntriesByName("atlas-ready")[0].startTime));
      await page.waitForFunction(() => performance.getEntriesByName("atlas-search-words").length > 0, { polling: 100 });
      times.made.push(await page.evaluate(() => performance.getEntriesByName("atlas-search-words")[0].startTime));
      for (const word of words) {
        times[word].push(await page.evaluate(search, word));
        await page.evaluate(search, "");
      }
      // The nearest system with a naval base, from a card: the search changes
      // under the open card, which follows it.
      const key = `${middle.x},${middle.y},${middle.z}`;
      await page.evaluate((address) => { location.hash = address; }, key);
      await page.waitForSelector(`#card .card[data-cell="${key}"]`);
      times.nearest.push((await page.evaluate(search, "naval base"))[0]);
      counts ??= { cells: data.cells.length, worlds: data.worldTable.moon.length };
      await page.close();
    }
    // A search's time, and the look through the words in brackets.
    const shown = (values) => (typeof values[0] === "number" ? median(values).toFixed(0)
      : `${median(values.map(([all]) => all)).toFixed(0)} (${median(values.map(([, look]) => look)).toFixed(0)})`);
    console.log(`| ${size} ${region} | ${counts.cells} | ${counts.worlds} | ${(statSync(atlasFile).size / 1e6).toFixed(1)} | ` +
      `${shown(times.open)} | ${shown(times.made)} | ${shown(times.first)} | ${words.map((word) => shown(times[word])).join(" | ")} | ` +
      `${shown(times.nearest)} |`);
    rmSync(reportFile);
    rmSync(atlasFile);
  }
} finally {
  await finish();
}
