// The referee's notes in the atlas: edited on a card and kept in the
// browser for the referee's copy alone, found by the search and marked on
// the map, saved to a notes file that `atlas --notes` bakes into both
// copies (the players' with only the names and the players' notes), and a
// bad notes file that the page refuses, saying why.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import {
  cardText, cellKey, exported, generate, launchBrowser, openAtlas, pdfPageTexts, readText, report, scratchFolder, setFilters,
  worldsOf,
} from "./support.mjs";
import { tableRows } from "./world-table.mjs";

const notesOnCard = (page) => page.$eval("#card .notes-section", (section) => ({
  name: section.querySelector("input.notes-name")?.value ?? section.querySelector(".notes-name")?.textContent,
  notes: [...section.querySelectorAll(".notes-list > li")].map((note) => note.querySelector("textarea")?.value ?? note.textContent),
  tags: [...section.querySelectorAll(".notes-tags input:checked")].map((box) => box.value),
}));

async function reload(page) {
  await page.bringToFront();
  await page.reload();
  await page.waitForSelector("body[data-ready=yes]");
}

// Types into the notes' input or text area and waits for the working copy
// to hold what was typed.
async function typeInto(page, selector, text) {
  await page.type(`#card .notes-section ${selector}`, text);
  await page.waitForFunction((typed) => Object.keys(localStorage).some((key) => key.startsWith("orvandel-atlas-notes")
    && localStorage.getItem(key).includes(typed)), {}, JSON.stringify(text).slice(1, -1));
}

const statusSays = (page, words) => page.waitForFunction((expected) =>
  expected.every((word) => document.getElementById("notes-status").textContent.includes(word)), {}, words);

