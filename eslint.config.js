// ESLint over the pages' scripts and the scripts that test and measure them:
// every name is declared, no name hides another, nothing is left unused.
// scripts/test runs it.
import globals from "globals";

const rules = {
  "no-undef": "error",
  "no-shadow": "error",
  "no-unused-vars": "error",
};

const generatorBinding = "web/page/page-generator.js";

export default [
  { ignores: ["build*/"] },
  {
    // The pages' modules, bundled into each page by the build.
    files: ["atlas/*.js", "web/page/*.js"],
    ignores: [generatorBinding],
    languageOptions: { sourceType: "module", globals: globals.browser },
    rules,
  },
  {
    // The generator's binding runs in Node as well as in the page: it uses
    // no name that only a browser has.
    files: [generatorBinding],
    languageOptions: { sourceType: "module", globals: globals["shared-node-browser"] },
    rules,
  },
  {
    // Node's tests, benchmarks and build steps; the functions they hand to
    // puppeteer or to WebDriver run in the page, with the browser's names.
    files: ["tests/browser/*.mjs", "tests/web/*.mjs", "tests/webkit/*.mjs", "bench/*.mjs", "web/*.mjs", "eslint.config.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    rules,
  },
];
