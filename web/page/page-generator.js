// The generator compiled to WebAssembly, as the page and the Node tests use
// it: OrvandelGenerator.load(bytes) gives an object with form(), seed(...),
// begin(...) and atlas(...). A module without the DOM, so that the page and
// the Node tests run the same code.
//
// The module is a wasm32-wasi "reactor": it is started once by its
// _initialize export, and it needs only these WASI imports, given here as
// small functions: fd_write (its error texts, sent to console.error),
// fd_seek and fd_close (never used on a real file: there are none),
// environ_get and environ_sizes_get (an empty environment), clock_time_get,
// random_get and proc_exit; and one of the page's own, orvandel.read_run,
// through which it pulls a run's bytes that the page holds.

const wasiSuccess = 0;
const wasiBadFileNumber = 8;

// The WASI imports; `memory()` gives the module's memory once it exists.
function wasiImports(memory) {
  const view = () => new DataView(memory().buffer);
  let stderrText = "";
  return {
    fd_write(fd, iovs, iovsCount, writtenAt) {
      const bytes = new Uint8Array(memory().buffer);
      let written = 0;
      for (let i = 0; i < iovsCount; i++) {
        const base = view().getUint32(iovs + 8 * i, true);
        const length = view().getUint32(iovs + 8 * i + 4, true);
        if (fd === 2) stderrText += new TextDecoder().decode(bytes.subarray(base, base + length));
        written += length;
      }
      const lines = stderrText.split("\n");
      stderrText = lines.pop();
      for (const line of lines) console.error(line);
      view().setUint32(writtenAt, written, true);
      return wasiSuccess;
    },
    fd_seek() { return wasiBadFileNumber; },
    fd_close() { return wasiBadFileNumber; },
    environ_sizes_get(countAt, sizeAt) {
      view().setUint32(countAt, 0, true);
      view().setUint32(sizeAt, 0, true);
      return wasiSuccess;
    },
    environ_get() { return wasiSuccess; },
    clock_time_get(clockId, precision, timeAt) {
      view().setBigUint64(timeAt, BigInt(Date.now()) * 1000000n, true);
      return wasiSuccess;
    },
    random_get(at, length) {
      crypto.getRandomValues(new Uint8Array(memory().buffer, at, length));
      return wasiSuccess;
    },
    proc_exit(code) {
      throw new Error(`the generator stopped (status ${code})`);
    },
  };
}

// The page's own import: read_run copies the next bytes of the run being
// read (`pulled.run`: its pieces, and how far they have been read) into the
// module's memory, and tells how many; none at the run's end.
function pageImports(memory, pulled) {
  return {
    read_run(into, size) {
      const { run } = pulled;
      const room = new Uint8Array(memory().buffer, into, size);
      let copied = 0;
      while (run && copied < size && run.piece < run.pieces.length) {
        const piece = run.pieces[run.piece];
        const part = piece.subarray(run.offset, run.offset + size - copied);
        room.set(part, copied);
        copied += part.length;
        run.offset += part.length;
        if (run.offset === piece.length) {
          run.piece += 1;
          run.offset = 0;
        }
      }
      return copied;
    },
  };
}

class Generator {
  constructor(instance, pulled) {
    this.exports = instance.exports;
    this.pulled = pulled;
    this.currentRun = null;
    // Atlases made so far: the held texts of all but the last are gone.
    this.atlasesMade = 0;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  // The bytes of the result buffer, as a view into the module's memory
  // (valid until the next call) ...
  resultView() {
    const at = this.exports.orvandel_result_data() >>> 0;
    const size = this.exports.orvandel_result_size() >>> 0;
    return new Uint8Array(this.exports.memory.buffer, at, size);
  }

  // ... and as text.
  resultText() {
    return this.decoder.decode(this.resultView());
  }

  // Copies bytes (a text is encoded as UTF-8) into the module's memory:
  // [pointer, size], to be freed with release().
  pass(value) {
    const bytes = typeof value === "string" ? this.encoder.encode(value)
      : ArrayBuffer.isView(value) ? new Uint8Array(value.buffer, value.byteOffset, value.byteLength)
      : new Uint8Array(value);
    const at = this.exports.orvandel_alloc(bytes.length) >>> 0;
    new Uint8Array(this.exports.memory.buffer, at, bytes.length).set(bytes);
    return [at, bytes.length];
  }

  // Copies a file's bytes into the module's memory as they are read, so
  // that the page never holds a whole copy of its own: [pointer, size], to
  // be freed with release().
  async passFile(file) {
    const at = this.exports.orvandel_alloc(file.size) >>> 0;
    let filled = 0;
    try {
      for (const reader = file.stream().getReader(); ;) {
        const { value, done } = await reader.read();
        if (done) break;
        if (filled + value.length > file.size) throw new Error("The report grew while it was read: try again.");
        new Uint8Array(this.exports.memory.buffer, at + filled, value.length).set(value);
        filled += value.length;
      }
    } catch (error) {
      this.release([at]);
      throw error;
    }
    return [at, filled];
  }

  release(...passed) {
    for (const [at] of passed) this.exports.orvandel_free(at);
  }

  // The window's form: its settings with their names, captions, first
  // values and box lengths, and the most cells one atlas shows.
  form() {
    this.exports.orvandel_form();
    return JSON.parse(this.resultText());
  }

  // The colours of the pages, as one CSS rule of custom properties.
  pageColours() {
    this.exports.orvandel_page_colours();
    return this.resultText();
  }

  // The seed a typed text names, by orvandel-cli's rule: { seed } as
  // decimal digits, or { refused: { title, message } }.
  seed(text) {
    const passed = this.pass(String(text));
    let refused;
    try {
      refused = this.exports.orvandel_seed(...passed);
    } finally {
      this.release(passed);
    }
    return refused ? { refused: this.refusal() } : { seed: this.resultText() };
  }

  // A refusal in the result buffer: its title, a line feed and its text.
  refusal() {
    const text = this.resultText();
    const lineEnd = text.indexOf("\n");
    return { title: text.slice(0, lineEnd), message: text.slice(lineEnd + 1) };
  }

  // Begins a run of the settings, each under the form's name for it, with
  // the seed's decimal digits and the local time for its header:
  // { refused: { title, message } } or { run }. A run still under way is
  // ended first: the module holds one at a time.
  begin(settings, generatedOn) {
    if (this.currentRun) this.currentRun.end();
    const when = generatedOn;
    const passed = this.pass(JSON.stringify({ ...settings, "generated-on": [
      when.getFullYear(), when.getMonth() + 1, when.getDate(), when.getHours(), when.getMinutes(), when.getSeconds(),
    ] }));
    let refused;
    try {
      refused = this.exports.orvandel_run_begin(...passed);
    } finally {
      this.release(passed);
    }
    if (refused) return { refused: this.refusal() };
    this.currentRun = new Run(this);
    return { run: this.currentRun };
  }

  // The atlas page of the report's last run, or the message why there is
  // none: { page, held } or { message }; of the report's bytes, or of a
  // file of them. `page` is the page's bytes with its data holders empty;
  // `held` their texts, which stay in the module's memory (a large
  // sector's are some hundreds of megabytes): see #heldTexts.
  atlas(reportBytes, options) {
    return this.#atlasOf(this.pass(reportBytes), options);
  }

  async atlasOfFile(file, options) {
    return this.#atlasOf(await this.passFile(file), options);
  }

  #atlasOf(report, { players = false, reportName = "" } = {}) {
    const name = this.pass(reportName);
    let refused;
    try {
      refused = this.exports.orvandel_atlas(...report, players ? 1 : 0, ...name);
    } finally {
      this.release(report, name);
    }
    return this.#atlasMade(refused);
  }

