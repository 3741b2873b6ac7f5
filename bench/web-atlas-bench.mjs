// "Open the atlas" in the web page against the same atlas opened from a
// file, side by side in Debian's chromium: a 30×30×10 globular cluster
// (seed 1 unless given, about 1,700 occupied cells) generated in the page
// and saved into a picked file; then, five times each and in turn, the
// atlas opened from the web page (from the press of the button to the
// atlas's own "atlas-ready" mark in the frame) and orvandel-report's atlas
// of the saved report opened as a file:// page (from the start of its
// navigation to the same mark). Both times are taken by the browser's
// clock, so puppeteer's polling adds nothing. The web page's time is also
// split at the moment the atlas's frame is made: before it, the report read
// and the atlas made; after it, the atlas page's parse and start.
// A record, not a test: see bench/README.md.
//
// With EARLIER runs, the page's run is appended to a file of that many
// runs of the same size (other seeds), as a campaign's file grows: the
// module then reads the whole file, every run, to number the last.
//
// Usage: node bench/web-atlas-bench.mjs [SEED [XxYxZ[:REGION] [EARLIER [ATTEMPTS]]]]
//   (a globular cluster unless a region follows the size)
//   (ORVANDEL_WEB_PAGE names the page, ORVANDEL_CLI and ORVANDEL_REPORT the programs)
import { readFileSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import {
  cliOptions, fillSettings, generate, generateStars, launchBrowser, openWebPage, privateFile, putPrivateFile, runReportTool,
  scratchFolder, serveWebPage,
} from "../tests/browser/support.mjs";

const cleanups = [];
const context = { after: (cleanup) => cleanups.push(cleanup) };
const seed = process.argv[2] ?? "1";
const [size, region = "cluster"] = (process.argv[3] ?? "30x30x10").split(":");
const [x, y, z] = size.split("x");
const earlierRuns = Number(process.argv[4] ?? "0");
const attempts = Number(process.argv[5] ?? "5");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const span = (values) => `${Math.round(Math.min(...values))}–${Math.round(Math.max(...values))}`;

// One "Open the atlas" (or the players' copy): the times from the press to
// the frame shown and to the atlas ready, by the page's clock.
async function openFromPage(page, caption) {
  await page.evaluate(() => {
    window.pressedAt = null;
    document.addEventListener("click", () => { window.pressedAt = performance.timeOrigin + performance.now(); },
      { capture: true, once: true });
  });
  await page.click(`aria/${caption}[role="button"]`);
  const frame = await (await page.waitForSelector("#atlas-view:not([hidden]) #atlas-frame")).contentFrame();
  await frame.waitForSelector("body[data-ready=yes]");
  // The frame is made afresh for each atlas, just before the page is
  // written into it: its time origin is the moment the atlas was made.
  const { shownAt, readyAt } = await frame.evaluate(() => ({
    shownAt: performance.timeOrigin, readyAt: performance.timeOrigin + performance.getEntriesByName("atlas-ready")[0].startTime,
  }));
  const pressedAt = await page.evaluate(() => window.pressedAt);
  await page.click(`aria/Back to the settings[role="button"]`);
  await page.waitForSelector("#settings-view:not([hidden])");
  return { ready: readyAt - pressedAt, made: shownAt - pressedAt };
}

// The atlas file opened in a tab of its own, as at the same width.
async function openFromFile(browser, file) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1000, height: 900 });
  await tab.goto(pathToFileURL(file).href);
  await tab.waitForSelector("body[data-ready=yes]");
  const ready = await tab.evaluate(() => performance.getEntriesByName("atlas-ready")[0].startTime);
  await tab.close();
  return ready;
}

try {
  const folder = scratchFolder(context);
  const browser = await launchBrowser(context);
  const page = await openWebPage(browser, await serveWebPage(context));
  // The earlier runs of a campaign's file, written by orvandel-cli, for
  // the page's run to be appended to.
  let earlier = Buffer.alloc(0);
  for (let run = 1; run <= earlierRuns; ++run)
    earlier = readFileSync(generate(folder, "earlier.txt", cliOptions({ x, y, z, region, seed: String(1000 + run) })));
  await putPrivateFile(page, "sector-001.txt", earlier);
  await fillSettings(page, { x, y, z, region, seed }, earlierRuns ? "Append to a report file…" : "Save as a new file");
  await generateStars(page);
  const reportFile = path.join(folder, "sector-001.txt");
  const reportBytes = await privateFile(page, "sector-001.txt");
  writeFileSync(reportFile, reportBytes);
  const cells = reportBytes.subarray(earlier.length).toString("latin1").match(/^Coordinates: /gm).length;
  console.log(`${x}×${y}×${z} ${region}, seed ${seed}: ${cells} occupied cells, after ${earlierRuns} earlier runs `
    + `in a report of ${reportBytes.length.toLocaleString("en-US")} bytes`);
  console.log(`load average ${(await import("node:os")).loadavg().map((load) => load.toFixed(1)).join(" ")}`);
  console.log("| copy | atlas bytes | from a file ms | web page ms | of which made ms | web page / file |");
  console.log("|---|---:|---:|---:|---:|---:|");
  for (const [copy, caption, options] of [["GM's", "Open the atlas", []], ["players'", "Open the players' copy", ["--players"]]]) {
    const atlasFile = path.join(folder, `atlas${options.join("")}.html`);
    const made = runReportTool(["atlas", reportFile, ...options, "-o", atlasFile]);
    if (made.status !== 0) throw new Error(`orvandel-report atlas: ${made.stderr}`);
    const fromFile = [];
    const fromPage = [];
    for (let attempt = 0; attempt < attempts; ++attempt) {
      fromFile.push(await openFromFile(browser, atlasFile));
      fromPage.push(await openFromPage(page, caption));
    }
    const ready = fromPage.map((times) => times.ready);
    console.log(`| ${copy} | ${statSync(atlasFile).size.toLocaleString("en-US")} | `
      + `${span(fromFile)} (median ${Math.round(median(fromFile))}) | ${span(ready)} (median ${Math.round(median(ready))}) | `
      + `${span(fromPage.map((times) => times.made))} | ${(median(ready) / median(fromFile)).toFixed(2)} |`);
  }
} finally {
  for (const cleanup of cleanups.reverse()) await cleanup();
}
