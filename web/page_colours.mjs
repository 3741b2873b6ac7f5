// Writes the colours of the generator's pages, as its module states them,
// into a CSS file that the build puts before the web page's style sheet.
// Usage: node web/page_colours.mjs MODULE.wasm OUTPUT.css
import fs from "node:fs";
import { OrvandelGenerator } from "./page/page-generator.js";

const [modulePath, outputPath] = process.argv.slice(2);
const generator = await OrvandelGenerator.load(fs.readFileSync(modulePath));
fs.writeFileSync(outputPath, generator.pageColours());
