// The atlas's world table at ten thousand cells: only the rows in its frame
// stand in the document, yet scrolling, sorting and the keys reach every
// matching row, each checked against the world table for spreadsheets; and
// the count of matches is a polite live region that speaks once the filters
// rest.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import { generate, launchBrowser, openAtlas, readText, report, scratchFolder, setFilters } from "./support.mjs";
import { csvFields, readRows } from "./world-table.mjs";

const mostDrawn = 250; // rows in the document at any time, far below the sector's

const drawnRows = (page) => page.$$eval("#worlds tbody tr", (lines) => lines.map((line) => ({
  row: line.dataset.row, at: Number(line.getAttribute("aria-rowindex")), selected: line.getAttribute("aria-selected"),
})));
const countText = (page) => page.$eval("#world-count", (count) => count.textContent);
const waitForCount = (page, text) =>
  page.waitForFunction((wanted) => document.getElementById("world-count").textContent === wanted, {}, text);
const rowCount = (page) => page.$eval("#worlds", (table) => Number(table.getAttribute("aria-rowcount")) - 1);
// Clicks a column's head until the table is sorted by it in that order.
const sortBy = async (page, label, order) => {
  const labels = await page.$$eval("#worlds th", (heads) => heads.map((head) => head.textContent));
  const head = `#worlds th:nth-child(${labels.indexOf(label) + 1})`;
  while (await page.$eval(head, (cell) => cell.getAttribute("aria-sort")) !== order) await page.click(`${head} button`);
};
// The focused row: its place among the shown (aria-rowindex) and whether
// the frame shows it whole, under the heads.
const focusedRow = (page) => page.evaluate(() => {
  const line = document.activeElement.closest("#worlds tbody tr");
  if (!line) return null;
  const frame = document.querySelector(".table-frame").getBoundingClientRect();
  const heads = document.querySelector("#worlds thead").getBoundingClientRect();
  const box = line.getBoundingClientRect();
  return { row: line.dataset.row, at: Number(line.getAttribute("aria-rowindex")),
    inView: box.top >= heads.bottom - 1 && box.bottom <= frame.bottom + 1 };
});

