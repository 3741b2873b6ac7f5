// A smoke test in WebKit (Debian's WebKitGTK over WebDriver): the sector
// atlas opened from a file, its map, cards and search; the web page making
// a sector, downloading its report and showing its atlas. Each is checked against orvandel-cli's
// report and its JSON export; the browser tests in chromium and Firefox
// check the pages in depth.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import { pathToFileURL } from "node:url";
import { By } from "selenium-webdriver";
import {
  cellKey, cliOptions, exported, generate, inForest, normalised, readText, report, reportBlock, scratchFolder, serveWebPage,
  statement, withoutDate, worldsOf,
} from "../browser/support.mjs";
import { launchWebKit, located, missingWebKit, waitFor } from "./webkit.mjs";

// The cells of the map's marks, in order of their keys.
const markedCells = (driver) =>
  driver.executeScript(() => [...document.querySelectorAll("#map .mark")].map((mark) => mark.dataset.cell).sort());

const textOf = (driver, selector) => driver.executeScript((found) => document.querySelector(found).textContent, selector);

// Every line that the report gives the cell is said on its open card.
async function checkCard(driver, reportText, cell) {
  const key = cellKey(cell);
  await located(driver, `#card .card[data-cell="${key}"]`);
  assert.equal(await driver.executeScript(() => location.hash), `#${key}`);
  const card = normalised(await textOf(driver, "#card"));
  for (const line of reportBlock(reportText, cell)) {
    const said = statement(line);
    if (said) assert.ok(card.includes(said), `card of ${key} lacks "${line.trim()}"`);
  }
}

test("WebKit", { skip: missingWebKit() ?? false }, async (t) => {
  const folder = scratchFolder(t);
  const { driver, home } = await launchWebKit(t);

  await t.test("the atlas from a file: its marks, a card from the address and from a click, the search", async () => {
    const sector = generate(folder, "sector.txt", ["-x", "10", "-y", "10", "-z", "3", "-f", "3", "-s", "1"]);
    const atlas = path.join(folder, "sector.html");
    report(["atlas", sector, "-o", atlas]);
    const reportText = readText(sector);
    const { cells } = exported(sector);
    const systems = cells.filter((cell) => cell.starSystem);
    assert.ok(systems.length >= 2);

    await driver.get(pathToFileURL(atlas).href + `#${cellKey(systems[0])}`);
    await located(driver, "body[data-ready=yes]");
    assert.deepEqual(await markedCells(driver), cells.map(cellKey).sort());
    await checkCard(driver, reportText, systems[0]);

    // A click on the mark's disc: WebKitWebDriver finds no place to click on
    // an SVG group itself.
    await driver.findElement(By.css(`#map .mark[data-cell="${cellKey(systems[1])}"] circle.body`)).click();
    await checkCard(driver, reportText, systems[1]);

    // A terrain, said on the cards of the worlds that have it or whose
    // natives prefer it.
    const worlds = cells.flatMap((cell) => [...worldsOf(cell)]);
    const inForests = worlds.filter(({ world }) => inForest(world));
    assert.ok(inForests.length > 0 && inForests.length < worlds.length);
    const count = () => textOf(driver, "#world-count");
    assert.equal(await count(), `${worlds.length} of ${worlds.length} worlds`);
    await driver.findElement(By.id("search-text")).sendKeys("forest");
    const expected = `${inForests.length} of ${worlds.length} worlds match`;
    await waitFor(driver, count, (said) => said === expected, `the count "${expected}"`);
  });

  await t.test("the web page: a sector generated, downloaded, and its atlas shown", async (st) => {
    const settings = { x: "6", y: "5", z: "3", region: "cluster", habitable: 3, techLevel: "10", seed: "42" };
    await driver.get(await serveWebPage(st));
    await located(driver, "body[data-ready=yes]");
    for (const [id, text] of [["extent-x", settings.x], ["extent-y", settings.y], ["extent-z", settings.z],
      ["tech-level", settings.techLevel], ["seed", settings.seed]]) {
      const box = await driver.findElement(By.id(id));
      await box.clear();
      await box.sendKeys(text);
    }
    for (const caption of ["Globular Cluster", "Common (+3)"])
      await driver.findElement(By.xpath(`//label[normalize-space()="${caption}"]/input[@type="radio"]`)).click();
    const scienceFantasy = await driver.findElement(By.id("science-fantasy"));
    if (!(await scienceFantasy.isSelected())) await scienceFantasy.click();

    await driver.findElement(By.id("generate")).click();
    await waitFor(driver, () => driver.executeScript(() => !document.getElementById("generate").disabled &&
      (document.getElementById("message").open || !document.getElementById("outcome").hidden)), Boolean, "the run's end");
    assert.equal(await textOf(driver, "#message-text"), "");
    assert.equal(await textOf(driver, "#outcome-text"), "Generated!");
    assert.equal(await textOf(driver, "#seed-used"), settings.seed);
    // WebKit has no file pickers: the report is downloaded, into MiniBrowser's
    // home; whole, it is orvandel-cli's report for the same settings and seed.
    const sector = generate(folder, "web.txt", cliOptions(settings));
    const expected = withoutDate(readFileSync(sector, "latin1"));
    const downloaded = path.join(home, "sector-001.txt");
    await waitFor(driver, () => existsSync(downloaded) && withoutDate(readFileSync(downloaded, "latin1")),
      (text) => text === expected, "the downloaded report");

    await driver.findElement(By.id("open-atlas")).click();
    const frame = await located(driver, "#atlas-view:not([hidden]) #atlas-frame");
    await driver.switchTo().frame(frame);
    await located(driver, "body[data-ready=yes]");
    assert.equal(await textOf(driver, "#title"), "Sector atlas: sector-001.txt, run 1");
    const { cells } = exported(sector);
    assert.deepEqual(await markedCells(driver), cells.map(cellKey).sort());
    await driver.switchTo().defaultContent();
  });
});
