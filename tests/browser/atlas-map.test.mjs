// The atlas's map of a large sector (some 10,000 cells): zoomed out, a
// shaded square per column in one image instead of a mark per cell; zoomed
// in, the marks of the cells in view only; the Z layers, the search's
// matches and the keyboard in both views, each checked against the JSON
// export.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { statSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import { columnInView, drawnMarks, mapView, marksAgainstView } from "./map-view.mjs";
import {
  cellKey, generate, launchBrowser, openAtlas, report, reportTool, scratchFolder, setFilters, worldsOf,
} from "./support.mjs";

// The cells of the JSON export: some 40 MB for this sector.
function exportedCells(reportFile) {
  const result = spawnSync(reportTool, ["json", reportFile], { encoding: "utf8", maxBuffer: 1 << 30 });
  assert.equal(result.status, 0, result.stderr);
  return result.stdout.trim().split("\n").map((line) => JSON.parse(line)).filter((object) => object.type === "cell");
}

// The columns that an image of squares paints, "X,Y" → the brightness of
// its pixel (its red, green and blue summed), read back from the image.
const paintedColumns = (page, selector) => page.$eval(selector, async (image) => {
  const picture = new Image();
  picture.src = image.getAttribute("href");
  await picture.decode();
  const canvas = document.createElement("canvas");
  canvas.width = picture.width;
  canvas.height = picture.height;
  const context = canvas.getContext("2d");
  context.drawImage(picture, 0, 0);
  const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
  const painted = {};
  for (let at = 0; at < canvas.width * canvas.height; ++at)
    if (pixels[at * 4 + 3]) painted[`${at % canvas.width + 1},${Math.floor(at / canvas.width) + 1}`] = pixels[at * 4] + pixels[at * 4 + 1] + pixels[at * 4 + 2];
  return painted;
});

const shownStyle = (page, selector) => page.$eval(selector, (image) =>
  ({ shown: getComputedStyle(image).display !== "none", opacity: Number(getComputedStyle(image).opacity) }));

const setLayers = (page, low, high) => page.evaluate((from, to) => {
  for (const [id, value] of [["z-low", from], ["z-high", to]]) {
    const input = document.getElementById(id);
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }
}, low, high);

// Clicks the middle of a column's square on the map.
async function clickColumn(page, x, y) {
  await page.$eval("#map", (map) => map.scrollIntoView());
  const { parsec } = await mapView(page);
  const point = await page.$eval("#map", (map, middle) => new DOMPoint(...middle).matrixTransform(map.getScreenCTM()).toJSON(),
    [(x - 0.5) * parsec, (y - 0.5) * parsec]);
  await page.mouse.click(point.x, point.y);
}

const viewWidth = (page) => page.$eval("#map", (map) => Number(map.getAttribute("viewBox").split(" ")[2]));

// The focused mark's cell, or null when no mark holds the focus.
const focusedCell = (page) => page.evaluate(() => (document.activeElement.matches("#map .mark") ? document.activeElement.dataset.cell : null));

const onLayers = (low, high) => (cell) => cell.z >= low && cell.z <= high;
const columnsOf = (list) => [...new Set(list.map((cell) => `${cell.x},${cell.y}`))].sort();
const breathable = (cell) => [...worldsOf(cell)].some(({ world }) => world.atmosphere.composition === "oxygenNitrogen" &&
  ["thin", "standard", "dense"].includes(world.atmosphere.pressure));

