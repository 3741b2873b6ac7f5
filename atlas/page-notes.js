// The referee's notes on the star systems: a name of the referee's own, notes
// (each for the referee alone or for the players too) and tags. The page
// starts with the notes baked into its data (the players' copy's carry only
// the names and the players' notes) and keeps its working copy in the
// browser, per copy: what the referee writes never reaches the players'
// copy's storage. The other parts of the page ask for a system's notes and
// are told when they change.
import { cellKey, data } from "./page-data.js";
import { keep, kept } from "./page-store.js";

export const notesFormat = { version: data.notes.version, fileLimit: data.notes.fileLimit };
// The tags, each { name, word, mark }, in the order the page offers them.
export const noteTags = data.notes.tags;
const tagsByName = new Map(noteTags.map((tag) => [tag.name, tag]));
export const isNoteTag = (name) => tagsByName.has(name);

// Each system's notes by its cell's key: { cell: [x, y, z], name, tags, notes: [{ text, players }] }.
const systems = new Map();
const keyOfPlace = ([x, y, z]) => cellKey({ x, y, z });

// A working copy kept before a tag was dropped keeps its other notes.
function take(list) {
  systems.clear();
  for (const system of list)
    systems.set(keyOfPlace(system.cell), { ...system, tags: system.tags.filter((tag) => tagsByName.has(tag)) });
}
take(kept("notes") ?? data.notes.systems);

const listeners = [];
// `listener({ keys, loaded })` is told of each change: the cells' keys, and
// whether the whole notes were replaced (loaded) or one system edited.
export const onNotesChanged = (listener) => listeners.push(listener);

const isEmpty = (system) => !system.name && !system.tags.length && !system.notes.length;

// The notes as the notes file holds them, in the order of the cells.
export const notedSystems = () => [...systems.values()].filter((system) => !isEmpty(system));

export function notesOf(key) {
  const system = systems.get(key);
  return system ?? { cell: key.split(",").map(Number), name: "", tags: [], notes: [] };
}

// Keeps a system's notes as edited.
export function changeNotes(key, system) {
  if (isEmpty(system)) systems.delete(key);
  else systems.set(key, system);
  keep("notes", notedSystems());
  for (const listener of listeners) listener({ keys: [key], loaded: false });
}

// Replaces every note with those of a notes file (checked already).
export function replaceNotes(list) {
  const keys = new Set([...systems.keys(), ...list.map((system) => keyOfPlace(system.cell))]);
  take(list);
  keep("notes", notedSystems());
  for (const listener of listeners) listener({ keys: [...keys], loaded: true });
}

// The referee's name for the system at x, y, z; undefined when it has none.
export function renamedAs(x, y, z) {
  return systems.get(cellKey({ x, y, z }))?.name || undefined;
}

// The keys of the systems whose notes say what `says(words)` finds: their
// name, tags and notes' texts.
export function notedCells(says) {
  const found = new Set();
  for (const [key, system] of systems) {
    const words = [system.name, ...system.tags.map((tag) => tagsByName.get(tag).word),
      ...system.notes.map((note) => note.text)].join(" ");
    if (says(words)) found.add(key);
  }
  return found;
}

// The marks of a system's tags, as the map shows them beside its mark.
export const tagMarksOf = (key) => (systems.get(key)?.tags ?? []).map((tag) => tagsByName.get(tag).mark).join("");
