// What the page keeps in the browser (the ticks) belongs to one copy of one
// run: a report's name, the run, when the run was generated, and whose copy
// it is. The referee's copy and the players' copy of a run keep theirs apart,
// so that the players' copy never opens with the referee's picks. Players'
// copies that reveal different systems are one copy: each handout of a
// campaign reveals a few more systems and keeps what was chosen in the one
// before.
import { data } from "./page-data.js";

const run = [data.report, data.run, data.generatedOn];
const keyOf = (name) => [`orvandel-atlas-${name}`, ...run, data.playersCopy ? "players" : "referee"].join("\n");
// Before the copies were kept apart, the key ended with the run's time; what is
// kept so is read as the referee's, and is replaced by the referee's own key.
const olderKeyOf = (name) => [`orvandel-atlas-${name}`, ...run].join("\n");

// The browser may refuse its storage to a page opened from a file.
const storage = (() => {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
})();

function parsed(text) {
  try {
    return JSON.parse(text);
  } catch (error) {
    if (error instanceof SyntaxError) return null;
    throw error;
  }
}

// What this copy keeps under that name; null when nothing.
export function kept(name) {
  if (!storage) return null;
  const text = storage.getItem(keyOf(name)) ?? (data.playersCopy ? null : storage.getItem(olderKeyOf(name)));
  return text === null ? null : parsed(text);
}

// Keeps the value (any JSON) under that name for this copy; null forgets it.
export function keep(name, value) {
  if (!storage) return;
  if (value === null) storage.removeItem(keyOf(name));
  else storage.setItem(keyOf(name), JSON.stringify(value));
  if (!data.playersCopy) storage.removeItem(olderKeyOf(name));
}
