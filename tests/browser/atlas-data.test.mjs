// The atlas's data side in Chromium and as processes: the summary line at
// the top of each card, Nearby with summaries (beyond a box's edge too), the
// players' copy with systems revealed, the players' world table, and open.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import { pageDataOf } from "../support/atlas-page-data.mjs";
import {
  cellKey, exported, generate, launchBrowser, openAtlas, readText, report, reportTool, runReportTool, scratchFolder,
  showCard, worldsOf,
} from "./support.mjs";

const atlasData = (file) => pageDataOf(readText(file));

const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y, a.z - b.z);

test("atlas data", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  // A crowded cluster: many neighbours within reach, natives and starports.
  const sector = generate(folder, "cluster.txt", ["-x", "12", "-y", "12", "-z", "6", "-r", "cluster", "-f", "3", "-s", "2"]);
  const { cells } = exported(sector);
  const full = path.join(folder, "full.html");
  report(["atlas", sector, "-o", full]);
  const fullData = atlasData(full);
  const summaries = new Map(fullData.cells.map((cell) => [cellKey(cell), cell.summary]));
  const page = await openAtlas(browser, full);

  await t.test("each card opens with its summary line, which counts the worlds the export holds", async () => {
    for (const cell of cells.filter((_, index) => index % 5 === 0)) {
      await showCard(page, cellKey(cell));
      const first = await page.$eval("#card .card h3 + p", (line) => ({ name: line.className, text: line.textContent }));
      assert.equal(first.name, "summary");
      assert.equal(first.text, summaries.get(cellKey(cell)));
      if (!cell.starSystem) continue;
      const worlds = [...worldsOf(cell)].length;
      assert.ok(first.text.includes(worlds ? `; ${worlds} world${worlds > 1 ? "s" : ""},` : "; no worlds,"), first.text);
      // Natives make a world the best, so the line names them when any live there.
      assert.equal(first.text.endsWith("; natives"), [...worldsOf(cell)].some(({ world }) => world.natives), first.text);
    }
    assert.deepEqual(page.problems, []);
  });

  await t.test("Nearby gives each neighbour its name, distance and summary, and no number is cut", async () => {
    const crowded = cells.map((cell) => ({ cell, near: cells.filter((o) => o !== cell && distance(o, cell) <= 5) }))
      .sort((a, b) => b.near.length - a.near.length)[0];
    assert.ok(crowded.near.length >= 10, `the most neighbours is ${crowded.near.length}`);
    await showCard(page, cellKey(crowded.cell));
    const listed = await page.$$eval("#card .nearby li", (items) => items.map((item) => item.textContent));
    assert.equal(listed.length, crowded.near.length);
    for (const other of crowded.near)
      assert.ok(listed.some((text) => text.startsWith(`${other.name} ${cellKey(other)} ${distance(other, crowded.cell).toFixed(1)} pc: ` +
        summaries.get(cellKey(other)))), cellKey(other));
    // The list's numbers stand in its left padding: room for "100." at least.
    const room = await page.$eval("#card .nearby", (list) => {
      const probe = document.createElement("span");
      probe.textContent = "100. ";
      list.firstElementChild.append(probe);
      const width = probe.getBoundingClientRect().width;
      probe.remove();
      return { padding: parseFloat(getComputedStyle(list).paddingLeft), width };
    });
    assert.ok(room.padding >= room.width, JSON.stringify(room));
  });

  await t.test("in a boxed atlas, Nearby lists the systems beyond the box's edge by their summaries", async () => {
    const boxed = path.join(folder, "boxed.html");
    report(["atlas", sector, "--box", "1-6,1-6,1-3", "-o", boxed]);
    const inBox = (cell) => cell.x <= 6 && cell.y <= 6 && cell.z <= 3;
    const edge = cells.find((cell) => inBox(cell) && cells.some((o) => !inBox(o) && distance(o, cell) <= 5));
    assert.ok(edge);
    const atlas = await openAtlas(browser, boxed, `#${cellKey(edge)}`);
    const listed = await atlas.$$eval("#card .nearby li", (items) => items.map((item) => ({
      key: item.firstElementChild.dataset.nearby, linked: item.firstElementChild.tagName === "A", text: item.textContent })));
    const expected = cells.filter((o) => o !== edge && distance(o, edge) <= 5);
    assert.deepEqual(listed.map((item) => item.key).sort(), expected.map(cellKey).sort());
    for (const item of listed) {
      const other = cells.find((cell) => cellKey(cell) === item.key);
      assert.equal(item.linked, inBox(other), item.key);
      assert.ok(item.text.endsWith(summaries.get(item.key)), item.text);
      if (!inBox(other)) assert.ok(item.text.includes("(outside the box)"), item.text);
    }
    assert.deepEqual(atlas.problems, []);
    await atlas.close();
    await page.bringToFront();
  });

  await t.test("--reveal shows the named systems whole and holds no secret of any other", async () => {
    const withNatives = cells.filter((cell) => [...worldsOf(cell)].some(({ world }) => world.natives));
    assert.ok(withNatives.length >= 3);
    const [shown, alsoShown] = withNatives;
    const players = path.join(folder, "players.html");
    const revealed = path.join(folder, "revealed.html");
    report(["atlas", sector, "--players", "-o", players]);
    report(["atlas", sector, "--players", "--reveal", `${cellKey(shown)};${cellKey(alsoShown)}`, "-o", revealed]);
    const playersData = atlasData(players);
    const data = atlasData(revealed);
    const named = new Set([cellKey(shown), cellKey(alsoShown)]);
    // A revealed system as the referee's copy has it. No copy's cell names its
    // report line, which in the players' copy would tell how many lines,
    // secrets among them, stand before it.
    for (const copy of [fullData, playersData, data]) assert.ok(copy.cells.every((cell) => !("line" in cell)));
    data.cells.forEach((cell, index) =>
      assert.deepEqual(cell, (named.has(cellKey(cell)) ? fullData : playersData).cells[index], cellKey(cell)));
    assert.deepEqual(data.worldTable, playersData.worldTable);

    // The revealed cards read as the referee's, their neighbours as the players'.
    const referee = await openAtlas(browser, full, `#${cellKey(shown)}`);
    const copy = await openAtlas(browser, revealed, `#${cellKey(shown)}`);
    // The notes are each copy's own.
    const sections = (atlas) => atlas.$$eval("#card .card > section:not(.nearby-section):not(.notes-section)", (all) => all.map((s) => s.textContent));
    assert.deepEqual(await sections(copy), await sections(referee));
    assert.ok((await sections(copy)).join(" ").includes("Natives"));
    assert.equal(await copy.$eval("#card .summary", (line) => line.textContent), summaries.get(cellKey(shown)));
    const hidden = withNatives[2];
    await showCard(copy, cellKey(hidden));
    const hiddenText = (await sections(copy)).join(" ") + await copy.$eval("#card .summary", (line) => line.textContent);
    assert.ok(!hiddenText.includes("Natives") && !hiddenText.includes("; natives"), hiddenText);
    assert.deepEqual(copy.problems, []);
    await referee.close();
    await copy.close();
    await page.bringToFront();
  });

  await t.test("bad --reveal lists and cells that are no system: one line, exit 2, nothing written", async () => {
    const object = cells.find((cell) => cell.unusualObject);
    const empty = [];
    for (let x = 1; x <= 12 && !empty.length; ++x)
      for (let y = 1; y <= 12 && !empty.length; ++y)
        if (!cells.some((cell) => cell.x === x && cell.y === y && cell.z === 1)) empty.push(`${x},${y},1`);
    const cases = [
      [["--reveal", "3,4"], "--reveal needs the systems to show whole as X,Y,Z;X,Y,Z"],
      [["--reveal", "3,4,1;;x"], "not \"3,4,1;;x\""],
      [["--reveal", empty[0]], `--reveal names ${empty[0]}, which holds no star system of the atlas`],
      [["--reveal", "13,1,1"], "--reveal names 13,1,1"],
    ];
    if (object) cases.push([["--reveal", cellKey(object)], `--reveal names ${cellKey(object)}`]);
    const output = path.join(folder, "refused.html");
    for (const [options, message] of cases) {
      const result = runReportTool(["atlas", sector, "--players", ...options, "-o", output]);
      assert.equal(result.status, 2, options.join(" "));
      assert.ok(result.stderr.startsWith("orvandel-report: ") && result.stderr.includes(message), result.stderr);
      assert.equal(result.stderr.trim().split("\n").length, 1, result.stderr);
      assert.equal(existsSync(output), false);
    }
  });

  await t.test("worlds --players writes the table without its secret columns", () => {
    const whole = report(["worlds", sector]).split("\r\n");
    const players = report(["worlds", sector, "--players"]).split("\r\n");
    assert.equal(players.length, whole.length);
    const header = players[0].split(",");
    for (const secret of ["Biosphere", "Government", "Tech level", "Population rating", "Control rating"])
      assert.ok(!header.includes(secret), secret);
    for (const kept of ["Cell", "Climate", "Starport", "Gravity (G)"]) assert.ok(header.includes(kept), kept);
  });

  await t.test("open writes the atlas into the cache folder and hands it to xdg-open", () => {
    const bin = path.join(folder, "bin");
    mkdirSync(bin);
    const recorded = path.join(folder, "opened");
    writeFileSync(path.join(bin, "xdg-open"), `#!/bin/sh\nprintf '%s\\n' "$#" "$1" > '${recorded}'\n`);
    chmodSync(path.join(bin, "xdg-open"), 0o755);
    const cache = path.join(folder, "cache with space");
    const result = spawnSync(reportTool, ["open", sector, "--run", "last"], {
      encoding: "utf8", env: { ...process.env, PATH: bin, XDG_CACHE_HOME: cache },
    });
    assert.equal(result.status, 0, result.stderr);
    // The report's name, a hash of its full path and the run.
    const written = result.stdout.replace(/\n$/, "");
    assert.equal(path.dirname(written), path.join(cache, "orvandel"));
    assert.match(path.basename(written), /^cluster-[0-9a-f]{8}-run-1\.html$/);
    assert.equal(readFileSync(recorded, "utf8"), `1\n${written}\n`);
    assert.equal(readText(written), readText(full));
  });
});
