// The web page's reports: "Generate Stars" writes orvandel-cli's report for
// the same settings and seed (apart from when it was made), to a new file,
// appended to a picked report file, or downloaded; Cancel leaves a picked
// file as it was.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import test from "node:test";
import { pathToFileURL } from "node:url";
import {
  cliOptions, downloadedFile, fillSettings, generate, generateStars, launchBrowser, openWebPage, privateFile, putPrivateFile, scratchFolder,
  serveWebPage, webPage, withoutDate,
} from "./support.mjs";

const cliReport = (folder, name, settings) => readFileSync(generate(folder, name, cliOptions(settings)), "latin1");
const runLines = (reportText) => reportText.split("\r\n").filter((line) => line === "-----").length;
const pick = (page, name) => page.evaluate((picked) => { window.pickedName = picked; }, name);

test("reports", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const page = await openWebPage(browser, await serveWebPage(t));

  await t.test("saved as a new file: orvandel-cli's report for the same settings and seed", async () => {
    const cases = [
      { x: "6", y: "5", z: "4", seed: "0" },
      { x: "8", y: "8", z: "3", region: "cluster", habitable: 3, techLevel: "14", scienceFantasy: false,
        seed: "18446744073709551615" },
      { x: "7", y: "6", z: "5", region: "core", habitable: -3, techLevel: "-2", seed: "123456789012345678" },
      { x: "5", y: "9", z: "2", habitable: -1, techLevel: "0", seed: "0042" },
    ];
    for (const [index, settings] of cases.entries()) {
      const name = `new-${index}.txt`;
      await pick(page, name);
      await fillSettings(page, settings);
      const { outcome, seed } = await generateStars(page);
      assert.equal(outcome, "Generated!");
      assert.equal(seed, String(BigInt(settings.seed)));
      const saved = (await privateFile(page, name)).toString("latin1");
      assert.match(saved, /^-----\r\n.*\r\nGenerated on: \d\d?\/\d\d?\/\d{4} \d\d?:\d\d:\d\d [AP]M\r\n/);
      assert.equal(withoutDate(saved), withoutDate(cliReport(folder, name, settings)), `settings ${JSON.stringify(settings)}`);
    }
    assert.deepEqual(await page.evaluate(() => window.pickers.map((picker) => picker.kind + " " + picker.suggestedName)),
      cases.map(() => "save sector-001.txt"));
    assert.deepEqual(page.problems, []);
  });

  await t.test("appended twice to a report file: its run kept byte for byte, two runs after it", async () => {
    const before = readFileSync(generate(folder, "earlier.txt", cliOptions({ x: "4", y: "4", z: "4", seed: "9" })));
    await putPrivateFile(page, "appended.txt", before);
    await pick(page, "appended.txt");
    const runs = [{ x: "5", y: "4", z: "3", region: "core", seed: "11" }, { x: "3", y: "6", z: "4", habitable: 2, seed: "12" }];
    for (const settings of runs) {
      await fillSettings(page, settings, "Append to a report file…");
      assert.equal((await generateStars(page)).outcome, "Generated!");
    }
    const after = await privateFile(page, "appended.txt");
    assert.ok(after.subarray(0, before.length).equals(before), "the earlier run is changed");
    const appended = after.subarray(before.length).toString("latin1");
    assert.equal(runLines(appended), 4);
    assert.equal(withoutDate(appended), withoutDate(runs.map((settings, index) => cliReport(folder, `run-${index}.txt`, settings)).join("")));
    assert.deepEqual(page.problems, []);
  });

  await t.test("Cancel in the middle of a large run leaves the picked file as it was", async () => {
    const before = readFileSync(generate(folder, "kept.txt", cliOptions({ x: "3", y: "3", z: "3", seed: "4" })));
    await putPrivateFile(page, "kept.txt", before);
    await pick(page, "kept.txt");
    await fillSettings(page, { x: "100", y: "100", z: "100", region: "core", seed: "8" }, "Append to a report file…");
    await page.click(`aria/Generate Stars[role="button"]`);
    await page.waitForFunction(() => document.getElementById("progress").value > 0);
    await (await page.waitForSelector(`aria/Cancel[role="button"]`)).click();
    await page.waitForSelector("#outcome:not([hidden])");
    const { value, max } = await page.$eval("#progress", (progress) => ({ value: progress.value, max: progress.max }));
    assert.ok(value < max, `the run was over (${value} of ${max} cells) before Cancel`);
    assert.match(await page.$eval("#outcome-text", (text) => text.textContent), /^Cancelled\b.*kept\.txt/);
    assert.ok((await privateFile(page, "kept.txt")).equals(before));
    assert.equal(await page.$eval("#atlas-choices", (choices) => choices.hidden), true);
    assert.deepEqual(page.problems, []);
  });

  await t.test("downloaded where the browser cannot write to a picked file, from a page opened from a file", async () => {
    const downloads = scratchFolder(t);
    const context = await browser.createBrowserContext({ downloadBehavior: { policy: "allow", downloadPath: downloads } });
    const fromFile = await openWebPage(context, pathToFileURL(webPage).href, { pickers: false });
    assert.equal(await fromFile.$eval("#download-note", (note) => !note.hidden && note.offsetHeight > 0), true);
    const settings = { x: "6", y: "7", z: "3", region: "cluster", habitable: 1, seed: "777" };
    await fillSettings(fromFile, settings, "Append to a report file…");
    assert.equal((await generateStars(fromFile)).outcome, "Generated!");
    const saved = (await downloadedFile(downloads, "sector-001.txt")).toString("latin1");
    assert.equal(withoutDate(saved), withoutDate(cliReport(folder, "cli.txt", settings)));

    // The atlas from the downloaded bytes, in a page opened from a file,
    // its ticks kept by the browser there too.
    const openAtlas = async () => {
      await fromFile.click(`aria/Open the atlas[role="button"]`);
      const frame = await (await fromFile.waitForSelector("#atlas-view:not([hidden]) #atlas-frame")).contentFrame();
      await frame.waitForSelector("body[data-ready=yes]");
      return frame;
    };
    const frame = await openAtlas();
    assert.equal(await frame.$eval("#title", (title) => title.textContent), "Sector atlas: sector-001.txt, run 1");
    const key = await frame.$eval("#map .mark", (mark) => mark.dataset.cell);
    await frame.click(`#map .mark[data-cell="${key}"]`);
    await frame.waitForSelector(`#card .card[data-cell="${key}"]`);
    await frame.click("#card .print-choice input");
    await fromFile.click(`aria/Back to the settings[role="button"]`);
    assert.equal(await (await openAtlas()).$eval("#ticked-count", (count) => count.textContent), "1", "the tick is not kept");
    assert.deepEqual(fromFile.problems, []);
    await context.close();
  });
});
