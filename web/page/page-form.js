// The window's settings, built whole from the generator's own form: their
// names, captions, defaults and box lengths. Every control is named by its
// caption (a label, or a legend for a group of options).
export const settingsForm = document.getElementById("settings");

export function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

// A setting's control takes the generator's name for the setting.
function nameSetting(input, name) {
  Object.assign(input, { name });
  input.dataset.setting = "";
  return input;
}

// One labelled option of a group: the radio button inside its label.
function optionControl(name, option) {
  const input = element("input", { type: "radio", value: option.value, checked: option.checked === true });
  return element("label", { className: "option" }, nameSetting(input, name), ` ${option.caption}`);
}

export function buildSettings(form) {
  document.title = form.title;
  document.getElementById("program-title").textContent = form.title;

  document.getElementById("size-caption").textContent = form.sizeCaption;
  const size = document.getElementById("size");
  for (const extent of form.extents) {
    const id = `extent-${extent.caption.toLowerCase()}`;
    size.append(element("div", { className: "extent" },
      element("label", { htmlFor: id, textContent: extent.caption }),
      nameSetting(element("input", { type: "text", id, value: extent.value, maxLength: extent.maxLength,
        autocomplete: "off", spellcheck: false }), extent.name)));
  }

  for (const [group, captionId, optionsId] of [[form.region, "region-caption", "regions"],
    [form.habitable, "frequency-caption", "frequencies"]]) {
    document.getElementById(captionId).textContent = group.caption;
    document.getElementById(optionsId).append(...group.options.map((option) => optionControl(group.name, option)));
  }

  const { techLevel, scienceFantasy } = form;
  document.getElementById("tech-level-caption").textContent = techLevel.caption;
  Object.assign(nameSetting(document.getElementById("tech-level"), techLevel.name),
    { value: techLevel.value, maxLength: techLevel.maxLength });
  document.getElementById("science-fantasy-caption").textContent = scienceFantasy.caption;
  nameSetting(document.getElementById("science-fantasy"), scienceFantasy.name).checked = scienceFantasy.checked;
  document.getElementById("generate").textContent = form.generateCaption;
  settingsForm.hidden = false;
}

// What the settings say when "Generate Stars" is pressed, each under the
// generator's name for it: the boxes' texts as typed (the generator brings
// them into range or refuses them), the options chosen, the box ticked.
export function readSettings() {
  const settings = {};
  for (const input of settingsForm.querySelectorAll("input[data-setting]")) {
    if (input.type === "checkbox") settings[input.name] = input.checked;
    else if (input.type !== "radio" || input.checked) settings[input.name] = input.value;
  }
  return settings;
}
