// The notes' part of a system's card. The referee's copy edits them there:
// the system's name, its tags, and each note with whether the players may
// see it; each edit goes into the working copy at once. The players' copy
// shows what it carries (names and the players' notes) as text. On paper,
// a card carries its notes as text in either copy.
import { cellKey, data, element } from "./page-data.js";
import { changeNotes, noteTags, notesOf, onNotesChanged } from "./page-notes.js";

// The notes as text: the name, the tags and each note, a note the players
// may see marked so in the referee's copy.
function shownNotes(key) {
  const { name, tags, notes } = notesOf(key);
  if (!name && !tags.length && !notes.length) return [];
  const tagWords = noteTags.filter((tag) => tags.includes(tag.name)).map((tag) => tag.word);
  const forPlayers = (note) => (note.players && !data.playersCopy ? " (the players may see it)" : "");
  return [element("h4", { text: "Notes" }), name && element("p", { class: "notes-name", text: `Named ${name}` }),
    tagWords.length ? element("p", { class: "notes-tags", text: `Tags: ${tagWords.join(", ")}` }) : null,
    element("ul", { class: "notes-list" }, ...notes.map((note) => element("li", { text: note.text + forPlayers(note) })))];
}

function editedNotes(key) {
  // A copy of the system's notes, changed by the inputs and kept whole.
  const system = structuredClone(notesOf(key));
  const changed = () => changeNotes(key, structuredClone(system));
  const name = element("input", { type: "text", class: "notes-name", value: system.name });
  name.addEventListener("input", () => {
    system.name = name.value.trim();
    changed();
  });
  const tags = element("fieldset", { class: "notes-tags" }, element("legend", { text: "Tags" }),
    ...noteTags.map((tag) => {
      const box = element("input", { type: "checkbox", value: tag.name, checked: system.tags.includes(tag.name) });
      box.addEventListener("change", () => {
        system.tags = noteTags.map((each) => each.name)
          .filter((each) => (each === tag.name ? box.checked : system.tags.includes(each)));
        changed();
      });
      return element("label", {}, box, ` ${tag.word} (${tag.mark})`);
    }));
  const list = element("ol", { class: "notes-list" });
  const showNotes = () => list.replaceChildren(...system.notes.map((note, index) => {
    const text = element("textarea", { rows: 3, "aria-label": `Note ${index + 1}`, text: note.text });
    text.addEventListener("input", () => {
      note.text = text.value;
      changed();
    });
    const players = element("input", { type: "checkbox", class: "notes-players", checked: note.players });
    players.addEventListener("change", () => {
      note.players = players.checked;
      changed();
    });
    const remove = element("button", { type: "button", text: "Remove note" });
    remove.addEventListener("click", () => {
      system.notes.splice(index, 1);
      changed();
      showNotes();
    });
    return element("li", {}, text, element("label", {}, players, " the players may see it"), remove);
  }));
  showNotes();
  const add = element("button", { type: "button", class: "notes-add", text: "Add a note" });
  add.addEventListener("click", () => {
    system.notes.push({ text: "", players: false });
    showNotes();
    list.lastElementChild.querySelector("textarea").focus();
  });
  return [element("h4", { text: "Referee's notes" }), element("label", {}, "Name ", name), tags, list, add];
}

const notesParts = (key) => (data.playersCopy ? shownNotes(key) : editedNotes(key));

// The notes' section of a star system's card.
export function notesSection(cell) {
  return element("section", { class: "notes-section screen-only", "data-notes": cellKey(cell) }, ...notesParts(cellKey(cell)));
}

// The notes of a star system's card on paper, as they stand when printing
// starts.
export const paperNotes = (cell) => element("section", { class: "notes-paper" }, ...shownNotes(cellKey(cell)));

// Notes loaded from a file show on the cards open.
onNotesChanged(({ keys, loaded }) => {
  if (!loaded) return;
  for (const key of keys)
    for (const section of document.querySelectorAll(`.notes-section[data-notes="${key}"]`))
      section.replaceChildren(...notesParts(key));
});
