// The run's atlas in the same page: the generator's atlas page (the GM's
// or the players' copy) in a frame that fills the view, with a way back to
// the settings. The frame's document shares the page's origin, so that the
// atlas's ticks are kept in the browser's storage as when it is opened
// from a file.
import { showMessage } from "./page-message.js";

const atlasView = document.getElementById("atlas-view");
const atlasFrame = document.getElementById("atlas-frame");
const settingsView = document.getElementById("settings-view");
// A report file up to this size is read whole for the atlas, so that the
// atlas numbers the run among the file's runs; past it, the run's own bytes
// are taken.
const mostWholeReportBytes = 32 << 20;

// The report the atlas is made from: the last run's destination and bytes.
let atlasSource = null;
let openedBy = null;

async function atlasReport() {
  const whole = await atlasSource.destination.whole();
  return whole.size <= mostWholeReportBytes ? whole : atlasSource.runBytes;
}

// The atlas's page, or the message why there is none (the report file
// may have gone since the run, or be unreadable).
async function madeAtlas(generator, players) {
  try {
    const bytes = new Uint8Array(await (await atlasReport()).arrayBuffer());
    return generator.atlas(bytes, { players, reportName: atlasSource.destination.name });
  } catch (error) {
    return { message: error.message };
  }
}

async function openAtlas(generator, players, button) {
  const made = await madeAtlas(generator, players);
  if (made.message !== undefined) {
    showMessage(button.textContent, made.message);
    return;
  }
  openedBy = button;
  atlasFrame.srcdoc = made.page;
  settingsView.hidden = true;
  atlasView.hidden = false;
  document.getElementById("back").focus();
}

function closeAtlas() {
  atlasView.hidden = true;
  atlasFrame.removeAttribute("srcdoc");
  settingsView.hidden = false;
  openedBy?.focus();
}

// After each written run: the atlas's choices when its bytes were kept,
// otherwise why there is none. A cancelled run (no source) has neither.
export function offerAtlas(source, occupied, mostAtlasCells) {
  atlasSource = source?.runBytes ? source : null;
  document.getElementById("atlas-choices").hidden = !atlasSource;
  document.getElementById("atlas-note").textContent = source && !atlasSource ?
    `This run has ${occupied} occupied cells; an atlas shows at most ${mostAtlasCells}.` : "";
}

export function setUpAtlas(generator) {
  document.getElementById("open-atlas").addEventListener("click", (event) => openAtlas(generator, false, event.currentTarget));
  document.getElementById("open-players-copy").addEventListener("click",
    (event) => openAtlas(generator, true, event.currentTarget));
  document.getElementById("back").addEventListener("click", closeAtlas);
}
