// The atlas's world search at the table: words found anywhere in a world's
// card, the filters of climate, water, population, tech level and
// installations, the map's Z layers, and a table that fits a laptop screen,
// each checked against the report's JSON export.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import {
  cellKey, crowdedCluster, exported, generate, inForest, installationKinds, launchBrowser, openAtlas, report, scratchFolder,
  setFilters, worldsOf,
} from "./support.mjs";
import { showRow, tableRows } from "./world-table.mjs";

const rowKey = (row) => `${cellKey(row.cell)}/${row.star.number}/${row.orbit.planetNumber}/${row.moon ? "moon" : "world"}`;

// The worlds the table shows, all its rows, and the cells lit on the map.
async function found(page) {
  const rows = (await tableRows(page)).map((line) => line.row);
  const lit = await page.$$eval("#map.filtering .mark.match", (marks) => marks.map((mark) => mark.dataset.cell));
  return { rows: rows.sort(), lit: lit.sort() };
}


test("world search", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const { atlas, cells } = crowdedCluster(folder);
  const worlds = cells.flatMap((cell) => [...worldsOf(cell)].map((world) => ({ cell, ...world })));
  const page = await openAtlas(browser, atlas);

  // Each case: what the page is given, and which worlds the JSON says it
  // must leave, which must be some but not all.
  async function checkCases(cases) {
    for (const { name, set, keep } of cases) {
      await setFilters(page, set);
      const expected = worlds.filter(keep);
      assert.ok(expected.length > 0 && expected.length < worlds.length, `${name}: ${expected.length} of ${worlds.length}`);
      const { rows, lit } = await found(page);
      assert.deepEqual(rows, expected.map(rowKey).sort(), name);
      assert.deepEqual(lit, [...new Set(expected.map((row) => cellKey(row.cell)))].sort(), name);
    }
  }

  await t.test("the search finds a word anywhere in a world's card, not only in the table", async () => {
    await checkCases([
      { name: "an installation", set: { "search-text": "Naval base" }, keep: (r) => installationKinds(r.world).includes("navalBase") },
      { name: "a terrain, the world's or its natives' preferred", set: { "search-text": "forest" },
        keep: (r) => inForest(r.world) },
      { name: "a gas of the air, in any case and spacing", set: { "search-text": "  AMMONIA " },
        keep: (r) => (r.world.atmosphere.gases || []).some((gas) => gas.gas === "ammonia") },
      { name: "a word with a filter", set: { "search-text": "forest", "filter-natives": true },
        keep: (r) => Boolean(r.world.natives && r.world.natives.races) &&
          inForest(r.world) },
    ]);
    // None of these words is in the table's columns: the cards found them.
    const table = await page.$eval("#worlds", (worldTable) => worldTable.textContent.toLowerCase());
    for (const said of ["naval", "forest", "ammonia"]) assert.ok(!table.includes(said), said);
  });

  await t.test("each new filter leaves exactly the worlds the JSON export says", async () => {
    const climates = new Map();
    for (const { world } of worlds) climates.set(world.climate, (climates.get(world.climate) || 0) + 1);
    const climate = [...climates.keys()].find((name) => name && climates.get(name) < worlds.length);
    await checkCases([
      { name: `climate ${climate}`, set: { "filter-climate": climate }, keep: (r) => r.world.climate === climate },
      { name: "surface water 30 to 70%", set: { "water-low": "30", "water-high": "70" },
        keep: (r) => r.world.surfaceWaterPercent >= 30 && r.world.surfaceWaterPercent <= 70 },
      { name: "surface water up to 10%", set: { "water-high": "10" },
        keep: (r) => r.world.surfaceWaterPercent !== undefined && r.world.surfaceWaterPercent <= 10 },
      { name: "population rating from 6", set: { "population-low": "6" },
        keep: (r) => Boolean(r.world.natives && r.world.natives.races) && r.world.natives.populationRating >= 6 },
      { name: "tech level 2 to 5", set: { "tech-low": "2", "tech-high": "5" },
        keep: (r) => Boolean(r.world.natives && r.world.natives.races) &&
          r.world.natives.techLevel >= 2 && r.world.natives.techLevel <= 5 },
      { name: "a naval base", set: { "filter-installation": "navalBase" }, keep: (r) => installationKinds(r.world).includes("navalBase") },
      { name: "a patrol base and a tech level up to 9", set: { "filter-installation": "patrolBase", "tech-high": "9" },
        keep: (r) => installationKinds(r.world).includes("patrolBase") && r.world.natives.techLevel <= 9 },
    ]);
  });

  await t.test("the Z layers narrow the table as well as the map", async () => {
    const layers = (low, high) => page.evaluate((from, to) => {
      for (const [id, value] of [["z-low", from], ["z-high", to]]) {
        const input = document.getElementById(id);
        input.value = value;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }
    }, low, high);
    for (const [low, high] of [[2, 3], [4, 6]]) {
      await setFilters(page, {});
      await layers(low, high);
      const inRange = worlds.filter((r) => r.cell.z >= low && r.cell.z <= high);
      assert.deepEqual((await found(page)).rows, inRange.map(rowKey).sort(), `layers ${low}-${high}`);
      await page.waitForFunction((text) => document.getElementById("world-count").textContent === text, {},
        `${inRange.length} of ${worlds.length} worlds match`);
      // Filters hold within the layers, and the map lights what both leave.
      await checkCases([{ name: `natives on layers ${low}-${high}`, set: { "filter-natives": true },
        keep: (r) => r.cell.z >= low && r.cell.z <= high && Boolean(r.world.natives && r.world.natives.races) }]);
    }
    await layers(1, 6);
    await setFilters(page, {});
    assert.equal((await found(page)).rows.length, worlds.length);
  });

  await t.test("at 1366 by 768 the table fits, and a clicked row is marked and its card in view", async () => {
    await page.setViewport({ width: 1366, height: 768 });
    await setFilters(page, {});
    const fit = await page.evaluate(() => {
      const frame = document.querySelector(".table-frame");
      const heads = Object.fromEntries([...document.querySelectorAll("#worlds th")]
        .map((head) => [head.textContent, head.getBoundingClientRect().right]));
      return { frame: frame.scrollWidth - frame.clientWidth, page: document.documentElement.scrollWidth - document.documentElement.clientWidth, heads };
    });
    assert.equal(fit.frame, 0, "the table scrolls sideways");
    assert.equal(fit.page, 0, "the page scrolls sideways");
    for (const label of ["Government", "Control rating", "Starport"]) assert.ok(fit.heads[label] <= 1366, label);

    const pick = async (index) => {
      const line = await showRow(page, index);
      const cell = await line.evaluate((row) => row.dataset.cell);
      await line.click();
      await page.waitForSelector(`#card .card[data-cell="${cell}"]`);
      const card = await page.$eval("#card .card", (shownCard) => {
        const box = shownCard.getBoundingClientRect();
        return { top: box.top, bottom: box.bottom, height: innerHeight };
      });
      assert.ok(card.top >= 0 && card.top < card.height / 2, `the card of ${cell} is at ${card.top} px`);
      const marked = await page.$$eval("#worlds tbody tr[aria-selected=true].chosen", (lines) => lines.map((each) => each.dataset.row));
      return { marked, row: await line.evaluate((row) => row.dataset.row) };
    };
    const first = await pick(40);
    assert.deepEqual(first.marked, [first.row]);
    const second = await pick(70);
    assert.deepEqual(second.marked, [second.row], "only the last row clicked is marked");
    // The mark stays through a sort, on whichever row the sort puts it.
    await page.click("#worlds th");
    assert.deepEqual((await tableRows(page)).filter((line) => line.chosen).map((line) => line.row), [second.row]);
  });

  assert.deepEqual(page.problems, []);
});

test("world search in the players' copy", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "cluster.txt", ["-x", "10", "-y", "10", "-z", "4", "-r", "cluster", "-f", "3", "-s", "5"]);
  const atlas = path.join(folder, "players.html");
  report(["atlas", sector, "--players", "-o", atlas]);
  const page = await openAtlas(browser, atlas);
  // No filter of a secret: water, population, tech level, installations.
  for (const id of ["water-low", "water-high", "population-low", "population-high", "tech-low", "tech-high", "filter-installation"])
    assert.equal(await page.$(`#${id}`), null, id);
  const worlds = exported(sector).cells.flatMap((cell) => [...worldsOf(cell)].map((world) => ({ cell, ...world })));
  const climate = worlds.find((r) => r.world.climate).world.climate;
  await setFilters(page, { "filter-climate": climate });
  assert.deepEqual((await found(page)).rows, worlds.filter((r) => r.world.climate === climate).map(rowKey).sort());
  // A secret word finds nothing: the players' cards do not hold it.
  await setFilters(page, { "search-text": "naval base" });
  assert.deepEqual((await found(page)).rows, []);
  assert.deepEqual(page.problems, []);
});
