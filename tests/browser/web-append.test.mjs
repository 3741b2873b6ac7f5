// The web page's appends meet other writers: a run that another program
// appends to the picked file while the page writes its own is kept, and the
// page's run follows it as orvandel-cli would have appended it; tabs of one
// browser take turns. The browser writes to a copy of the file and puts it
// in the file's place on close, so without care the page's close would
// throw the other run away.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import {
  cliOptions, fillSettings, generate, generateStars, launchBrowser, openWebPage, privateFile, putPrivateFile, scratchFolder,
  serveWebPage, withoutDate,
} from "./support.mjs";

const appending = "Append to a report file…";
const pick = (page, name) => page.evaluate((picked) => { window.pickedName = picked; }, name);
const progressText = (page) => page.$eval("#progress-text", (text) => text.textContent);

// Holds the first bytes of each writable stream the page opens (after the
// page has looked at the file, before its close) until window.duringAppend,
// when set, is done; it is given the stream's own write, for writing past
// this hold.
function holdFirstWrites() {
  const write = FileSystemWritableFileStream.prototype.write;
  const begun = new WeakSet();
  window.writablesBegun = 0;
  FileSystemWritableFileStream.prototype.write = async function writeAfterHold(data) {
    if (!begun.has(this)) {
      begun.add(this);
      window.writablesBegun += 1;
      await window.duringAppend?.(write);
    }
    return write.call(this, data);
  };
}

// Another program's appends, one while each of the page's writes is held:
// each run (base64) onto the end of the file, without the page's lock.
function appendMeanwhile(fileName, runs) {
  window.writablesBegun = 0;
  window.duringAppend = async (write) => {
    const run = runs.shift();
    if (run === undefined) return;
    const handle = await (await navigator.storage.getDirectory()).getFileHandle(fileName);
    const writable = await handle.createWritable({ keepExistingData: true });
    await writable.seek((await handle.getFile()).size);
    await write.call(writable, Uint8Array.fromBase64(run));
    await writable.close();
  };
}

// The page's own writes held until window.letWrite() is called.
function holdUntilLet() {
  window.writablesBegun = 0;
  window.duringAppend = () => new Promise((resolve) => { window.letWrite = resolve; });
}

// What orvandel-cli leaves in a file holding `bytes` after appending a run
// of each of `runs` (its settings).
function cliAppends(folder, name, bytes, runs) {
  const file = path.join(folder, name);
  writeFileSync(file, bytes);
  for (const settings of runs) generate(folder, name, cliOptions(settings));
  return readFileSync(file);
}

