// The run's atlas in the same page: the generator's atlas page (the GM's
// or the players' copy) in a frame that fills the view, with a way back to
// the settings. The page is written into the frame's empty document, which
// shares the page's origin (also when the page is opened from a file), so
// that the atlas's ticks are kept in the browser's storage as when it is
// opened from a file.
import { showMessage } from "./page-message.js";

const atlasView = document.getElementById("atlas-view");
let atlasFrame = document.getElementById("atlas-frame");
const settingsView = document.getElementById("settings-view");
const atlasChoices = document.getElementById("atlas-choices");
const making = document.getElementById("atlas-making");
// A report file up to this size is read whole for the atlas, so that the
// atlas numbers the run among the file's runs (the runs before it are only
// counted); past it, the run's own bytes, which the page holds, are taken.
const mostWholeReportBytes = 32 << 20;

// The report the atlas is made from: the last run's destination and the
// pieces it was written in.
let atlasSource = null;
let openedBy = null;

// The atlas's page, or the message why there is none (the report file
// may have gone since the run, or be unreadable). The run is the one
// offered when the button was pressed, even if another is written while
// its report is read.
async function madeAtlas(generator, players) {
  const source = atlasSource;
  const options = { players, reportName: source.destination.name };
  try {
    const whole = await source.destination.whole();
    return whole.size <= mostWholeReportBytes ? await generator.atlasOfFile(whole, options)
      : generator.atlasOfRun(source.runPieces, options);
  } catch (error) {
    return { message: error.message };
  }
}

// The module makes the atlas in one call that holds the page's thread, and
// the frame parses it on that thread too: the busy sign is painted first
// (after the next frame, or at once in a tab that paints no frames while
// hidden).
const painted = () => new Promise((resolve) => {
  requestAnimationFrame(() => setTimeout(resolve));
  setTimeout(resolve, 100);
});

// The busy sign while an atlas is made; gives the function that takes it
// off again.
function showMaking(button) {
  const buttons = atlasChoices.querySelectorAll("button");
  for (const choice of buttons) choice.disabled = true;
  const caption = button.textContent;
  button.textContent = button.dataset.working;
  atlasChoices.setAttribute("aria-busy", "true");
  making.hidden = false;
  return () => {
    making.hidden = true;
    atlasChoices.removeAttribute("aria-busy");
    button.textContent = caption;
    for (const choice of buttons) choice.disabled = false;
  };
}

// A frame of its own for each atlas, so that nothing of one atlas's
// window (its scripts' names, its timers) is left for the next.
function freshFrame() {
  const frame = atlasFrame.cloneNode(false);
  atlasFrame.replaceWith(frame);
  atlasFrame = frame;
}

const decoder = new TextDecoder();
// The texts of the atlas in the frame, until the frame has read them.
let shownHeld = null;

// The page is parsed and started as it is written, as when it is opened
// from a file; but its data holders are empty, and their texts are handed
// to the frame's window (`atlasHeldData`) as the module holds them, never
// copied whole nor read by the HTML parser, which would read every
// character of a large sector's hundreds of megabytes. They are handed
// over before the frame's document is closed: the atlas's script is a
// module, run only then. The frame lets them go once it has read them.
function showAtlas({ page, held }) {
  freshFrame();
  const shown = atlasFrame.contentDocument;
  shown.open();
  shown.write(decoder.decode(page));
  atlasFrame.contentWindow.atlasHeldData = held;
  shownHeld = held;
  shown.close();
}

async function openAtlas(generator, players, button) {
  if (button.disabled) return;
  const doneMaking = showMaking(button);
  await painted();
  const made = await madeAtlas(generator, players);
  doneMaking();
  if (made.message !== undefined) {
    button.focus();
    showMessage(button.textContent, made.message);
    return;
  }
  openedBy = button;
  // Shown before it is written: the atlas lays out its map at the frame's size.
  settingsView.hidden = true;
  atlasView.hidden = false;
  showAtlas(made);
  document.getElementById("back").focus();
}

function closeAtlas() {
  atlasView.hidden = true;
  freshFrame();
  shownHeld?.release();
  shownHeld = null;
  settingsView.hidden = false;
  openedBy?.focus();
}

// After each written run, the atlas's choices; a cancelled run (no source)
// has none.
export function offerAtlas(source) {
  atlasSource = source;
  atlasChoices.hidden = !atlasSource;
}

export function setUpAtlas(generator) {
  document.getElementById("open-atlas").addEventListener("click", (event) => openAtlas(generator, false, event.currentTarget));
  document.getElementById("open-players-copy").addEventListener("click",
    (event) => openAtlas(generator, true, event.currentTarget));
  document.getElementById("back").addEventListener("click", closeAtlas);
}
