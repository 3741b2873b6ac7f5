// The atlas on paper: the ticked cards, the cards the search shows or the
// sector booklet, printed to PDF by Chromium and read back page by page;
// the booklet's maps by blocks of the sector with their names keys, its
// labels' type and its pages told before printing; the ticks kept across a
// reload; the map's rulers and labels.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import { columnInView, marksAgainstView } from "./map-view.mjs";
import {
  browserName, cellKey, exported, generate, launchBrowser, openAtlas, pdfPageTexts, pdfPages, readText, report, run,
  scratchFolder, typeInto, worldsOf,
} from "./support.mjs";

// What the page holds while it prints: the sheets' cells, the booklet's
// maps with their keys, the headings of the map pages and key pages, its
// lines, and every card in the page.
const recordPrinting = (page) => page.evaluate(() => window.addEventListener("beforeprint", () => {
  const keys = [];
  for (const part of document.querySelectorAll("#print-area .booklet-map, #print-area .booklet-key")) {
    if (part.matches(".booklet-map")) keys.push([]);
    for (const column of part.querySelectorAll(".names-key .key-column"))
      keys.at(-1).push(...column.textContent.split("\n").map((entry) => entry.split("\t")));
  }
  window.printed = {
    mapPages: [...document.querySelectorAll("#print-area .booklet-map h2, #print-area .booklet-key h2")]
      .map((heading) => heading.textContent),
    sheets: [...document.querySelectorAll("#print-area .sheet")].map((sheet) => sheet.dataset.cell),
    cards: document.querySelectorAll(".card").length,
    maps: [...document.querySelectorAll("#print-area .booklet-map")].map((map, index) => ({
      heading: map.querySelector("h2").textContent,
      key: keys[index],
      marks: [...map.querySelectorAll(".mark")].map((mark) => mark.dataset.cell),
      zLabels: [...map.querySelectorAll(".mark")].map((mark) => mark.querySelector(".z-label").textContent),
      xRuler: [...map.querySelectorAll(".x-ruler text")].map((number) => number.textContent),
      yRuler: [...map.querySelectorAll(".y-ruler text")].map((number) => number.textContent),
    })),
    lines: [...document.querySelectorAll("#print-area .system-lines tbody tr")].map((line) => line.textContent),
    rings: document.querySelectorAll("#print-area .natives-ring").length,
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
    assert.equal(await page.$eval("#ticked-pages", (told) => told.textContent), "3 pages or more");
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

// The sector booklet's maps: for each, its block's X and Y and its Z layers
// from its heading.
const mapOf = (map) => {
  const [x, y, z] = ["X", "Y", "Z layers?"].map((axis) => {
    const [, low, high = low] = new RegExp(`${axis} (\\d+)(?:\u2013(\\d+))?`).exec(map.heading);
    return [Number(low), Number(high)];
  });
  return { ...map, x, y, z };
};
const numbersFrom = ([low, high]) => Array.from({ length: high - low + 1 }, (_, at) => String(low + at));
const toldPages = (page) => page.$eval("#booklet-pages", (told) => Number(/^(\d+) pages?$/.exec(told.textContent)[1]));

// The printable width and height of a paper within the page's margins, in
// CSS pixels, and a PDF's words with their heights (in points), page by page.
const papers = { A4: [210, 297], Letter: [215.9, 279.4] };
const pixelsPerMillimetre = 96 / 25.4;
function pdfWords(file) {
  const { stdout } = run("pdftotext", ["-bbox", file, "-"]);
  return stdout.split("<page ").slice(1).map((page) => [...page.matchAll(/<word xMin="[^"]+" yMin="([^"]+)" xMax="[^"]+" yMax="([^"]+)">([^<]*)<\/word>/g)]
    .map(([, top, bottom, text]) => ({ text, height: Number(bottom) - Number(top) })));
}

test("the sector booklet", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  // A sector wider and deeper than a block, dense enough to need several
  // groups of Z layers in a block.
  const sector = generate(folder, "wide.txt", ["-x", "14", "-y", "12", "-z", "12", "-r", "cluster", "-f", "3", "-s", "5"]);
  const atlas = path.join(folder, "wide.html");
  report(["atlas", sector, "-o", atlas]);
  const { cells } = exported(sector);
  const page = await openAtlas(browser, atlas);
  await recordPrinting(page);
  await choosePrint(page, "booklet");
  const printBooklet = async (format, name) => {
    const file = path.join(folder, name);
    await page.pdf({ path: file, format, timeout: 0 });
    return file;
  };

  await t.test("a map per block and group of Z layers, with its rulers and names key, then a line per system", async () => {
    const file = await printBooklet("A4", "booklet.pdf");
    const printed = await page.evaluate(() => window.printed);
    const texts = pdfPageTexts(file);
    assert.equal(printed.cards, 0);
    const maps = printed.maps.map(mapOf);
    // The blocks of ten parsecs from the sector's corner, each holding cells,
    // its maps' layers from the lowest to the highest without a gap.
    const blockOf = (x, y) => `${Math.floor((x - 1) / 10)},${Math.floor((y - 1) / 10)}`;
    const blocks = new Map();
    for (const map of maps) blocks.set(blockOf(map.x[0], map.y[0]), [...blocks.get(blockOf(map.x[0], map.y[0])) || [], map]);
    assert.deepEqual([...blocks.keys()].sort(), [...new Set(cells.map((cell) => blockOf(cell.x, cell.y)))].sort());
    assert.equal(blocks.size, 4);
    assert.ok(maps.length > blocks.size, `${maps.length} maps: a block's layers in more than one group somewhere`);
    for (const inBlock of blocks.values()) {
      inBlock.forEach((map, index) => assert.equal(map.z[0], index ? inBlock[index - 1].z[1] + 1 : 1, map.heading));
      assert.equal(inBlock.at(-1).z[1], 12);
    }
    const byPlace = [...cells].sort((a, b) => a.x - b.x || a.y - b.y || a.z - b.z);
    for (const map of maps) {
      const inMap = byPlace.filter((cell) => cell.x >= map.x[0] && cell.x <= map.x[1] && cell.y >= map.y[0] && cell.y <= map.y[1] &&
        cell.z >= map.z[0] && cell.z <= map.z[1]);
      assert.deepEqual([...map.marks].sort(), inMap.map(cellKey).sort(), map.heading);
      // Its key names every system of the map once, by X, Y and Z.
      assert.deepEqual(map.key, inMap.map((cell) => [cellKey(cell), cell.name]), map.heading);
      assert.match(map.heading, new RegExp(`: ${inMap.length} systems and objects$`));
      assert.deepEqual(map.zLabels, map.marks.map((key) => key.split(",")[2]));
      assert.deepEqual([map.xRuler, map.yRuler], [numbersFrom(map.x), numbersFrom(map.y)], map.heading);
      assert.deepEqual([map.x[1], map.y[1]], [Math.min(map.x[0] + 9, 14), Math.min(map.y[0] + 9, 12)]);
    }
    // One line per cell, by X, Y and Z, each with the cell's name and summary line.
    const summaries = Object.fromEntries(pageDataOf(readText(atlas)).cells.map((cell) => [cellKey(cell), cell.summary]));
    assert.equal(printed.lines.length, cells.length);
    printed.lines.forEach((line, index) => {
      const key = cellKey(byPlace[index]);
      assert.equal(line, `${key}${byPlace[index].name}: ${summaries[key]}`);
    });
    // On paper: a page per map, the pages of its key that run on after it,
    // its systems named on them; then the lines, many a page.
    printed.mapPages.forEach((heading, index) => assert.ok(texts[index].includes(heading), heading));
    assert.ok(printed.mapPages.length > maps.length, "no key runs on past its map's page");
    const mapTexts = [];
    printed.mapPages.forEach((heading, index) => {
      if (heading.endsWith(": names, continued")) mapTexts[mapTexts.length - 1] += texts[index];
      else mapTexts.push(texts[index]);
    });
    printed.maps.forEach((map, index) => {
      for (const [key, name] of map.key)
        assert.match(mapTexts[index], new RegExp(`(^|\\s)${key}\\s+${name}(\\s|$)`, "m"), `${map.heading}: ${key}`);
    });
    const linePages = texts.length - printed.mapPages.length;
    assert.ok(linePages >= 1 && linePages <= Math.ceil(cells.length / 40), `${linePages} pages for ${cells.length} lines`);
    const onPaper = texts.slice(printed.mapPages.length).join("\n");
    for (const cell of cells) assert.match(onPaper, new RegExp(`^\\s*${cellKey(cell)} `, "m"));
  });

  await t.test("the pages told before printing are the pages printed, on A4 and on Letter", async () => {
    const told = await toldPages(page);
    assert.match(await page.$eval("#print-choices", (choices) => choices.textContent),
      new RegExp(`the sector booklet: maps by subsectors and a line per system \\(${told} pages\\)`));
    for (const format of Object.keys(papers))
      assert.equal(pdfPages(await printBooklet(format, `count-${format}.pdf`)), told, format);
  });

  // The print layout's label sizes and map sizes at each paper's width.
  async function measurePrintLayout() {
    await page.emulateMediaType("print");
    for (const [format, [width, height]] of Object.entries(papers)) {
      const across = (width - 24) * pixelsPerMillimetre;
      await page.setViewport({ width: Math.floor(across), height: 1000 });
      const measured = await page.evaluate(() => {
        window.dispatchEvent(new Event("beforeprint"));
        const points = (text) => parseFloat(getComputedStyle(text).fontSize) * text.getScreenCTM().a * 0.75;
        const sizes = (selector) => [...document.querySelectorAll(`#print-area .paper-map ${selector}`)].map(points);
        const result = {
          cellLabels: sizes(".cell-label"), rulers: sizes(".ruler-numbers text"), zLabels: sizes(".z-label"),
          maps: [...document.querySelectorAll("#print-area .booklet-map")].map((map) => {
            const box = map.getBoundingClientRect();
            return { width: map.querySelector(".paper-map").getBoundingClientRect().width, height: box.height };
          }),
        };
        window.dispatchEvent(new Event("afterprint"));
        return result;
      });
      const { maps, ...labels } = measured;
      for (const [kind, sizes] of Object.entries(labels)) {
        assert.ok(sizes.length > 0, `${format}: no ${kind}`);
        assert.ok(Math.min(...sizes) >= 6, `${format}: ${kind} as small as ${Math.min(...sizes).toFixed(2)} pt`);
      }
      for (const map of maps) {
        assert.ok(map.width <= across, `${format}: a map ${map.width} px wide on ${across} px`);
        assert.ok(map.height <= (height - 24) * pixelsPerMillimetre, `${format}: a map page ${map.height} px high`);
      }
    }
    await page.emulateMediaType(null);
    await page.setViewport({ width: 1400, height: 1000 });
  }

  await t.test("every cell label, ruler number and Z label is at least 6 pt, on A4 and on Letter", async (step) => {
    // Laid out as for print, as wide as the paper within its margins: each
    // label's type as drawn, and each map's size against the paper's. Only
    // Chromium lays a page out for print on asking (Firefox over WebDriver
    // BiDi has no print media to emulate); the printed PDF is measured in both.
    if (browserName !== "chromium") step.diagnostic(`${browserName}: the print layout is measured on paper only`);
    else await measurePrintLayout();
    // On paper too: no word of the booklet is smaller than 6 pt, measured
    // against the lines' 8 pt cells.
    const pages = pdfWords(await printBooklet("A4", "sizes.pdf"));
    const mapPages = await page.evaluate(() => window.printed.mapPages.length);
    const lineCells = pages.slice(mapPages).flat().filter((word) => /^\d+,\d+,\d+$/.test(word.text));
    const eightPoints = lineCells.reduce((sum, word) => sum + word.height, 0) / lineCells.length;
    const mapWords = pages.slice(0, mapPages).flat();
    assert.ok(mapWords.some((word) => /^\d+,\d+$/.test(word.text)), "cell labels on the maps");
    const smallest = Math.min(...mapWords.map((word) => word.height)) / eightPoints * 8;
    assert.ok(smallest >= 5.95, `a word of ${smallest.toFixed(2)} pt on a map`);
  });

  await t.test("blocks without cells get no map and are named; the players' copy keeps its secrets", async () => {
    // A thin, sparse sector: some blocks of it hold no cell.
    const sparse = generate(folder, "sparse.txt", ["-x", "25", "-y", "25", "-z", "1", "-s", "3"]);
    const sparseCells = exported(sparse).cells;
    const extent = [0, 1].map((axis) => Math.max(...sparseCells.map((cell) => [cell.x, cell.y][axis])));
    const blockOf = (x, y) => `${Math.floor((x - 1) / 10)},${Math.floor((y - 1) / 10)}`;
    const occupied = new Set(sparseCells.map((cell) => blockOf(cell.x, cell.y)));
    const empty = [];
    for (let x = 1; x <= extent[0]; x += 10)
      for (let y = 1; y <= extent[1]; y += 10)
        if (!occupied.has(blockOf(x, y))) empty.push([x, Math.min(x + 9, extent[0]), y, Math.min(y + 9, extent[1])]);
    assert.ok(empty.length > 0, "every block holds a cell");
    for (const copy of ["referee", "players"]) {
      const file = path.join(folder, `sparse-${copy}.html`);
      report(["atlas", sparse, ...(copy === "players" ? ["--players"] : []), "-o", file]);
      const booklet = await openAtlas(browser, file);
      await recordPrinting(booklet);
      await choosePrint(booklet, "booklet");
      const pdf = path.join(folder, `sparse-${copy}.pdf`);
      await booklet.pdf({ path: pdf, format: "A4" });
      const printed = await booklet.evaluate(() => window.printed);
      const mapped = new Set(printed.maps.map(mapOf).map(({ x, y }) => blockOf(x[0], y[0])));
      assert.deepEqual([...mapped].sort(), [...occupied].sort());
      assert.equal(pdfPages(pdf), await toldPages(booklet));
      // The booklet's text, after the players' note that names what the copy leaves out.
      const note = await booklet.$eval("#players-note", (shown) => (shown.hidden ? "" : shown.textContent));
      // Ligatures in the PDF's text (Firefox's "ﬁ") read as their letters.
      const text = pdfPageTexts(pdf).join("\n").normalize("NFKC").replace(/\s+/g, " ").replace(note, "");
      const name = ([xLow, xHigh, yLow, yHigh]) =>
        `X ${xLow === xHigh ? xLow : `${xLow}\u2013${xHigh}`}, Y ${yLow === yHigh ? yLow : `${yLow}\u2013${yHigh}`}`;
      assert.ok(text.includes(`No map for the blocks without cells: ${empty.map(name).join("; ")}.`), text.slice(0, 400));
      if (copy === "players") {
        assert.doesNotMatch(text, /natives|water/i);
        assert.equal(await booklet.evaluate(() => window.printed.rings), 0);
      }
      assert.deepEqual(booklet.problems, []);
      await booklet.close();
    }
  });

  await t.test("a system the referee renames goes by its new name in its map's key", async () => {
    // The last star system of the first map's key, on a page of the key after the map's.
    const systems = new Set(cells.filter((cell) => cell.starSystem).map(cellKey));
    const key = (await page.evaluate(() => window.printed)).maps[0].key.map(([at]) => at).findLast((at) => systems.has(at));
    await page.evaluate((address) => { location.hash = address; }, key);
    await page.waitForSelector(`#card .card[data-cell="${key}"]`);
    await typeInto(page, "Name", "Zanzibar Station");
    await page.waitForFunction(() => document.querySelector("#card > .card h3").textContent.startsWith("Zanzibar Station"));
    const file = await printBooklet("Letter", "renamed.pdf");
    const printed = await page.evaluate(() => window.printed);
    assert.deepEqual(printed.maps.flatMap((map) => map.key).filter(([at]) => at === key), [[key, "Zanzibar Station"]]);
    assert.match(pdfPageTexts(file).slice(0, printed.mapPages.length).join("\n"), new RegExp(`${key}\\s+Zanzibar Station`));
    assert.equal(pdfPages(file), await toldPages(page));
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
