// The names the page shows for systems and their worlds. Every place that
// names a system asks here, so that the referee's own name for a system
// stands in for the one the report's reader made.
import { renamedAs } from "./page-notes.js";

// A cell's name: a star system's or an unusual object's, or the referee's
// for it.
export const nameOf = (cell) => renamedAs(cell.x, cell.y, cell.z) ?? cell.name;

// A world's name: its system's name as nameOf gives it, followed by the
// world's place in the system as the world table gives it (" II", " B IIIa").
export const worldNameOf = (cell, place) => nameOf(cell) + place;
