// The message box: a title and a text over the page, as the window shows
// its refusals and outcomes; the focus comes back where it was after "OK".
const messageBox = document.getElementById("message");

export function showMessage(title, text) {
  document.getElementById("message-title").textContent = title;
  document.getElementById("message-text").textContent = text;
  const returnTo = document.activeElement;
  messageBox.addEventListener("close", () => returnTo?.focus(), { once: true });
  messageBox.showModal();
  document.getElementById("message-ok").focus();
}
