// The run's atlas in the web page: the GM's and the players' copy in a frame
// that fills the view, each the page orvandel-report writes for the saved
// report, with the atlas's own script, ticks and printing at work; a run
// too large for an atlas says so.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import { pageAroundData, pageDataOf } from "../support/atlas-page-data.mjs";
import {
  cliOptions, fillSettings, generate, generateStars, launchBrowser, openWebPage, privateFile, putPrivateFile, report,
  scratchFolder, serveWebPage,
} from "./support.mjs";

const pick = (page, name) => page.evaluate((picked) => { window.pickedName = picked; }, name);

// Opens a copy of the atlas and waits for its page to be ready in the frame.
async function openCopy(page, caption) {
  await page.click(`aria/${caption}[role="button"]`);
  await page.waitForSelector("#atlas-view:not([hidden])");
  const frame = await (await page.waitForSelector("#atlas-frame")).contentFrame();
  await frame.waitForSelector("body[data-ready=yes]");
  return frame;
}

async function backToSettings(page) {
  await page.click(`aria/Back to the settings[role="button"]`);
  await page.waitForSelector("#settings-view:not([hidden])");
}

// What the web page writes into each frame's document, kept by the frame,
// so that the atlas in the frame can be read back as the text it was given:
// the data, whose bytes are handed to the frame's window rather than
// written, is put back into its holders as the document is closed (the
// atlas's module has not read it yet).
const keepWrittenPages = (page) => page.evaluate(() => {
  window.writtenPages = new WeakMap();
  const frameDocument = Object.getOwnPropertyDescriptor(HTMLIFrameElement.prototype, "contentDocument").get;
  Object.defineProperty(HTMLIFrameElement.prototype, "contentDocument", {
    get() {
      const frame = this;
      const written = frameDocument.call(frame);
      if (written && !Object.hasOwn(written, "write")) {
        const write = written.write;
        written.write = (...texts) => {
          window.writtenPages.set(frame, (window.writtenPages.get(frame) ?? "") + texts.join(""));
          return write.apply(written, texts);
        };
        const close = written.close;
        written.close = () => {
          window.writtenPages.set(frame, window.writtenPages.get(frame).replace(
            /(<script type="text\/plain" id="(atlas-data|atlas-cells)"[^>]*>)/g,
            (opening, tag, id) => {
              const held = frame.contentWindow.atlasHeldData[id];
              return opening + new TextDecoder().decode(held.bytes(0, held.size));
            }));
          return close.apply(written);
        };
      }
      return written;
    },
  });
});

// The atlas page in the frame, as its text.
const shownAtlas = (page) => page.$eval("#atlas-frame", (frame) => window.writtenPages.get(frame));

// The frame's atlas is orvandel-report's page: the same page around the
// same data, which the web edition holds unpacked.
async function assertShowsAtlas(page, expected) {
  const shown = await shownAtlas(page);
  assert.ok(pageAroundData(shown) === pageAroundData(expected), "the page around the data differs");
  assert.deepEqual(pageDataOf(shown), pageDataOf(expected));
}

// Every state of the atlas's choices while busy, as seen by an observer set
// before the press.
const watchBusy = (page) => page.evaluate(() => {
  window.busyStates = [];
  const choices = document.getElementById("atlas-choices");
  new MutationObserver(() => {
    if (choices.getAttribute("aria-busy") !== "true") return;
    window.busyStates.push({
      captions: [...choices.querySelectorAll("button")].map((button) => button.textContent),
      disabled: [...choices.querySelectorAll("button")].map((button) => button.disabled),
      making: getComputedStyle(document.getElementById("atlas-making")).display !== "none",
      said: document.getElementById("atlas-making").closest("[role=status]") !== null,
    });
  }).observe(choices, { attributes: true, subtree: true, childList: true, characterData: true });
});

const idleState = (page) => page.evaluate(() => {
  const choices = document.getElementById("atlas-choices");
  return {
    busy: choices.getAttribute("aria-busy"),
    captions: [...choices.querySelectorAll("button")].map((button) => button.textContent),
    disabled: [...choices.querySelectorAll("button")].map((button) => button.disabled),
    making: getComputedStyle(document.getElementById("atlas-making")).display !== "none",
  };
});

