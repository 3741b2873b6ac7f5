// The window's settings, built from the generator's own form: its captions,
// defaults and box lengths. Every control is named by its caption (a label,
// or a legend for a group of options).
const settingsForm = document.getElementById("settings");

function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// One labelled option of a group: the radio button inside its label.
function optionControl(name, option) {
  const input = element("input", { type: "radio", name, value: String(option.value), checked: option.checked === true });
  return element("label", { className: "option" }, input, ` ${option.caption}`);
}

function buildSettings(form) {
  document.title = form.title;
  document.getElementById("program-title").textContent = form.title;

  document.getElementById("size-caption").textContent = form.sizeCaption;
  const size = document.getElementById("size");
  for (const extent of form.extents) {
    const id = `extent-${extent.caption.toLowerCase()}`;
    size.append(element("div", { className: "extent" },
      element("label", { htmlFor: id, textContent: extent.caption }),
      element("input", { type: "text", id, name: id, value: extent.value, maxLength: extent.maxLength,
        autocomplete: "off", spellcheck: false })));
  }

  document.getElementById("region-caption").textContent = form.regionCaption;
  document.getElementById("regions").append(...form.regions.map((region) => optionControl("region", region)));
  document.getElementById("frequency-caption").textContent = form.frequencyCaption;
  document.getElementById("frequencies").append(...form.frequencies.map((frequency) =>
    optionControl("frequency", frequency)));

  document.getElementById("tech-level-caption").textContent = form.techLevelCaption;
  Object.assign(document.getElementById("tech-level"), { value: form.techLevel.value, maxLength: form.techLevel.maxLength });
  document.getElementById("science-fantasy-caption").textContent = form.scienceFantasyCaption;
  document.getElementById("science-fantasy").checked = form.scienceFantasy;
  document.getElementById("generate").textContent = form.generateCaption;
  settingsForm.hidden = false;
}

const chosen = (name) => Number(settingsForm.querySelector(`input[name=${name}]:checked`).value);

// What the settings say when "Generate Stars" is pressed: the boxes' texts
// as typed (the generator brings them into range or refuses them).
function readSettings() {
  const [length, width, height] = [...document.querySelectorAll("#size input")].map((box) => box.value);
  return {
    length, width, height,
    habitableFrequency: chosen("frequency"),
    region: chosen("region"),
    scienceFantasy: document.getElementById("science-fantasy").checked,
    techLevel: document.getElementById("tech-level").value,
  };
}
