// What the atlas's benches share: the programs and running them, a median,
// and headless Chromium with a profile of its own beside a scratch folder
// for the bench's files, both removed when the bench ends.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export const reportTool = process.env.ORVANDEL_REPORT || "build/reader/orvandel-report";
export const generator = process.env.ORVANDEL_CLI || "build/cli/orvandel-cli";

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A program's standard output; its error output thrown when it fails.
export function run(program, args) {
  const result = spawnSync(program, args, { encoding: "utf8", maxBuffer: 1 << 30 });
  if (result.status !== 0) throw new Error(`${program} ${args.join(" ")}: ${result.stderr}`);
  return result.stdout;
}

// The report of a sector named "REGION:XxYxZ" (seed 1) generated into the
// folder, and the file its atlas is to be written to.
export function generateSector(folder, sector) {
  const [region, size] = sector.split(":");
  const [x, y, z] = size.split("x");
  const reportFile = path.join(folder, `${region}-${size}.txt`);
  run(generator, ["-x", x, "-y", y, "-z", z, "-r", region, "-s", "1", "-o", reportFile]);
  return { region, size, reportFile, atlasFile: path.join(folder, `${region}-${size}.html`) };
}

// The breathable-air filter set or cleared in the page, timed from the event
// to the layout after it: the table and the map redrawn.
export const toggleBreathable = (page, checked) => page.evaluate((on) => {
  const start = performance.now();
  const box = document.getElementById("filter-breathable");
  box.checked = on;
  box.dispatchEvent(new Event("input", { bubbles: true }));
  void document.body.offsetHeight;
  return performance.now() - start;
}, checked);

// The scratch folder, the browser's profile folder and the browser, named
// for the bench; `finish()` closes the browser and removes both folders.
// No call to the browser times out: a large atlas opens slowly on a busy
// machine.
export async function benchBrowser(name) {
  const folder = mkdtempSync(path.join(tmpdir(), `orvandel-${name}-`));
  const profile = mkdtempSync(path.join(tmpdir(), `orvandel-${name}-chromium-`));
  const browser = await puppeteer.launch({
    executablePath: process.env.ORVANDEL_CHROMIUM || "/usr/bin/chromium", headless: true, pipe: true, userDataDir: profile,
    protocolTimeout: 0,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  const finish = async () => {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
    rmSync(profile, { recursive: true, force: true });
  };
  return { folder, profile, browser, finish };
}

// An atlas opened in a new tab of the bench's browser and ready, with no
// time limits: a large atlas opens slowly on a busy machine.
export async function openAtlasPage(browser, atlasFile) {
  const page = await browser.newPage();
  page.setDefaultTimeout(0);
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto(pathToFileURL(atlasFile).href, { timeout: 0 });
  await page.waitForSelector("body[data-ready=yes]");
  return page;
}
