// Measures the sector atlas in headless Chromium: for sectors of growing
// size (galactic clusters of seed 1 unless a region and seed follow the
// size), the report's and the atlas's sizes, the time from opening the file
// to an interactive map, and the time a filter change takes to redraw the
// table and the map; then printing to PDF: five ticked cards, and the
// sector booklet with its number of pages, as told beside the choice and as
// printed. Run from the repository after a release build and `npm ci`:
//   node bench/atlas-bench.mjs [EDGExEDGExHEIGHT[:REGION[:SEED]] ...]
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync, statSync } from "node:fs";
import path from "node:path";
import { benchBrowser, generator, median, reportTool, run, toggleBreathable, openAtlasPage } from "./atlas-bench-support.mjs";
import { pageDataOf } from "../tests/support/atlas-page-data.mjs";

const sizes = process.argv.slice(2).length ? process.argv.slice(2) : ["30x30x10", "40x40x10", "50x50x10", "60x60x10"];
const seconds = (start) => ((performance.now() - start) / 1000).toFixed(1);


// The processor seconds the browser's processes have spent so far (user and
// system, from /proc): on a shared machine the wall time says little.
function browserSeconds() {
  const processes = readdirSync("/proc").filter((name) => /^\d+$/.test(name)).flatMap((pid) => {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      return [{ pid: Number(pid), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) }];
    } catch {
      return []; // ended meanwhile
    }
  });
  const tree = new Set([browser.process().pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const each of processes) if (!tree.has(each.pid) && tree.has(each.parent)) grown = tree.add(each.pid);
  }
  return processes.filter((each) => tree.has(each.pid)).reduce((sum, each) => sum + each.ticks, 0) / 100;
}

// Printing once each: five cards ticked as a referee does (open each,
// tick it), then the booklet; A4, as `page.pdf` prints.
async function timePrinting(atlasFile) {
  const page = await openAtlasPage(browser, atlasFile);
  // The first five cells of the data: a large sector's map shows squares, not marks, at first.
  const keys = pageDataOf(readFileSync(atlasFile, "utf8")).cells.slice(0, 5).map((cell) => `${cell.x},${cell.y},${cell.z}`);
  for (const key of keys) {
    await page.evaluate((address) => { location.hash = address; }, key);
    await page.waitForSelector(`#card .card[data-cell="${key}"]`);
    await page.click("#card .print-choice input");
  }
  const print = async (choice) => {
    await page.click(`#print-choices input[value=${choice}]`);
    const file = path.join(folder, `${choice}.pdf`);
    const start = performance.now();
    const busy = browserSeconds();
    await page.pdf({ path: file, format: "A4", timeout: 0 });
    return { time: `${seconds(start)} (${(browserSeconds() - busy).toFixed(1)})`,
      pages: /^Pages:\s+(\d+)/m.exec(run("pdfinfo", [file]))[1] };
  };
  const cards = await print("ticked");
  const booklet = await print("booklet");
  const told = await page.$eval("#booklet-pages", (pages) => pages.textContent);
  await page.close();
  return { cards: cards.time, booklet: booklet.time, bookletPages: booklet.pages, told };
}

const { folder, browser, finish } = await benchBrowser("atlas-bench");
console.log("| sector | cells | report MB | atlas MB | atlas/report | open to map ms | filter redraw ms | 5 ticked cards PDF s (browser CPU s) | booklet PDF s (CPU s) | booklet pages | told |");
console.log("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|");
try {
  for (const size of sizes) {
    const [extent, region = "cluster", seed = "1"] = size.split(":");
    const [x, y, z] = extent.split("x");
    const reportFile = path.join(folder, `${size}.txt`);
    const atlasFile = path.join(folder, `${size}.html`);
    run(generator, ["-x", x, "-y", y, "-z", z, "-r", region, "-s", seed, "-o", reportFile]);
    const cells = run("grep", ["-c", "^Coordinates:", reportFile]).trim();
    const made = spawnSync(reportTool, ["atlas", reportFile, "-o", atlasFile], { encoding: "utf8" });
    if (made.status !== 0) {
      console.log(`| ${extent} ${region} | ${cells} | — | refused: ${made.stderr.trim()} | | | | | | | |`);
      continue;
    }
    const opens = [];
    const filters = [];
    for (let attempt = 0; attempt < 5; ++attempt) {
      const page = await openAtlasPage(browser, atlasFile);
      opens.push(await page.evaluate(() => performance.getEntriesByName("atlas-ready")[0].startTime));
      // A filter on, then off: the table and the map redrawn, layout included.
      for (const checked of [true, false, true, false])
        filters.push(await toggleBreathable(page, checked));
      await page.close();
    }
    const printing = await timePrinting(atlasFile);
    const megabytes = (file) => statSync(file).size / 1e6;
    console.log(`| ${extent} ${region} | ${cells} | ${megabytes(reportFile).toFixed(1)} | ${megabytes(atlasFile).toFixed(1)} | ` +
      `${(megabytes(atlasFile) / megabytes(reportFile)).toFixed(2)} | ${median(opens).toFixed(0)} | ${median(filters).toFixed(0)} | ` +
      `${printing.cards} | ${printing.booklet} | ${printing.bookletPages} | ${printing.told} |`);
  }
} finally {
  await finish();
}
