// The referee's tags on the map: each tag's mark (from the page's data)
// beside the system's mark, up and to the right of its disc.
import { svgElement } from "./page-data.js";
import { markSizes } from "./page-marks.js";
import { tagMarksOf } from "./page-notes.js";

// The tags' marks of the system with that key, for its mark at cx, cy in a
// slot of that side; null when it has no tags.
export function tagsMark(key, cx, cy, slot) {
  const marks = tagMarksOf(key);
  if (!marks) return null;
  const radius = slot * markSizes.disc;
  const size = slot * markSizes.zLabel;
  const label = svgElement("text", { class: "note-tags", x: cx + radius, y: cy - radius });
  label.textContent = marks;
  label.style.fontSize = `${size}px`;
  return label;
}
