// The WebAssembly generator, through the page's binding, writes the same
// report as the native orvandel-cli for the same settings and seed, apart
// from the "Generated on:" line; it takes each setting under the name of
// orvandel-cli's option, refuses what the window refuses and brings the
// extents into range as the window does.

import { test } from "node:test";
import assert from "node:assert/strict";
import {
  cliReport, defaultGeneratedOn, documentedImports, loadGenerator, moduleBytes, settings, webReport, withoutGeneratedOn,
} from "./web-support.mjs";

const generator = await loadGenerator();
// The binding's objects come from the context it runs in: compared as plain data.
const plain = (value) => JSON.parse(JSON.stringify(value));
const form = plain(generator.form());
const describe = (overrides) => JSON.stringify(overrides);

function assertSameReport(overrides) {
  const runSettings = settings(form, overrides);
  const web = webReport(generator, runSettings);
  const native = cliReport(runSettings);
  assert.ok(web.report, `the module refused ${describe(overrides)}: ${describe(web.refused)}`);
  assert.ok(native.report, `orvandel-cli refused ${describe(overrides)}: ${native.message}`);
  assert.equal(withoutGeneratedOn(web.report), withoutGeneratedOn(native.report), describe(overrides));
  return web;
}

test("the module needs no more of WASI than the binding gives, and of the page only the run it pulls", () => {
  const imports = WebAssembly.Module.imports(new WebAssembly.Module(moduleBytes()));
  for (const { module, name } of imports) {
    if (module === "orvandel") {
      assert.equal(name, "read_run");
      continue;
    }
    assert.equal(module, "wasi_snapshot_preview1");
    assert.ok(documentedImports.includes(name), `undocumented import ${name}`);
  }
});

test("the form has the window's captions, first values and box lengths, under orvandel-cli's names", () => {
  assert.equal(form.sizeCaption, "Length, Width, Height, in Parsecs:");
  assert.deepEqual(form.extents, [["length", "X"], ["width", "Y"], ["height", "Z"]].map(([name, caption]) =>
    ({ name, caption, value: "10", maxLength: 3 })));
  assert.deepEqual({ ...form.region, options: form.region.options.map((option) => [option.caption, option.value,
    Boolean(option.checked)]) }, { name: "region", caption: "Type of region:", options: [
    ["Spiral Arm", "spiral", true], ["Globular Cluster", "cluster", false], ["Galactic Core", "core", false]] });
  assert.deepEqual({ ...form.habitable, options: form.habitable.options.map((option) => [option.caption, option.value,
    Boolean(option.checked)]) }, { name: "habitable", caption: "Frequency of Habitable Worlds:", options: [
    ["Common (+3)", "3", false], ["Likely (+2)", "2", false], ["Likely (+1)", "1", false],
    ["Scattered (+0)", "0", true], ["Scarce (-1)", "-1", false], ["Scarce (-2)", "-2", false], ["Rare (-3)", "-3", false],
  ] });
  assert.deepEqual(form.techLevel, { name: "tech-level", caption: "Campaign's Tech Level:", value: "10", maxLength: 2 });
  assert.deepEqual(form.scienceFantasy,
    { name: "science-fantasy", caption: "Include Science-Fantasy phenomena?", checked: true });
  assert.equal(form.generateCaption, "Generate Stars");
  assert.equal(form.title, "Tolvane: Orvandel");
});

test("every region, with and without science fantasy, at every frequency, equals orvandel-cli", () => {
  let seed = 11;
  for (const { value: region } of form.region.options) {
    for (const scienceFantasy of [true, false]) {
      for (const { value: habitable } of form.habitable.options) {
        assertSameReport({ region, "science-fantasy": scienceFantasy, habitable, seed: String(seed++),
          length: "5", width: "4", height: "4" });
      }
    }
  }
});

test("seeds across the whole range equal orvandel-cli", () => {
  for (const seed of [0n, 1n, 2n ** 63n - 1n, 2n ** 63n, 2n ** 64n - 1n, 1234567890123456789n]) {
    assertSameReport({ seed: String(seed), region: "core", length: "6", width: "6", height: "6" });
  }
});

test("a typed seed is read by orvandel-cli's rule: decimal digits only, 0 to 2^64-1", () => {
  for (const [typed, seed] of [["0", "0"], ["007", "7"], ["18446744073709551615", "18446744073709551615"]])
    assert.deepEqual(plain(generator.seed(typed)), { seed }, typed);
  for (const typed of ["", "abc", "-1", "+5", " 5", "5 ", "1e3", "0x10", "18446744073709551616", "99999999999999999999999"]) {
    const message = `"${typed}" is not a decimal number from 0 to 18446744073709551615.`;
    assert.deepEqual(plain(generator.seed(typed)), { refused: { title: "Invalid Seed", message } }, typed);
    assert.deepEqual(plain(generator.begin(settings(form, { seed: typed }), defaultGeneratedOn)),
      { refused: { title: "Invalid Seed", message } }, typed);
    assert.equal(cliReport(settings(form, { seed: typed })).status, 2, typed);
  }
});

