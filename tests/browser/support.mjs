// Shared by the browser tests of the atlas and of the web page: the programs
// under test, a scratch folder, Debian's chromium or Firefox ESR driven by
// puppeteer-core, and the independent sources of truth (the report's own lines and its JSON
// export, orvandel-cli's reports).
import { spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, watch } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// scripts/test names the built programs; a developer's build/ is the default.
export const reportTool = process.env.ORVANDEL_REPORT || path.join(repository, "build/reader/orvandel-report");
export const generator = process.env.ORVANDEL_CLI || path.join(repository, "build/cli/orvandel-cli");
export const webPage = process.env.ORVANDEL_WEB_PAGE || path.join(repository, "build-web/orvandel.html");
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

// A large crowded cluster, its atlas and its cells in the JSON export:
// natives with starports and naval bases, forests, ammonia air.
export function crowdedCluster(folder) {
  const sector = generate(folder, "cluster.txt", ["-x", "20", "-y", "20", "-z", "6", "-r", "cluster", "-f", "3", "-s", "1"]);
  const atlas = path.join(folder, "cluster.html");
  report(["atlas", sector, "-o", atlas]);
  return { sector, atlas, cells: exported(sector).cells };
}

// What the JSON export tells of a world's natives.
export const racesOf = (world) => (world.natives && world.natives.races) || [];
export const installationKinds = (world) => (world.natives && world.natives.installations || []).map((site) => site.kind);
export const inForest = (world) =>
  world.terrain === "forestJungle" || racesOf(world).some((race) => race.preferredTerrain === "forestJungle");

// Opens the cell's card, as a link to it does.
export async function showCard(page, key) {
  await page.evaluate((address) => { location.hash = address; }, key);
  await page.waitForSelector(`#card .card[data-cell="${key}"]`);
}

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

// How long a test waits for the browser or a page to do what it is to do
// (every wait of a page, printing too). A loaded machine can take many
// seconds over a step that takes a moment alone; the deadline only bounds a
// failure, a passing test never waits it out.
const eventDeadline = 120_000;

// The browsers the tests run in, ORVANDEL_BROWSER naming one (chromium by
// default): Debian's chromium over the DevTools protocol, and Firefox ESR
// over WebDriver BiDi, each from a fresh profile.
const browsers = {
  chromium: () => ({
    browser: "chrome",
    executablePath: process.env.ORVANDEL_CHROMIUM || "/usr/bin/chromium",
    pipe: true,
    userDataDir: mkdtempSync(path.join(tmpdir(), "orvandel-chromium-")),
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  }),
  // puppeteer makes and removes the profile of each launch.
  firefox: () => ({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath: process.env.ORVANDEL_FIREFOX || "/usr/bin/firefox-esr",
  }),
};

export const browserName = process.env.ORVANDEL_BROWSER || "chromium";
if (!Object.hasOwn(browsers, browserName))
  throw new Error(`ORVANDEL_BROWSER=${browserName}: the browser tests run in ${Object.keys(browsers).join(" or ")}`);

export async function launchBrowser(t) {
  const options = browsers[browserName]();
  const browser = await puppeteer.launch({ ...options, headless: true, timeout: eventDeadline });
  t.after(async () => {
    await browser.close();
    if (options.userDataDir) rmSync(options.userDataDir, { recursive: true, force: true });
  });
  return browser;
}

// A new page whose script errors, browser dialogs and requests that
// `allowed` refuses are gathered in page.problems, for a test to insist on
// none.
async function watchedPage(browser, allowed) {
  const page = await browser.newPage();
  page.setDefaultTimeout(eventDeadline);
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("dialog", async (dialog) => {
    problems.push(`dialog: ${dialog.message()}`);
    await dialog.dismiss();
  });
  page.on("request", (request) => {
    if (!allowed(request.url())) problems.push(`request: ${request.url()}`);
  });
  page.problems = problems;
  return page;
}

// Opens an atlas file in a window of that size (puppeteer's viewport);
// any script error or dialog on the page fails the test.
export async function openAtlas(browser, file, hash = "", viewport = { width: 1400, height: 1000 }) {
  const page = await watchedPage(browser, (url) => url.startsWith("file:") || url.startsWith("data:"));
  await page.setViewport(viewport);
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
  await page.evaluate((values) => {
    for (const [id, value] of Object.entries(values)) {
      const input = document.getElementById(id);
      if (input.type === "checkbox") input.checked = value;
      else input.value = value;
      input.dispatchEvent(new Event("input", { bubbles: true }));
    }
  }, set);
}

// ---- The web page --------------------------------------------------------

// A report without its "Generated on:" line, which tells when it was made.
export const withoutDate = (reportText) => reportText.replace(/^Generated on: .*\r\n/gm, "");

