// A cell of the page, from its line of JSON (a cell object of the JSON
// export with its summary as the last field). Opening a large sector's
// atlas parses none of its cells whole: the place, the name and whether the
// cell holds a star system are read from the line at once, for the map, the
// world table and the grids; the summary, when first asked for, from the
// line's end; the rest of the object the first time a card, a mark or the
// search's words need it, or else while the browser is idle.
const placeAndHolding = /"x":(\d+),"y":(\d+),"z":(\d+),"name":("(?:[^"\\]|\\.)*"),"(starSystem|unusualObject)"/;
const summaryField = ',"summary":';

export class Cell {
  #text;
  #object = null;
  #summary;

  constructor(text) {
    const [, x, y, z, name, holding] = placeAndHolding.exec(text);
    this.x = Number(x);
    this.y = Number(y);
    this.z = Number(z);
    this.name = JSON.parse(name);
    this.holdsStarSystem = holding === "starSystem";
    this.#text = text;
  }

  // The cell object, parsed once; its text is then let go.
  get #whole() {
    if (!this.#object) {
      this.#object = JSON.parse(this.#text);
      this.#text = null;
    }
    return this.#object;
  }

  get starSystem() {
    return this.#whole.starSystem;
  }

  get unusualObject() {
    return this.#whole.unusualObject;
  }

  // Parses the cell now, if it is not parsed yet.
  settle() {
    void this.#whole;
  }

  get summary() {
    if (this.#object) return this.#object.summary;
    this.#summary ??= JSON.parse(this.#text.slice(this.#text.lastIndexOf(summaryField) + summaryField.length, -1));
    return this.#summary;
  }
}

// Parses the cells that nothing has asked for yet, some at a time while the
// browser is idle: each line holds on to the whole piece of unpacked text it
// was cut from, and a piece goes only once every cell of it is parsed.
export function settleWhenIdle(cells) {
  let next = 0;
  // Without idle callbacks, a turn of some milliseconds at a time.
  const turn = () => {
    const end = performance.now() + 10;
    return { timeRemaining: () => end - performance.now() };
  };
  const whenIdle = (work) => (window.requestIdleCallback
    ? window.requestIdleCallback(work) : setTimeout(() => work(turn()), 0));
  const settleSome = (deadline) => {
    while (next < cells.length && deadline.timeRemaining() > 1) cells[next++].settle();
    if (next < cells.length) whenIdle(settleSome);
  };
  whenIdle(settleSome);
}