test("appends beside other writers", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const address = await serveWebPage(t);
  const page = await openWebPage(browser, address);
  await page.evaluate(holdFirstWrites);
  const cliRun = (name, settings) => readFileSync(generate(folder, name, cliOptions(settings)));
  const earlier = cliRun("earlier.txt", { x: "4", y: "3", z: "3", seed: "5" });
  const other = cliRun("other.txt", { x: "3", y: "5", z: "2", region: "cluster", seed: "6" });
  // A run stopped hard: its last line broken off, after its CR or before.
  const brokenAfterCr = other.subarray(0, other.indexOf("\r\n", 200) + 1);
  const brokenInLine = other.subarray(0, other.indexOf("\r\n", 200) - 3);

  await t.test("a run appended by another program meanwhile is kept, and the page's run follows it as orvandel-cli's would", async () => {
    const cases = [
      { name: "a whole run", before: earlier, meanwhile: [other] },
      { name: "a run broken off after a CR", before: earlier, meanwhile: [brokenAfterCr] },
      { name: "a file broken off in a line, nothing meanwhile", before: brokenInLine, meanwhile: [] },
      { name: "two runs, the second during the page's second try", before: earlier, meanwhile: [other, other] },
    ];
    const settings = { x: "5", y: "4", z: "3", region: "core", seed: "11" };
    for (const [index, { name, before, meanwhile }] of cases.entries()) {
      const fileName = `meanwhile-${index}.txt`;
      await putPrivateFile(page, fileName, before);
      await pick(page, fileName);
      await page.evaluate(appendMeanwhile, fileName, meanwhile.map((run) => run.toString("base64")));
      await fillSettings(page, settings, appending);
      assert.equal((await generateStars(page)).outcome, "Generated!", name);
      assert.equal(await page.evaluate(() => window.writablesBegun), meanwhile.length + 1, `${name}: the page's tries`);
      const expected = cliAppends(folder, `cli-${index}.txt`, Buffer.concat([before, ...meanwhile]), [settings]);
      const after = await privateFile(page, fileName);
      assert.ok(after.subarray(0, before.length + meanwhile.reduce((sum, run) => sum + run.length, 0))
        .equals(Buffer.concat([before, ...meanwhile])), `${name}: the file's runs are changed`);
      assert.equal(withoutDate(after.toString("latin1")), withoutDate(expected.toString("latin1")), name);
    }
    assert.deepEqual(page.problems, []);
  });

  await t.test("a file that changes during every try is given up, with the other runs in it and nothing added", async () => {
    await putPrivateFile(page, "busy.txt", earlier);
    await pick(page, "busy.txt");
    const meanwhile = [other, brokenAfterCr, other];
    await page.evaluate(appendMeanwhile, "busy.txt", meanwhile.map((run) => run.toString("base64")));
    await fillSettings(page, { x: "3", y: "3", z: "3", seed: "12" }, appending);
    const { message } = await generateStars(page);
    assert.deepEqual(message, { title: "Cannot Write Report", text: "Nothing was added to busy.txt: it was changed " +
      "elsewhere while this run was being added to it, 3 times in a row." });
    assert.ok((await privateFile(page, "busy.txt")).equals(Buffer.concat([earlier, ...meanwhile])));
    assert.equal(await page.$eval("#outcome", (outcome) => outcome.hidden), true);
    assert.deepEqual(page.problems, []);
  });

  await t.test("two tabs appending to one file take turns, and both runs are kept; Cancel while waiting adds nothing", async () => {
    const second = await openWebPage(browser, address);
    await second.evaluate(holdFirstWrites);
    await putPrivateFile(page, "shared.txt", earlier);
    const runs = [{ x: "4", y: "4", z: "2", seed: "31" }, { x: "3", y: "4", z: "5", habitable: 2, seed: "32" }];
    // A tab in the background paints nothing, and the waits for what it
    // shows go on when it is in front again.
    for (const [tab, settings] of [[page, runs[0]], [second, runs[1]]]) {
      await tab.bringToFront();
      await pick(tab, "shared.txt");
      await fillSettings(tab, settings, appending);
    }
    await page.bringToFront();
    await page.evaluate(holdUntilLet);
    const firstDone = generateStars(page);
    await page.waitForFunction(() => typeof window.letWrite === "function");

    // The second tab waits for its turn; Cancel ends the wait.
    const waitingText = "Waiting for another tab to finish adding its run to shared.txt…";
    await second.bringToFront();
    await second.click(`aria/Generate Stars[role="button"]`);
    await second.waitForFunction((text) => document.getElementById("progress-text").textContent === text, {}, waitingText);
    await (await second.waitForSelector(`aria/Cancel[role="button"]`)).click();
    await second.waitForSelector("#outcome:not([hidden])");
    assert.equal(await second.$eval("#outcome-text", (text) => text.textContent), "Cancelled: shared.txt is as it was.");

    const secondDone = generateStars(second);
    await second.waitForFunction((text) => document.getElementById("progress-text").textContent === text, {}, waitingText);
    assert.ok((await privateFile(second, "shared.txt")).equals(earlier), "a tab wrote out of its turn");
    assert.equal(await second.evaluate(() => window.writablesBegun), 0);
    await page.evaluate(() => window.letWrite());
    await page.bringToFront();
    assert.equal((await firstDone).outcome, "Generated!");
    await second.bringToFront();
    assert.equal((await secondDone).outcome, "Generated!");
    assert.notEqual(await progressText(second), waitingText);

    const after = await privateFile(page, "shared.txt");
    assert.ok(after.subarray(0, earlier.length).equals(earlier), "the earlier run is changed");
    assert.equal(withoutDate(after.toString("latin1")),
      withoutDate(cliAppends(folder, "cli-shared.txt", earlier, runs).toString("latin1")));
    assert.equal(await page.evaluate(() => window.writablesBegun), 1);
    assert.equal(await second.evaluate(() => window.writablesBegun), 1);
    assert.deepEqual([...page.problems, ...second.problems], []);
  });
});