test("the run's atlas", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const page = await openWebPage(browser, await serveWebPage(t));
  await keepWrittenPages(page);
  await pick(page, "cluster.txt");
  await fillSettings(page, { x: "8", y: "8", z: "4", region: "cluster", habitable: 3, seed: "5" });
  assert.equal((await generateStars(page)).outcome, "Generated!");
  const reportFile = path.join(folder, "cluster.txt");
  writeFileSync(reportFile, await privateFile(page, "cluster.txt"));

  await t.test("the GM's copy: orvandel-report's atlas of the saved report, at work in a frame over the view", async () => {
    const frame = await openCopy(page, "Open the atlas");
    await assertShowsAtlas(page, report(["atlas", reportFile]));
    assert.equal(await frame.$eval("#title", (title) => title.textContent), "Sector atlas: cluster.txt, run 1");
    assert.match(await frame.$eval("#subtitle", (subtitle) => subtitle.textContent), /^Generated on \d/);
    const box = await page.$eval("#atlas-frame", (atlasFrame) => atlasFrame.getBoundingClientRect().toJSON());
    assert.ok(box.width === 1000 && box.height > 800, `the frame is ${box.width}×${box.height}`);

    // A system's card from its mark on the map, its tick kept by the browser.
    const key = await frame.$eval("#map .mark", (mark) => mark.dataset.cell);
    await frame.click(`#map .mark[data-cell="${key}"]`);
    await frame.waitForSelector(`#card .card[data-cell="${key}"]`);
    // The card bears the name orvandel-report gives the system.
    const named = pageDataOf(report(["atlas", reportFile])).cells.find((cell) => `${cell.x},${cell.y},${cell.z}` === key);
    assert.ok(named.name);
    assert.ok((await frame.$eval("#card h3", (title) => title.textContent)).startsWith(`${named.name}: `));
    await frame.click("#card .print-choice input");
    assert.equal(await frame.$eval("#ticked-count", (count) => count.textContent), "1");
    assert.ok(await frame.evaluate((ticked) => Object.keys(localStorage).some((stored) =>
      stored.startsWith("orvandel-atlas-ticks\ncluster.txt\n1\n") && JSON.parse(localStorage.getItem(stored)).includes(ticked)), key));

    // "Print…" prints the atlas, building what goes on paper first.
    await frame.evaluate(() => {
      window.print = () => {
        window.dispatchEvent(new Event("beforeprint"));
        window.printedSheets = [...document.querySelectorAll("#print-area .sheet")].map((sheet) => sheet.dataset.cell);
        window.dispatchEvent(new Event("afterprint"));
      };
    });
    await frame.click("#print-choices input[value=ticked]");
    await frame.click("#print");
    assert.deepEqual(await frame.evaluate(() => window.printedSheets), [key]);

    await backToSettings(page);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Open the atlas");
    const again = await openCopy(page, "Open the atlas");
    assert.equal(await again.$eval("#ticked-count", (count) => count.textContent), "1", "the tick is not kept");
    await backToSettings(page);
  });

  await t.test("while the atlas is made the button says so, both are disabled, a status tells it; after, all as before", async () => {
    await watchBusy(page);
    const frame = await openCopy(page, "Open the atlas");
    assert.deepEqual(await page.evaluate(() => window.busyStates[0]), {
      captions: ["Making the atlas…", "Open the players' copy"], disabled: [true, true], making: true, said: true,
    });
    assert.equal(await frame.$eval("#title", (title) => title.textContent), "Sector atlas: cluster.txt, run 1");
    await backToSettings(page);
    assert.deepEqual(await idleState(page), {
      busy: null, captions: ["Open the atlas", "Open the players' copy"], disabled: [false, false], making: false,
    });
  });

  await t.test("the players' copy", async () => {
    const frame = await openCopy(page, "Open the players' copy");
    await assertShowsAtlas(page, report(["atlas", reportFile, "--players"]));
    assert.ok(await frame.$eval("#players-note", (note) => !note.hidden && note.offsetHeight > 0));
    assert.match(await frame.$eval("#title", (title) => title.textContent), /\(players' copy\)$/);
    await backToSettings(page);
  });

  await t.test("a run appended to a report file: the atlas of that file's last run", async () => {
    const before = readFileSync(generate(folder, "campaign.txt", cliOptions({ x: "3", y: "3", z: "3", seed: "1" })));
    await putPrivateFile(page, "campaign.txt", before);
    await pick(page, "campaign.txt");
    await fillSettings(page, { x: "6", y: "6", z: "3", region: "core", seed: "2" }, "Append to a report file…");
    await generateStars(page);
    const campaign = path.join(folder, "campaign.txt");
    writeFileSync(campaign, await privateFile(page, "campaign.txt"));
    const frame = await openCopy(page, "Open the atlas");
    await assertShowsAtlas(page, report(["atlas", campaign, "--run", "last"]));
    assert.equal(await frame.$eval("#title", (title) => title.textContent), "Sector atlas: campaign.txt, run 2");
    await backToSettings(page);

    // The file gone since: the message box says why, and the settings stay.
    await page.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry("campaign.txt"));
    await page.click(`aria/Open the atlas[role="button"]`);
    await page.waitForSelector("#message[open]");
    assert.equal(await page.$eval("#message-title", (title) => title.textContent), "Open the atlas");
    assert.notEqual(await page.$eval("#message-text", (text) => text.textContent), "");
    assert.equal(await page.$eval("#atlas-view", (view) => view.hidden), true);
    await page.click(`aria/OK[role="button"]`);
  });

  await t.test("a large run opens one atlas of every cell", async () => {
    await pick(page, "large.txt");
    await fillSettings(page, { x: "40", y: "40", z: "12", region: "core", seed: "1" }, "Save as a new file");
    assert.equal((await generateStars(page)).outcome, "Generated!");
    const occupied = (await privateFile(page, "large.txt")).toString("latin1").match(/^Coordinates: /gm).length;
    assert.ok(occupied > 3000, `${occupied} occupied cells`);
    const frame = await openCopy(page, "Open the atlas");
    const legend = await frame.$eval("#map-legend", (shown) => shown.textContent);
    const [, systems, objects] = legend.match(/^(\d+) star systems and (\d+) unusual objects in 1-40, 1-40, 1-12\./);
    assert.equal(Number(systems) + Number(objects), occupied);
    await backToSettings(page);
  });

  await t.test("a run past what is read back of its file: the atlas of the run's own bytes, as the page holds them", async () => {
    await pick(page, "long.txt");
    await fillSettings(page, { x: "100", y: "100", z: "24", region: "spiral", seed: "3" }, "Save as a new file");
    assert.equal((await generateStars(page)).outcome, "Generated!");
    const longFile = path.join(folder, "long.txt");
    const bytes = await privateFile(page, "long.txt");
    assert.ok(bytes.length > 32 << 20, `a report of ${bytes.length} bytes is read back whole`);
    writeFileSync(longFile, bytes);
    const atlasFile = path.join(folder, "long.html");
    report(["atlas", longFile, "-o", atlasFile]);
    const expected = pageDataOf(readFileSync(atlasFile, "utf8"));
    const frame = await openCopy(page, "Open the atlas");
    assert.equal(await frame.$eval("#title", (title) => title.textContent), "Sector atlas: long.txt, run 1");
    const legend = await frame.$eval("#map-legend", (shown) => shown.textContent);
    const [, systems, objects] = legend.match(/^(\d+) star systems and (\d+) unusual objects in 1-100, 1-100, 1-24\./);
    const systemCells = expected.cells.filter((cell) => cell.starSystem);
    assert.deepEqual([Number(systems), Number(objects)], [systemCells.length, expected.cells.length - systemCells.length]);
    // The last system's card, from the address: its name and summary as orvandel-report has them.
    const last = systemCells.at(-1);
    const key = `${last.x},${last.y},${last.z}`;
    await frame.evaluate((cell) => { location.hash = cell; }, key);
    await frame.waitForSelector(`#card .card[data-cell="${key}"]`);
    assert.equal(await frame.$eval("#card h3", (title) => title.textContent), `${last.name}: star system at ${key}`);
    await backToSettings(page);
  });
  assert.deepEqual(page.problems, []);
});
