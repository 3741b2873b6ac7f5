// Measures the atlas's world table in headless Chromium at ten thousand
// cells and more: a filter's redraw (the table, its count and the map, layout
// included), a column's first sort (its order of all the rows made) and a
// sort again, for a column of figures and one of words, with the rows in the
// document. Run from the repository after a release build and `npm ci`:
//   node bench/atlas-table-bench.mjs [XxYxZ [SEED]]
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { benchBrowser, generator, median, reportTool, run, toggleBreathable } from "./atlas-bench-support.mjs";
import { pageDataOf } from "../tests/support/atlas-page-data.mjs";

const [size = "100x100x10", seed = "7"] = process.argv.slice(2);
const range = (values) => `${Math.min(...values).toFixed(0)}–${Math.max(...values).toFixed(0)} (${median(values).toFixed(0)})`;

// A column's head clicked, timed from the event to the layout after it.
const clickHead = (page, column) => page.evaluate((at) => {
  const start = performance.now();
  document.querySelectorAll("#worlds th button")[at].click();
  void document.body.offsetHeight;
  return performance.now() - start;
}, column);

const { folder, browser, finish } = await benchBrowser("table-bench");
try {
  const [x, y, z] = size.split("x");
  const reportFile = path.join(folder, "sector.txt");
  const atlasFile = path.join(folder, "sector.html");
  run(generator, ["-x", x, "-y", y, "-z", z, "-s", seed, "-o", reportFile]);
  run(reportTool, ["atlas", reportFile, "-o", atlasFile]);
  const cells = run("grep", ["-c", "^Coordinates:", reportFile]).trim();
  const times = { filter: [], figureFirst: [], figureAgain: [], wordFirst: [], wordAgain: [] };
  let worlds = 0;
  let mostDrawn = 0;
  for (let attempt = 0; attempt < 5; ++attempt) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1000 });
    await page.goto(pathToFileURL(atlasFile).href);
    await page.waitForSelector("body[data-ready=yes]", { timeout: 0 }); // a large atlas opens slowly on a busy machine
    const { columns } = pageDataOf(readFileSync(atlasFile, "utf8")).worldTable;
    const figure = columns.findIndex((column) => column.name === "gravity");
    const word = columns.findIndex((column) => column.name === "climate");
    for (const checked of [true, false, true, false]) times.filter.push(await toggleBreathable(page, checked));
    times.figureFirst.push(await clickHead(page, figure));
    times.figureAgain.push(await clickHead(page, figure));
    times.wordFirst.push(await clickHead(page, word));
    times.wordAgain.push(await clickHead(page, word));
    worlds = await page.$eval("#worlds", (table) => Number(table.getAttribute("aria-rowcount")) - 1);
    mostDrawn = Math.max(mostDrawn, await page.$$eval("#worlds tbody tr", (lines) => lines.length));
    await page.close();
  }
  console.log(`${size}, seed ${seed}: ${cells} cells, ${worlds} worlds, at most ${mostDrawn} rows in the document`);
  console.log("| filter redraw ms | first sort, figures ms | sort again ms | first sort, words ms | sort again ms |");
  console.log("|---:|---:|---:|---:|---:|");
  console.log(`| ${range(times.filter)} | ${range(times.figureFirst)} | ${range(times.figureAgain)} | ` +
    `${range(times.wordFirst)} | ${range(times.wordAgain)} |`);
} finally {
  await finish();
}
