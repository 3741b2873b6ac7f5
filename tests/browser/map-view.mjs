// The atlas map's view as the browser lays it out, for the tests of what
// the map draws: the box it shows in map units (through the SVG's own
// transform, not the page's arithmetic), the marks drawn, and the cells
// that must and may have a mark.

// The visible box in map units, a parsec's width (the grid's first two
// lines apart) and whether the map shows the columns' squares.
export const mapView = (page) => page.$eval("#map", (map) => {
  const toMap = map.getScreenCTM().inverse();
  const box = map.getBoundingClientRect();
  const from = new DOMPoint(box.left, box.top).matrixTransform(toMap);
  const to = new DOMPoint(box.right, box.bottom).matrixTransform(toMap);
  const [first, second] = [...map.querySelectorAll(".grid-line")].map((line) => Number(line.getAttribute("x1")));
  return { left: from.x, top: from.y, right: to.x, bottom: to.y, parsec: second - first, dense: map.classList.contains("dense") };
});

// Whether a column's square overlaps the view grown by `margin` parsecs
// each way (shrunk for a margin below 0).
export function columnInView(view, x, y, margin = 0) {
  const grow = margin * view.parsec;
  return (x - 1) * view.parsec < view.right + grow && x * view.parsec > view.left - grow &&
    (y - 1) * view.parsec < view.bottom + grow && y * view.parsec > view.top - grow;
}

// The marks drawn: each cell's key, and whether it is the keyboard's stop
// or the chosen cell's (drawn wherever they are).
export const drawnMarks = (page) => page.$$eval("#map .mark", (marks) => marks.map((mark) =>
  ({ key: mark.dataset.cell, kept: mark.tabIndex === 0 || mark.classList.contains("chosen") })));

// Against the view, the marks that the map draws of `cells` (the JSON
// export's) shown by `shown`: those in view that lack a mark, and the marks
// of cells not shown or more than the one column around the view that the
// map draws ahead.
export async function marksAgainstView(page, cells, shown) {
  const view = await mapView(page);
  const marks = await drawnMarks(page);
  const drawn = new Set(marks.map((mark) => mark.key));
  const keyOf = (cell) => `${cell.x},${cell.y},${cell.z}`;
  const byKey = new Map(cells.map((cell) => [keyOf(cell), cell]));
  const missing = cells.filter((cell) => shown(cell) && columnInView(view, cell.x, cell.y, -0.01) && !drawn.has(keyOf(cell)))
    .map(keyOf);
  const stray = marks.filter(({ key, kept }) => !shown(byKey.get(key)) ||
    (!kept && !columnInView(view, byKey.get(key).x, byKey.get(key).y, 1.01))).map(({ key }) => key);
  return { view, marks, missing, stray };
}
