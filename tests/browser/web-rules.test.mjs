// The web page's settings under the window's rules: every control named by
// its caption with the window's defaults and box lengths, a tech level that
// is no number refused in the window's words, extents brought into range as
// orvandel-cli brings them, and the seed typed or taken from the clock.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import test from "node:test";
import {
  cliOptions, fillSettings, generate, generateStars, launchBrowser, openWebPage, privateFile, scratchFolder, serveWebPage,
  typeInto, withoutDate,
} from "./support.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const cliReport = (folder, name, settings) => readFileSync(generate(folder, name, cliOptions(settings)), "latin1");
const pick = (page, name) => page.evaluate((picked) => { window.pickedName = picked; }, name);
const pickerCalls = (page) => page.evaluate(() => window.pickers.length);

// The controls by role and caption, and their state as the page opens.
const controls = [
  ["textbox", "X", "10"], ["textbox", "Y", "10"], ["textbox", "Z", "10"],
  ["radio", "Spiral Arm", true], ["radio", "Globular Cluster", false], ["radio", "Galactic Core", false],
  ["radio", "Common (+3)", false], ["radio", "Likely (+2)", false], ["radio", "Likely (+1)", false],
  ["radio", "Scattered (+0)", true], ["radio", "Scarce (-1)", false], ["radio", "Scarce (-2)", false],
  ["radio", "Rare (-3)", false],
  ["textbox", "Campaign's Tech Level:", "10"], ["checkbox", "Include Science-Fantasy phenomena?", true],
  ["textbox", "Seed", ""], ["radio", "Save as a new file", true], ["radio", "Append to a report file…", false],
  ["button", "Generate Stars", null],
];
const groups = [
  ["Length, Width, Height, in Parsecs:", ["X", "Y", "Z"]],
  ["Type of region:", ["Spiral Arm", "Globular Cluster", "Galactic Core"]],
  ["Frequency of Habitable Worlds:", ["Common (+3)", "Likely (+2)", "Likely (+1)", "Scattered (+0)", "Scarce (-1)",
    "Scarce (-2)", "Rare (-3)"]],
];

