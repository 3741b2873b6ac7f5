// The ticks kept in the browser: each copy of a run keeps its own (the
// referee's and the players', whatever the players' copy reveals), ticks
// kept before the copies were told apart stay the referee's, and the
// print choice follows the ticks until the referee picks one by hand.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import { cellKey, exported, generate, launchBrowser, openAtlas, readText, report, scratchFolder } from "./support.mjs";

// Each step on a page brings it to the front first: the browser may hold
// back a page behind others.

// Opens the cell's card and sets its tick, then waits for the count of
// ticked cards to say so.
async function setTick(page, key, on) {
  await page.bringToFront();
  await page.evaluate((address) => { location.hash = address; }, key);
  const box = await page.waitForSelector(`#card .card[data-cell="${key}"] .print-choice input`);
  const count = Number(await page.$eval("#ticked-count", (shown) => shown.textContent));
  if (await box.evaluate((input) => input.checked) === on) return;
  await box.click();
  await page.waitForFunction((expected) => document.getElementById("ticked-count").textContent === expected, {},
    String(count + (on ? 1 : -1)));
}

const tickedCount = (page) => page.$eval("#ticked-count", (shown) => shown.textContent);
const printChoice = (page) => page.$eval("#print-choices input:checked", (choice) => choice.value);

async function isTicked(page, key) {
  await page.bringToFront();
  await page.evaluate((address) => { location.hash = address; }, key);
  const box = await page.waitForSelector(`#card .card[data-cell="${key}"] .print-choice input`);
  return box.evaluate((input) => input.checked);
}

async function reload(page) {
  await page.bringToFront();
  await page.reload();
  await page.waitForSelector("body[data-ready=yes]");
}

// What the browser keeps for atlases of a report of that file's name, by key.
const keptFor = (page, reportFile) => page.evaluate((name) => Object.fromEntries(Object.keys(localStorage)
  .filter((key) => key.split("\n")[1] === name).map((key) => [key, JSON.parse(localStorage.getItem(key))])),
  path.basename(reportFile));

