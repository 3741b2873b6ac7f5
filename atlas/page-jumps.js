// A ship's jumps between the atlas's star systems: the systems within a
// jump of one, and the route with the fewest jumps from one system to
// another, found as `orvandel-report route` finds it, so that the page and
// the command give the same route. The systems lie on a grid of the
// sector's cells with a margin of the longest jump on every side, so that
// the systems within a jump of one are found by looking at the cells around
// it, and no step from a cell of the sector leaves the grid.

// Every step of at most `jump` parsecs in a grid of `size` cells a side
// ([x, y, z]), by x, then y, then z: from any cell the steps reach the
// cells around it in the order of their coordinates, which is how a route
// picks the first of equal stops. Each step is how far it moves in the
// grid and its length.
function stepsWithin(jump, [, sizeY, sizeZ]) {
  const by = [];
  const parsecs = [];
  for (let dx = -jump; dx <= jump; ++dx)
    for (let dy = -jump; dy <= jump; ++dy)
      for (let dz = -jump; dz <= jump; ++dz) {
        const squared = dx * dx + dy * dy + dz * dz;
        if (squared > 0 && squared <= jump * jump) {
          by.push((dx * sizeY + dy) * sizeZ + dz);
          parsecs.push(Math.sqrt(squared));
        }
      }
  return { by: Int32Array.from(by), parsecs: Float64Array.from(parsecs) };
}

export class JumpMap {
  // `places`: each system's cell ({ x, y, z }); `refuels`: per system,
  // whether a ship can refuel there. `rules`: the longest jump and the
  // route lengths, in parsecs, that count as equal.
  constructor(places, refuels, { longest, sameLength }) {
    this.longest = longest;
    this.sameLength = sameLength;
    this.places = places;
    this.refuels = refuels;
    const margin = longest;
    this.extent = ["x", "y", "z"].map((axis) => places.reduce((most, place) => Math.max(most, place[axis]), 0));
    this.size = this.extent.map((most) => most + 2 * margin);
    const [, sizeY, sizeZ] = this.size;
    this.gridPlace = ({ x, y, z }) => ((x - 1 + margin) * sizeY + (y - 1 + margin)) * sizeZ + (z - 1 + margin);
    this.grid = new Int32Array(this.size[0] * sizeY * sizeZ).fill(-1);
    this.gridPlaces = Int32Array.from(places, this.gridPlace);
    this.gridPlaces.forEach((place, system) => { this.grid[place] = system; });
    this.steps = [];
  }

  stepsOf(jump) {
    return (this.steps[jump] ??= stepsWithin(jump, this.size));
  }

  // The system in a cell, or -1.
  systemAt(place) {
    const outside = ["x", "y", "z"].some((axis, at) => place[axis] < 1 || place[axis] > this.extent[at]);
    return outside ? -1 : this.grid[this.gridPlace(place)];
  }

  // The other systems within a jump of a system, those where a ship can
  // refuel only if asked.
  within(system, jump, refuelledStopsOnly) {
    const { by } = this.stepsOf(jump);
    const home = this.gridPlaces[system];
    const near = [];
    for (let step = 0; step < by.length; ++step) {
      const other = this.grid[home + by[step]];
      if (other >= 0 && (!refuelledStopsOnly || this.refuels[other])) near.push(other);
    }
    return near;
  }

  // The route with the fewest jumps of at most `jump` parsecs from the
  // system `start` to `destination`, stopping only at star systems (and,
  // if asked, only where a ship can refuel; the start and the destination
  // need not); of those the shortest (lengths within `sameLength` counting
  // as equal); of those the one whose first stop that differs lies at the
  // lower x, then y, then z. As { stops, parsecs, length }: the systems
  // from the start to the destination, the parsecs of each jump (0 for
  // the start) and their sum. Null when no route exists.
  route(start, destination, jump, refuelledStopsOnly) {
    const { by, parsecs } = this.stepsOf(jump);
    const { grid, gridPlaces, refuels } = this;
    // How each system lies from the destination: the fewest jumps (-1 for
    // not reached) and the shortest way in parsecs with that many.
    const jumpsAway = new Int32Array(this.places.length).fill(-1);
    const parsecsAway = new Float64Array(this.places.length);
    jumpsAway[destination] = 0;
    // Outwards from the destination, a jump at a time: a system first
    // reached on the k-th round lies k jumps away, and the shortest way of
    // k jumps passes through one of the systems of the round before. The
    // search ends with the round that finds the start.
    let round = [destination];
    for (let jumps = 1; round.length && jumpsAway[start] < 0; ++jumps) {
      const next = [];
      for (const near of round) {
        const home = gridPlaces[near];
        const there = parsecsAway[near];
        for (let step = 0; step < by.length; ++step) {
          const other = grid[home + by[step]];
          if (other < 0 || (refuelledStopsOnly && other !== start && !refuels[other])) continue;
          const length = there + parsecs[step];
          if (jumpsAway[other] < 0) {
            jumpsAway[other] = jumps;
            parsecsAway[other] = length;
            next.push(other);
          } else if (jumpsAway[other] === jumps) parsecsAway[other] = Math.min(parsecsAway[other], length);
        }
      }
      round = next;
    }
    if (jumpsAway[start] < 0) return null;

    // From the start on, each jump to the system that leaves the shortest
    // way, the first in the order of cells among equals.
    const route = { stops: [start], parsecs: [0], length: 0 };
    for (let at = start; at !== destination;) {
      const home = gridPlaces[at];
      let best = -1;
      let bestStep = 0;
      let bestLength = 0;
      for (let step = 0; step < by.length; ++step) {
        const other = grid[home + by[step]];
        if (other < 0 || jumpsAway[other] !== jumpsAway[at] - 1) continue;
        const length = parsecs[step] + parsecsAway[other];
        if (best < 0 || length < bestLength - this.sameLength) {
          best = other;
          bestStep = step;
          bestLength = length;
        }
      }
      at = best;
      route.stops.push(at);
      route.parsecs.push(parsecs[bestStep]);
      route.length += parsecs[bestStep];
    }
    return route;
  }

  // The shortest jump, 1 to the longest, that gives a route with that
  // refuelling; null when even the longest gives none.
  shortestJumpWithRoute(start, destination, refuelledStopsOnly) {
    for (let jump = 1; jump <= this.longest; ++jump)
      if (this.route(start, destination, jump, refuelledStopsOnly)) return jump;
    return null;
  }
}
