// The referee's notes saved to a notes file and loaded from one. A notes
// file is JSON (docs/notes-format.md): its version, the report and run it
// was saved from (for the reader; nothing checks them) and its systems. A
// file that is too large, not JSON, of another shape or naming a cell that
// holds no star system of the run changes nothing: the page says why.
import { cellKey, cellsByKey, data, element } from "./page-data.js";
import { isNoteTag, notedSystems, notesFormat, replaceNotes } from "./page-notes.js";

const status = document.getElementById("notes-status");
const say = (text) => { status.textContent = text; };
const mebibytes = (bytes) => `${bytes / (1024 * 1024)} MiB`;
const isObject = (value) => typeof value === "object" && value !== null && !Array.isArray(value);
const isCellNumber = (value) => Number.isInteger(value) && value >= 1 && value <= 100;

// A system of a notes file, checked: { system } or { fault }.
function checkedSystem(value, number) {
  const fault = (text) => ({ fault: `system ${number} ${text}` });
  if (!isObject(value)) return fault("is not an object");
  const cell = value.cell;
  if (!Array.isArray(cell) || cell.length !== 3 || !cell.every(isCellNumber))
    return fault("has no \"cell\" [X, Y, Z] of whole numbers from 1 to 100");
  const key = cellKey({ x: cell[0], y: cell[1], z: cell[2] });
  const at = (text) => fault(`at ${key}: ${text}`);
  const { name = "", tags = [], notes = [] } = value;
  if (typeof name !== "string") return at("\"name\" is not a text");
  if (!Array.isArray(tags)) return at("\"tags\" is not a list");
  const unknown = tags.find((tag) => !isNoteTag(tag));
  if (unknown !== undefined) return at(`"tags" holds ${JSON.stringify(unknown)}, which is no tag`);
  if (!Array.isArray(notes)) return at("\"notes\" is not a list");
  if (!notes.every((note) => isObject(note) && typeof note.text === "string")) return at("a note has no \"text\"");
  if (!notes.every((note) => note.players === undefined || typeof note.players === "boolean"))
    return at("a note's \"players\" is neither true nor false");
  // A boxed page knows the run's cells in its box only; the notes of the
  // systems outside it are kept for the other atlases of the run.
  const inPage = !data.boxLow || cell.every((place, axis) => place >= data.boxLow[axis] && place <= data.boxHigh[axis]);
  if (inPage && !cellsByKey.get(key)?.holdsStarSystem) return { fault: `it names ${key}, which holds no star system of the run` };
  return { system: { cell, name, tags: [...tags], notes: notes.map((note) => ({ text: note.text, players: note.players === true })) } };
}

// The systems of a notes file's text: { systems } or { fault }.
function checkedNotes(text) {
  let parsed;
  try {
    parsed = JSON.parse(text);
  } catch (error) {
    if (error instanceof SyntaxError) return { fault: "it is not JSON" };
    throw error;
  }
  if (!isObject(parsed) || !("version" in parsed) || !Array.isArray(parsed.systems))
    return { fault: "it is no notes file (an object with \"version\" and \"systems\")" };
  if (parsed.version !== notesFormat.version)
    return { fault: `it is a notes file of version ${JSON.stringify(parsed.version)}; this page reads version ${notesFormat.version}` };
  const systems = [];
  const seen = new Set();
  for (const [index, value] of parsed.systems.entries()) {
    const { system, fault } = checkedSystem(value, index + 1);
    if (fault) return { fault };
    const key = system.cell.join();
    if (seen.has(key)) return { fault: `it names ${key} twice` };
    seen.add(key);
    systems.push(system);
  }
  return { systems };
}

async function loadNotes(file) {
  const refuse = (fault) => say(`"${file.name}" is not loaded, and the notes are as they were: ${fault}.`);
  if (file.size > notesFormat.fileLimit) return refuse(`it is larger than ${mebibytes(notesFormat.fileLimit)}`);
  const { systems, fault } = checkedNotes(await file.text());
  if (fault) return refuse(fault);
  replaceNotes(systems);
  return say(`Notes of ${systems.length} system${systems.length === 1 ? "" : "s"} loaded from "${file.name}".`);
}

const suggestedName = () => `${data.report.replace(/\.[^.]*$/, "")}-run-${data.run}-notes.json`;

// Where the browser lets the page choose the file, the notes go into the
// file chosen; elsewhere they come down as a download.
async function saveNotes() {
  const text = `${JSON.stringify({ version: notesFormat.version, report: data.report, run: data.run,
    generatedOn: data.generatedOn, systems: notedSystems() }, null, 1)}\n`;
  const count = notedSystems().length;
  const saved = `Notes of ${count} system${count === 1 ? "" : "s"} saved`;
  if (window.showSaveFilePicker) {
    try {
      const handle = await window.showSaveFilePicker({ suggestedName: suggestedName(),
        types: [{ description: "Notes file", accept: { "application/json": [".json"] } }] });
      const writable = await handle.createWritable();
      await writable.write(text);
      await writable.close();
      return say(`${saved} to "${handle.name}".`);
    } catch (error) {
      if (error.name === "AbortError") return say("Nothing saved.");
      return say(`The notes could not be saved: ${error.message}`);
    }
  }
  const address = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = element("a", { href: address, download: suggestedName() });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 0);
  return say(`${saved} as a download, "${suggestedName()}".`);
}

export function setUpNotesFiles() {
  const chooser = document.getElementById("notes-file");
  document.getElementById("notes-save").addEventListener("click", saveNotes);
  document.getElementById("notes-load").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", async () => {
    const [file] = chooser.files;
    // Emptied, so that the same file can be chosen again.
    chooser.value = "";
    if (file) await loadNotes(file);
  });
}
