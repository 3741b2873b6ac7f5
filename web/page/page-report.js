// Where a run's report goes, and the run written there piece by piece: a
// file the user picks (the File System Access API), or a download where the
// browser has no such API. Only the current piece is in memory on the way
// to a file; a download gathers its pieces into a Blob, which the browser
// may keep on disk. A new file is offered under the form's file name.
import { element, settingsForm } from "./page-form.js";

const reportTypes = [{ description: "Sector report", accept: { "text/plain": [".txt"] } }];
export const canPickFiles = typeof window.showSaveFilePicker === "function" && typeof window.showOpenFilePicker === "function";
// The report bytes asked of each step of the generator.
const stepBytes = 1 << 20;
// A download's pieces are folded into its Blob every few megabytes.
const foldBytes = 8 << 20;

// A picked file written through a writable stream. The stream writes to a
// copy that replaces the file on close; abort leaves the file as it was.
function fileDestination(handle, writable, cancelledText) {
  return {
    name: handle.name,
    cancelledText,
    write: (piece) => writable.write(piece),
    close: () => writable.close(),
    abort: () => writable.abort(),
    whole: () => handle.getFile(),
  };
}

async function newFileDestination(fileName) {
  const handle = await window.showSaveFilePicker({ suggestedName: fileName, types: reportTypes });
  // The browser may have made the new file, empty, when it was picked.
  return fileDestination(handle, await handle.createWritable(), `Cancelled: nothing was written to ${handle.name}.`);
}

// A report file the user picks, written on after its last byte.
async function appendingDestination() {
  const [handle] = await window.showOpenFilePicker({ types: reportTypes });
  const writable = await handle.createWritable({ keepExistingData: true });
  await writable.seek((await handle.getFile()).size);
  return fileDestination(handle, writable, `Cancelled: ${handle.name} is as it was.`);
}

function downloadDestination(fileName) {
  let blob = new Blob([]);
  let pieces = [];
  let held = 0;
  const fold = () => {
    blob = new Blob([blob, ...pieces], { type: "text/plain" });
    pieces = [];
    held = 0;
  };
  return {
    name: fileName,
    cancelledText: "Cancelled: nothing was downloaded.",
    write(piece) {
      pieces.push(piece);
      held += piece.length;
      if (held >= foldBytes) fold();
    },
    close() {
      fold();
      const link = element("a", { href: URL.createObjectURL(blob), download: fileName });
      // Some browsers follow only a link that is in the document.
      document.body.append(link);
      link.click();
      link.remove();
      // The download has its own hold on the bytes once it has started.
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    },
    abort() {
      blob = null;
      pieces = [];
    },
    whole: () => blob,
  };
}

// The destination the settings choose; null when the user closes the
// file picker without choosing.
export async function pickDestination(fileName) {
  if (!canPickFiles) return downloadDestination(fileName);
  const append = settingsForm.querySelector("input[name=destination]:checked").value === "append";
  try {
    return await (append ? appendingDestination() : newFileDestination(fileName));
  } catch (error) {
    if (error.name === "AbortError") return null;
    throw error;
  }
}

// Lets the page paint the progress and take a click between two steps.
const nextTurn = () => (globalThis.scheduler?.yield ? globalThis.scheduler.yield()
  : new Promise((resolve) => setTimeout(resolve)));

// Writes a begun run to its destination. `cancelled()` is asked between
// pieces; a cancelled or failed run is aborted, so that a picked file keeps
// its bytes. The run's own bytes are kept while its occupied cells fit an
// atlas. Returns { cancelled } or { runBytes } (a Blob, or null when the
// run is too large for an atlas).
export async function writeRun(run, destination, { mostAtlasCells, cancelled, progress }) {
  let kept = [];
  try {
    for (;;) {
      if (cancelled()) {
        await destination.abort();
        return { cancelled: true };
      }
      const { piece, done } = run.step(stepBytes);
      if (piece.length) await destination.write(piece);
      if (kept && run.occupied > mostAtlasCells) kept = null;
      kept?.push(piece);
      progress(run);
      if (done) break;
      await nextTurn();
    }
    await destination.close();
  } catch (error) {
    await Promise.resolve(destination.abort()).catch(() => {});
    throw error;
  }
  return { runBytes: kept && new Blob(kept, { type: "text/plain" }) };
}
