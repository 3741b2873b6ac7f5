// The atlas on paper: the ticked cards, the cards the search shows or the
// sector booklet, printed to PDF by Chromium and read back page by page;
// the ticks kept across a reload; the map's rulers and labels.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import { columnInView, marksAgainstView } from "./map-view.mjs";
import {
  cellKey, exported, generate, launchBrowser, openAtlas, pdfPageTexts, pdfPages, readText, report, scratchFolder, worldsOf,
} from "./support.mjs";

// What the page holds while it prints: the sheets' cells, the booklet's
// maps and lines, and every card in the page.
const recordPrinting = (page) => page.evaluate(() => window.addEventListener("beforeprint", () => {
  window.printed = {
    sheets: [...document.querySelectorAll("#print-area .sheet")].map((sheet) => sheet.dataset.cell),
    cards: document.querySelectorAll(".card").length,
    maps: [...document.querySelectorAll("#print-area .booklet-map")].map((map) => ({
      heading: map.querySelector("h2").textContent,
      marks: [...map.querySelectorAll(".mark")].map((mark) => mark.dataset.cell),
      zLabels: [...map.querySelectorAll(".mark")].map((mark) => mark.querySelector(".z-label").textContent),
      xRuler: [...map.querySelectorAll(".x-ruler text")].map((number) => number.textContent),
      yRuler: [...map.querySelectorAll(".y-ruler text")].map((number) => number.textContent),
    })),
    lines: [...document.querySelectorAll("#print-area .system-lines tbody tr")].map((line) => line.textContent),
  };
}));

const choosePrint = (page, choice) => page.click(`#print-choices input[value=${choice}]`);

