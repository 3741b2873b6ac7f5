// The atlas on a phone and on small desktop screens: no sideways scroll,
// the map wide enough to use, the Z controls and the card within the
// screen; on a phone one column, the map first; on the desktops map and
// card side by side as three to two.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { cellKey, exported, generate, launchBrowser, openAtlas, report, scratchFolder } from "./support.mjs";

const screens = [
  { name: "a phone", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }, narrow: true },
  { name: "1024 by 768", viewport: { width: 1024, height: 768 }, narrow: false },
  { name: "1366 by 768", viewport: { width: 1366, height: 768 }, narrow: false },
];

// The page's width and the boxes of its parts, in CSS pixels of the view.
const layout = (page) => page.evaluate(() => {
  const box = (element) => {
    const { left, right, top, bottom, width } = element.getBoundingClientRect();
    return { left, right, top, bottom, width };
  };
  return {
    viewWidth: window.innerWidth,
    pageWidth: document.scrollingElement.scrollWidth,
    map: box(document.getElementById("map")),
    mapPanel: box(document.getElementById("map-panel")),
    cardPanel: box(document.getElementById("card-panel")),
    controls: [...document.querySelectorAll("#map-panel .controls :is(input, button)")].map((control) => {
      const place = box(control);
      // Nothing lies over the control's middle: a tap there reaches it.
      const reached = document.elementFromPoint((place.left + place.right) / 2, (place.top + place.bottom) / 2) === control;
      return { id: control.id, ...place, reached };
    }),
  };
});

test("the atlas on any screen", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "sector.txt", ["-x", "16", "-y", "16", "-z", "6", "-r", "cluster", "-f", "3", "-s", "7"]);
  const atlas = path.join(folder, "sector.html");
  report(["atlas", sector, "-o", atlas]);
  const system = cellKey(exported(sector).cells.find((cell) => cell.starSystem));

  for (const { name, viewport, narrow } of screens)
    await t.test(name, async () => {
      // A card open, as a referee has one while playing.
      const page = await openAtlas(browser, atlas, `#${system}`, viewport);
      await page.waitForSelector(`#card .card[data-cell="${system}"]`);
      const shown = await layout(page);
      assert.ok(shown.pageWidth <= shown.viewWidth, `the page is ${shown.pageWidth} px wide in ${shown.viewWidth}`);
      assert.ok(shown.map.width >= 300, `the map is ${shown.map.width} px wide`);
      for (const part of [...shown.controls, { id: "the card", ...shown.cardPanel }])
        assert.ok(part.left >= 0 && part.right <= shown.viewWidth, `${part.id} at ${part.left}-${part.right}`);
      assert.equal(shown.controls.length, 5);
      for (const control of shown.controls) assert.ok(control.reached, `${control.id} is covered`);
      if (narrow) {
        // One column: the card under the map, as wide as it.
        assert.ok(shown.cardPanel.top >= shown.mapPanel.bottom, "the card is under the map");
        assert.equal(Math.round(shown.cardPanel.width), Math.round(shown.mapPanel.width));
      } else {
        assert.ok(shown.cardPanel.left >= shown.mapPanel.right, "the card is beside the map");
        const ratio = shown.mapPanel.width / shown.cardPanel.width;
        assert.ok(Math.abs(ratio - 1.5) < 0.02, `map and card as ${ratio} to 1`);
      }
      assert.deepEqual(page.problems, []);
      await page.close();
    });

  await t.test("on a phone, a tapped system's card comes into view under the map", async () => {
    const page = await openAtlas(browser, atlas, "", screens[0].viewport);
    await page.tap(`.mark[data-cell="${system}"] .body`);
    await page.waitForFunction((key) => {
      const heading = document.querySelector(`#card .card[data-cell="${key}"] h3`);
      return heading && heading.getBoundingClientRect().top >= 0 && heading.getBoundingClientRect().bottom <= window.innerHeight;
    }, {}, system);
    // The Z controls and the zoom work by touch.
    await page.evaluate(() => window.scrollTo(0, 0));
    const viewBox = () => page.$eval("#map", (map) => map.getAttribute("viewBox"));
    const whole = await viewBox();
    await page.tap("#zoom-in");
    await page.waitForFunction((before) => document.getElementById("map").getAttribute("viewBox") !== before, {}, whole);
    await page.tap("#zoom-reset");
    await page.waitForFunction((before) => document.getElementById("map").getAttribute("viewBox") === before, {}, whole);
    const topLayer = () => page.$$eval("#map .mark", (marks) => marks.filter((mark) => mark.dataset.cell.endsWith(",6")).length);
    assert.ok(await topLayer() > 0);
    await page.tap("#z-high");
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction(() => [...document.querySelectorAll("#map .mark")].every((mark) => !mark.dataset.cell.endsWith(",6")));
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
