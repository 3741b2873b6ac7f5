// A cell of the page, from its line of JSON (a cell object of the JSON
// export with its summary as the last field). Opening a large sector's
// atlas parses none of its cells whole: the place and whether the cell
// holds a star system are read from the line at once, for the map, the
// world table and the grids; the summary, when first asked for, from the
// line's end; the rest of the object the first time a card, a mark or the
// search's words need it.
const placeAndHolding = /"x":(\d+),"y":(\d+),"z":(\d+),"(starSystem|unusualObject)"/;
const summaryField = ',"summary":';

export class Cell {
  #text;
  #object = null;
  #summary;

  constructor(text) {
    const [, x, y, z, holding] = placeAndHolding.exec(text);
    this.x = Number(x);
    this.y = Number(y);
    this.z = Number(z);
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

  get summary() {
    if (this.#object) return this.#object.summary;
    this.#summary ??= JSON.parse(this.#text.slice(this.#text.lastIndexOf(summaryField) + summaryField.length, -1));
    return this.#summary;
  }
}
