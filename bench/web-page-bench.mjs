// The web page at the table, in Debian's chromium, the user's way (the
// settings typed, the report saved into a picked file):
// - a 30×30×10 globular cluster from "Generate Stars" to its atlas on
//   screen ("Open the atlas"): the best of five runs, with the time to the
//   saved report and to the atlas apart;
// - with the argument "core" (and an extent, 100 unless given), a galactic
//   core of that extent written into the picked file: its time and the
//   browser's memory before and at the most (all its processes, sampled);
//   the page keeps the run's bytes, as the pieces it wrote, for the run's
//   atlas.
// A record, not a test: see bench/README.md.
//
// Usage: node bench/web-page-bench.mjs [core [EXTENT]]   (ORVANDEL_WEB_PAGE names the page)
import { readFileSync, readdirSync } from "node:fs";
import { fillSettings, generateStars, launchBrowser, openWebPage, serveWebPage } from "../tests/browser/support.mjs";

const cleanups = [];
const context = { after: (cleanup) => cleanups.push(cleanup) };

// The memory of a process and all its descendants, in bytes: the sum of
// their proportional set sizes, so that pages they share count once.
function treeMemory(root) {
  const children = new Map();
  let resident = 0;
  for (const entry of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // The process ended while it was read.
    }
  }
  for (const pending = [root]; pending.length;) {
    const pid = pending.pop();
    try {
      resident += Number(/^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))[1]) * 1024;
    } catch {
      // Gone, or a thread group without memory of its own.
    }
    pending.push(...(children.get(pid) ?? []));
  }
  return resident;
}

async function largeCore(browser, page, extent) {
  await fillSettings(page, { x: extent, y: extent, z: extent, region: "core", seed: "1" });
  const before = treeMemory(browser.process().pid);
  let peak = before;
  const sampler = setInterval(() => { peak = Math.max(peak, treeMemory(browser.process().pid)); }, 200);
  const started = performance.now();
  await generateStars(page);
  const seconds = (performance.now() - started) / 1000;
  clearInterval(sampler);
  const bytes = await page.evaluate(async () =>
    (await (await (await navigator.storage.getDirectory()).getFileHandle(window.pickedName)).getFile()).size);
  const mib = (value) => `${(value / 2 ** 20).toFixed(0)} MiB`;
  console.log(`${extent}×${extent}×${extent} galactic core, seed 1: ${bytes.toLocaleString("en-US")} bytes written in `
    + `${seconds.toFixed(1)} s; the browser's memory ${mib(before)} before, ${mib(peak)} at the most`);
}

try {
  const browser = await launchBrowser(context);
  const page = await openWebPage(browser, await serveWebPage(context));
  if (process.argv[2] === "core") {
    await largeCore(browser, page, process.argv[3] ?? "100");
    process.exit(0);
  }
  const runs = [];
  for (let run = 1; run <= 5; ++run) {
    await fillSettings(page, { x: "30", y: "30", z: "10", region: "cluster", seed: String(run) });
    const started = performance.now();
    await generateStars(page);
    const saved = performance.now();
    await page.click(`aria/Open the atlas[role="button"]`);
    const frame = await (await page.waitForSelector("#atlas-view:not([hidden]) #atlas-frame")).contentFrame();
    await frame.waitForSelector("body[data-ready=yes]");
    const shown = performance.now();
    runs.push({ saved: saved - started, atlas: shown - saved, whole: shown - started });
    await page.click(`aria/Back to the settings[role="button"]`);
    await page.waitForSelector("#settings-view:not([hidden])");
  }
  const best = runs.reduce((a, b) => (b.whole < a.whole ? b : a));
  const ms = (value) => `${Math.round(value)} ms`;
  console.log(`30×30×10 cluster, best of ${runs.length}: report saved ${ms(best.saved)}, atlas on screen `
    + `${ms(best.atlas)} later, ${ms(best.whole)} in all`);
} finally {
  for (const cleanup of cleanups.reverse()) await cleanup();
}
