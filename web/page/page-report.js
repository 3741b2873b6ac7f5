// Where a run's report goes, and the run written there piece by piece: a
// file the user picks (the File System Access API), or a download where the
// browser has no such API. Only the current piece is in memory on the way
// to a file; a download gathers its pieces into a Blob, which the browser
// may keep on disk. A new file is offered under the form's file name.
//
// A destination has its name, the text of a cancelled run, the whole file
// for the atlas, the run's turn (only appends wait for one: page-append.js)
// and open(), which gives what the run is written to. Its close() is true
// once the run is in, false when the run is to be written again.
import { appendingDestination } from "./page-append.js";
import { element, settingsForm } from "./page-form.js";

const reportTypes = [{ description: "Sector report", accept: { "text/plain": [".txt"] } }];
export const canPickFiles = typeof window.showSaveFilePicker === "function" && typeof window.showOpenFilePicker === "function";
// The report bytes asked of each step of the generator.
const stepBytes = 1 << 20;
// A download's pieces are folded into its Blob every few megabytes.
const foldBytes = 8 << 20;

const withoutTurn = (work) => work();

// A new file picked, written through a writable stream. The stream writes
// to a copy that replaces the file on close; abort leaves the file as it was.
async function newFileDestination(fileName) {
  const handle = await window.showSaveFilePicker({ suggestedName: fileName, types: reportTypes });
  // The browser may have made the new file, empty, when it was picked.
  const writable = await handle.createWritable();
  const sink = {
    write: (piece) => writable.write(piece),
    close: async () => {
      await writable.close();
      return true;
    },
    abort: () => writable.abort(),
  };
  return {
    name: handle.name,
    cancelledText: `Cancelled: nothing was written to ${handle.name}.`,
    whole: () => handle.getFile(),
    inTurn: withoutTurn,
    open: () => sink,
  };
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
  const sink = {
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
      return true;
    },
    abort() {
      blob = null;
      pieces = [];
    },
  };
  return {
    name: fileName,
    cancelledText: "Cancelled: nothing was downloaded.",
    whole: () => blob,
    inTurn: withoutTurn,
    open: () => sink,
  };
}

// The destination the settings choose; null when the user closes the
// file picker without choosing.
export async function pickDestination(fileName) {
  if (!canPickFiles) return downloadDestination(fileName);
  const append = settingsForm.querySelector("input[name=destination]:checked").value === "append";
  try {
    if (!append) return await newFileDestination(fileName);
    const [handle] = await window.showOpenFilePicker({ types: reportTypes });
    return appendingDestination(handle);
  } catch (error) {
    if (error.name === "AbortError") return null;
    throw error;
  }
}

// Lets the page paint the progress and take a click between two steps.
const nextTurn = () => (globalThis.scheduler?.yield ? globalThis.scheduler.yield()
  : new Promise((resolve) => setTimeout(resolve)));

// Writes the run from its first cell to one opening of the destination:
// { cancelled }, { runPieces }, or null when the run is to be written again.
// A cancelled or failed run is aborted, so that a picked file keeps its
// bytes. The run's own bytes are kept for its atlas, as the pieces they
// were written in.
async function writeOnce(run, sink, { signal, progress }) {
  const kept = [];
  try {
    for (;;) {
      if (signal.aborted) {
        await sink.abort();
        return { cancelled: true };
      }
      const { piece, done } = run.step(stepBytes);
      if (piece.length) await sink.write(piece);
      kept.push(piece);
      progress(run);
      if (done) break;
      await nextTurn();
    }
    if (!await sink.close()) return null;
  } catch (error) {
    await Promise.resolve(sink.abort()).catch(() => {});
    throw error;
  }
  return { runPieces: kept };
}

// Writes a begun run to its destination in the run's turn; `runAgain()`
// begins the same run anew when it is to be written again. `signal` is
// Cancel, waiting for the turn or between pieces. Returns { cancelled } or
// { runPieces } (Uint8Arrays).
export async function writeRun(run, destination, { runAgain, signal, waiting, progress }) {
  try {
    return await destination.inTurn(async () => {
      for (let begun = run; ; begun = runAgain()) {
        const written = await writeOnce(begun, await destination.open(), { signal, progress });
        if (written) return written;
      }
    }, { signal, waiting });
  } catch (error) {
    if (error === signal.reason) return { cancelled: true };
    throw error;
  }
}