test("ticks per copy", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const atlasOf = (sector, name, options = []) => {
    const file = path.join(folder, `${name}.html`);
    report(["atlas", sector, ...options, "-o", file]);
    return file;
  };
  const sector = generate(folder, "sector.txt", ["-x", "10", "-y", "10", "-z", "4", "-r", "cluster", "-s", "5"]);
  const systems = exported(sector).cells.filter((cell) => cell.starSystem).map(cellKey);
  const [refereeA, refereeB, playersA, revealed] = systems;
  const referee = await openAtlas(browser, atlasOf(sector, "referee"));
  const players = await openAtlas(browser, atlasOf(sector, "players", ["--players"]));
  const revealing = await openAtlas(browser, atlasOf(sector, "revealing", ["--players", "--reveal", revealed]));

  await t.test("the referee's ticks are not in the players' copy, nor the players' in the referee's", async () => {
    await setTick(referee, refereeA, true);
    await setTick(referee, refereeB, true);
    await reload(players);
    assert.equal(await tickedCount(players), "0");
    assert.equal(await printChoice(players), "booklet");
    assert.equal(await isTicked(players, refereeA), false);
    await setTick(players, playersA, true);
    await reload(referee);
    assert.equal(await tickedCount(referee), "2");
    assert.equal(await isTicked(referee, playersA), false);
  });

  await t.test("each copy keeps its own across a reload; a players' copy revealing more is the players' copy", async () => {
    for (const [page, ticks] of [[referee, [refereeA, refereeB]], [players, [playersA]], [revealing, [playersA]]]) {
      await reload(page);
      assert.equal(await tickedCount(page), String(ticks.length));
      assert.equal(await printChoice(page), "ticked");
      for (const key of ticks) assert.equal(await isTicked(page, key), true, key);
    }
    assert.equal(await isTicked(revealing, refereeA), false);
  });

  await t.test("ticks of another box's atlas of the run are kept", async () => {
    const [x, y, z] = refereeA.split(",").map(Number);
    const boxed = await openAtlas(browser, atlasOf(sector, "boxed", ["--box", `${x}-${x},${y}-${y},${z}-${z}`]));
    assert.equal(await tickedCount(boxed), "1");
    await setTick(boxed, refereeA, false);
    await setTick(boxed, refereeA, true);
    await reload(referee);
    assert.equal(await tickedCount(referee), "2");
    await boxed.close();
  });

  await t.test("ticks kept before the copies were told apart are the referee's", async () => {
    const older = generate(folder, "older.txt", ["-x", "10", "-y", "10", "-z", "4", "-r", "cluster", "-s", "6"]);
    const [first, second] = exported(older).cells.filter((cell) => cell.starSystem).map(cellKey);
    const olderRefereeFile = atlasOf(older, "older-referee");
    const olderReferee = await openAtlas(browser, olderRefereeFile);
    const olderPlayers = await openAtlas(browser, atlasOf(older, "older-players", ["--players"]));
    // The key such ticks were kept under: the report, the run and its day.
    const { report: reportName, run, generatedOn } = pageDataOf(readText(olderRefereeFile));
    const olderKey = ["orvandel-atlas-ticks", reportName, run, generatedOn].join("\n");
    await olderReferee.evaluate((key, ticks) => localStorage.setItem(key, JSON.stringify(ticks)), olderKey, [first]);
    await reload(olderReferee);
    assert.equal(await tickedCount(olderReferee), "1");
    assert.equal(await isTicked(olderReferee, first), true);
    await reload(olderPlayers);
    assert.equal(await tickedCount(olderPlayers), "0");
    // The referee's next tick keeps both under the referee's own key.
    await setTick(olderReferee, second, true);
    const kept = await keptFor(olderReferee, older);
    assert.equal(Object.keys(kept).length, 1);
    assert.ok(!Object.hasOwn(kept, olderKey), "the older key is gone");
    assert.deepEqual(Object.values(kept)[0].sort(), [first, second].sort());
    // Unticking them all forgets them; the older key does not bring them back.
    await setTick(olderReferee, first, false);
    await setTick(olderReferee, second, false);
    assert.deepEqual(await keptFor(olderReferee, older), {});
    await reload(olderReferee);
    assert.equal(await tickedCount(olderReferee), "0");
    for (const page of [olderReferee, olderPlayers]) {
      assert.deepEqual(page.problems, []);
      await page.close();
    }
  });

  for (const page of [referee, players, revealing]) assert.deepEqual(page.problems, []);
});

test("the print choice follows the ticks until one is chosen by hand", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "sector.txt", ["-x", "10", "-y", "10", "-z", "4", "-r", "cluster", "-s", "7"]);
  const keys = exported(sector).cells.map(cellKey).slice(0, 3);
  const atlas = path.join(folder, "sector.html");
  report(["atlas", sector, "-o", atlas]);
  const page = await openAtlas(browser, atlas);
  await page.evaluate(() => window.addEventListener("beforeprint", () => {
    window.printedSheets = [...document.querySelectorAll("#print-area .sheet")].map((sheet) => sheet.dataset.cell);
  }));

  await t.test("without a choice by hand: the ticked cards from the first tick, the booklet after the last", async () => {
    assert.equal(await printChoice(page), "booklet");
    await setTick(page, keys[0], true);
    assert.equal(await printChoice(page), "ticked");
    for (const key of keys.slice(1)) await setTick(page, key, true);
    await page.pdf({ path: path.join(folder, "ticked.pdf"), format: "A4" });
    assert.deepEqual(await page.evaluate(() => window.printedSheets), keys);
    for (const key of keys) await setTick(page, key, false);
    assert.equal(await printChoice(page), "booklet");
  });

  // Each choice made by hand in a new visit without ticks.
  for (const byHand of ["shown", "booklet", "ticked"])
    await t.test(`"${byHand}" chosen by hand stays through a tick and its removal`, async () => {
      await reload(page);
      await page.click(`#print-choices input[value=${byHand}]`);
      await setTick(page, keys[0], true);
      assert.equal(await printChoice(page), byHand);
      await setTick(page, keys[0], false);
      assert.equal(await printChoice(page), byHand);
    });

  await t.test("a new visit forgets the choice by hand", async () => {
    await reload(page);
    await setTick(page, keys[1], true);
    assert.equal(await printChoice(page), "ticked");
    await setTick(page, keys[1], false);
  });

  assert.deepEqual(page.problems, []);
});
