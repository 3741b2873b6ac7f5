// Measures the sector atlas's map in headless Chromium: for each sector,
// the time from opening the file to its map drawn and to the page ready, the
// zoom step from the whole sector's squares to the first view of marks
// (the most marks drawn at once), and a pan of that view by 200 by 100
// pixels (the marks of the columns come and go), each to the next frame
// painted, beside such a frame with nothing to do; medians of three
// openings. Run from the repository after a
// release build and `npm ci`:
//   node bench/atlas-map-bench.mjs [REGION:XxYxZ ...]
import { benchBrowser, generateSector, median, reportTool, run, openAtlasPage } from "./atlas-bench-support.mjs";

const sectors = process.argv.slice(2).length ? process.argv.slice(2)
  : ["cluster:30x30x10", "spiral:100x100x10", "spiral:100x100x100"];


// In the page: the time from `action` to the frame after it painted.
function inPage() {
  const painted = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  const map = document.getElementById("map");
  window.bench = {
    dense: () => map.classList.contains("dense"),
    marks: () => map.querySelectorAll(".mark").length,
    // A frame painted with nothing to do: what the figures below include
    // of the machine's own pace.
    async idle() {
      const start = performance.now();
      await painted();
      return performance.now() - start;
    },
    async zoomIn() {
      const start = performance.now();
      document.getElementById("zoom-in").click();
      await painted();
      return performance.now() - start;
    },
    // The pan's first move, from the page's own pointer events.
    panStart: null,
    watchPan() {
      window.bench.panStart = null;
      map.addEventListener("pointermove", () => { window.bench.panStart ??= performance.now(); }, { capture: true, once: true });
    },
    async panned() {
      await painted();
      return performance.now() - window.bench.panStart;
    },
  };
}

const { folder, browser, finish } = await benchBrowser("map-bench");
console.log("| sector | cells | atlas MB | map drawn ms | ready ms | frame alone ms | zoom to marks ms | marks drawn | pan ms |");
console.log("|---|---:|---:|---:|---:|---:|---:|---:|---:|");
try {
  for (const sector of sectors) {
    const { region, size, reportFile, atlasFile } = generateSector(folder, sector);
    const cells = run("grep", ["-c", "^Coordinates:", reportFile]).trim();
    run(reportTool, ["atlas", reportFile, "-o", atlasFile]);
    const megabytes = (Number(run("stat", ["-c", "%s", atlasFile])) / 1e6).toFixed(1);
    const drawn = [];
    const ready = [];
    const zooms = [];
    const pans = [];
    const idles = [];
    let marks = 0;
    for (let attempt = 0; attempt < 3; ++attempt) {
      const page = await openAtlasPage(browser, atlasFile);
      const mark = (name) => page.evaluate((named) => performance.getEntriesByName(named)[0].startTime, name);
      drawn.push(await mark("atlas-map-drawn"));
      ready.push(await mark("atlas-ready"));
      await page.evaluate(inPage);
      idles.push(await page.evaluate(() => window.bench.idle()));
      // Zoomed in step by step: the step that brings the marks is timed.
      let step = await page.evaluate(() => window.bench.zoomIn());
      while (await page.evaluate(() => window.bench.dense())) step = await page.evaluate(() => window.bench.zoomIn());
      zooms.push(step);
      marks = await page.evaluate(() => window.bench.marks());
      const box = await page.$eval("#map", (map) => map.getBoundingClientRect().toJSON());
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      await page.evaluate(() => window.bench.watchPan());
      await page.mouse.move(box.x + box.width / 2 - 200, box.y + box.height / 2 - 100);
      await page.mouse.up();
      pans.push(await page.evaluate(() => window.bench.panned()));
      await page.close();
    }
    console.log(`| ${size} ${region} | ${cells} | ${megabytes} | ${median(drawn).toFixed(0)} | ${median(ready).toFixed(0)} | ${median(idles).toFixed(0)} | ` +
      `${median(zooms).toFixed(0)} | ${marks} | ${median(pans).toFixed(0)} |`);
  }
} finally {
  await finish();
}