test("the window's rules", async (t) => {
  const folder = scratchFolder(t);
  const browser = await launchBrowser(t);
  const address = await serveWebPage(t);
  const page = await openWebPage(browser, address);

  await t.test("every control found by its caption, with the window's defaults", async () => {
    for (const [role, caption, state] of controls) {
      const control = await page.$(`aria/${caption}[role="${role}"]`);
      assert.ok(control, `no ${role} "${caption}"`);
      if (state === null) continue;
      assert.equal(await control.evaluate((input) => (input.type === "text" ? input.value : input.checked)), state, caption);
    }
    for (const [caption, members] of groups) {
      const group = await page.$(`aria/${caption}[role="group"]`);
      assert.ok(group, `no group "${caption}"`);
      const names = await group.$$eval("input", (inputs) => inputs.map((input) => input.labels[0].textContent.trim()));
      assert.deepEqual(names, members);
    }
  });

  await t.test("the boxes take no more characters than the window's", async () => {
    for (const [caption, typed, kept] of [["X", "12345", "123"], ["Y", "99999", "999"], ["Z", "1000", "100"],
      ["Campaign's Tech Level:", "123", "12"]]) {
      await typeInto(page, caption, typed);
      assert.equal(await page.$eval(`aria/${caption}[role="textbox"]`, (box) => box.value), kept, caption);
    }
  });

  await t.test("a tech level that is no number is refused in the window's words, and nothing is written", async () => {
    await pick(page, "refused.txt");
    for (const techLevel of ["ab", "", "1x", "--"]) {
      await fillSettings(page, { x: "3", y: "3", z: "3", techLevel });
      const { message } = await generateStars(page);
      assert.deepEqual(message, { title: "Invalid Tech Level", text: "Please enter a number for the campaign's tech level." },
        `tech level "${techLevel}"`);
    }
    assert.equal(await pickerCalls(page), 0);
    assert.equal(await privateFile(page, "refused.txt"), null);
  });

  await t.test("the refusal's box is used from the keyboard, and the focus comes back", async () => {
    await typeInto(page, "Campaign's Tech Level:", "x");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#message[open]");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "OK");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#message:not([open])");
    assert.equal(await page.evaluate(() => document.activeElement.id), "tech-level");
    await typeInto(page, "Campaign's Tech Level:", "10");
  });

  await t.test("extents brought into range as orvandel-cli brings them", async () => {
    for (const [index, [settings, extent]] of [
      [{ x: "0", y: "abc", z: "9e9", region: "core", seed: "3" }, [1, 1, 100]],
      [{ x: "101", y: "-5", z: "1.4", region: "cluster", seed: "5" }, [100, 1, 1]],
    ].entries()) {
      const name = `extents-${index}.txt`;
      await pick(page, name);
      await fillSettings(page, settings);
      await generateStars(page);
      const saved = (await privateFile(page, name)).toString("latin1");
      assert.equal(withoutDate(saved), withoutDate(cliReport(folder, name, settings)));
      const cells = [...saved.matchAll(/^Coordinates: (\d+),(\d+),(\d+)\r$/gm)].map((found) => found.slice(1).map(Number));
      assert.ok(cells.length > 0);
      for (const cell of cells)
        assert.ok(cell.every((at, axis) => at >= 1 && at <= extent[axis]), `cell ${cell} outside ${extent}`);
    }
  });

  await t.test("a seed that is no decimal number from 0 to 2^64-1 is refused, and nothing is written", async () => {
    const calls = await pickerCalls(page);
    for (const seed of ["abc", "-1", "+5", " 5", "1e3", "18446744073709551616", "99999999999999999999999"]) {
      await fillSettings(page, { x: "2", y: "2", z: "2", seed });
      const { message } = await generateStars(page);
      assert.equal(message?.title, "Invalid Seed", `seed "${seed}"`);
      assert.equal(message.text, `"${seed}" is not a decimal number from 0 to 18446744073709551615.`);
    }
    assert.equal(await pickerCalls(page), calls);
  });

  await t.test("an empty seed: one from the clock, shown, and the same report made again with it", async () => {
    const settings = { x: "5", y: "5", z: "5", region: "cluster", habitable: 2, seed: "" };
    await pick(page, "clock.txt");
    await fillSettings(page, settings);
    const { seed } = await generateStars(page);
    assert.match(seed, /^\d+$/);
    assert.ok(BigInt(seed) > 10n ** 18n, `the seed ${seed} is no count of nanoseconds since 1970`);
    assert.ok((await page.$eval("#seed-shown", (shown) => shown.textContent)).startsWith(`Seed: ${seed}`));
    const first = (await privateFile(page, "clock.txt")).toString("latin1");
    assert.equal(withoutDate(first), withoutDate(cliReport(folder, "clock.txt", { ...settings, seed })));

    await pick(page, "again.txt");
    await fillSettings(page, { ...settings, seed });
    assert.equal((await generateStars(page)).seed, seed);
    assert.equal(withoutDate((await privateFile(page, "again.txt")).toString("latin1")), withoutDate(first));
    assert.deepEqual(page.problems, []);
  });

  await t.test("no serious accessibility fault (axe-core), with a run's outcome shown", async () => {
    // The check runs from outside the page, as its own policy forbids
    // scripts that it does not carry.
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ["violations"] }))
      .violations.filter((violation) => ["serious", "critical"].includes(violation.impact))
      .map((violation) => `${violation.id}: ${violation.help} (${violation.nodes.slice(0, 3).map((node) => node.target).join(" ")})`));
    assert.deepEqual(violations, []);
  });

  await t.test("at a phone's width nothing runs off the side", async () => {
    const narrow = await openWebPage(browser, address, { width: 360 });
    assert.ok(await narrow.evaluate(() => document.documentElement.scrollWidth <= 360));
    await narrow.close();
  });
});