  // The same of a run whose bytes the page holds as pieces (Uint8Arrays),
  // read as a report of its own: the module pulls the pieces as it reads
  // them, so that they are never copied into its memory whole.
  atlasOfRun(pieces, { players = false, reportName = "" } = {}) {
    const name = this.pass(reportName);
    const size = pieces.reduce((sum, piece) => sum + piece.length, 0);
    let refused;
    this.pulled.run = { pieces, piece: 0, offset: 0 };
    try {
      refused = this.exports.orvandel_atlas_of_run(size, players ? 1 : 0, ...name);
    } finally {
      this.pulled.run = null;
      this.release(name);
    }
    return this.#atlasMade(refused);
  }

  #atlasMade(refused) {
    this.atlasesMade += 1;
    return refused ? { message: this.resultText() } : { page: this.resultView().slice(), held: this.#heldTexts() };
  }

  // The texts of the atlas's data holders, by holder: each { size,
  // bytes(from, to) }, the bytes a view of the module's memory made afresh
  // at each call, to be read at once (the memory's buffer is replaced when
  // it grows). release() lets the module free them, as does the next
  // atlas; neither can be read after that.
  #heldTexts() {
    const { exports } = this;
    const atlas = this.atlasesMade;
    let released = false;
    const held = (part) => {
      const at = exports.orvandel_atlas_held_data(part) >>> 0;
      const size = exports.orvandel_atlas_held_size(part) >>> 0;
      return {
        size,
        bytes: (from, to) => {
          if (released || this.atlasesMade !== atlas) throw new Error("The atlas's data has been let go.");
          return new Uint8Array(exports.memory.buffer, at + from, to - from);
        },
      };
    };
    return {
      "atlas-data": held(0),
      "atlas-cells": held(1),
      release: () => {
        if (!released && this.atlasesMade === atlas) exports.orvandel_atlas_release();
        released = true;
      },
    };
  }
}

// One run of the generator, written in steps; only one run is under way
// at a time.
class Run {
  constructor(generator) {
    this.exports = generator.exports;
    this.generator = generator;
    this.ended = false;
  }

  // Writes cells until at least `bytes` report bytes are ready or the run
  // is complete: { piece: a Uint8Array of its own, done }.
  step(bytes) {
    if (this.ended) return { piece: new Uint8Array(0), done: true };
    const more = this.exports.orvandel_run_step(bytes >>> 0);
    const piece = this.generator.resultView().slice();
    return { piece, done: !more };
  }

  get scanned() { return this.exports.orvandel_run_cells_scanned() >>> 0; }
  get total() { return this.exports.orvandel_run_cells_total() >>> 0; }
  get occupied() { return this.exports.orvandel_run_cells_occupied() >>> 0; }

  // Releases the run, complete or not (Cancel).
  end() {
    if (this.ended) return;
    this.ended = true;
    this.generator.currentRun = null;
    this.exports.orvandel_run_end();
  }
}

export const OrvandelGenerator = {
  async load(moduleBytes) {
    let memory = null;
    const pulled = { run: null };
    const { instance } = await WebAssembly.instantiate(moduleBytes, {
      wasi_snapshot_preview1: wasiImports(() => memory),
      orvandel: pageImports(() => memory, pulled),
    });
    memory = instance.exports.memory;
    instance.exports._initialize();
    return new Generator(instance, pulled);
  },
};