test("printing", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  // A crowded cluster: long cards of many worlds, columns of several marks.
  const sector = generate(folder, "cluster.txt", ["-x", "10", "-y", "10", "-z", "6", "-r", "cluster", "-f", "3", "-s", "5"]);
  const atlas = path.join(folder, "cluster.html");
  report(["atlas", sector, "-o", atlas]);
  const { cells } = exported(sector);
  const page = await openAtlas(browser, atlas);
  await recordPrinting(page);
  let printedFiles = 0;
  const print = async () => {
    const file = path.join(folder, `print-${++printedFiles}.pdf`);
    await page.pdf({ path: file, format: "A4" });
    const printed = await page.evaluate(() => window.printed);
    assert.equal(await page.$eval("#print-area", (area) => area.children.length), 0, "the print is taken out after");
    return { pages: pdfPages(file), texts: pdfPageTexts(file), printed };
  };
  // The cards ticked so far, ticks being kept across reloads.
  let tickedKeys = [];
  const setTicks = async (keys) => {
    for (const key of new Set([...keys, ...tickedKeys])) {
      await page.evaluate((address) => { location.hash = address; }, key);
      await page.waitForSelector(`#card .card[data-cell="${key}"]`);
      if (await page.$eval("#card .print-choice input", (box) => box.checked) !== keys.includes(key))
        await page.click("#card .print-choice input");
    }
    tickedKeys = keys;
  };
  const worldCount = (cell) => [...worldsOf(cell)].length;
  const bySize = [...cells].sort((a, b) => worldCount(a) - worldCount(b) ||
    (a.starSystem ? a.starSystem.stars.length : 0) - (b.starSystem ? b.starSystem.stars.length : 0));

  await t.test("three ticked cards: three sheets, and no other card in the page", async () => {
    const keys = bySize.slice(0, 3).map(cellKey);
    await setTicks(keys);
    assert.equal(await page.$eval("#ticked-count", (count) => count.textContent), "3");
    await choosePrint(page, "ticked");
    const { pages, texts, printed } = await print();
    const inOrder = cells.map(cellKey).filter((key) => keys.includes(key));
    assert.deepEqual(printed.sheets, inOrder);
    assert.ok(printed.cards <= 4, `${printed.cards} cards in the page: the three and the open one at most`);
    assert.equal(pages, 3, "each card starts a page");
    inOrder.forEach((key, index) => assert.match(texts[index], new RegExp(` at ${key}\\b`)));
  });

  await t.test("a card that runs to several pages names its cell on each", async () => {
    const longest = cellKey(bySize.at(-1));
    await setTicks([longest]);
    const { pages, texts } = await print();
    assert.ok(pages > 1, `the card of ${longest}, with ${worldCount(bySize.at(-1))} worlds, fits one page`);
    texts.forEach((text, index) => assert.ok(text.includes(` at ${longest}`), `page ${index + 1} lacks its cell`));
    await setTicks([]);
  });

  await t.test("the cards the search and the Z layers show", async () => {
    await page.evaluate(() => {
      for (const [id, value] of [["search-text", "tropical"], ["z-low", "2"], ["z-high", "4"]]) {
        const input = document.getElementById(id);
        input.value = value;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }
    });
    const expected = cells.filter((cell) => cell.z >= 2 && cell.z <= 4 &&
      [...worldsOf(cell)].some(({ world }) => world.climate === "tropical")).map(cellKey);
    assert.ok(expected.length > 1 && expected.length < cells.length / 4, `${expected.length} tropical systems`);
    assert.equal(await page.$eval("#shown-count", (count) => count.textContent), String(expected.length));
    await choosePrint(page, "shown");
    const { pages, texts, printed } = await print();
    assert.deepEqual(printed.sheets, expected);
    assert.ok(pages >= expected.length);
    // Each sheet's first page is headed by its cell, in order.
    const heads = texts.map((text) => / at (\d+,\d+,\d+)/.exec(text)[1]);
    assert.deepEqual([...new Set(heads)], expected);
    await page.click("#filter-clear");
    await page.evaluate(() => {
      for (const [id, value] of [["z-low", "1"], ["z-high", "6"]]) {
        const input = document.getElementById(id);
        input.value = value;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }
    });
  });

  await t.test("the booklet: maps by Z layers with rulers, then a line per system", async () => {
    // A sector wide enough that a map holds one mark per column on paper.
    const wide = generate(folder, "wide.txt", ["-x", "24", "-y", "20", "-z", "6", "-r", "cluster", "-s", "5"]);
    const wideAtlas = path.join(folder, "wide.html");
    report(["atlas", wide, "-o", wideAtlas]);
    const wideCells = exported(wide).cells;
    const booklet = await openAtlas(browser, wideAtlas);
    await recordPrinting(booklet);
    await choosePrint(booklet, "booklet");
    const file = path.join(folder, "booklet.pdf");
    await booklet.pdf({ path: file, format: "A4" });
    const printed = await booklet.evaluate(() => window.printed);
    const texts = pdfPageTexts(file);
    assert.equal(printed.cards, 0);
    // The maps' layers run from the lowest to the highest without a gap;
    // each map has the marks of its layers, one a column, with their Z.
    const ranges = printed.maps.map((map) => map.heading.match(/Z layers? (\d+)(?:-(\d+))?/).slice(1).filter(Boolean).map(Number));
    assert.ok(ranges.length > 1, `${ranges.length} maps`);
    ranges.forEach(([low], index) => assert.equal(low, index ? ranges[index - 1].at(-1) + 1 : 1));
    assert.equal(ranges.at(-1).at(-1), 6);
    printed.maps.forEach((map, index) => {
      const [low, high = low] = ranges[index];
      const inLayers = wideCells.filter((cell) => cell.z >= low && cell.z <= high);
      assert.deepEqual([...map.marks].sort(), inLayers.map(cellKey).sort(), map.heading);
      assert.equal(new Set(map.marks.map((key) => key.split(",").slice(0, 2).join())).size, map.marks.length, map.heading);
      assert.deepEqual(map.zLabels, map.marks.map((key) => key.split(",")[2]));
      const numbers = (count) => Array.from({ length: count }, (_, at) => String(at + 1));
      assert.deepEqual([map.xRuler, map.yRuler], [numbers(24), numbers(20)]);
    });
    // One line per cell, by X, Y and Z, each with the cell's summary line.
    const summaries = Object.fromEntries(pageDataOf(readText(wideAtlas)).cells.map((cell) => [cellKey(cell), cell.summary]));
    const byPlace = [...wideCells].sort((a, b) => a.x - b.x || a.y - b.y || a.z - b.z);
    assert.equal(printed.lines.length, wideCells.length);
    printed.lines.forEach((line, index) => {
      const key = cellKey(byPlace[index]);
      assert.equal(line, key + summaries[key]);
    });
    // On paper: a page per map, then the lines, many a page.
    printed.maps.forEach((map, index) => assert.ok(texts[index].includes(map.heading), map.heading));
    const linePages = texts.length - printed.maps.length;
    assert.ok(linePages >= 1 && linePages <= Math.ceil(wideCells.length / 40), `${linePages} pages for ${wideCells.length} lines`);
    const onPaper = texts.slice(printed.maps.length).join("\n");
    for (const cell of wideCells) assert.match(onPaper, new RegExp(`^\\s*${cellKey(cell)} `, "m"));
    assert.deepEqual(booklet.problems, []);
    await booklet.close();
    await page.bringToFront();
  });

  await t.test("ticks survive a reload, and are kept for this run alone", async () => {
    const keys = bySize.slice(-2).map(cellKey);
    await setTicks(keys);
    await page.reload();
    await page.waitForSelector("body[data-ready=yes]");
    assert.equal(await page.$eval("#ticked-count", (count) => count.textContent), "2");
    assert.equal(await page.$eval("#print-choices input:checked", (choice) => choice.value), "ticked");
    await page.evaluate((key) => { location.hash = key; }, keys[0]);
    await page.waitForSelector(`#card .card[data-cell="${keys[0]}"]`);
    assert.equal(await page.$eval("#card .print-choice input", (box) => box.checked), true);
    // Another run of the same report keeps its own ticks.
    const other = generate(folder, "cluster-2.txt", ["-x", "10", "-y", "10", "-z", "6", "-r", "cluster", "-s", "6"]);
    const otherAtlas = path.join(folder, "cluster-2.html");
    report(["atlas", other, "-o", otherAtlas]);
    const otherPage = await openAtlas(browser, otherAtlas);
    assert.equal(await otherPage.$eval("#ticked-count", (count) => count.textContent), "0");
    assert.deepEqual(otherPage.problems, []);
    await otherPage.close();
    await page.bringToFront();
    await recordPrinting(page);
    await setTicks([]);
  });

  assert.deepEqual(page.problems, []);
});

