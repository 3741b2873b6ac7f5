// Writes a sector with the WebAssembly generator under Node, through the
// page's own binding, and counts the report's bytes (the pieces are
// dropped): node bench/web-bench.mjs MODULE EDGE [STEP_BYTES]
// Prints the bytes, the seconds and the MB/s.

import fs from "node:fs";
import { OrvandelGenerator } from "../web/page/page-generator.js";

const [modulePath, edgeText = "100", stepText = String(1 << 20)] = process.argv.slice(2);
const generator = await OrvandelGenerator.load(fs.readFileSync(modulePath));

// A galactic core; the settings not named keep the window's first values.
const started = performance.now();
const { run } = generator.begin({ length: edgeText, width: edgeText, height: edgeText, region: "core", seed: "1" },
  new Date());
let bytes = 0;
let done = false;
while (!done) {
  const step = run.step(Number(stepText));
  bytes += step.piece.length;
  done = step.done;
}
run.end();
const seconds = (performance.now() - started) / 1000;
console.log(`${bytes} bytes in ${seconds.toFixed(2)} s: ${(bytes / 1e6 / seconds).toFixed(0)} MB/s`);