test("referee's notes", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "sector.txt", ["-x", "10", "-y", "10", "-z", "4", "-r", "cluster", "-s", "5"]);
  const { cells } = exported(sector);
  const withWorlds = cells.find((cell) => [...worldsOf(cell)].length > 0);
  const key = cellKey(withWorlds);
  const atlasOf = (name, options = []) => {
    const file = path.join(folder, `${name}.html`);
    report(["atlas", sector, ...options, "-o", file]);
    return file;
  };
  const referee = await openAtlas(browser, atlasOf("referee"), `#${key}`);

  await t.test("a note edited on a card stays across a reload, in the referee's copy only", async () => {
    await typeInto(referee, "input.notes-name", "Zanzibar");
    await referee.waitForFunction(() => document.querySelector("#card > .card h3").textContent.startsWith("Zanzibar: star system"));
    await referee.click("#card .notes-add");
    await typeInto(referee, "li:nth-child(1) textarea", "smugglers' den behind the moon");
    await referee.click("#card .notes-add");
    await typeInto(referee, "li:nth-child(2) textarea", "a friendly dockmaster");
    await referee.click("#card .notes-list li:nth-child(2) .notes-players");
    await referee.click("#card .notes-tags input[value=danger]");
    await referee.waitForFunction(() => Object.keys(localStorage).some((stored) => stored.startsWith("orvandel-atlas-notes")
      && /"danger".*"players":true/.test(localStorage.getItem(stored))));
    await reload(referee);
    assert.deepEqual(await notesOnCard(referee), {
      name: "Zanzibar", notes: ["smugglers' den behind the moon", "a friendly dockmaster"], tags: ["danger"] });
    assert.equal(await referee.$eval(`.mark[data-cell="${key}"] .note-tags`, (mark) => mark.textContent), "!");
    assert.deepEqual(referee.problems, []);

    const players = await openAtlas(browser, atlasOf("players", ["--players"]), `#${key}`);
    assert.ok(!(await cardText(players)).includes("Zanzibar"));
    assert.equal(await players.$(`.mark[data-cell="${key}"] .note-tags`), null);
    assert.equal(await players.$eval("#notes-files", (form) => getComputedStyle(form).display), "none",
      "the players' copy saves and loads no notes");
    assert.ok(!(await players.evaluate(() => Object.keys(localStorage).some((stored) =>
      stored.startsWith("orvandel-atlas-notes") && stored.endsWith("\nplayers")))));
  });

  // Each step on a page brings it to the front first: the browser may hold
  // back a page behind others.
  await t.test("the search finds a system by its notes", async () => {
    await referee.bringToFront();
    await setFilters(referee, { "search-text": "Smugglers' DEN" });
    const rows = await tableRows(referee);
    assert.equal(rows.length, [...worldsOf(withWorlds)].length);
    assert.deepEqual([...new Set(rows.map((row) => row.cell))], [key]);
    await setFilters(referee, {});
  });

  const saved = path.join(folder, "notes.json");
  await t.test("saved notes baked into the atlas show in both copies, the players' with their notes only", async () => {
    await referee.bringToFront();
    await referee.evaluate(() => {
      window.showSaveFilePicker = async ({ suggestedName }) => ({ name: suggestedName, createWritable: async () => ({
        write: async (text) => { window.savedNotes = text; }, close: async () => {} }) });
    });
    await referee.click("#notes-save");
    await statusSays(referee, ["saved to"]);
    const savedText = await referee.evaluate(() => window.savedNotes);
    writeFileSync(saved, savedText);
    // Without the file picker, the same notes come as a download: the
    // file that the link names and the bytes its address stands for (the
    // page's policy lets nothing fetch them back).
    await referee.evaluate(() => {
      window.showSaveFilePicker = undefined;
      const addressOf = URL.createObjectURL;
      const files = new Map();
      URL.createObjectURL = (blob) => {
        const address = addressOf(blob);
        files.set(address, blob);
        return address;
      };
      HTMLAnchorElement.prototype.click = function keepDownload() {
        window.downloaded = files.get(this.href).text().then((text) => ({ name: this.download, text }));
      };
    });
    await referee.click("#notes-save");
    await statusSays(referee, ["as a download"]);
    assert.deepEqual(await referee.evaluate(() => window.downloaded), { name: "sector-run-1-notes.json", text: savedText });

    const bakedReferee = atlasOf("baked-referee", ["--notes", saved]);
    const bakedPlayers = atlasOf("baked-players", ["--notes", saved, "--players"]);
    const playersBytes = JSON.stringify(pageDataOf(readText(bakedPlayers))) + readText(bakedPlayers);
    assert.ok(playersBytes.includes("a friendly dockmaster") && playersBytes.includes("Zanzibar"));
    assert.ok(!playersBytes.includes("smugglers"), "the referee's own note is not in the players' file");

    // A browser that keeps no working copy shows what the file holds.
    const fresh = await browser.createBrowserContext();
    const bakedPage = await openAtlas(fresh, bakedReferee, `#${key}`);
    assert.deepEqual(await notesOnCard(bakedPage), {
      name: "Zanzibar", notes: ["smugglers' den behind the moon", "a friendly dockmaster"], tags: ["danger"] });
    const playersPage = await openAtlas(fresh, bakedPlayers, `#${key}`);
    assert.deepEqual(await notesOnCard(playersPage), { name: "Named Zanzibar", notes: ["a friendly dockmaster"], tags: [] });
    // The referee's name stands for the made one, for the players too.
    for (const page of [bakedPage, playersPage]) {
      await page.bringToFront();
      assert.match(await page.$eval("#card > .card h3", (title) => title.textContent), /^Zanzibar: star system/);
      const worlds = (await tableRows(page)).filter((row) => row.cell === key);
      assert.ok(worlds.length > 0 && worlds.every((row) => row.shown.includes("Zanzibar ")), JSON.stringify(worlds));
    }
    // On paper a ticked card carries its name and its notes as text, each
    // copy what it holds.
    const printed = {};
    for (const [copy, page] of Object.entries({ referee: bakedPage, players: playersPage })) {
      await page.bringToFront();
      await page.click("#card .print-choice input");
      await page.waitForFunction(() => document.querySelector("#print-choices input[value=ticked]").checked);
      const file = path.join(folder, `${copy}-card.pdf`);
      await page.pdf({ path: file, format: "A4" });
      printed[copy] = pdfPageTexts(file).join("\n").normalize("NFKC").replace(/\s+/g, " ");
    }
    assert.match(printed.referee, new RegExp(`Zanzibar: star system at ${key}`));
    assert.match(printed.referee, /Tags: danger/);
    assert.match(printed.referee, /smugglers' den behind the moon/);
    assert.match(printed.referee, /a friendly dockmaster \(the players may see it\)/);
    assert.match(printed.players, new RegExp(`Zanzibar: star system at ${key}`));
    assert.match(printed.players, /a friendly dockmaster/);
    assert.doesNotMatch(printed.players, /smugglers|Tags:/);
    assert.deepEqual([...bakedPage.problems, ...playersPage.problems], []);
    await fresh.close();
  });

  await t.test("a bad notes file changes nothing and the page says why", async () => {
    const empty = [1, 2, 3, 4, 5].map((x) => [x, 1, 1]).find(([x]) => !cells.some((cell) => cellKey(cell) === `${x},1,1`));
    const cases = [
      ["not-json.json", "{\"version\": 1, \"systems\": [", "it is not JSON"],
      ["shape.json", JSON.stringify({ version: 1, systems: [{ cell: [1, 2] }] }), "system 1 has no \"cell\""],
      ["tag.json", JSON.stringify({ version: 1, systems: [{ cell: key.split(",").map(Number), tags: ["haunted"] }] }),
        "which is no tag"],
      ["empty-cell.json", JSON.stringify({ version: 1, systems: [{ cell: empty, name: "Nowhere" }] }),
        `it names ${empty.join()}, which holds no star system`],
      ["large.json", JSON.stringify({ version: 1, systems: [], padding: "x".repeat(4 * 1024 * 1024) }), "larger than 4 MiB"],
    ];
    await referee.bringToFront();
    const chooser = await referee.$("#notes-file");
    for (const [name, text, reason] of cases) {
      const file = path.join(folder, name);
      writeFileSync(file, text);
      await chooser.uploadFile(file);
      await statusSays(referee, [`"${name}" is not loaded`, reason]);
      assert.deepEqual(await notesOnCard(referee), {
        name: "Zanzibar", notes: ["smugglers' den behind the moon", "a friendly dockmaster"], tags: ["danger"] }, name);
    }
    // A good file replaces the notes: here, the saved ones less a note.
    const fewer = JSON.parse(readText(saved));
    fewer.systems[0].notes.pop();
    writeFileSync(path.join(folder, "fewer.json"), JSON.stringify(fewer));
    await chooser.uploadFile(path.join(folder, "fewer.json"));
    await statusSays(referee, ["Notes of 1 system loaded from \"fewer.json\""]);
    assert.deepEqual((await notesOnCard(referee)).notes, ["smugglers' den behind the moon"]);
    assert.deepEqual(referee.problems, []);
  });
});
