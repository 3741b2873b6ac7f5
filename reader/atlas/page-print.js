// Printing: the map on the first page, then the cards, or only the ticked
// ones.

// Every card goes into the print section, a few at a time while the page
// is idle, and the rest at once when printing starts.
let printed = 0;
const cardsPerTurn = 20;
function printMore(deadline) {
  const place = document.getElementById("print-cards");
  // A few cards a turn at least, more while the browser has time to spare.
  for (let made = 0; printed < cells.length && (!deadline || made < cardsPerTurn || deadline.timeRemaining() > 1); ++made)
    place.append(card(cells[printed++]));
  if (printed < cells.length) requestIdle(printMore);
  else document.body.dataset.printReady = "yes";
}
const requestIdle = (work) => (window.requestIdleCallback
  ? window.requestIdleCallback(work, { timeout: 200 }) : setTimeout(() => work({ timeRemaining: () => 10 }), 0));
// The printed map shows the whole sector, whatever the screen's zoom.
let screenView = null;
window.addEventListener("beforeprint", () => {
  printMore(null);
  screenView = { ...view };
  showWholeSector();
});
window.addEventListener("afterprint", () => {
  if (screenView) Object.assign(view, screenView);
  showView();
});
