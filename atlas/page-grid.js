// Cells by their places: a grid of cubic buckets, `edge` parsecs a side,
// each holding the cells whose centres lie in it, so that the cells around
// a cell are found by looking at the buckets around it instead of at every
// cell of the sector. What it finds, and in which order, is what a look at
// every cell finds.
import { nearerFirst, parsecsBetween } from "./page-data.js";

const axes = ["x", "y", "z"];

// The least and the greatest place of the cells on each axis; none, the
// origin's.
function spanOf(cells) {
  const low = axes.map((axis) => (cells.length ? cells[0][axis] : 0));
  const high = [...low];
  for (const cell of cells)
    axes.forEach((axis, at) => {
      low[at] = Math.min(low[at], cell[axis]);
      high[at] = Math.max(high[at], cell[axis]);
    });
  return [low, high];
}

export class CellGrid {
  constructor(cells, edge) {
    const [low, high] = spanOf(cells);
    this.edge = edge;
    this.low = low;
    this.size = axes.map((axis, at) => this.bucketOf(high[at], at) + 1);
    this.buckets = new Map();
    for (const cell of cells) {
      const key = this.keyOf(axes.map((axis, at) => this.bucketOf(cell[axis], at)));
      const bucket = this.buckets.get(key);
      if (bucket) bucket.push(cell);
      else this.buckets.set(key, [cell]);
    }
  }

  // A grid for finding the nearest of these cells: about one to a bucket
  // of the space they take up.
  static sparse(cells) {
    const [low, high] = spanOf(cells);
    const volume = axes.reduce((product, axis, at) => product * (high[at] - low[at] + 1), 1);
    return new CellGrid(cells, Math.max(1, Math.ceil(Math.cbrt(volume / Math.max(cells.length, 1)))));
  }

  bucketOf(place, at) {
    return Math.floor((place - this.low[at]) / this.edge);
  }

  keyOf([x, y, z]) {
    return (x * this.size[1] + y) * this.size[2] + z;
  }

  // Each cell of the buckets from `from` to `to` (bucket numbers on each
  // axis, both included), the grid's own buckets only.
  *cellsOfBuckets(from, to) {
    const [[x0, y0, z0], [x1, y1, z1]] = [from, to].map((ends, end) =>
      ends.map((bucket, at) => (end ? Math.min(bucket, this.size[at] - 1) : Math.max(bucket, 0))));
    for (let x = x0; x <= x1; ++x)
      for (let y = y0; y <= y1; ++y)
        for (let z = z0; z <= z1; ++z) {
          const bucket = this.buckets.get(this.keyOf([x, y, z]));
          if (bucket) yield* bucket;
        }
  }

  // The grid's cells within `reach` parsecs of a cell, other than itself,
  // each { other, distance }, nearest first.
  within(cell, reach) {
    const [from, to] = [-reach, reach].map((offset) => axes.map((axis, at) => this.bucketOf(cell[axis] + offset, at)));
    const near = [];
    for (const other of this.cellsOfBuckets(from, to)) {
      if (other === cell) continue;
      const distance = parsecsBetween(cell, other);
      if (distance <= reach) near.push({ other, distance });
    }
    return near.sort(nearerFirst);
  }

  // The grid's cell nearest a cell, other than itself, as { other, distance },
  // or null; at one distance the first by x, then y, then z. The buckets are
  // searched in growing shells around the cell's own: every cell of the
  // shell k buckets out lies more than (k - 1) × edge parsecs away, so once
  // the best found is nearer than that, no further shell can hold a nearer
  // one or an equal one that comes first.
  nearest(cell) {
    if (!this.buckets.size) return null;
    const home = axes.map((axis, at) => this.bucketOf(cell[axis], at));
    let best = null;
    for (let k = 0; ; ++k) {
      if (best && best.distance <= (k - 1) * this.edge) return best;
      const from = home.map((bucket) => bucket - k);
      const to = home.map((bucket) => bucket + k);
      for (const other of this.cellsOfShell(home, k)) {
        if (other === cell) continue;
        const found = { other, distance: parsecsBetween(cell, other) };
        if (!best || nearerFirst(found, best) < 0) best = found;
      }
      if (from.every((bucket) => bucket <= 0) && to.every((bucket, at) => bucket >= this.size[at] - 1)) return best;
    }
  }

  // The cells of the buckets exactly k buckets out from `home` on some axis
  // and no more on any: the faces of a cube of buckets, each bucket once.
  *cellsOfShell(home, k) {
    if (k === 0) {
      yield* this.cellsOfBuckets(home, home);
      return;
    }
    const [hx, hy, hz] = home;
    // The two faces across x, then across y without the x ends, then
    // across z without the x and y ends.
    for (const x of [hx - k, hx + k]) yield* this.cellsOfBuckets([x, hy - k, hz - k], [x, hy + k, hz + k]);
    for (const y of [hy - k, hy + k]) yield* this.cellsOfBuckets([hx - k + 1, y, hz - k], [hx + k - 1, y, hz + k]);
    for (const z of [hz - k, hz + k]) yield* this.cellsOfBuckets([hx - k + 1, hy - k + 1, z], [hx + k - 1, hy + k - 1, z]);
  }
}
