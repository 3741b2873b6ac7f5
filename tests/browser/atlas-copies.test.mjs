// What leaves the screen: the players' copy, and a page that no text of a
// report can turn into code.
import assert from "node:assert/strict";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";
import {
  cardText, cellKey, everyLineReport, exported, generate, launchBrowser, normalised, openAtlas, readText, report,
  reportBlock, runReportTool, scratchFolder, statement,
} from "./support.mjs";

// Texts the report gives of what players may not know: life, natives,
// government, installations, terrain, resources and system phenomena. (The
// words of production, such as "Government", are also the page's own
// labels; the reader's tests find no production in the players' data.)
function secretsOf(reportText, cells) {
  const secrets = new Set();
  const patterns = [
    /^ {3}Biosphere: (.+)\.$/, /^ {3}Primary Terrain Type: (.+)\.$/, /^ {6}Preferred Terrain Type: (.+)\.$/,
    /^ {4}(Gemstones\/Industrial Crystals|Rare\/Special Minerals|Radioactives|Heavy Metals|Industrial Metals|Light Metals|Organics): (.+)\.$/,
    /^ {4}No world government; (\w+)/, /^ {4}World government\. (.+?)\.?$/, /^ {5}Special Condition: (.+?)\.?$/,
    /^ {5}(?:Physical|Psychological) Oddity: (.+)\.$/, /^ {5}Natural Environment: (.+)\.$/,
    /^ {5}(Human colony|Cold-blooded|Warm-blooded|Insect-|Boneless|Plant-like)/, /^ {4}Tech Level: (.+)$/,
    /^ {6}([A-Z][a-z]+ [a-z]+(?: [a-z]+)*)\./
  ];
  for (const cell of cells)
    reportBlock(reportText, cell).forEach((line, index, block) => {
      // The phenomenon follows its heading.
      if (index > 0 && block[index - 1] === "Unusual System Phenomena:" && line.trim())
        secrets.add(line.trim().replace(/\.$/, ""));
      for (const pattern of patterns) {
        const found = pattern.exec(line);
        if (!found) continue;
        for (const text of found.slice(1))
          if (text && text.length > 3 && !/^[\d\s,.]+$/.test(text)) secrets.add(text);
      }
    });
  return secrets;
}

test("players' copy", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const sector = generate(folder, "cluster.txt", ["-x", "12", "-y", "12", "-z", "6", "-r", "cluster", "-f", "3", "-s", "2"]);
  for (const [name, reportFile, runNumber] of [["every line", everyLineReport, 1], ["every line", everyLineReport, 2],
    ["a cluster", sector, 1]]) {
    await t.test(`${name}, run ${runNumber}: the secrets are not in the file, the rest is on the cards`, async () => {
      const file = path.join(folder, `players-${runNumber}.html`);
      report(["atlas", reportFile, "--players", "--run", String(runNumber), "-o", file]);
      const bytes = readFileSync(file, "latin1");
      const text = readText(reportFile);
      const { cells } = exported(reportFile, runNumber);
      const secrets = secretsOf(text, cells);
      assert.ok(secrets.size > 5, `only ${[...secrets].join(" | ")}`);
      for (const secret of secrets) assert.ok(!bytes.includes(secret), `the players' copy holds "${secret}"`);

      const page = await openAtlas(browser, file);
      assert.ok((await page.title()).includes("players' copy"));
      assert.ok(await page.$eval("#players-note", (note) => !note.hidden && note.offsetHeight > 0));
      // The world table's columns but those of secrets, labelled as in the CSV.
      const heads = await page.$$eval("#worlds th", (all) => all.map((head) => head.textContent));
      const secretColumns = ["Surface water (%)", "Biosphere", "Population rating", "Tech level", "Government",
        "Control rating"];
      const header = report(["worlds", reportFile, "--run", String(runNumber)]).split("\r\n")[0].split(",");
      assert.deepEqual(heads, header.filter((label) => !secretColumns.includes(label)));
      assert.ok(heads.includes("Starport") && heads.includes("Gravity (G)"));
      // A starport without facilities (class 0) reads there as none: only natives have a starport line.
      const kept = /^\s*(Coordinates|Stellar Mass|Oort Cloud|Distance from star|Diameter|Density|Gravity|Axial Tilt|Length of Day|Length of Year|Atmosphere Pressure|Composition|Climate|Starport: Class (?!0 )|Special Feature|Planet #\d+$|Star #\d|Unusual Stellar Object|\d+ [A-Z])/;
      for (const cell of cells) {
        await page.evaluate((key) => { location.hash = key; }, cellKey(cell));
        await page.waitForSelector(`#card .card[data-cell="${cellKey(cell)}"]`);
        const card = normalised(await cardText(page));
        for (const line of reportBlock(text, cell))
          if (kept.test(line)) assert.ok(card.includes(statement(line)), `card of ${cellKey(cell)} lacks "${line.trim()}"`);
        assert.ok(!card.includes("No facilities"), `card of ${cellKey(cell)} shows a starport without facilities`);
      }
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

test("no text of a report runs as code", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);

  await t.test("a hand-edited line with markup is refused, and nothing is written", () => {
    const lines = readText(everyLineReport).split("\r\n");
    const objectLine = lines.findIndex((line) => line.startsWith("Unusual Stellar Object: "));
    lines[objectLine] = "Unusual Stellar Object: </script><script>alert(1)</script><img src=x onerror=alert(2)>";
    const edited = path.join(folder, "edited.txt");
    const atlas = path.join(folder, "edited.html");
    writeFileSync(edited, lines.join("\r\n"));
    const result = runReportTool(["atlas", edited, "-o", atlas]);
    assert.equal(result.status, 1);
    assert.match(result.stderr, new RegExp(`^orvandel-report: .*edited\\.txt:${objectLine + 1}: .*\\n$`));
    assert.ok(!existsSync(atlas));
  });

  await t.test("markup in the report's name shows as text", async () => {
    const name = "x<img src=x onerror=window.pwned=1><svg onload=window.pwned=2><!--.txt";
    const reportFile = path.join(folder, name);
    writeFileSync(reportFile, readText(everyLineReport));
    const atlas = path.join(folder, "named.html");
    report(["atlas", reportFile, "-o", atlas]);
    const page = await openAtlas(browser, atlas);
    assert.equal(await page.evaluate(() => window.pwned), undefined);
    assert.equal(await page.$$eval("img, #title svg", (found) => found.length), 0);
    assert.ok((await page.$eval("#title", (title) => title.textContent)).includes(name));
    assert.deepEqual(page.problems, []);
  });
});
