// The atlas's world table as the browser tests read it. The table draws
// only the rows in its frame, so all of its rows are gathered by scrolling
// the frame from top to bottom, each step waiting for the frame's scroll
// event (the table draws the rows in view on it, before these listeners).
// Also the world table for spreadsheets, as fields.

// Rows of the table, read by scrolling its frame: with `jumps`, the rows
// drawn at that many even steps from the top to the bottom of the frame
// (each step a jump over rows never drawn), else every row, a frame's
// height at a time. Each row in its order, with its place among the shown
// (from 0), its world's place, whether it is marked chosen, its fields (a
// figure's thousands not grouped, as in the CSV) and its text as shown.
export const readRows = (page, jumps) => page.evaluate(async (steps) => {
  const frame = document.querySelector(".table-frame");
  const table = document.getElementById("worlds");
  const gathered = new Map();
  const gather = () => {
    for (const line of table.tBodies[0].rows)
      gathered.set(Number(line.getAttribute("aria-rowindex")) - 2, {
        row: line.dataset.row,
        cell: line.dataset.cell,
        chosen: line.getAttribute("aria-selected") === "true",
        fields: [...line.cells].map((field) =>
          (field.classList.contains("number") ? field.textContent.replaceAll(",", "") : field.textContent)),
        shown: [...line.cells].map((field) => field.textContent).join(" "),
      });
  };
  const scrollTo = async (top) => {
    const scrolled = new Promise((resolve) => frame.addEventListener("scroll", resolve, { once: true }));
    const before = frame.scrollTop;
    frame.scrollTop = top;
    if (frame.scrollTop !== before) await scrolled;
    gather();
    return frame.scrollTop !== before;
  };
  await scrollTo(0);
  if (steps) for (let step = 1; step <= steps; ++step) await scrollTo(step / steps * (frame.scrollHeight - frame.clientHeight));
  else while (await scrollTo(frame.scrollTop + Math.max(frame.clientHeight - table.tHead.offsetHeight, 1)));
  // The last rows' heights, taken when first drawn, may leave the frame
  // short of its end: the end once more.
  await scrollTo(frame.scrollHeight);
  return [...gathered.entries()].sort(([a], [b]) => a - b).map(([at, row]) => ({ at, ...row }));
}, jumps);

// Every row of the table in its order.
export async function tableRows(page) {
  const rows = await readRows(page);
  const total = await page.$eval("#worlds", (table) => Number(table.getAttribute("aria-rowcount")) - 1);
  if (rows.length !== total) throw new Error(`${rows.length} rows gathered of ${total}`);
  return rows;
}

// Scrolls the frame until the row at that place among the shown (from 0)
// is drawn and in the middle of the frame; its line.
export async function showRow(page, position) {
  await page.evaluate(async (at) => {
    const frame = document.querySelector(".table-frame");
    const body = document.querySelector("#worlds tbody");
    const line = () => body.querySelector(`tr[aria-rowindex="${at + 2}"]`);
    const scrollBy = async (distance) => {
      const scrolled = new Promise((resolve) => frame.addEventListener("scroll", resolve, { once: true }));
      const before = frame.scrollTop;
      frame.scrollTop += distance;
      if (frame.scrollTop !== before) await scrolled;
      return frame.scrollTop !== before;
    };
    while (!line()) {
      const first = Number(body.rows[0].getAttribute("aria-rowindex")) - 2;
      if (!await scrollBy((at < first ? -1 : 1) * frame.clientHeight / 2)) throw new Error(`no row ${at}`);
    }
    const frameBox = frame.getBoundingClientRect();
    const box = line().getBoundingClientRect();
    await scrollBy(box.top + box.height / 2 - (frameBox.top + frame.clientHeight / 2));
  }, position);
  return page.waitForSelector(`#worlds tbody tr[aria-rowindex="${position + 2}"]`);
}

// The world table for spreadsheets (`orvandel-report worlds`): its header
// and rows as fields. No field of the sectors tested holds a quote; a field
// with a comma is quoted.
export const csvFields = (csv) => csv.trimEnd().split("\r\n")
  .map((line) => [...line.matchAll(/"([^"]*)"|([^,]+)|(?<=^|,)(?=,|$)/g)].map((m) => m[1] ?? m[2] ?? ""));
