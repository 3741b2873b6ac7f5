// The page's start: the generator from the module embedded in the page,
// the settings from its form, and "Generate Stars" writing one run.
import { offerAtlas, setUpAtlas } from "./page-atlas.js";
import { buildSettings, readSettings, settingsForm } from "./page-form.js";
import { OrvandelGenerator } from "./page-generator.js";
import { showMessage } from "./page-message.js";
import { canPickFiles, pickDestination, writeRun } from "./page-report.js";
import { clockSeed } from "./page-seed.js";

let generator = null;
let form = null;
// Cancel's signal for the run under way.
let cancelling = null;

const generateButton = document.getElementById("generate");
const running = document.getElementById("running");
const progressBar = document.getElementById("progress");
const outcome = document.getElementById("outcome");

function moduleBytes() {
  const text = document.getElementById("generator-module").textContent.trim();
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

function showProgress(run) {
  progressBar.max = run.total;
  progressBar.value = run.scanned;
  document.getElementById("progress-text").textContent =
    `${run.scanned.toLocaleString("en-US")} of ${run.total.toLocaleString("en-US")} cells`;
}

function showWaiting(text) {
  document.getElementById("progress-text").textContent = text;
}

function showOutcome(text, seed) {
  document.getElementById("outcome-text").textContent = text;
  document.getElementById("seed-used").value = String(seed);
  outcome.hidden = false;
}

// One run, as the window makes it: the settings refused at once, or the
// report written to where the user chose, with progress and Cancel.
async function generateStars() {
  const seedText = document.getElementById("seed").value;
  const typed = seedText === "" ? { seed: String(clockSeed()) } : generator.seed(seedText);
  if (typed.refused) {
    showMessage(typed.refused.title, typed.refused.message);
    return;
  }
  const { seed } = typed;
  const settings = { ...readSettings(), seed };
  const generatedOn = new Date();
  const started = generator.begin(settings, generatedOn);
  if (started.refused) {
    showMessage(started.refused.title, started.refused.message);
    return;
  }
  let { run } = started;
  // The same run from its first cell, with the same header, for an append
  // that must be written again.
  const runAgain = () => (run = generator.begin(settings, generatedOn).run);
  generateButton.disabled = true;
  try {
    const destination = await pickDestination(form.fileName);
    if (!destination) return;
    cancelling = new AbortController();
    outcome.hidden = true;
    showProgress(run);
    running.hidden = false;
    document.getElementById("cancel").focus();
    const written = await writeRun(run, destination, {
      runAgain, signal: cancelling.signal, waiting: showWaiting, progress: showProgress,
    });
    if (written.cancelled) {
      showOutcome(destination.cancelledText, seed);
      offerAtlas(null);
    } else {
      showOutcome(form.generated.message, seed);
      offerAtlas({ destination, runPieces: written.runPieces });
    }
  } catch (error) {
    showMessage(form.cannotWriteTitle, error.message);
  } finally {
    run.end();
    running.hidden = true;
    generateButton.disabled = false;
    if (document.activeElement === document.body) generateButton.focus();
  }
}

async function copySeed() {
  const seed = document.getElementById("seed-used").value;
  try {
    await navigator.clipboard.writeText(seed);
  } catch {
    // Without the clipboard the seed is selected, for the user to copy.
    getSelection().selectAllChildren(document.getElementById("seed-used"));
  }
}

async function start() {
  try {
    generator = await OrvandelGenerator.load(moduleBytes());
  } catch (error) {
    document.getElementById("starting").textContent = `The generator could not start in this browser: ${error.message}`;
    return;
  }
  form = generator.form();
  buildSettings(form);
  document.getElementById("starting").hidden = true;
  document.getElementById("download-note").hidden = canPickFiles;
  settingsForm.addEventListener("submit", (event) => {
    event.preventDefault();
    if (!generateButton.disabled) generateStars();
  });
  document.getElementById("cancel").addEventListener("click", () => cancelling?.abort());
  document.getElementById("copy-seed").addEventListener("click", copySeed);
  setUpAtlas(generator);
  document.body.dataset.ready = "yes";
}

start();