// Serves the web page from http://127.0.0.1, for the tests that need an
// origin of their own (the origin private file system stands in there for
// the files a user picks).
export async function serveWebPage(t) {
  const html = readFileSync(webPage);
  const server = createServer((request, response) => {
    response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    response.end(html);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  t.after(() => new Promise((resolve) => server.close(resolve)));
  return `http://127.0.0.1:${server.address().port}/orvandel.html`;
}

// The bytes of a file the browser downloads into `folder`, once it is there
// in full: not empty, and no download of the browser's in progress beside it
// (chromium's .crdownload, Firefox's .part and its empty stand-in).
export async function downloadedFile(folder, name) {
  const file = path.join(folder, name);
  const complete = () => {
    const names = readdirSync(folder);
    return names.includes(name) && statSync(file).size > 0 && !names.some((entry) => /\.(crdownload|part)$/.test(entry));
  };
  const watcher = watch(folder);
  try {
    const deadline = AbortSignal.timeout(eventDeadline);
    while (!complete()) await once(watcher, "change", { signal: deadline });
  } finally {
    watcher.close();
  }
  return readFileSync(file);
}

// The file pickers answered without a dialog: each returns the file named
// by window.pickedName in the origin private file system, made when missing.
function pickersOfPrivateFiles() {
  window.pickedName = "sector-001.txt";
  window.pickers = [];
  const picked = async (kind, options) => {
    window.pickers.push({ kind, suggestedName: options?.suggestedName });
    return (await navigator.storage.getDirectory()).getFileHandle(window.pickedName, { create: true });
  };
  window.showSaveFilePicker = (options) => picked("save", options);
  window.showOpenFilePicker = async (options) => [await picked("open", options)];
}

function noFilePickers() {
  delete Window.prototype.showSaveFilePicker;
  delete Window.prototype.showOpenFilePicker;
  delete window.showSaveFilePicker;
  delete window.showOpenFilePicker;
}

// Opens the web page at `address`, with the pickers of private files or,
// with `pickers: false`, with no File System Access API at all. Any script
// error, browser dialog or request leaving the page fails the test.
export async function openWebPage(browser, address, { pickers = true, width = 1000 } = {}) {
  const page = await watchedPage(browser, (url) => url === address || /^(data|blob|about):/.test(url));
  await page.setViewport({ width, height: 900 });
  await page.evaluateOnNewDocument(pickers ? pickersOfPrivateFiles : noFilePickers);
  await page.goto(address);
  await page.waitForSelector("body[data-ready=yes]");
  return page;
}

// A file of the origin private file system: its bytes, or null when missing.
export async function privateFile(page, name) {
  const base64 = await page.evaluate(async (fileName) => {
    try {
      const handle = await (await navigator.storage.getDirectory()).getFileHandle(fileName);
      return new Uint8Array(await (await handle.getFile()).arrayBuffer()).toBase64();
    } catch (error) {
      if (error.name === "NotFoundError") return null;
      throw error;
    }
  }, name);
  return base64 === null ? null : Buffer.from(base64, "base64");
}

export async function putPrivateFile(page, name, bytes) {
  await page.evaluate(async (fileName, base64) => {
    const handle = await (await navigator.storage.getDirectory()).getFileHandle(fileName, { create: true });
    const writable = await handle.createWritable();
    await writable.write(Uint8Array.fromBase64(base64));
    await writable.close();
  }, name, Buffer.from(bytes).toString("base64"));
}

// Types into the text box of that caption as a user would: all its text
// selected and typed over.
export async function typeInto(page, caption, text) {
  const box = await page.waitForSelector(`aria/${caption}[role="textbox"]`);
  await box.click();
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.press("Backspace");
  await box.type(text);
}

// A run's settings as orvandel-cli takes them, and the page's captions of
// its choices.
const regionCaptions = { spiral: "Spiral Arm", cluster: "Globular Cluster", core: "Galactic Core" };
const frequencyCaptions = { 3: "Common (+3)", 2: "Likely (+2)", 1: "Likely (+1)", 0: "Scattered (+0)",
  "-1": "Scarce (-1)", "-2": "Scarce (-2)", "-3": "Rare (-3)" };
const runDefaults = { x: "10", y: "10", z: "10", region: "spiral", habitable: 0, techLevel: "10", scienceFantasy: true,
  seed: "" };

export function cliOptions(settings) {
  const { x, y, z, region, habitable, techLevel, scienceFantasy, seed } = { ...runDefaults, ...settings };
  return ["-x", x, "-y", y, "-z", z, "-r", region, "-f", String(habitable), "-t", techLevel,
    scienceFantasy ? "--science-fantasy" : "--no-science-fantasy", "-s", String(seed)];
}

// Fills the page's settings as a user would: typing in the boxes, clicking
// the options; `destination` is the caption of where the report goes.
export async function fillSettings(page, settings, destination = "Save as a new file") {
  const { x, y, z, region, habitable, techLevel, scienceFantasy, seed } = { ...runDefaults, ...settings };
  for (const [caption, text] of [["X", x], ["Y", y], ["Z", z], ["Campaign's Tech Level:", techLevel], ["Seed", String(seed)]])
    await typeInto(page, caption, text);
  for (const caption of [regionCaptions[region], frequencyCaptions[habitable], destination])
    await page.click(`aria/${caption}[role="radio"]`);
  const box = await page.waitForSelector(`aria/Include Science-Fantasy phenomena?[role="checkbox"]`);
  if (await box.evaluate((input) => input.checked) !== scienceFantasy) await box.click();
}

// Presses "Generate Stars" and waits until the run is over: { message }
// when a message box came up (closed again here), else { outcome, seed }.
export async function generateStars(page) {
  await page.click(`aria/Generate Stars[role="button"]`);
  await page.waitForFunction(() => !document.getElementById("generate").disabled &&
    (document.getElementById("message").open || !document.getElementById("outcome").hidden));
  const message = await page.evaluate(() => document.getElementById("message").open &&
    { title: document.getElementById("message-title").textContent, text: document.getElementById("message-text").textContent });
  if (message) {
    await page.click(`aria/OK[role="button"]`);
    return { message };
  }
  return page.evaluate(() => ({
    outcome: document.getElementById("outcome-text").textContent,
    seed: document.getElementById("seed-used").value,
  }));
}
