// A card's nearest other system that the world search finds, checked
// against a brute force over the report's JSON export: over every cell of
// the atlas, on any Z layer, following the search while the card is open.
import assert from "node:assert/strict";
import test from "node:test";
import {
  cellKey, crowdedCluster, inForest, installationKinds, launchBrowser, openAtlas, racesOf, scratchFolder, setFilters,
  showCard, worldsOf,
} from "./support.mjs";


// The nearest other cell with a world that `keep` takes: between cell
// centres, in three dimensions; at one distance by x, then y, then z.
function bruteNearest(cells, from, keep) {
  const found = cells.filter((cell) => cell !== from && [...worldsOf(cell)].some(({ world }) => keep(world)))
    .map((other) => ({ other, distance: Math.hypot(other.x - from.x, other.y - from.y, other.z - from.z) }))
    .sort((a, b) => a.distance - b.distance || a.other.x - b.other.x || a.other.y - b.other.y || a.other.z - b.other.z);
  return found[0];
}

const expectedLine = ({ other, distance }) => `${other.name} ${cellKey(other)} ${distance.toFixed(1)} pc`;

// The open card's line of the nearest match without the summary line (the
// following card's own), or null when the card shows none.
function shownLine() {
  const section = document.querySelector("#card .card .nearest-section");
  if (!section || section.hidden || !section.checkVisibility()) return null;
  return [...section.querySelector("p").childNodes].filter((node) => !node.classList?.contains("nearest-summary"))
    .map((node) => node.textContent).join("");
}

const nearestLine = (page) => page.evaluate(shownLine);

async function waitForLine(page, want) {
  await page.evaluate(`window.shownLine = ${shownLine}`);
  await page.waitForFunction((text) => window.shownLine() === text, {}, want);
}

// Shows the Z layers from `low` to `high` on the map.
const showLayers = (page, low, high) => page.evaluate((from, to) => {
  for (const [id, value] of [["z-low", from], ["z-high", to]]) {
    const input = document.getElementById(id);
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }
}, low, high);

test("nearest system matching the search", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const { atlas, cells } = crowdedCluster(folder);
  const page = await openAtlas(browser, atlas);
  // The two best starport classes: the filter's first choices after "any".
  const bestPorts = await page.$eval("#filter-starport", (select) => [select.options[1].value, select.options[2].value]);

  const cases = [
    { name: "a starport of the second class or better", set: { "filter-starport": bestPorts[1] },
      keep: (world) => Boolean(world.natives) && bestPorts.includes(world.natives.starportClass) },
    { name: "a word of the cards", set: { "search-text": "forest" },
      keep: (world) => inForest(world) },
    { name: "a word and a filter", set: { "search-text": "forest", "filter-natives": true },
      keep: (world) => racesOf(world).length > 0 && inForest(world) },
    { name: "an installation", set: { "filter-installation": "navalBase" }, keep: (world) => installationKinds(world).includes("navalBase") },
  ];
  // Cards from every part of the sector, and for each case a cell that
  // matches itself: the card names another.
  const systems = cells.filter((cell) => cell.starSystem);
  const picked = [systems[0], systems[Math.floor(systems.length / 2)], systems.at(-1)];

  await t.test("matches a brute force over the JSON export, on every card, whatever the Z layers", async () => {
    for (const { name, set, keep } of cases) {
      const matching = systems.filter((cell) => [...worldsOf(cell)].some(({ world }) => keep(world)));
      assert.ok(matching.length > 1 && matching.length < systems.length, `${name}: ${matching.length} systems`);
      await setFilters(page, set);
      for (const cell of [...picked, matching[0]]) {
        const nearest = bruteNearest(cells, cell, keep);
        await showCard(page, cellKey(cell));
        await waitForLine(page, expectedLine(nearest));
        // The Z layers narrow the map and the table, not this: a layer
        // without the nearest match shown on the map changes nothing.
        const z = nearest.other.z === 1 ? 2 : 1;
        await showLayers(page, z, z);
        assert.equal(await nearestLine(page), expectedLine(nearest), `${name} from ${cellKey(cell)}, layer ${z} alone`);
        await showLayers(page, 1, 6);
      }
    }
  });

  await t.test("follows the search while the card is open, and says so when nothing matches", async () => {
    const cell = picked[1];
    await showLayers(page, 1, 6);
    await showCard(page, cellKey(cell));
    await setFilters(page, {});
    assert.equal(await nearestLine(page), null, "no search, no line");
    for (const { set, keep } of [cases[1], cases[3]]) {
      await setFilters(page, set);
      await waitForLine(page, expectedLine(bruteNearest(cells, cell, keep)));
    }
    await setFilters(page, { "search-text": "no card says zyzzyva" });
    await waitForLine(page, "No other system has a world that matches the search.");
    await setFilters(page, {});
    await page.waitForFunction(() => document.querySelector("#card .card .nearest-section").hidden);
  });

  await t.test("its link opens the system's card from the keyboard", async () => {
    const cell = picked[0];
    await showLayers(page, 1, 6);
    await showCard(page, cellKey(cell));
    await setFilters(page, cases[0].set);
    const nearest = bruteNearest(cells, cell, cases[0].keep);
    await waitForLine(page, expectedLine(nearest));
    const summary = await page.$eval("#card .nearest-summary", (span) => span.textContent);
    await page.focus("#card .nearest-section a");
    await page.keyboard.press("Enter");
    await page.waitForSelector(`#card .card[data-cell="${cellKey(nearest.other)}"]`);
    assert.equal(summary, `: ${await page.$eval("#card .card .summary", (line) => line.textContent)}`);
  });

  assert.deepEqual(page.problems, []);
});
