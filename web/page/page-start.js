// Starts the generator from the module embedded in the page and shows its
// title: the page's form takes this place.
(async () => {
  const text = atob(document.getElementById("generator-module").textContent.trim());
  const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0));
  const generator = await OrvandelGenerator.load(bytes);
  document.getElementById("program-title").textContent = generator.form().title;
})();
