// The WebAssembly reader's atlas equals orvandel-report's for the same
// report file: the last run's page, the GM's and the players' copy (the
// same data, which the web edition holds apart from its page, unpacked),
// and the same message for a report it refuses.

import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pageAroundData, pageDataOf, pageWithHeldData } from "../support/atlas-page-data.mjs";
import { cliPath, loadGenerator, reportTool } from "./web-support.mjs";

const generator = await loadGenerator();
const work = fs.mkdtempSync(path.join(os.tmpdir(), "orvandel-web-atlas-"));
process.on("exit", () => fs.rmSync(work, { recursive: true, force: true }));

// A report of the runs (orvandel-cli arguments), appended one after another.
function reportFile(name, runs) {
  const file = path.join(work, name);
  for (const args of runs) {
    const result = spawnSync(cliPath, [...args, "--output", file]);
    assert.equal(result.status, 0, result.stderr.toString());
  }
  return file;
}

test("the atlas of the report's last run equals orvandel-report's, GM's and players' copy", async () => {
  const report = reportFile("two-runs.txt", [
    ["-x", "6", "-y", "5", "-z", "4", "-r", "cluster", "-s", "3"],
    ["-x", "9", "-y", "8", "-z", "7", "-r", "core", "-s", "18446744073709551615", "-f", "2"],
  ]);
  const bytes = fs.readFileSync(report);
  // The page hands the report over as a file, copied into the module as it
  // is read (here in two pieces), as an ArrayBuffer or as a Uint8Array.
  const file = new Blob([bytes.subarray(0, 1000), bytes.subarray(1000)]);
  const made = {
    false: () => generator.atlasOfFile(file, { players: false, reportName: "two-runs.txt" }),
    true: () => generator.atlas(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
      { players: true, reportName: "two-runs.txt" }),
  };
  for (const players of [false, true]) {
    const native = reportTool(["atlas", "two-runs.txt", "--run", "last", "-o", "-", ...(players ? ["--players"] : [])], work);
    assert.equal(native.status, 0, native.stderr);
    const web = await made[players]();
    assert.equal(web.message, undefined);
    const copy = players ? "players'" : "GM's";
    const page = pageWithHeldData(web.page, web.held);
    assert.ok(pageAroundData(page) === pageAroundData(native.stdout), `the ${copy} copy's page differs`);
    assert.deepEqual(pageDataOf(page), pageDataOf(native.stdout), `the ${copy} copy's data differs`);
  }
});

test("the atlas of a run the page holds in pieces equals orvandel-report's atlas of it", () => {
  const report = fs.readFileSync(reportFile("pieces.txt", [["-x", "9", "-y", "8", "-z", "5", "-r", "core", "-s", "21"]]));
  // Pieces of every length the page may hold, an empty one among them.
  const pieces = [report.subarray(0, 1), report.subarray(1, 1), report.subarray(1, 4097), report.subarray(4097, 70000),
    report.subarray(70000)];
  for (const players of [false, true]) {
    const native = reportTool(["atlas", "pieces.txt", "-o", "-", ...(players ? ["--players"] : [])], work);
    assert.equal(native.status, 0, native.stderr);
    const web = generator.atlasOfRun(pieces, { players, reportName: "pieces.txt" });
    assert.equal(web.message, undefined);
    const page = pageWithHeldData(web.page, web.held);
    assert.ok(pageAroundData(page) === pageAroundData(native.stdout));
    assert.deepEqual(pageDataOf(page), pageDataOf(native.stdout));
  }
  // A run that breaks off is read as far as it goes, as from a file.
  const cut = generator.atlasOfRun([report.subarray(0, 50000)], { reportName: "pieces.txt" });
  assert.equal(cut.message, undefined);
  assert.equal(JSON.parse(new TextDecoder().decode(cut.held["atlas-data"].bytes(0, cut.held["atlas-data"].size))).complete,
    false);
});

test("the atlas's held texts stay readable as the module's memory grows, until they are let go", () => {
  const report = fs.readFileSync(reportFile("held.txt", [["-x", "7", "-y", "7", "-z", "3", "-s", "11"]]));
  const first = generator.atlas(report, { reportName: "held.txt" });
  const texts = (held) => Object.fromEntries(["atlas-data", "atlas-cells"].map((id) =>
    [id, Buffer.from(held[id].bytes(0, held[id].size)).toString()]));
  const before = texts(first.held);
  assert.ok(before["atlas-cells"].length > 1000 && before["atlas-data"].startsWith("{"));
  // 64 MiB more of memory: the memory's buffer is a new one after that.
  const buffer = generator.exports.memory.buffer;
  generator.release(generator.pass(new Uint8Array(64 << 20)));
  assert.notEqual(generator.exports.memory.buffer, buffer);
  assert.deepEqual(texts(first.held), before);

  // The next atlas lets the first one's texts go; release() lets its own go.
  const second = generator.atlas(report, { players: true, reportName: "held.txt" });
  assert.throws(() => first.held["atlas-cells"].bytes(0, 1), /let go/);
  assert.notDeepEqual(texts(second.held), before);
  second.held.release();
  assert.throws(() => second.held["atlas-data"].bytes(0, 1), /let go/);
});

test("a report the atlas refuses gives orvandel-report's message", () => {
  const cases = [
    { name: "notes.txt", write: (file) => fs.writeFileSync(file, "Notes for the next session\r\n") },
    { name: "empty.txt", write: (file) => fs.writeFileSync(file, "") },
  ];
  for (const { name, write } of cases) {
    const file = path.join(work, name);
    write(file);
    // The tool run beside the file, so that its messages name the file as the page does.
    const native = reportTool(["atlas", name, "--run", "last", "-o", "-"], work);
    assert.notEqual(native.status, 0, name);
    const web = generator.atlas(fs.readFileSync(file), { players: false, reportName: name });
    assert.equal(web.page, undefined, name);
    assert.equal(web.held, undefined, name);
    assert.equal(`orvandel-report: ${web.message}\n`, native.stderr, name);
  }
});
