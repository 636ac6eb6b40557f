// SPDX-License-Identifier: MIT
// How the tests, screenshots and benchmarks start Debian's browsers, headless,
// through puppeteer-core: Chromium over the DevTools protocol, Firefox ESR over
// WebDriver BiDi.
import { readFileSync } from "node:fs";
import puppeteer from "puppeteer-core";

// Chromium's flags for every test (harness/chromium-flags).
const chromiumFlags = readFileSync(new URL("chromium-flags", import.meta.url), "utf8").split("\n")
    .filter(line => line.startsWith("--"));
const options = {
    chromium: {
        executablePath: "/usr/bin/chromium",
        // Its sandbox stays on but for root, for whom it cannot start.
        args: [...process.getuid?.() === 0 ? ["--no-sandbox"] : [], ...chromiumFlags, "--hide-scrollbars"],
    },
    firefox: { browser: "firefox", executablePath: "/usr/bin/firefox-esr" },
};
export const browserNames = Object.keys(options);

// The browser by name ("chromium" or "firefox"), with a profile in `profile`.
// touch: a touch screen where a viewport asks for one. Chromium takes it from
// the viewport (hasTouch); Firefox has no such emulation over WebDriver BiDi,
// so its pointer is a touch screen's (coarse) throughout, as on a phone.
export function launch(name, profile, { touch = false, ...more } = {}) {
    if (!options[name])
        throw new Error(`no browser ${name}`);
    const prefs = name === "firefox" && touch ? { "ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1 } : {};
    return puppeteer.launch({ headless: true, userDataDir: profile, extraPrefsFirefox: prefs, ...options[name], ...more });
}
