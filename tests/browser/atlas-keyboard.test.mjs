// The atlas by keyboard alone, and an automated accessibility check (axe-core)
// of the GM's and the players' pages with a card open and a search on.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import path from "node:path";
import test from "node:test";
import { cellKey, exported, generate, launchBrowser, openAtlas, readText, report, scratchFolder } from "./support.mjs";
import { tableRows } from "./world-table.mjs";

const axeSource = readText(createRequire(import.meta.url).resolve("axe-core/axe.min.js"));

// The focused element: a mark's cell, or what else holds the focus.
const focused = (page) => page.evaluate(() => {
  const active = document.activeElement;
  if (active.matches(".mark")) {
    const box = active.querySelector(".body").getBoundingClientRect();
    return { cell: active.dataset.cell, x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }
  return { other: active.id || active.tagName, inCard: Boolean(active.closest("#card-panel")) };
});

test("keyboard", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "cluster.txt", ["-x", "10", "-y", "10", "-z", "4", "-r", "cluster", "-s", "4"]);
  const atlas = path.join(folder, "cluster.html");
  report(["atlas", sector, "-o", atlas]);
  const { cells } = exported(sector);
  const page = await openAtlas(browser, atlas);

  await t.test("the map is one Tab stop", async () => {
    assert.equal(await page.$$eval("#map [tabindex='0']", (all) => all.length), 1);
    await page.focus("#zoom-reset");
    await page.keyboard.press("Tab");
    assert.ok((await focused(page)).cell, "Tab from the zoom buttons reaches a mark");
    await page.keyboard.press("Tab");
    assert.equal((await focused(page)).cell, undefined, "a second Tab leaves the map");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.ok((await focused(page)).cell);
  });

  await t.test("the arrow keys walk between marks in their direction", async () => {
    const seen = new Set();
    for (const [key, axis, sign] of [["ArrowRight", "x", 1], ["ArrowDown", "y", 1], ["ArrowLeft", "x", -1], ["ArrowUp", "y", -1]]) {
      let before = await focused(page);
      for (let step = 0; step < 4; ++step) {
        await page.keyboard.press(key);
        const after = await focused(page);
        assert.ok(after.cell, `${key} keeps the focus on the map`);
        if (after.cell === before.cell) break;
        assert.ok((after[axis] - before[axis]) * sign > 0, `${key} from ${before.cell} went to ${after.cell}`);
        assert.equal(await page.$$eval("#map [tabindex='0']", (all) => all.map((mark) => mark.dataset.cell)).then((all) => all.join()),
          after.cell, "the Tab stop follows the focus");
        seen.add(after.cell);
        before = after;
      }
    }
    assert.ok(seen.size >= 4, `${seen.size} marks visited`);
    // The focus ring stands around the focused mark, outside its own rings.
    const ring = await page.evaluate(() => {
      const mark = document.activeElement;
      const focusRing = document.querySelector("#map .focus-ring");
      const outer = Math.max(...[...mark.querySelectorAll("circle.body, .natives-ring")].map((c) => Number(c.getAttribute("r"))), 0);
      const centre = mark.querySelector(".body").getBBox();
      return { shown: getComputedStyle(focusRing).display !== "none", r: Number(focusRing.getAttribute("r")), outer,
        dx: Number(focusRing.getAttribute("cx")) - (centre.x + centre.width / 2),
        dy: Number(focusRing.getAttribute("cy")) - (centre.y + centre.height / 2) };
    });
    assert.ok(ring.shown);
    assert.ok(Math.abs(ring.dx) < 1e-6 && Math.abs(ring.dy) < 1e-6, JSON.stringify(ring));
    assert.ok(ring.r > ring.outer, JSON.stringify(ring));
  });

  await t.test("Enter opens the card, Escape returns to the map", async () => {
    const { cell } = await focused(page);
    await page.keyboard.press("Enter");
    await page.waitForSelector(`#card .card[data-cell="${cell}"]`);
    assert.equal(await page.evaluate(() => location.hash), `#${cell}`);
    assert.equal((await focused(page)).inCard, true, "the focus goes to the card");
    await page.keyboard.press("Escape");
    assert.equal((await focused(page)).cell, cell);
  });

  await t.test("a Z range that hides the Tab stop's mark moves it to a shown one", async () => {
    const { cell } = await focused(page);
    const z = Number(cell.split(",")[2]);
    const other = z === 1 ? 2 : 1;
    await page.evaluate((layer) => {
      for (const id of ["z-low", "z-high"]) {
        const input = document.getElementById(id);
        input.value = layer;
        input.dispatchEvent(new Event("input", { bubbles: true }));
      }
    }, other);
    const stop = await page.$eval("#map [tabindex='0']", (mark) => mark.dataset.cell);
    assert.equal(Number(stop.split(",")[2]), other);
    assert.ok(cells.some((each) => cellKey(each) === stop));
  });

  await t.test("the world table: a head sorts by Enter, the rows are one Tab stop that the arrows walk", async () => {
    await page.evaluate(() => {
      for (const id of ["z-low", "z-high"]) document.getElementById(id).value = "";
      document.getElementById("z-low").dispatchEvent(new Event("input", { bubbles: true }));
    });
    const cellOrder = (keys) => keys.map((key) => key.split(",").map(Number)).map(([x, y, z]) => x * 1e6 + y * 1e3 + z);
    const shownCells = async () => (await tableRows(page)).map((line) => line.cell);
    const active = () => page.evaluate(() => ({ tag: document.activeElement.tagName, text: document.activeElement.textContent,
      row: document.activeElement.dataset.row ?? null }));
    await page.focus(".table-frame");
    await page.keyboard.press("Tab");
    const head = await active();
    assert.deepEqual([head.tag, head.text], ["BUTTON", "Cell"], "Tab reaches the first column's head");
    for (const [press, order] of [[1, "ascending"], [2, "descending"]]) {
      await page.keyboard.press(press === 1 ? "Enter" : " ");
      assert.equal(await page.$eval("#worlds th", (first) => first.getAttribute("aria-sort")), order);
      const keys = cellOrder(await shownCells());
      const sorted = [...keys].sort((a, b) => (order === "ascending" ? a - b : b - a));
      assert.deepEqual(keys, sorted, `sorted ${order}`);
      assert.equal((await active()).text, "Cell", "the focus stays on the head");
    }
    const rows = (await tableRows(page)).map((line) => line.row);
    assert.ok(rows.length >= 3, `${rows.length} rows`);
    await page.focus("#worlds th:last-child button");
    await page.keyboard.press("Tab");
    const stop = await page.$eval("#worlds tbody tr[tabindex='0']", (line) => line.dataset.row);
    assert.equal((await active()).row, stop, "Tab from the heads reaches the rows' Tab stop");
    for (const [key, row] of [["Home", 0], ["ArrowDown", 1], ["ArrowDown", 2], ["ArrowUp", 1], ["End", rows.length - 1],
      ["Home", 0], ["ArrowUp", 0], ["ArrowDown", 1]]) {
      await page.keyboard.press(key);
      assert.equal((await active()).row, rows[row], key);
    }
    assert.deepEqual(await page.$$eval("#worlds tbody tr[tabindex='0']", (lines) => lines.map((line) => line.dataset.row)), [rows[1]]);
    await page.keyboard.press("Enter");
    const cell = rows[1].split("/")[0];
    await page.waitForSelector(`#card .card[data-cell="${cell}"]`);
    assert.equal(await page.evaluate(() => location.hash), `#${cell}`);
    assert.equal(await page.$eval("#worlds tbody tr.chosen", (line) => line.dataset.row), rows[1]);
    // Leaving the rows within the page: where a Tab out of the page comes
    // back to is the browser's choice.
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.equal(await page.evaluate(() => document.activeElement === document.querySelector("#worlds th:last-child button")),
      true, "Shift+Tab leaves the rows for the last head");
    await page.keyboard.press("Tab");
    assert.equal((await active()).row, rows[1], "Tab comes back to the row last chosen");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => Boolean(document.activeElement.closest("#worlds tbody"))), false,
      "a second Tab leaves the rows");
  });

  assert.deepEqual(page.problems, []);
});

test("accessibility check", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "cluster.txt", ["-x", "8", "-y", "8", "-z", "3", "-r", "cluster", "-f", "3", "-s", "2"]);
  const { cells } = exported(sector);
  const withNatives = cells.find((cell) => JSON.stringify(cell).includes("\"races\""));
  for (const copy of [[], ["--players"]]) {
    await t.test(copy.length ? "players' copy" : "GM copy", async () => {
      const atlas = path.join(folder, `atlas${copy.join("")}.html`);
      report(["atlas", sector, ...copy, "-o", atlas]);
      const page = await openAtlas(browser, atlas, `#${cellKey(withNatives || cells[0])}`);
      await page.type("#search-text", "a");
      // The check runs from outside the page, as its own policy forbids
      // scripts that it does not carry.
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ["violations"] }))
        .violations.filter((violation) => ["serious", "critical"].includes(violation.impact))
        .map((violation) => `${violation.id}: ${violation.help} (${violation.nodes.slice(0, 3).map((node) => node.target).join(" ")})`));
      assert.deepEqual(violations, []);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});