test("the map's coordinates", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "cluster.txt", ["-x", "20", "-y", "14", "-z", "3", "-r", "cluster", "-s", "3"]);
  const atlas = path.join(folder, "cluster.html");
  report(["atlas", sector, "-o", atlas]);
  const { cells } = exported(sector);
  const page = await openAtlas(browser, atlas);
  const shownNumbers = (ruler) => page.$$eval(`#map .${ruler} text`, (numbers) =>
    numbers.filter((number) => getComputedStyle(number).display !== "none").map((number) => Number(number.textContent)));

  await t.test("X and Y rulers along the edges, every number at whole-sector view", async () => {
    assert.deepEqual(await shownNumbers("x-ruler"), Array.from({ length: 20 }, (_, index) => index + 1));
    assert.deepEqual(await shownNumbers("y-ruler"), Array.from({ length: 14 }, (_, index) => index + 1));
    // Each number stands over its column: in order, evenly spaced.
    const places = await page.$$eval("#map .x-ruler text", (numbers) => numbers.map((number) => number.getBoundingClientRect().x));
    places.slice(1).forEach((place, index) => assert.ok(place > places[index]));
  });

  await t.test("zoomed in, every cell in view has its label and every mark its Z; marks are one size", async () => {
    const labelled = () => page.$eval("#map", (map) => map.classList.contains("labelled"));
    assert.equal(await labelled(), false);
    for (let step = 0; step < 3; ++step) await page.click("#zoom-in");
    assert.equal(await labelled(), true);
    // The labels and marks of the cells in view, and of no more than a
    // column around it.
    const { view, missing, stray } = await marksAgainstView(page, cells, () => true);
    assert.deepEqual({ missing, stray }, { missing: [], stray: [] });
    const labels = await page.$$eval("#map .cell-label", (all) => all.map((label) => label.textContent));
    const columns = Array.from({ length: 20 * 14 }, (_, at) => [at % 20 + 1, Math.floor(at / 20) + 1]);
    assert.deepEqual(columns.filter(([x, y]) => columnInView(view, x, y, -0.01) && !labels.includes(`${x},${y}`)), []);
    assert.deepEqual(labels.filter((label) => !columnInView(view, ...label.split(",").map(Number), 1.01)), []);
    const marks = await page.$$eval("#map .mark", (all) => all.map((mark) => ({
      key: mark.dataset.cell, z: mark.querySelector(".z-label").textContent,
      radius: mark.querySelector(".body").getAttribute("r"), opacity: mark.querySelector(".body").getAttribute("fill-opacity") })));
    assert.ok(marks.length > 0 && marks.length < cells.length, `${marks.length} of ${cells.length} marks drawn`);
    for (const mark of marks) assert.equal(mark.z, mark.key.split(",")[2]);
    const discs = marks.filter((mark) => mark.radius !== null);
    assert.equal(new Set(discs.map((mark) => mark.radius)).size, 1, "one size of disc");
    assert.ok(discs.every((mark) => mark.opacity === null), "no shade by height");
    // The extra stars as dots on the rim.
    const companions = await page.$$eval("#map .mark", (all) => Object.fromEntries(all.map((mark) =>
      [mark.dataset.cell, mark.querySelectorAll(".companion").length])));
    for (const cell of cells.filter((each) => each.starSystem && companions[cellKey(each)] !== undefined))
      assert.equal(companions[cellKey(cell)], Math.min(cell.starSystem.stars.length - 1, 3), cellKey(cell));
    await page.click("#zoom-reset");
  });

  await t.test("the address under the pointer and of the chosen cell", async () => {
    const cell = cells.find((each) => each.starSystem);
    const mark = await page.$(`.mark[data-cell="${cellKey(cell)}"] .body`);
    await mark.hover();
    assert.match(await page.$eval("#map-address", (line) => line.textContent), new RegExp(`Pointer: ${cellKey(cell)}\\b`));
    await mark.click();
    assert.match(await page.$eval("#map-address", (line) => line.textContent), new RegExp(`Chosen: ${cellKey(cell)}$`));
  });

  assert.deepEqual(page.problems, []);
});
