// The players' copy of the atlas offers only the filters named here. A new
// filter is taken for a secret until it is added to this list: a filter of
// life, natives or facilities left without its mark (data-column,
// data-words or class "secret") would show the players what the copy hides.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { everyLineReport, launchBrowser, openAtlas, report, scratchFolder } from "./support.mjs";

const publicFilters = ["search-text", "filter-starport", "filter-breathable", "gravity-low", "gravity-high", "filter-climate"];

// The ids of the filters one can see and use.
const shownFilters = (page) => page.$$eval("#search-panel .filters :is(input, select)",
  (controls) => controls.filter((control) => control.checkVisibility()).map((control) => control.id).sort());

test("players' copy: the filters shown are the public ones", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  for (const run of ["1", "last"]) {
    const atlas = path.join(folder, `players-${run}.html`);
    report(["atlas", everyLineReport, "--run", run, "--players", "-o", atlas]);
    const page = await openAtlas(browser, atlas);
    assert.deepEqual(await shownFilters(page), [...publicFilters].sort(), `run ${run}`);
    assert.deepEqual(page.problems, []);
    await page.close();
  }
});