test("a run the form cannot have asked for is refused, and names what is wrong", () => {
  const cases = [
    [{ region: "north" }, "\"region\": unknown region \"north\" (use spiral, core or cluster)"],
    [{ habitable: "4" }, "\"habitable\": \"4\" is not a whole number from -3 to 3"],
    [{ colour: "red" }, "\"colour\": no setting is named \"colour\""],
    [{ length: true }, "no setting \"length\" is on or off"],
    [{ length: 4 }, "\"length\" is neither text nor true or false"],
  ];
  for (const [overrides, reason] of cases) {
    assert.deepEqual(plain(generator.begin(settings(form, overrides), defaultGeneratedOn)), { refused: {
      title: "Invalid Settings", message: `The page asked for a run the generator cannot read: ${reason}.` } }, reason);
  }
});

test("tech levels written oddly are read as orvandel-cli reads them", () => {
  for (const techLevel of [" 7 ", "1e1", "-3", "12.5", "13.5", "+4", "0"]) {
    assertSameReport({ "tech-level": techLevel, seed: "5", region: "cluster" });
  }
});

test("extents are brought into range as the window brings them", () => {
  const cases = [
    { extents: ["0", "2", "3"], reach: [1, 2, 3] },
    { extents: ["101", "1", "1"], reach: [100, 1, 1] },
    { extents: ["1", "9e9", "1"], reach: [1, 100, 1] },
    { extents: ["abc", "", "2.5"], reach: [1, 1, 2] },
    { extents: ["-4", " 3 ", "1e0"], reach: [1, 3, 1] },
  ];
  for (const { extents: [length, width, height], reach } of cases) {
    const web = assertSameReport({ length, width, height, seed: "3", region: "core" });
    assert.equal(web.progress.total, reach[0] * reach[1] * reach[2], `${length} ${width} ${height}`);
  }
});

test("a tech level that is not a number is refused with the window's message box; orvandel-cli refuses it too", () => {
  for (const techLevel of ["abc", "", "1e", "99999"]) {
    const runSettings = settings(form, { "tech-level": techLevel });
    assert.deepEqual(plain(generator.begin(runSettings, defaultGeneratedOn)), { refused: {
      title: "Invalid Tech Level", message: "Please enter a number for the campaign's tech level." } }, techLevel);
    assert.equal(cliReport(runSettings).status, 2, techLevel);
  }
});

test("the report is the same whatever the step size; each piece holds at least the bytes asked, and some", () => {
  const runSettings = settings(form, { region: "core", length: "10", width: "10", height: "10", seed: "77" });
  const whole = webReport(generator, runSettings);
  assert.deepEqual(whole.progress, { scanned: 1000, total: 1000,
    occupied: (whole.report.toString("latin1").match(/^Coordinates/gm) ?? []).length });
  for (const stepBytes of [0, 1, 4096, 50000]) {
    const stepped = webReport(generator, runSettings, stepBytes);
    assert.ok(stepped.report.equals(whole.report), `step of ${stepBytes} bytes`);
    assert.ok(stepped.pieces.slice(0, -1).every((piece) => piece.length >= Math.max(stepBytes, 1)),
      `step of ${stepBytes} bytes`);
  }
});

test("the Generated on line is the local date and time the page passes", () => {
  const cases = [
    [new Date(2002, 2, 5, 21, 7, 44), "3/5/2002 9:07:44 PM"],
    [new Date(2026, 11, 17, 0, 0, 0), "12/17/2026"],
    [new Date(2026, 0, 1, 0, 30, 5), "1/1/2026 12:30:05 AM"],
  ];
  for (const [generatedOn, text] of cases) {
    const { report } = webReport(generator, settings(form, { length: "1", width: "1", height: "1" }), 1 << 20, generatedOn);
    assert.match(report.toString("latin1"), new RegExp(`^Generated on: ${text}\r$`, "m"));
  }
});

test("a run ended half-way leaves nothing behind: the next run is whole", () => {
  const overrides = { region: "core", length: "8", width: "8", height: "8", seed: "9" };
  const cancelled = generator.begin(settings(form, overrides), defaultGeneratedOn).run;
  const first = cancelled.step(1);
  assert.equal(first.done, false);
  assert.ok(cancelled.scanned < cancelled.total);
  cancelled.end();
  assert.deepEqual(cancelled.step(1 << 20).done, true, "an ended run gives nothing more");
  assertSameReport(overrides);

  // A run left open when the next begins is ended by it, not continued.
  const abandoned = generator.begin(settings(form, overrides), defaultGeneratedOn).run;
  abandoned.step(1);
  const next = generator.begin(settings(form, overrides), defaultGeneratedOn).run;
  assert.equal(abandoned.step(1 << 20).piece.length, 0);
  next.end();
  assertSameReport(overrides);
});