test("the map of a large sector", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "spiral.txt", ["-x", "100", "-y", "100", "-z", "10", "-s", "7"]);
  const atlas = path.join(folder, "spiral.html");
  report(["atlas", sector, "-o", atlas]);
  const cells = exportedCells(sector);
  assert.ok(cells.length > 8000, `${cells.length} cells`);
  const byKey = new Map(cells.map((cell) => [cellKey(cell), cell]));
  const page = await openAtlas(browser, atlas);

  await t.test("the atlas, either copy, takes at most an eighth of the report's bytes", () => {
    const players = path.join(folder, "players.html");
    report(["atlas", sector, "--players", "-o", players]);
    for (const copy of [atlas, players])
      assert.ok(statSync(copy).size * 8 <= statSync(sector).size, `${path.basename(copy)}: ${statSync(copy).size} bytes`);
  });

  await t.test("it opens zoomed out: one image of a square per column with cells, and few elements", async () => {
    assert.equal((await mapView(page)).dense, true);
    const elements = await page.$$eval("#map *", (all) => all.length);
    assert.ok(elements < 1000, `${elements} elements in the map`);
    assert.ok((await drawnMarks(page)).length <= 1, "the keyboard's stop alone is drawn");
    assert.deepEqual(await shownStyle(page, ".density-cells"), { shown: true, opacity: 1 });
    assert.equal((await shownStyle(page, ".density-matches")).shown, false);
    const painted = await paintedColumns(page, ".density-cells");
    assert.deepEqual(Object.keys(painted).sort(), columnsOf(cells));
    // Brighter the more cells a column holds.
    const counts = {};
    for (const cell of cells) counts[`${cell.x},${cell.y}`] = (counts[`${cell.x},${cell.y}`] || 0) + 1;
    const byCount = Object.entries(painted).sort(([a], [b]) => counts[a] - counts[b]);
    byCount.slice(1).forEach(([column, brightness], index) => {
      const [before, beforeBrightness] = byCount[index];
      if (counts[column] === counts[before]) assert.equal(brightness, beforeBrightness);
      else assert.ok(brightness > beforeBrightness, `${column} (${counts[column]} cells) against ${before} (${counts[before]})`);
    });
    assert.match(await page.$eval("#map-legend", (legend) => legend.textContent), /zoom in, or click a square, for single marks/);
  });

  await t.test("zoomed in and panned, the map draws the marks of exactly the cells in view", async () => {
    while ((await mapView(page)).dense) await page.click("#zoom-in");
    const box = await page.$eval("#map", (map) => map.getBoundingClientRect().toJSON());
    const steps = [
      ["zoom buttons", async () => {}],
      ["panned", async () => {
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await page.mouse.down();
        await page.mouse.move(box.x + box.width / 2 - 300, box.y + box.height / 2 - 200, { steps: 6 });
        await page.mouse.up();
      }],
      ["wheel", async () => {
        const before = await viewWidth(page);
        await page.mouse.move(box.x + box.width / 3, box.y + box.height / 3);
        await page.mouse.wheel({ deltaY: -100 });
        await page.waitForFunction((width) => Number(document.getElementById("map").getAttribute("viewBox").split(" ")[2]) < width,
          {}, before);
      }],
    ];
    for (const [name, step] of steps) {
      await step();
      const { view, marks, missing, stray } = await marksAgainstView(page, cells, () => true);
      assert.equal(view.dense, false, name);
      assert.deepEqual({ missing, stray }, { missing: [], stray: [] }, name);
      assert.ok(marks.length > 50 && marks.length < 2600, `${name}: ${marks.length} marks`);
    }
  });

  await t.test("a Z range shows in both views, and the page counts the cells shown from the data", async () => {
    await setLayers(page, 3, 3);
    const { missing, stray } = await marksAgainstView(page, cells, onLayers(3, 3));
    assert.deepEqual({ missing, stray }, { missing: [], stray: [] });
    // One layer of the sector is few enough cells for marks at whole-sector view.
    await page.click("#zoom-reset");
    const layer = cells.filter(onLayers(3, 3));
    assert.ok(layer.length < 2000, `${layer.length} cells on layer 3`);
    assert.deepEqual((await drawnMarks(page)).map((mark) => mark.key).sort(), layer.map(cellKey).sort());
    await setLayers(page, 2, 9);
    assert.equal((await mapView(page)).dense, true);
    assert.deepEqual(Object.keys(await paintedColumns(page, ".density-cells")).sort(), columnsOf(cells.filter(onLayers(2, 9))));
    assert.equal(await page.$eval("#shown-count", (count) => count.textContent), String(cells.filter(onLayers(2, 9)).length));
  });

  await t.test("the search's matches show in both views; a click on a square zooms in there", async () => {
    await setFilters(page, { "filter-breathable": true });
    const matching = cells.filter(onLayers(2, 9)).filter(breathable);
    assert.ok(matching.length > 0 && matching.length < cells.length / 10, `${matching.length} matching cells`);
    assert.equal((await shownStyle(page, ".density-matches")).shown, true);
    assert.ok((await shownStyle(page, ".density-cells")).opacity < 0.5, "the other squares dimmed");
    assert.deepEqual(Object.keys(await paintedColumns(page, ".density-matches")).sort(), columnsOf(matching));
    assert.equal(await page.$eval("#shown-count", (count) => count.textContent), String(matching.length));
    const target = matching[Math.floor(matching.length / 2)];
    await clickColumn(page, target.x, target.y);
    const view = await mapView(page);
    assert.equal(view.dense, false);
    assert.ok(columnInView(view, target.x, target.y, -1), "the clicked column is in view");
    const lit = await page.$$eval("#map.filtering .mark.match", (marks) => marks.map((mark) => mark.dataset.cell));
    assert.ok(lit.includes(cellKey(target)));
    assert.deepEqual(lit.filter((key) => !matching.includes(byKey.get(key))), [], "only matches are lit");
    assert.deepEqual(matching.filter((cell) => columnInView(view, cell.x, cell.y, -0.01) && !lit.includes(cellKey(cell))), [],
      "every match in view is lit");
    await page.click("#filter-clear");
  });

  await t.test("from the squares, the arrow keys zoom in to a mark and walk on beyond the view", async () => {
    await setLayers(page, 1, 10);
    await page.click("#zoom-reset");
    assert.equal((await mapView(page)).dense, true);
    await page.focus("#zoom-reset");
    await page.keyboard.press("Tab");
    let cell = byKey.get(await focusedCell(page));
    assert.ok(cell, "Tab reaches the map's one stop");
    await page.keyboard.press("ArrowRight");
    const first = await mapView(page);
    assert.equal(first.dense, false, "the view zoomed in to the marks");
    for (let step = 0; step < 3; ++step) await page.click("#zoom-in");
    await page.$eval("#map [tabindex='0']", (stop) => stop.focus());
    cell = byKey.get(await focusedCell(page));
    const start = await mapView(page);
    let beyond = null;
    for (let press = 0; press < 300 && !beyond; ++press) {
      await page.keyboard.press("ArrowRight");
      const next = byKey.get(await focusedCell(page));
      assert.ok(next && next.x >= cell.x, `ArrowRight from ${cellKey(cell)} went to ${next && cellKey(next)}`);
      const view = await mapView(page);
      assert.ok(columnInView(view, next.x, next.y, -0.01), `${cellKey(next)} brought into view`);
      assert.equal(await page.$$eval("#map [tabindex='0']", (stops) => stops.map((stop) => stop.dataset.cell).join()), cellKey(next));
      if (!columnInView(start, next.x, next.y, 0)) beyond = next;
      cell = next;
    }
    assert.ok(beyond, "a mark beyond the first view is reached");
    await page.keyboard.press("Enter");
    await page.waitForSelector(`#card .card[data-cell="${cellKey(beyond)}"]`);
  });

  assert.deepEqual(page.problems, []);
});
