// Jumps and routes in the atlas: the route a card finds is the one
// `orvandel-report route` finds, hop for hop; a missing route names the
// smallest jump that would do; the systems within the ship's jump of the
// card's system are lit on the map; the route sheet prints; and which
// systems refuel tells the players' copy nothing it does not show.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import {
  cellKey, generate, launchBrowser, openAtlas, pdfPageTexts, readText, report, runReportTool, scratchFolder,
  showCard,
} from "./support.mjs";
import { pageDataOf } from "../support/atlas-page-data.mjs";

// Small sectors, crowded and sparse, so that routes run long, ties happen
// and some pairs have no route at short jumps.
const sectors = [
  { name: "cluster", settings: ["-x", "12", "-y", "12", "-z", "4", "-r", "cluster", "-s", "3"] },
  { name: "rim", settings: ["-x", "16", "-y", "10", "-z", "5", "-s", "11"] },
];
const jumps = [1, 2, 3, 6];

// Some pairs of systems far apart and near: the first and the last, and a
// few spread through the list.
function pairsOf(systems) {
  const at = (share) => systems[Math.floor(share * (systems.length - 1))];
  return [[at(0), at(1)], [at(0.2), at(0.7)], [at(0.9), at(0.35)], [at(0.5), at(0.55)]];
}

const parsecsText = (parsecs) => `${parsecs.toFixed(1)} pc`;

// The route as the command gives it, as the card should list it: one line
// per hop, its cell, its jump's parsecs ("start" for the first) and its
// system's name; or
// the sentence for no route.
function expectedRoute(sector, from, to, jump, refuel) {
  const args = ["route", sector, "--from", cellKey(from), "--to", cellKey(to), "--jump", String(jump), "--json"];
  if (refuel) args.push("--refuel");
  const result = runReportTool(args);
  assert.ok(result.status === 0 || result.status === 1, result.stderr);
  const answer = JSON.parse(result.stdout);
  if (answer.found)
    return { hops: answer.hops.map((hop, index) => `${cellKey(hop)} ${index ? parsecsText(hop.distance) : "start"} ${hop.name}`),
      summaries: answer.hops.map((hop) => hop.summary),
      total: `${answer.jumps} jump${answer.jumps === 1 ? "" : "s"}, ${parsecsText(answer.distance)}` };
  return { hops: [], summaries: [], total: answer.smallestJump ? `The smallest jump that would do is ${answer.smallestJump}.` : "No jump up to 6 would do." };
}

// The ship set on the open card: its jump and its refuelling.
async function setShip(page, jump, refuel) {
  await page.evaluate((parsecs, refuelled) => {
    const section = document.querySelector("#card .route-section");
    const select = section.querySelector(".route-jump");
    select.value = String(parsecs);
    select.dispatchEvent(new Event("change", { bubbles: true }));
    const box = section.querySelector(".route-refuel");
    if (box.checked !== refuelled) box.click();
  }, jump, refuel);
}

// The route the open card lists after its destination is typed.
async function cardRoute(page, to) {
  await page.$eval("#card .route-section", (section) => {
    section.querySelector(".route-result").replaceChildren();
    section.querySelector(".route-to").value = "";
  });
  await page.type("#card .route-to", to);
  await page.keyboard.press("Enter");
  await page.waitForSelector("#card .route-result .route-heading");
  return page.$eval("#card .route-result", (result) => ({
    hops: [...result.querySelectorAll(".route-hops li")].map((hop) => hop.textContent.split(":")[0]),
    summaries: [...result.querySelectorAll(".route-hops .route-summary")].map((summary) => summary.textContent.slice(2)),
    heading: result.querySelector(".route-heading").textContent,
  }));
}

const systemsOf = (data) => data.cells.filter((cell) => cell.starSystem);

test("a card's route is the command's route, hop for hop, or names the smallest jump that would do", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  for (const { name, settings } of sectors) {
    const sector = generate(folder, `${name}.txt`, settings);
    const atlas = path.join(folder, `${name}.html`);
    report(["atlas", sector, "-o", atlas]);
    const systems = systemsOf(pageDataOf(readText(atlas)));
    const page = await openAtlas(browser, atlas);
    let without = 0;
    for (const [from, to] of pairsOf(systems)) {
      await showCard(page, cellKey(from));
      for (const jump of jumps)
        for (const refuel of [false, true]) {
          await setShip(page, jump, refuel);
          const shown = await cardRoute(page, cellKey(to));
          const expected = expectedRoute(sector, from, to, jump, refuel);
          const label = `${name} ${cellKey(from)} to ${cellKey(to)}, jump ${jump}${refuel ? ", refuelling" : ""}`;
          assert.deepEqual(shown.hops, expected.hops, label);
          assert.deepEqual(shown.summaries, expected.summaries, label);
          assert.ok(shown.heading.endsWith(` ${expected.total}`), `${label}: ${shown.heading}`);
          if (!expected.hops.length) ++without;
        }
    }
    // The cases hold routes missing at short jumps, so the smallest jump is
    // told.
    assert.ok(without > 0, `${name}: no case without a route`);
    assert.deepEqual(page.problems, []);
    await page.close();
  }
});