test("world table of a 100 by 100 by 10 sector", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "wide.txt", ["-x", "100", "-y", "100", "-z", "10", "-s", "7"]);
  const atlas = path.join(folder, "wide.html");
  report(["atlas", sector, "-o", atlas]);
  const csv = csvFields(report(["worlds", sector]));
  const total = csv.length - 1;
  assert.ok(total > 5000, `${total} worlds`);
  const page = await openAtlas(browser, atlas, "", { width: 1400, height: 1400 });
  const column = (label) => csv[0].indexOf(label);

  // The rows read at many jumps through the frame, and their places.
  const jumps = 40;
  const sample = async () => {
    const rows = await readRows(page, jumps);
    assert.ok(rows.length > jumps * 5, `${rows.length} rows read`);
    assert.equal(rows.at(-1).at, (await rowCount(page)) - 1, "the end of the frame draws the last row");
    assert.ok((await drawnRows(page)).length < mostDrawn);
    return rows;
  };

  await t.test("the document holds only the rows in view, and the frame scrolls over all of them", async () => {
    assert.equal(await countText(page), `${total} of ${total} worlds`);
    assert.equal(await rowCount(page), total);
    const first = await drawnRows(page);
    assert.ok(first.length > 5 && first.length < mostDrawn, `${first.length} rows drawn`);
    assert.deepEqual(first.map((line) => line.at), first.map((line, index) => index + 2), "aria-rowindex from the first");
    // Unsorted, each row wherever the frame is scrolled is the CSV's row of
    // its place.
    for (const row of await sample()) assert.deepEqual(row.fields, csv[row.at + 1], `row ${row.at}`);
    const end = await page.evaluate(() => {
      const frame = document.querySelector(".table-frame");
      const box = document.querySelector("#worlds tbody tr:last-child").getBoundingClientRect();
      return { inView: box.bottom <= frame.getBoundingClientRect().bottom + 1,
        atEnd: frame.scrollTop + frame.clientHeight >= frame.scrollHeight - 1 };
    });
    assert.deepEqual(end, { inView: true, atEnd: true }, "at the end of the frame the last row is in view");
    // Narrowed to fewer rows than reach the frame's place, the table draws
    // the last of them at once, not only when the frame has scrolled back.
    const narrowed = await page.evaluate(() => {
      const layer = (id, value) => {
        const input = document.getElementById(id);
        input.value = value;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      };
      layer("z-high", "1");
      const lines = [...document.querySelectorAll("#worlds tbody tr")];
      const found = { drawn: lines.length, last: Number(lines.at(-1)?.getAttribute("aria-rowindex")),
        rows: Number(document.getElementById("worlds").getAttribute("aria-rowcount")) };
      layer("z-high", "10");
      return found;
    });
    assert.ok(narrowed.drawn > 0 && narrowed.last === narrowed.rows && narrowed.rows < total / 5, JSON.stringify(narrowed));
  });

  await t.test("a sort orders all the rows, by figure and by word", async () => {
    const gravity = column("Gravity (G)");
    const gravities = csv.slice(1).map((fields) => Number(fields[gravity]));
    for (const order of ["descending", "ascending"]) {
      await sortBy(page, "Gravity (G)", order);
      const values = (await sample()).map((row) => Number(row.fields[gravity]));
      const sorted = [...values].sort((a, b) => (order === "ascending" ? a - b : b - a));
      assert.deepEqual(values, sorted, `gravity ${order}`);
      const [least, most] = [Math.min(...gravities), Math.max(...gravities)];
      assert.deepEqual([values[0], values.at(-1)], order === "ascending" ? [least, most] : [most, least], order);
    }
    // A column sorted by its words: in the collator's order.
    const { columns } = pageDataOf(readText(atlas)).worldTable;
    const { label } = columns.find((each) => each.name === "climate" && !each.sorted);
    await sortBy(page, label, "ascending");
    const words = (await sample()).map((row) => row.fields[column(label)]);
    const collated = await page.evaluate((texts) => {
      const collator = new Intl.Collator();
      return texts.every((text, index) => index === 0 || collator.compare(texts[index - 1], text) <= 0);
    }, words);
    assert.ok(collated, `${label} in order`);
    assert.ok(new Set(words).size > 2, `${label} has several words`);
  });

  await t.test("Home, End and the page keys reach every matching row; the chosen row stays marked", async () => {
    await setFilters(page, { "filter-breathable": true });
    await page.waitForFunction(() => /^\d+ of \d+ worlds match$/.test(document.getElementById("world-count").textContent));
    const matching = await rowCount(page);
    assert.ok(matching > 200 && matching < total, `${matching} breathable`);
    const rows = new Map((await sample()).map((row) => [row.at + 2, row.row]));
    await page.focus("#worlds th:last-child button");
    await page.keyboard.press("Tab");
    assert.ok(await focusedRow(page), "Tab from the heads reaches a row");
    const press = async (key, check) => {
      await page.keyboard.press(key);
      const now = await focusedRow(page);
      check(now);
      if (rows.has(now.at)) assert.equal(now.row, rows.get(now.at), `${key}: the row of its place`);
      assert.ok(now.inView, `${key}: the row in view`);
      assert.ok((await drawnRows(page)).length < mostDrawn);
      return now;
    };
    await press("Home", (now) => assert.equal(now.at, 2));
    await press("PageDown", (now) => assert.ok(now.at > 5, `PageDown to ${now.at}`));
    await press("PageUp", (now) => assert.equal(now.at, 2));
    await press("End", (now) => assert.equal(now.at, matching + 1));
    await press("ArrowUp", (now) => assert.equal(now.at, matching));
    await press("PageDown", (now) => assert.equal(now.at, matching + 1));
    await page.keyboard.press("Enter");
    const chosen = rows.get(matching + 1);
    await page.waitForSelector(`#card .card[data-cell="${chosen.split("/")[0]}"]`);
    await page.focus("#worlds tbody tr[tabindex='0']");
    await press("Home", (now) => assert.equal(now.at, 2));
    assert.ok(!(await drawnRows(page)).some((line) => line.row === chosen), "the chosen row scrolled out");
    await press("ArrowDown", (now) => assert.equal(now.at, 3));
    await press("End", (now) => assert.equal(now.at, matching + 1));
    assert.deepEqual((await drawnRows(page)).filter((line) => line.selected === "true").map((line) => line.row), [chosen],
      "the chosen row is marked when it scrolls back");
  });

  await t.test("the count is a polite live region, changed once when a typed filter rests", async () => {
    const live = await page.$eval("#world-count", (count) =>
      ["role", "aria-live", "aria-atomic"].map((name) => count.getAttribute(name)));
    assert.deepEqual(live, ["status", "polite", "true"]);
    await setFilters(page, {});
    await waitForCount(page, `${total} of ${total} worlds`);
    // "1.25" typed into the gravity's upper bound, a letter an input event,
    // all in one task: the table follows each, the count only the last.
    await page.evaluate(() => {
      window.countChanges = 0;
      new MutationObserver((changes) => { window.countChanges += changes.length; })
        .observe(document.getElementById("world-count"), { childList: true, characterData: true, subtree: true });
      const input = document.getElementById("gravity-high");
      for (const typed of ["1", "1.", "1.2", "1.25"]) {
        input.value = typed;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }
    });
    const matching = await rowCount(page);
    assert.ok(matching < total);
    await waitForCount(page, `${matching} of ${total} worlds match`);
    assert.equal(await page.evaluate(() => window.countChanges), 1);
  });

  assert.deepEqual(page.problems, []);
});
