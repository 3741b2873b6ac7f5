// The names the page shows for systems and their worlds. Every place that
// names a system asks here, so that a name given at the table can one day
// stand in for the one the report's reader made.

// A cell's name: a star system's or an unusual object's.
export const nameOf = (cell) => cell.name;

// A world's name as the world table gives it, its system's name followed by
// the world's place ("Kethra II", "Kethra B IIIa"), with the system's name
// as nameOf gives it.
export const worldNameOf = (cell, worldName) => nameOf(cell) + worldName.slice(cell.name.length);
