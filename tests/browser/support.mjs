// Shared by the atlas's browser tests: the programs under test, a scratch
// folder, Debian's chromium driven by puppeteer-core, and the independent
// sources of truth (the report's own lines and its JSON export).
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// scripts/test names the built programs; a developer's build/ is the default.
export const reportTool = process.env.ORVANDEL_REPORT || path.join(repository, "build/reader/orvandel-report");
export const generator = process.env.ORVANDEL_CLI || path.join(repository, "build/cli/orvandel-cli");
export const chromiumPath = process.env.ORVANDEL_CHROMIUM || "/usr/bin/chromium";
export const everyLineReport = path.join(repository, "tests/reader/data/every_line.txt");

export function scratchFolder(t) {
  const folder = mkdtempSync(path.join(tmpdir(), "orvandel-atlas-"));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

export function run(program, args) {
  const result = spawnSync(program, args, { encoding: "utf8" });
  if (result.error) throw result.error;
  return { status: result.status, stdout: result.stdout, stderr: result.stderr };
}

export function runReportTool(args) {
  return run(reportTool, args);
}

// Runs the report tool and insists that it succeeds.
export function report(args) {
  const result = runReportTool(args);
  if (result.status !== 0) throw new Error(`orvandel-report ${args.join(" ")}: ${result.stderr}`);
  return result.stdout;
}

// A generated report: `settings` are orvandel-cli's options.
export function generate(folder, name, settings) {
  const file = path.join(folder, name);
  const result = run(generator, [...settings, "-o", file]);
  if (result.status !== 0) throw new Error(`orvandel-cli: ${result.stderr}`);
  return file;
}

// The JSON export's objects of one run: { run, cells }.
export function exported(reportFile, runNumber = 1) {
  const objects = report(["json", reportFile]).trim().split("\n").map((line) => JSON.parse(line));
  return {
    run: objects.find((object) => object.type === "run" && object.run === runNumber),
    cells: objects.filter((object) => object.type === "cell" && object.run === runNumber),
  };
}

export const cellKey = (cell) => `${cell.x},${cell.y},${cell.z}`;

export function* worldsOf(cell) {
  if (!cell.starSystem) return;
  for (const star of cell.starSystem.stars)
    for (const orbit of star.orbits) {
      if (orbit.world) yield { star, orbit, world: orbit.world, moon: false };
      if (orbit.habitableMoon) yield { star, orbit, world: orbit.habitableMoon, moon: true };
    }
}

// The report's lines of a cell, from its coordinates to the blank line
// that ends it.
export function reportBlock(reportText, cell) {
  const lines = reportText.split(/\r?\n/);
  const block = [];
  for (let i = cell.line - 1; i < lines.length && lines[i].trim() !== ""; ++i) block.push(lines[i]);
  return block;
}

// Text compared without case, full stops and runs of blanks.
export const normalised = (text) => text.toLowerCase().replace(/\./g, "").replace(/\s+/g, " ").trim();

// What a report line says: the part after its first colon, or the whole
// line; nothing for a heading that ends in a colon.
export function statement(line) {
  const at = line.indexOf(":");
  return normalised(at >= 0 ? line.slice(at + 1) : line);
}

export async function launchBrowser(t) {
  const profile = mkdtempSync(path.join(tmpdir(), "orvandel-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    pipe: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  t.after(async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  });
  return browser;
}

// Opens an atlas file; any script error or dialog on the page fails the test.
export async function openAtlas(browser, file, hash = "") {
  const page = await browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("dialog", async (dialog) => {
    problems.push(`dialog: ${dialog.message()}`);
    await dialog.dismiss();
  });
  page.on("request", (request) => {
    if (!request.url().startsWith("file:") && !request.url().startsWith("data:"))
      problems.push(`request: ${request.url()}`);
  });
  page.problems = problems;
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto(pathToFileURL(file).href + hash);
  await page.waitForSelector("body[data-ready=yes]");
  return page;
}

export const cardText = (page) => page.$eval("#card", (card) => card.textContent);

// A PDF's number of pages and the text of each page, by poppler's tools.
export function pdfPages(file) {
  const info = run("pdfinfo", [file]);
  if (info.status !== 0) throw new Error(`pdfinfo ${file}: ${info.stderr}`);
  return Number(/^Pages:\s+(\d+)/m.exec(info.stdout)[1]);
}

export function pdfPageTexts(file) {
  const text = run("pdftotext", ["-layout", file, "-"]);
  if (text.status !== 0) throw new Error(`pdftotext ${file}: ${text.stderr}`);
  return text.stdout.split("\f").slice(0, -1);
}

export function readText(file) {
  return readFileSync(file, "utf8");
}

// Sets the world search's filters named by their inputs' ids, after
// clearing all of them.
export async function setFilters(page, set) {
  await page.click("#filter-clear");
  await page.evaluate((set) => {
    for (const [id, value] of Object.entries(set)) {
      const input = document.getElementById(id);
      if (input.type === "checkbox") input.checked = value;
      else input.value = value;
      input.dispatchEvent(new Event("input", { bubbles: true }));
    }
  }, set);
}
