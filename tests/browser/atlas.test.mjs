// The sector atlas in Chromium: map, system cards, Nearby, address links and
// the world search, each checked against the report and its JSON export.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import {
  cardText, cellKey, everyLineReport, exported, generate, launchBrowser, normalised, openAtlas, readText, report,
  reportBlock, scratchFolder, setFilters, statement, worldsOf,
} from "./support.mjs";
import { csvFields, showRow, tableRows } from "./world-table.mjs";

test("sector atlas", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  // A crowded cluster where worlds are common: natives, starports and air.
  const sector = generate(folder, "cluster.txt", ["-x", "12", "-y", "12", "-z", "6", "-r", "cluster", "-f", "3", "-s", "2"]);
  const sectorAtlas = path.join(folder, "cluster.html");
  report(["atlas", sector, "-o", sectorAtlas]);
  const { cells } = exported(sector);
  const page = await openAtlas(browser, sectorAtlas);

  await t.test("a click on a system opens a card with every line the report gives its cell", async () => {
    const text = readText(everyLineReport);
    for (const runNumber of [1, 2]) {
      const file = path.join(folder, `every_line_${runNumber}.html`);
      report(["atlas", everyLineReport, "--run", String(runNumber), "-o", file]);
      const atlas = await openAtlas(browser, file);
      for (const cell of exported(everyLineReport, runNumber).cells) {
        await atlas.click(`.mark[data-cell="${cellKey(cell)}"]`);
        assert.equal(await atlas.evaluate(() => location.hash), `#${cellKey(cell)}`);
        const card = normalised(await cardText(atlas));
        for (const line of reportBlock(text, cell)) {
          const said = statement(line);
          if (said) assert.ok(card.includes(said), `card of ${cellKey(cell)} lacks "${line.trim()}"`);
        }
      }
      assert.deepEqual(atlas.problems, []);
      await atlas.close();
    }
  });

  await t.test("the map has a mark per occupied cell and rings the systems with natives", async () => {
    await page.bringToFront();
    const marks = await page.$$eval(".mark", (all) => all.map((mark) => mark.dataset.cell));
    assert.deepEqual(marks.sort(), cells.map(cellKey).sort());
    const ringed = await page.$$eval(".mark:has(.natives-ring)", (all) => all.map((mark) => mark.dataset.cell));
    const withNatives = cells.filter((cell) => [...worldsOf(cell)].some(({ world }) => world.natives));
    assert.ok(withNatives.length > 0);
    assert.deepEqual(ringed.sort(), withNatives.map(cellKey).sort());
  });

  await t.test("the Z control shows one layer or a range of layers", async () => {
    const visible = () => page.$$eval(".mark:not(.off-layer)", (all) => all.map((mark) => mark.dataset.cell).sort());
    const setLayers = (low, high) => page.evaluate((from, to) => {
      for (const [id, value] of [["z-low", from], ["z-high", to]]) {
        const input = document.getElementById(id);
        input.value = value;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }
    }, low, high);
    await setLayers(3, 3);
    assert.deepEqual(await visible(), cells.filter((cell) => cell.z === 3).map(cellKey).sort());
    await setLayers(2, 4);
    assert.deepEqual(await visible(), cells.filter((cell) => cell.z >= 2 && cell.z <= 4).map(cellKey).sort());
    await setLayers(1, 6);
    assert.equal((await visible()).length, cells.length);
  });

  await t.test("zoom and pan move the view, and the whole sector comes back", async () => {
    const viewBox = () => page.$eval("#map", (map) => map.getAttribute("viewBox").split(" ").map(Number));
    const whole = await viewBox();
    await page.click("#zoom-in");
    const zoomed = await viewBox();
    assert.ok(zoomed[2] < whole[2]);
    const box = await page.$eval("#map", (map) => { const r = map.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
    await page.mouse.move(box.x + box.w / 2, box.y + box.h / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.w / 2 + 100, box.y + box.h / 2 + 50, { steps: 5 });
    await page.mouse.up();
    const panned = await viewBox();
    assert.ok(panned[0] < zoomed[0] && panned[1] < zoomed[1]);
    // The systems' names show only once zoomed in far enough to read them.
    const namesShown = () => page.$$eval("#map .mark .name-label", (labels) => labels
      .filter((label) => getComputedStyle(label).display !== "none")
      .map((label) => [label.closest(".mark").dataset.cell, label.textContent]));
    assert.deepEqual(await namesShown(), []);
    for (let step = 0; step < 12 && !(await namesShown()).length; ++step) await page.click("#zoom-in");
    const named = await namesShown();
    assert.ok(named.length > 0, "no name shows however far the map zooms in");
    const nameOfCell = new Map(cells.map((cell) => [cellKey(cell), cell.name]));
    for (const [key, name] of named) assert.equal(name, nameOfCell.get(key));
    await page.click("#zoom-reset");
    assert.deepEqual(await viewBox(), whole);
  });

  await t.test("Nearby lists exactly the other cells within 5 parsecs, nearest first", async () => {
    for (const cell of cells.filter((_, index) => index % 7 === 0)) {
      const expected = cells.filter((other) => other !== cell)
        .map((other) => ({ other, distance: Math.hypot(other.x - cell.x, other.y - cell.y, other.z - cell.z) }))
        .filter(({ distance }) => distance <= 5)
        .sort((a, b) => a.distance - b.distance || a.other.x - b.other.x || a.other.y - b.other.y || a.other.z - b.other.z);
      await page.evaluate((key) => { location.hash = key; }, cellKey(cell));
      await page.waitForSelector(`#card .card[data-cell="${cellKey(cell)}"]`);
      const listed = await page.$$eval("#card .nearby li", (items) => items.map((item) => ({
        key: item.querySelector("a").dataset.nearby, text: item.textContent })));
      assert.deepEqual(listed.map((item) => item.key), expected.map(({ other }) => cellKey(other)), cellKey(cell));
      listed.forEach((item, index) => assert.ok(item.text.startsWith(`${expected[index].other.name} `) &&
        item.text.includes(`${expected[index].distance.toFixed(1)} pc`)));
    }
  });

  await t.test("the page address opens a card, and a Nearby link opens the next", async () => {
    const cell = cells.find((each) => each.starSystem && cells.some((other) => other !== each &&
      Math.hypot(other.x - each.x, other.y - each.y, other.z - each.z) <= 5));
    const linked = await openAtlas(browser, sectorAtlas, `#${cellKey(cell)}`);
    assert.equal(await linked.$eval("#card h3", (title) => title.textContent), `${cell.name}: star system at ${cellKey(cell)}`);
    const next = await linked.$eval("#card .nearby a", (link) => link.dataset.nearby);
    await linked.click("#card .nearby a");
    await linked.waitForSelector(`#card .card[data-cell="${next}"]`);
    assert.equal(await linked.evaluate(() => location.hash), `#${next}`);
    await linked.close();
    // A page in the background gets no animation frames, which clicks wait for.
    await page.bringToFront();
  });

  // Each filter against the worlds the JSON export says match it.
  await t.test("each filter leaves exactly the matching worlds, and the map follows", async () => {
    const rows = [];
    for (const cell of cells)
      for (const found of worldsOf(cell)) rows.push({ cell, ...found });
    const rowKey = (row) => `${cellKey(row.cell)}/${row.star.number}/${row.orbit.planetNumber}/${row.moon ? "moon" : "world"}`;
    const starportRanks = ["0", "I", "II", "III", "IV", "V"];
    // The summary line heads each card; its words find every world of its
    // system, in any case.
    const summaries = new Map(pageDataOf(readText(sectorAtlas)).cells.map((cell) => [cellKey(cell), cell.summary]));
    const namedSystem = rows.map((row) => row.cell).reduce((longest, cell) => (cell.name.length > longest.name.length ? cell : longest));
    const cases = [
      { name: "no filter", set: {}, keep: () => true },
      { name: "biosphere at least lower animals", set: { "filter-biosphere": "4" },
        keep: (r) => r.world.biosphereLevel >= 4 },
      { name: "intelligent natives only", set: { "filter-natives": true }, keep: (r) => Boolean(r.world.natives) },
      { name: "starport at least III", set: { "filter-starport": "III" },
        keep: (r) => r.world.natives && starportRanks.indexOf(r.world.natives.starportClass) >= 3 },
      { name: "breathable air", set: { "filter-breathable": true },
        keep: (r) => r.world.atmosphere.composition === "oxygenNitrogen" &&
          ["thin", "standard", "dense"].includes(r.world.atmosphere.pressure) },
      { name: "gravity from 0.5 to 1.2", set: { "gravity-low": "0.5", "gravity-high": "1.2" },
        keep: (r) => r.world.gravity >= 0.5 && r.world.gravity <= 1.2 },
      { name: "breathable air and gravity up to 1", set: { "filter-breathable": true, "gravity-high": "1" },
        keep: (r) => r.world.atmosphere.composition === "oxygenNitrogen" &&
          ["thin", "standard", "dense"].includes(r.world.atmosphere.pressure) && r.world.gravity <= 1 },
      { name: "search text", set: { "search-text": "tropical" },
        keep: (r) => r.world.climate === "tropical" || summaries.get(cellKey(r.cell)).toLowerCase().includes("tropical") },
      // A system's name finds its worlds (and those of any system whose
      // name holds it), the worlds' names being their systems'.
      { name: "a system's name", set: { "search-text": namedSystem.name },
        keep: (r) => r.cell.name.toLowerCase().includes(namedSystem.name.toLowerCase()) },
    ];
    for (const { name, set, keep } of cases) {
      await setFilters(page, set);
      const shown = (await tableRows(page)).map((line) => line.row);
      const expected = rows.filter(keep);
      assert.ok(name === "no filter" || expected.length < rows.length, `${name} filters nothing out`);
      assert.ok(expected.length > 0, `${name} leaves nothing in this sector`);
      assert.deepEqual(shown.sort(), expected.map(rowKey).sort(), name);
      const lit = await page.$$eval("#map.filtering .mark.match", (all) => all.map((mark) => mark.dataset.cell));
      const expectedCells = [...new Set(expected.map((row) => cellKey(row.cell)))].sort();
      assert.deepEqual(lit.sort(), name === "no filter" ? [] : expectedCells, name);
    }
    await page.click("#filter-clear");
  });

  await t.test("the table sorts by any column both ways, and a row opens its card", async () => {
    const gravityColumn = await page.$$eval("#worlds th", (heads) => heads.findIndex((head) => head.textContent === "Gravity (G)"));
    const gravities = async () => (await tableRows(page)).map((line) => Number(line.fields[gravityColumn]));
    const heads = await page.$$("#worlds th");
    await heads[gravityColumn].click();
    const rising = await gravities();
    assert.deepEqual(rising, [...rising].sort((a, b) => a - b));
    await (await page.$$("#worlds th"))[gravityColumn].click();
    const falling = await gravities();
    assert.deepEqual(falling, [...rising].sort((a, b) => b - a));
    const first = await showRow(page, 0);
    const cell = await first.evaluate((line) => line.dataset.cell);
    await first.click();
    await page.waitForSelector(`#card .card[data-cell="${cell}"]`);
  });

  await t.test("the world table for spreadsheets has the search table's header and rows", async () => {
    const csv = csvFields(report(["worlds", sector]));
    const total = cells.reduce((count, cell) => count + [...worldsOf(cell)].length, 0);
    assert.equal(csv.length - 1, total);
    await page.click("#filter-clear");
    await page.waitForFunction((text) => document.getElementById("world-count").textContent === text, {},
      `${total} of ${total} worlds`);
    const heads = await page.$$eval("#worlds th", (all) => all.map((head) => head.textContent));
    assert.deepEqual(heads, csv[0]);
    // Unsorted, the page's rows are the CSV's, its figures' thousands grouped.
    await page.reload();
    await page.waitForSelector("body[data-ready=yes]");
    const shown = (await tableRows(page)).map((line) => line.fields);
    assert.deepEqual(shown, csv.slice(1));
  });

  assert.deepEqual(page.problems, []);
});
