// ESLint over the pages' scripts and the scripts that test and measure them:
// every name is declared, no name hides another, nothing is left unused.
// scripts/test runs it.
import globals from "globals";

const rules = {
  "no-undef": "error",
  "no-shadow": "error",
  "no-unused-vars": "error",
};

export default [
  { ignores: ["build*/"] },
  {
    // The pages' modules, bundled into each page by the build.
    files: ["reader/atlas/*.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
    rules,
  },
  {
    // Node's tests and benchmarks; the functions they hand to puppeteer run
    // in the page, with the browser's names.
    files: ["tests/browser/*.mjs", "tests/web/*.mjs", "bench/*.mjs", "eslint.config.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    rules,
  },
];
