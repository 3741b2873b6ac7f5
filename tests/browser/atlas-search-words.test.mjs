// The words the world search finds a world by are the words its card shows:
// each world's row in the table, what its system's card says of the whole
// system (the summary line, the stars without their orbits, a phenomenon)
// and its orbit's part of the card, read here from the rendered cards by a
// walk over their text nodes. Every word of a sample of worlds, and the
// whole text of each, finds exactly the worlds whose cards show it, in the
// referee's copy and in a players' copy that reveals a system.
import assert from "node:assert/strict";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import {
  cellKey, exported, generate, installationKinds, launchBrowser, openAtlas, readText, report, scratchFolder, worldsOf,
} from "./support.mjs";
import { tableRows } from "./world-table.mjs";

const searchable = (text) => text.replace(/\s+/g, " ").toLowerCase();

// In the page: each world's table row, system text and orbit text, each as
// its nodes' texts one space apart, every card opened in turn (the old way
// of the search's words: a walk over the card's text nodes). A world's
// place on its card (its star's and its orbit's among the card's) comes
// from the page's cells.
async function shownWords(page, cells) {
  const found = await page.evaluate((pageCells) => {
    const spoken = (node) => {
      const pieces = [];
      const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT);
      while (walker.nextNode()) pieces.push(walker.currentNode.nodeValue);
      return pieces.join(" ");
    };
    const words = {};
    for (const cell of pageCells) {
      if (!cell.starSystem) continue;
      const key = `${cell.x},${cell.y},${cell.z}`;
      // The card that the address names, opened as the address changes,
      // all in one task: no drawing of the page between cards.
      history.replaceState(null, "", `#${key}`);
      window.dispatchEvent(new HashChangeEvent("hashchange"));
      const shown = document.querySelector(`#card .card[data-cell="${key}"]`);
      const stars = [...shown.querySelectorAll(":scope > .star")];
      const system = [shown.querySelector(".summary").textContent];
      const phenomenon = cell.starSystem.phenomenon;
      if (phenomenon && phenomenon.kind)
        system.push([...shown.querySelectorAll(":scope > h4")].find((head) => head.textContent === "Unusual system phenomena")
          .nextElementSibling.textContent);
      for (const star of stars) {
        const withoutOrbits = star.cloneNode(true);
        for (const orbit of withoutOrbits.querySelectorAll(".orbit")) orbit.remove();
        system.push(spoken(withoutOrbits));
      }
      cell.starSystem.stars.forEach((star, starAt) => star.orbits.forEach((orbit, orbitAt) => {
        for (const body of [orbit.world && "world", orbit.habitableMoon && "moon"].filter(Boolean))
          words[`${key}/${star.number}/${orbit.planetNumber}/${body}`] =
            { system: system.join(" "), orbit: spoken(stars[starAt].querySelectorAll(":scope > .orbit")[orbitAt]) };
      }));
    }
    return words;
  }, cells);
  // The table's rows, read once the cards are.
  for (const { row, shown } of await tableRows(page)) if (found[row]) found[row].row = shown;
  return found;
}

// In the page: for each text typed into the search box, the count of worlds
// found (the table's rows) and, when the table draws them all (it draws
// the rows in its frame and a few beyond), the rows.
function searchFor(page, queries) {
  return page.evaluate(async (texts) => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const answers = [];
    for (const text of texts) {
      const box = document.getElementById("search-text");
      box.value = text;
      box.dispatchEvent(new Event("input", { bubbles: true }));
      const count = Number(document.getElementById("worlds").getAttribute("aria-rowcount")) - 1;
      // The rows drawn once the table is laid out and painted.
      await frame();
      await frame();
      const drawn = [...document.querySelectorAll("#worlds tbody tr[data-row]")].map((line) => line.dataset.row);
      answers.push({ count, rows: drawn.length === count ? drawn.sort() : null });
    }
    return answers;
  }, queries);
}

async function checkWords(page, atlas, revealed) {
  const words = await shownWords(page, pageDataOf(readText(atlas)).cells);
  const texts = Object.entries(words).map(([id, { row, system, orbit }]) => ({ id, text: searchable(`${row} ${system} ${orbit}`) }));
  // Every world of the table is on a card, and every world of the cards in the table.
  assert.ok(texts.every(({ id }) => words[id].row !== undefined));
  assert.match(await page.$eval("#world-count", (count) => count.textContent), new RegExp(`^${texts.length} of ${texts.length} worlds`));
  // Some worlds from all over the sector, and every world of the revealed
  // systems; their words, the words that join a row to its system and the
  // system to its orbit, the words of secrets, and the whole texts.
  const sample = texts.filter(({ id }, index) => index % Math.ceil(texts.length / 15) === 0 ||
    revealed.some((key) => id.startsWith(`${key}/`)));
  const queries = new Set(["naval base", "population rating", "tech level", "control rating", "no card says zyzzyva"]);
  for (const { id } of sample) {
    const { row, system, orbit } = words[id];
    const pieces = [row, system, orbit].map((part) => searchable(part).trim().split(" "));
    for (const piece of pieces) for (const each of piece) queries.add(each);
    queries.add(`${pieces[0].at(-1)} ${pieces[1][0]}`);
    queries.add(`${pieces[1].at(-1)} ${pieces[2][0]}`);
  }
  const asked = [...queries, ...sample.map(({ text }) => text.trim())];
  const answers = await searchFor(page, asked);
  asked.forEach((query, at) => {
    const expected = texts.filter(({ text }) => text.includes(query)).map(({ id }) => id).sort();
    assert.equal(answers[at].count, expected.length, `"${query}"`);
    if (answers[at].rows) assert.deepEqual(answers[at].rows, expected, `"${query}"`);
  });
}

test("the search's words are the cards' words", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  // A crowded cluster: natives with starports and naval bases, forests.
  const sector = generate(folder, "cluster.txt", ["-x", "12", "-y", "12", "-z", "6", "-r", "cluster", "-f", "3", "-s", "2"]);
  const atlas = path.join(folder, "cluster.html");
  report(["atlas", sector, "-o", atlas]);
  const { cells } = exported(sector);

  await t.test("in the referee's copy", async () => {
    const page = await openAtlas(browser, atlas);
    await checkWords(page, atlas, []);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  await t.test("in a players' copy, whose cards hold no secret but of the system it reveals", async () => {
    const revealed = cells.find((cell) => [...worldsOf(cell)].some(({ world }) => installationKinds(world).includes("navalBase")));
    const players = path.join(folder, "players.html");
    report(["atlas", sector, "--players", "--reveal", cellKey(revealed), "-o", players]);
    const page = await openAtlas(browser, players);
    await checkWords(page, players, [cellKey(revealed)]);
    assert.ok((await searchFor(page, ["naval base"]))[0].rows.every((id) => id.startsWith(`${cellKey(revealed)}/`)));
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
