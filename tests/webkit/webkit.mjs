// WebKit for the smoke test: Debian's WebKitGTK MiniBrowser, driven over
// WebDriver by its WebKitWebDriver through selenium-webdriver, in an X
// display of its own (Xvfb), so that no window opens on a developer's
// screen. scripts/install-deps installs all three.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { Builder, By, until } from "selenium-webdriver";
import remote from "selenium-webdriver/remote/index.js";

// How long a test waits for WebKit or a page to do what it is to do; a
// passing test never waits it out, a loaded machine may take long.
const eventDeadline = 120_000;

const onPath = (name) => (process.env.PATH || "").split(path.delimiter).map((folder) => path.join(folder, name)).find(existsSync);

// WebKitGTK keeps MiniBrowser in its library folder, under the machine's
// multiarch name.
function installedMiniBrowser() {
  if (!existsSync("/usr/lib")) return undefined;
  return readdirSync("/usr/lib").map((folder) => path.join("/usr/lib", folder, "webkit2gtk-4.1/MiniBrowser")).find(existsSync);
}

const driverProgram = process.env.ORVANDEL_WEBKIT_DRIVER || onPath("WebKitWebDriver");
const miniBrowser = process.env.ORVANDEL_MINIBROWSER || installedMiniBrowser();
const xServer = onPath("Xvfb");

// Why WebKit cannot run here, for the test's skip; null when it can.
export function missingWebKit() {
  const missing = [];
  if (!driverProgram || !existsSync(driverProgram)) missing.push("WebKitWebDriver (Debian's webkit2gtk-driver)");
  if (!miniBrowser || !existsSync(miniBrowser)) missing.push("WebKitGTK's MiniBrowser (libwebkit2gtk-4.1-0)");
  if (!xServer && !process.env.DISPLAY) missing.push("Xvfb or an X display");
  return missing.length ? `not installed: ${missing.join(", ")}; scripts/install-deps installs them` : null;
}

// A new X server on a display number it picks itself, which it names on
// the descriptor given to -displayfd once it takes connections.
async function startDisplay() {
  const server = spawn(xServer, ["-displayfd", "3", "-screen", "0", "1400x1000x24", "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "pipe", "pipe"] });
  let said = "";
  let complaint = "";
  server.stderr.on("data", (chunk) => { complaint += chunk; });
  for await (const chunk of server.stdio[3]) {
    said += chunk;
    if (said.includes("\n")) break;
  }
  if (!/^\d+\n/.test(said)) {
    server.kill();
    throw new Error(`Xvfb named no display: ${complaint}`);
  }
  return { display: `:${said.trim()}`, stop: () => server.kill() };
}

// MiniBrowser in a fresh session, with a home folder of its own where it
// keeps its data and caches and saves what it downloads; closed, with its
// driver and display, when the test ends. { driver, home }.
export async function launchWebKit(t) {
  const home = mkdtempSync(path.join(tmpdir(), "orvandel-webkit-"));
  const screen = xServer ? await startDisplay() : { display: process.env.DISPLAY, stop: () => {} };
  const service = new remote.DriverService.Builder(driverProgram).setLoopback(true)
    .setEnvironment({
      ...process.env, DISPLAY: screen.display, HOME: home, XDG_CONFIG_HOME: path.join(home, ".config"),
      XDG_DATA_HOME: path.join(home, ".local/share"), XDG_CACHE_HOME: path.join(home, ".cache"),
      // Mesa would keep the shaders of each fresh session in that home.
      MESA_SHADER_CACHE_DISABLE: "true",
    }).build();
  let driver;
  t.after(async () => {
    try {
      if (driver) await driver.quit();
    } finally {
      await service.kill();
      screen.stop();
      // MiniBrowser's helper processes may still be ending, and writing
      // there, just after the session is closed.
      rmSync(home, { recursive: true, force: true, maxRetries: 10 });
    }
  });
  driver = await new Builder().usingServer(await service.start(eventDeadline))
    .withCapabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
    }).build();
  await driver.manage().setTimeouts({ script: eventDeadline, pageLoad: eventDeadline });
  await driver.manage().window().setRect({ width: 1400, height: 1000 });
  return { driver, home };
}

// Waits until the page has an element that `selector` finds; returns it.
export const located = (driver, selector) =>
  driver.wait(until.elementLocated(By.css(selector)), eventDeadline, `no ${selector} came`);

// Waits until `read` (run here, given the driver) gives a value that
// `holds`, and returns it; a failure tells the last value read.
export async function waitFor(driver, read, holds, what) {
  let last;
  await driver.wait(async () => holds(last = await read(driver)), eventDeadline,
    () => `waited in vain for ${what}; the last seen: ${JSON.stringify(last)?.slice(0, 300)}\n`);
  return last;
}
