// A wide sector's atlas (100 × 100 × 10 parsecs, some ten thousand cells):
// the cards' Nearby lists and their nearest system matching the search,
// each against a brute force over every cell of the report's JSON export,
// from cards at the sector's corners and edges, in the middle and beside a
// box's walls; and the search's count of worlds against the export.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import {
  cellKey, generate, inForest, installationKinds, launchBrowser, openAtlas, racesOf, readText, report, scratchFolder,
  setFilters, showCard, worldsOf,
} from "./support.mjs";

const extent = { x: 100, y: 100, z: 10 };
const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y, a.z - b.z);
const nearerFirst = (a, b) =>
  a.distance - b.distance || a.other.x - b.other.x || a.other.y - b.other.y || a.other.z - b.other.z;
const around = (cells, from, keep) => cells.filter((other) => other !== from && keep(other))
  .map((other) => ({ other, distance: distance(from, other) })).sort(nearerFirst);

// The texts of a card's list items or line without the summaries that end them.
const withoutSummaries = (page, selector) => page.$$eval(selector, (lines) => lines.map((line) =>
  [...line.childNodes].filter((node) => !/-summary$/.test(node.className || "")).map((node) => node.textContent).join("")));

// The occupied cells nearest each corner of the space, and a few from the middle.
function picks(cells, low, high) {
  const corners = [low.x, high.x].flatMap((x) => [low.y, high.y].flatMap((y) => [low.z, high.z].map((z) => ({ x, y, z }))));
  const inside = cells.filter((cell) => ["x", "y", "z"].every((axis) => cell[axis] >= low[axis] && cell[axis] <= high[axis]));
  const nearest = corners.map((corner) => around(inside, corner, () => true)[0].other);
  return [...new Set([...nearest, ...[0.25, 0.5, 0.75].map((share) => inside[Math.floor(inside.length * share)])])];
}

test("a wide sector's atlas", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "wide.txt", ["-x", String(extent.x), "-y", String(extent.y), "-z", String(extent.z), "-s", "7"]);
  // The JSON export, too long for a pipe's buffer, goes through a file.
  const json = path.join(folder, "wide.json");
  report(["json", sector, "-o", json]);
  const cells = readText(json).trim().split("\n").map((line) => JSON.parse(line)).filter((object) => object.type === "cell");
  assert.ok(cells.length > 5000, `${cells.length} cells`);
  const atlas = path.join(folder, "wide.html");
  report(["atlas", sector, "-o", atlas]);
  const page = await openAtlas(browser, atlas);
  const reach = pageDataOf(readText(atlas)).nearbyParsecs;
  const worlds = cells.flatMap((cell) => [...worldsOf(cell)].map((world) => ({ cell, ...world })));
  const systemsWith = (keep) => new Set(worlds.filter(({ world }) => keep(world)).map(({ cell }) => cell));

  // Nearby at a card: the cells within reach, nearest first, those beyond
  // the box marked so.
  async function checkNearby(shown, from, inBox) {
    await showCard(shown, cellKey(from));
    const expected = around(cells, from, (other) => distance(from, other) <= reach).map(({ other, distance: apart }) =>
      `${other.name} ${cellKey(other)} ${apart.toFixed(1)} pc${inBox(other) ? "" : " (outside the box)"}`);
    assert.deepEqual(await withoutSummaries(shown, "#card .nearby li"), expected, cellKey(from));
    if (!expected.length) assert.equal(await shown.$eval("#card .nearby-section p", (line) => line.textContent), "Nothing within reach.");
  }

  await t.test("Nearby lists what a look at every cell finds", async () => {
    for (const from of picks(cells, { x: 1, y: 1, z: 1 }, extent)) await checkNearby(page, from, () => true);
  });

  await t.test("Nearby in a boxed atlas, beside the box's walls and corners", async () => {
    const low = { x: 40, y: 40, z: 3 };
    const high = { x: 60, y: 60, z: 7 };
    const boxed = path.join(folder, "boxed.html");
    report(["atlas", sector, "--box", `${low.x}-${high.x},${low.y}-${high.y},${low.z}-${high.z}`, "-o", boxed]);
    const inBox = (cell) => ["x", "y", "z"].every((axis) => cell[axis] >= low[axis] && cell[axis] <= high[axis]);
    const boxPage = await openAtlas(browser, boxed);
    for (const from of picks(cells, low, high)) await checkNearby(boxPage, from, inBox);
    assert.deepEqual(boxPage.problems, []);
    await boxPage.close();
    await page.bringToFront();
  });

  await t.test("the nearest system matching the search is what a look at every cell finds", async () => {
    // A tech level and a population rating that one system alone has.
    const natives = worlds.filter(({ world }) => racesOf(world).length > 0);
    const [alone] = natives.map(({ world }) => [world.natives.techLevel, world.natives.populationRating])
      .filter(([tech, people]) => systemsWith((world) => racesOf(world).length > 0 && world.natives.techLevel === tech &&
        world.natives.populationRating === people).size === 1);
    assert.ok(alone, "a system alone in its tech level and population rating");
    const bestPort = await page.$eval("#filter-starport", (select) => select.options[1].value);
    const cases = [
      { name: "a word of the cards", set: { "search-text": "forest" }, keep: inForest },
      { name: "the best starports", set: { "filter-starport": bestPort },
        keep: (world) => Boolean(world.natives) && world.natives.starportClass === bestPort },
      { name: "one system alone", keep: (world) => racesOf(world).length > 0 && world.natives.techLevel === alone[0] &&
          world.natives.populationRating === alone[1],
      set: { "tech-low": String(alone[0]), "tech-high": String(alone[0]), "population-low": String(alone[1]),
        "population-high": String(alone[1]) } },
      { name: "nothing", set: { "search-text": "no card says zyzzyva" }, keep: () => false },
    ];
    for (const { name, set, keep } of cases) {
      const matching = systemsWith(keep);
      await setFilters(page, set);
      for (const from of [...picks(cells, { x: 1, y: 1, z: 1 }, extent), ...[...matching].slice(0, 2)]) {
        await showCard(page, cellKey(from));
        const [nearest] = around(cells, from, (other) => matching.has(other));
        const expected = nearest ? `${nearest.other.name} ${cellKey(nearest.other)} ${nearest.distance.toFixed(1)} pc`
          : "No other system has a world that matches the search.";
        assert.deepEqual(await withoutSummaries(page, "#card .nearest-section p"), [expected], `${name} from ${cellKey(from)}`);
      }
    }
  });

  await t.test("the search counts the worlds the export says", async () => {
    for (const [text, keep] of [
      ["forest", inForest],
      ["ammonia", (world) => (world.atmosphere.gases || []).some((gas) => gas.gas === "ammonia")],
      ["naval base", (world) => installationKinds(world).includes("navalBase")],
    ]) {
      await setFilters(page, { "search-text": text });
      const expected = worlds.filter(({ world }) => keep(world)).length;
      assert.ok(expected > 0, text);
      // The count is spoken once the typing stops.
      await page.waitForFunction((said) => document.getElementById("world-count").textContent === said, {},
        `${expected} of ${worlds.length} worlds match`);
    }
  });

  assert.deepEqual(page.problems, []);
});
