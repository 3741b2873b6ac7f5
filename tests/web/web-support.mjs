// What the web tests share: the generator module loaded through the page's
// own binding (web/page/page-generator.js, the module the page bundles),
// the native programs, and the report without its
// "Generated on:" line.

import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { OrvandelGenerator } from "../../web/page/page-generator.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

export const cliPath = process.env.ORVANDEL_CLI ?? path.join(root, "build/cli/orvandel-cli");
export const reportToolPath = process.env.ORVANDEL_REPORT ?? path.join(root, "build/reader/orvandel-report");
const modulePath = path.join(process.env.ORVANDEL_WEB_MODULE ?? path.join(root, "build-web"), "orvandel.wasm");

// The module's WASI imports, as page-generator.js documents them.
export const documentedImports = [
  "fd_write", "fd_seek", "fd_close", "environ_get", "environ_sizes_get",
  "clock_time_get", "random_get", "proc_exit",
];

export function moduleBytes() {
  return fs.readFileSync(modulePath);
}

export function loadGenerator() {
  return OrvandelGenerator.load(moduleBytes());
}

// The window's settings as the page passes them, each under the form's name
// for it: the form's first values, a small sector and seed 1, then the
// test's own.
export function settings(form, overrides = {}) {
  const chosen = (group) => group.options.find((option) => option.checked).value;
  return {
    ...Object.fromEntries([...form.extents, form.techLevel].map((box) => [box.name, box.value])),
    [form.region.name]: chosen(form.region),
    [form.habitable.name]: chosen(form.habitable),
    [form.scienceFantasy.name]: form.scienceFantasy.checked,
    length: "4", width: "3", height: "5",
    seed: "1",
    ...overrides,
  };
}

export const defaultGeneratedOn = new Date(2026, 11, 17, 21, 7, 44);

// A whole run of the module, its pieces joined; `stepBytes` is asked of each step.
export function webReport(generator, runSettings, stepBytes = 1 << 20, generatedOn = defaultGeneratedOn) {
  const started = generator.begin(runSettings, generatedOn);
  if (started.refused) return started;
  const pieces = [];
  let done = false;
  while (!done) {
    const step = started.run.step(stepBytes);
    pieces.push(step.piece);
    done = step.done;
  }
  const progress = { scanned: started.run.scanned, total: started.run.total, occupied: started.run.occupied };
  started.run.end();
  return { report: Buffer.concat(pieces), pieces, progress };
}

// orvandel-cli's run of the same settings to standard output, each setting
// given as the option of its name: { report } or { status, message } of a
// refused run.
export function cliReport(runSettings) {
  const options = Object.entries(runSettings).flatMap(([name, value]) =>
    typeof value === "boolean" ? [value ? `--${name}` : `--no-${name}`] : [`--${name}`, value]);
  const result = spawnSync(cliPath, [...options, "--output", "-"], { maxBuffer: 1 << 30 });
  if (result.status !== 0) return { status: result.status, message: result.stderr.toString() };
  return { report: result.stdout };
}

export function withoutGeneratedOn(report) {
  return report.toString("latin1").replace(/^Generated on: [^\r]*\r\n/m, "");
}

// orvandel-report's output and messages for the arguments, run in the folder `cwd`.
export function reportTool(args, cwd = undefined) {
  const result = spawnSync(reportToolPath, args, { cwd, maxBuffer: 1 << 30 });
  return { status: result.status, stdout: result.stdout.toString(), stderr: result.stderr.toString() };
}