test("the systems within the ship's jump of the card's system are lit, and the route is drawn and printed", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const { name, settings } = sectors[0];
  const sector = generate(folder, `${name}.txt`, settings);
  const atlas = path.join(folder, `${name}.html`);
  report(["atlas", sector, "-o", atlas]);
  const data = pageDataOf(readText(atlas));
  const systems = systemsOf(data);
  const refuelling = new Set(data.cells.filter((_, at) => data.jumps.refuelling[at] === "1").map(cellKey));
  const page = await openAtlas(browser, atlas);

  await t.test("lit in range", async () => {
    for (const from of [systems[0], systems[Math.floor(systems.length / 2)]]) {
      await showCard(page, cellKey(from));
      for (const jump of [1, 3])
        for (const refuel of [false, true]) {
          await setShip(page, jump, refuel);
          const expected = systems.filter((other) => other !== from &&
            Math.hypot(other.x - from.x, other.y - from.y, other.z - from.z) <= jump &&
            (!refuel || refuelling.has(cellKey(other)))).map(cellKey).sort();
          // The whole small sector is in view: every mark is drawn.
          const lit = await page.$$eval("#map .mark.in-range", (marks) => marks.map((mark) => mark.dataset.cell).sort());
          assert.deepEqual(lit, expected, `${cellKey(from)}, jump ${jump}${refuel ? ", refuelling" : ""}`);
          assert.match(await page.$eval("#card .in-range", (line) => line.textContent),
            new RegExp(`^${expected.length} star systems?${refuel ? " where ships refuel" : ""} within jump ${jump} `));
        }
    }
  });

  const [from, to] = pairsOf(systems)[0];
  await t.test("picked on the map, drawn over the marks", async () => {
    await showCard(page, cellKey(from));
    await setShip(page, 3, false);
    await page.click("#card .route-pick");
    await page.$eval(`#map .mark[data-cell="${cellKey(to)}"]`, (mark) => mark.dispatchEvent(new MouseEvent("click", { bubbles: true })));
    await page.waitForSelector("#card .route-hops");
    const expected = expectedRoute(sector, from, to, 3, false);
    assert.equal(await page.$eval("#card .route-to", (input) => input.value), cellKey(to));
    assert.equal(await page.$eval("#card .card", (card) => card.dataset.cell), cellKey(from), "the pick opens no card");
    const stops = await page.$$eval("#map .route-stop", (circles) => circles.length);
    const lines = await page.$$eval("#map .route-line", (segments) => segments.length);
    assert.equal(stops, expected.hops.length);
    assert.equal(lines, expected.hops.length - 1);
    const onRoute = await page.$$eval("#map .mark.on-route", (marks) => marks.map((mark) => mark.dataset.cell).sort());
    assert.deepEqual(onRoute, expected.hops.map((hop) => hop.split(" ")[0]).sort());
    assert.match(await page.$eval("#print-choices", (choices) => choices.textContent),
      new RegExp(`the route sheet \\(from \\S+ at ${cellKey(from)} to \\S+ at ${cellKey(to)}\\)`));
  });

  await t.test("the route sheet prints its hops", async () => {
    await page.click("#print-choices input[value=route]");
    const file = path.join(folder, "route.pdf");
    await page.pdf({ path: file, format: "A4" });
    const text = pdfPageTexts(file).join("\n").normalize("NFKC");
    const expected = expectedRoute(sector, from, to, 3, false);
    assert.match(text, new RegExp(`Route from \\S+ at ${cellKey(from)} to \\S+ at ${cellKey(to)}, jump 3`));
    let after = 0;
    for (const hop of expected.hops) {
      // The stop's number, then its cell, jump and name, then its summary.
      const line = new RegExp(`^\\s*\\d+\\s+${hop.split(" ").map((word) => word.replace(".", "\\.")).join("\\s+")}:`, "m");
      const found = line.exec(text.slice(after));
      assert.ok(found, `${hop} on the sheet, in order`);
      after += found.index + found[0].length;
    }
    assert.doesNotMatch(text, /Jumps and routes/, "the card's controls are not printed");
  });
  assert.deepEqual(page.problems, []);
});

// A system refuels ships where it has a gas giant or a starport with
// facilities: both are things the players' copy shows, so its list is the
// referee's, and it follows from the players' copy's own cells.
const refuelsByWhatIsShown = (cell) => Boolean(cell.starSystem) && cell.starSystem.stars.some((star) => star.orbits.some((orbit) =>
  orbit.type === "gasGiant" || orbit.type === "largeGasGiant" ||
  Boolean(orbit.world && orbit.world.natives && orbit.world.natives.starportClass &&
    orbit.world.natives.starportClass !== "0")));

test("the players' copy's refuelling systems are those its own cells show", (t) => {
  const folder = scratchFolder(t);
  const sector = generate(folder, "cluster.txt", ["-x", "14", "-y", "14", "-z", "4", "-r", "cluster", "-f", "3", "-s", "2"]);
  const refuellingOf = (copy) => {
    const atlas = path.join(folder, `${copy.length ? "players" : "referee"}.html`);
    report(["atlas", sector, ...copy, "-o", atlas]);
    const data = pageDataOf(readText(atlas));
    return { data, keys: data.cells.filter((_, at) => data.jumps.refuelling[at] === "1").map(cellKey) };
  };
  const referee = refuellingOf([]);
  const players = refuellingOf(["--players"]);
  assert.deepEqual(players.keys, referee.keys);
  assert.deepEqual(players.keys, players.data.cells.filter(refuelsByWhatIsShown).map(cellKey));
  assert.ok(players.keys.length > 0 && players.keys.length < systemsOf(players.data).length, "some refuel and some do not");
});
