// The web page at the table: a 30×30×10 globular cluster from "Generate
// Stars" to its atlas on screen, in Debian's chromium, the user's way (the
// settings typed, the report saved into a picked file, "Open the atlas").
// Prints the best of five runs, with the time to the saved report and to the
// atlas apart. A record, not a test: see bench/README.md.
//
// Usage: node bench/web-page-bench.mjs   (ORVANDEL_WEB_PAGE names the page)
import { fillSettings, generateStars, launchBrowser, openWebPage, serveWebPage } from "../tests/browser/support.mjs";

const cleanups = [];
const context = { after: (cleanup) => cleanups.push(cleanup) };

try {
  const browser = await launchBrowser(context);
  const page = await openWebPage(browser, await serveWebPage(context));
  const runs = [];
  for (let run = 1; run <= 5; ++run) {
    await fillSettings(page, { x: "30", y: "30", z: "10", region: "cluster", seed: String(run) });
    const started = performance.now();
    await generateStars(page);
    const saved = performance.now();
    await page.click(`aria/Open the atlas[role="button"]`);
    const frame = await (await page.waitForSelector("#atlas-view:not([hidden]) #atlas-frame")).contentFrame();
    await frame.waitForSelector("body[data-ready=yes]");
    const shown = performance.now();
    runs.push({ saved: saved - started, atlas: shown - saved, whole: shown - started });
    await page.click(`aria/Back to the settings[role="button"]`);
    await page.waitForSelector("#settings-view:not([hidden])");
  }
  const best = runs.reduce((a, b) => (b.whole < a.whole ? b : a));
  const ms = (value) => `${Math.round(value)} ms`;
  console.log(`30×30×10 cluster, best of ${runs.length}: report saved ${ms(best.saved)}, atlas on screen `
    + `${ms(best.atlas)} later, ${ms(best.whole)} in all`);
} finally {
  for (const cleanup of cleanups.reverse()) await cleanup();
}
