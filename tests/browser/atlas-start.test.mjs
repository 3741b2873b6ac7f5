// How the atlas page starts on what a user may hand it: an address that is
// no valid escape, and a run that broke off.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import { cardText, everyLineReport, launchBrowser, openAtlas, readText, report, scratchFolder } from "./support.mjs";

test("atlas start", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const whole = path.join(folder, "whole.html");
  report(["atlas", everyLineReport, "-o", whole]);

  await t.test("a malformed address names no system, and the page starts all the same", async () => {
    for (const hash of ["#%", "#%E0%A4%A", "#1,1,%zz"]) {
      const page = await openAtlas(browser, whole, hash);
      assert.equal(await cardText(page), `No system at ${hash.slice(1)}.`);
      assert.deepEqual(page.problems, []);
      // The page works on: a valid address after it opens its card.
      await page.evaluate(() => { location.hash = "2,2,3"; });
      await page.waitForFunction(() => /main-sequence/i.test(document.getElementById("card").textContent));
      await page.close();
    }
  });

  await t.test("a run that broke off says so above the page; a whole run does not", async () => {
    const text = readText(everyLineReport);
    const cutReport = path.join(folder, "broken-off.txt");
    writeFileSync(cutReport, text.slice(0, text.indexOf("   Density: 7.8")));
    const cut = path.join(folder, "broken-off.html");
    report(["atlas", cutReport, "-o", cut]);
    const banner = (page) => page.$eval("#broken-off-note", (note) => note.checkVisibility() ? note.textContent : "");
    const brokenOff = await openAtlas(browser, cut);
    assert.match(await banner(brokenOff), /^Incomplete: this run breaks off without its closing line\./);
    assert.deepEqual(brokenOff.problems, []);
    await brokenOff.close();
    const complete = await openAtlas(browser, whole);
    assert.equal(await banner(complete), "");
    await complete.close();
  });
});
