// SPDX-License-Identifier: MIT
// The page as a user with low vision meets it, in a real browser from Debian,
// headless, measured from its pixels (never from the colours it declares):
//
//     node tests/web/legibility-test.mjs chromium|firefox PAGE.html
//
// Every text against what is behind its glyphs (WCAG 1.4.3: 4.5:1), in every
// state: opened, a verdict, the working, each menu open, About, the message,
// a selection;
// the focus on every control that takes it, as the change between a focused
// and an unfocused shot (WCAG 2.4.13: 3:1 over at least a 2 px perimeter);
// the same with the system's colours forced on the page; and the heart, which
// stays where it appears for a user who asks for less motion, and no clock
// that runs while it is hidden. Larger text (a minimum font size of 22 px,
// WCAG 1.4.12's text spacing): no text cut and none over another, in every
// window. A phone held sideways: the window
// centred, within the screen, its text no smaller than 12.7 px. One line per
// check and a summary.
import { mkdirSync, mkdtempSync, realpathSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { launch } from "../../harness/browsers.mjs";
import { changedPixels, readPng, textContrast } from "../../harness/pixels.mjs";
import { finish, ok } from "./checks.mjs";
import { chord } from "./keys.mjs";

const [which, pagePath] = process.argv.slice(2);
const chromium = which === "chromium";
const pageUrl = pathToFileURL(realpathSync(pagePath)).href;
const sleep = ms => new Promise(wake => setTimeout(wake, ms));
const control = (form, name) => `#${form} [data-control="${name}"]`;

// Firefox takes forced colours and less motion from its preferences, Chromium
// from its emulation of the media features.
// Under forced colours every text is in the user's own colours; what the page
// must keep there is the focus.
const modes = {
    plain: { prefs: {}, media: [], texts: true },
    "forced colours": { prefs: { "browser.display.document_color_use": 2 },
                        media: [{ name: "forced-colors", value: "active" }], texts: false },
};
if (chromium)  // Firefox asks for more contrast only with forced colours
    modes["more contrast"] = { prefs: {}, media: [{ name: "prefers-contrast", value: "more" }], texts: true };

const work = mkdtempSync(join(tmpdir(), "legibility-"));
try {
    for (const [mode, { prefs, media, texts }] of Object.entries(modes)) {
        const browser = await launch(which, join(work, mode), { extraPrefsFirefox: prefs,
                                                               defaultViewport: { width: 640, height: 600, hasTouch: true } });
        try {
            if (texts)
                await checkTexts(await open(browser, media), mode);
            await checkFocus(await open(browser, media), mode);
        } finally {
            await browser.close();
        }
    }
    await checkMotion(work);
    await checkLargerText(work);
    if (chromium)
        await checkPhoneSideways(work);
} finally {
    rmSync(work, { recursive: true, force: true });
}
finish(`${which}`);

async function open(browser, media) {
    const page = await browser.newPage();
    if (chromium && media.length)  // forced colours are beyond puppeteer's own emulation
        await (await page.createCDPSession()).send("Emulation.setEmulatedMedia", { features: media });
    await page.goto(pageUrl);
    await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 5000 });
    await page.mouse.move(0, 0);
    // The fields' caret would blink between two shots.
    await page.$$eval("input", fields => fields.forEach(f => { f.style.caretColor = "transparent"; }));
    return page;
}

// Alt+H, A from the first field: About open.
async function openAbout(page) {
    await page.focus(control("Form1", "Edit1"));
    await chord(page, "Alt", "h");
    await page.keyboard.press("a");
    await page.waitForSelector("#Form2[open]:not(.closing)");
}

// After the page's next two frames, as a user would first see a change.
function afterTwoFrames(page) {
    return page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
}

async function shot(page, box, margin = 0) {
    const clip = { x: Math.max(0, Math.floor(box.x - margin)), y: Math.max(0, Math.floor(box.y - margin)) };
    clip.width = Math.ceil(box.x + box.width + margin) - clip.x;
    clip.height = Math.ceil(box.y + box.height + margin) - clip.y;
    return readPng(Buffer.from(await page.screenshot({ clip })));
}

// The text in `selector` against what is behind it: a shot with its glyphs,
// and one with them transparent.
async function checkText(page, selector, what) {
    const element = await page.$(selector);
    const box = element && await element.boundingBox();
    if (!box) {
        ok(false, `${what}: ${selector} is not shown`);
        return;
    }
    await sleep(50);
    const withText = await shot(page, box);
    const hide = (root, hidden) => {
        for (const e of [root, ...root.querySelectorAll("*")])
            for (const property of ["color", "-webkit-text-fill-color"])
                hidden ? e.style.setProperty(property, "transparent", "important") : e.style.removeProperty(property);
    };
    await element.evaluate(hide, true);
    const without = await shot(page, box);
    await element.evaluate(hide, false);
    const ratio = textContrast(withText, without);
    ok(ratio !== null && ratio >= 4.5, `${what}: ${ratio ? ratio.toFixed(2) : "no glyph"}:1`);
}

// A selection in a field: its glyphs against the selection, from the same
// selection over as many blank characters.
async function checkSelection(page, selector, text, what) {
    const select = value => page.$eval(selector, (e, v) => {
        e.value = v;
        e.focus();
        e.select();
    }, value);
    const box = await (await page.$(selector)).boundingBox();
    await select(text);
    await sleep(50);
    const withText = await shot(page, box);
    await select("\u3000".repeat(text.length));
    await sleep(50);
    const ratio = textContrast(withText, await shot(page, box));
    ok(ratio !== null && ratio >= 4.5, `${what}: ${ratio ? ratio.toFixed(2) : "no glyph"}:1`);
    await page.$eval(selector, e => { e.value = ""; });
}

async function checkTexts(page, mode) {
    const main = ["#Form1 > .titlebar span", "the main window's title"];
    const opened = [main, [control("Form1", "N1"), "the 系统 menu's title"], [control("Form1", "N2"), "the 帮助 menu's title"],
                    [control("Form1", "Label1"), "你的姓名:"], [control("Form1", "Label2"), "别人的姓名:"],
                    ["#Form1-Label3-text", "the result line's prompt"], [control("Form1", "Button1"), "the button"]];
    for (const [selector, what] of opened)
        await checkText(page, selector, `${mode}, opened: ${what}`);
    await page.type(control("Form1", "Edit1"), "张三");
    await page.type(control("Form1", "Edit2"), "李四");
    await page.mouse.move(0, 0);
    for (const name of ["Edit1", "Edit2"])
        await checkText(page, control("Form1", name), `${mode}, a name typed in ${name}`);
    await page.click(control("Form1", "Button1"));
    await page.mouse.move(0, 0);
    await sleep(100);
    await checkText(page, "#Form1-Label3-text", `${mode}, a verdict`);
    await checkSelection(page, control("Form1", "Edit1"), "张三", `${mode}, a selection in a field`);
    if (chromium) {  // the working, as a tap on the result line shows it
        const line = await (await page.$(control("Form1", "Label3"))).boundingBox();
        await page.touchscreen.tap(line.x + line.width / 2, line.y + line.height / 2);
        await page.waitForSelector("#Form1-Label3-working:not([hidden])");
        await checkText(page, "#Form1-Label3-working", `${mode}, the working a tap shows`);
        await page.mouse.click(2, 2);
    }

    // Each menu open, its title and its focused command.
    await page.focus(control("Form1", "Edit2"));
    for (const [key, menu, item] of [["s", "N1", "x1"], ["h", "N2", "a1"]]) {
        await chord(page, "Alt", key);
        await checkText(page, control("Form1", menu), `${mode}, its menu open: the title ${menu}`);
        await checkText(page, control("Form1", item), `${mode}, its menu open: the focused command ${item}`);
        await page.keyboard.press("Escape");
        await page.keyboard.press("Escape");
    }

    // About.
    await openAbout(page);
    for (const [selector, what] of [["#Form2 > .titlebar span", "its title"], [control("Form2", "Label1"), "the version"],
                                    [control("Form2", "Label2"), "the notice"], [control("Form2", "Label3"), "the link"],
                                    [control("Form2", "Button1"), "its button"]])
        await checkText(page, selector, `${mode}, About: ${what}`);
    await page.keyboard.press("Enter");
    await page.waitForSelector("#Form2:not([open])");

    // The message.
    await page.$$eval("#Form1 input", fields => fields.forEach(f => { f.value = ""; }));
    await page.click(control("Form1", "Button1"));
    await page.waitForSelector("#Message[open]:not(.closing)");
    await page.mouse.move(0, 0);
    for (const [selector, what] of [["#Message > .titlebar span", "its title"], ["#Message-text", "its text"],
                                    [control("Message", "OK"), "its button"]])
        await checkText(page, selector, `${mode}, the message: ${what}`);
    await page.keyboard.press("Enter");
}

// The focus on `selector` as the keyboard puts it there (`keys`), against the
// same place unfocused.
async function checkFocused(page, selector, keys, what) {
    const element = await page.$(selector);
    for (const key of keys)
        await (key.includes("+") ? chord(page, ...key.split("+")) : page.keyboard.press(key));
    const focused = await element.evaluate(e => e === document.activeElement);
    const box = await element.boundingBox();
    await sleep(50);
    const withFocus = await shot(page, box, 6);
    await element.evaluate(e => e.blur());
    await sleep(50);
    const changed = changedPixels(withFocus, await shot(page, box, 6));
    const perimeter = Math.round(4 * (box.width + box.height));  // a 2 px ring round it
    ok(focused && changed >= perimeter,
       `${what}: ${changed} pixels change by 3:1 or more as it takes the focus, ${perimeter} wanted${focused ? "" : " (not focused)"}`);
    await element.evaluate(e => e.focus());
}

async function checkFocus(page, mode) {
    await checkFocused(page, control("Form1", "Edit1"), [], `${mode}: the first field`);
    await checkFocused(page, control("Form1", "Edit2"), ["Tab"], `${mode}: the second field`);
    await checkFocused(page, control("Form1", "Button1"), ["Tab"], `${mode}: the button`);
    // The result line, a Tab stop after a verdict; measured with its working
    // hidden (Esc), which would change pixels of its own.
    for (const [name, value] of [["Edit1", "张三"], ["Edit2", "李四"]])
        await page.$eval(control("Form1", name), (e, v) => { e.value = v; }, value);
    await page.keyboard.press(" ");
    await page.waitForFunction(s => document.querySelector(s).title !== "", { timeout: 2000 }, control("Form1", "Label3"));
    await checkFocused(page, control("Form1", "Label3"), ["Tab", "Escape"], `${mode}: the result line`);
    await page.focus(control("Form1", "Edit1"));
    await checkFocused(page, control("Form1", "N1"), ["Shift+Tab"], `${mode}: the menu bar`);
    await checkFocused(page, control("Form1", "x1"), ["Enter"], `${mode}: a menu's command`);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    await openAbout(page);
    await checkFocused(page, control("Form2", "Button1"), [], `${mode}: About's button`);
    await checkFocused(page, control("Form2", "Label3"), ["Tab"], `${mode}: About's link`);
}

// The heart with and without a wish for less motion; the clock while it is hidden.
async function checkMotion(folder) {
    for (const less of [false, true]) {
        const browser = await launch(which, join(folder, `motion-${less}`),
                                     { extraPrefsFirefox: less ? { "ui.prefersReducedMotion": 1 } : {} });
        try {
            const page = await browser.newPage();
            // Counts the page's running clocks, whatever starts them.
            await page.evaluateOnNewDocument(() => {
                const running = window.runningClocks = new Set();
                const start = window.setInterval, stop = window.clearInterval;
                window.setInterval = (...a) => { const id = start(...a); running.add(id); return id; };
                window.clearInterval = id => { running.delete(id); stop(id); };
            });
            if (chromium && less)
                await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
            await page.goto(pageUrl);
            await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 5000 });
            const clocks = () => page.evaluate(() => window.runningClocks.size);
            const what = less ? "less motion" : "motion";
            ok(await clocks() === 0, `${what}: no clock runs while the heart is hidden (${await clocks()})`);
            await page.type(control("Form1", "Edit1"), "Tarvel");
            await page.type(control("Form1", "Edit2"), "Mirenna");
            await page.click(control("Form1", "Button1"));
            const heart = control("Form1", "Image1");
            await page.waitForFunction(s => !document.querySelector(s).hidden, { timeout: 2000 }, heart);
            const left = () => page.$eval(heart, e => e.getBoundingClientRect().left);
            const before = await left();
            await sleep(1000);
            const moved = before - await left();
            ok(less ? moved === 0 : moved >= 2, `${what}: the heart moves ${moved} px in 1 s`);
            await page.$eval(control("Form1", "Edit2"), e => { e.value = "李四"; });
            await page.click(control("Form1", "Button1"));
            await page.waitForFunction(s => document.querySelector(s).hidden, { timeout: 2000 }, heart);
            ok(await clocks() === 0, `${what}: an ordinary verdict hides the heart and stops its clock (${await clocks()})`);
        } finally {
            await browser.close();
        }
    }
}

// Every text of the window `id` (which is open) whole inside its box and its
// window, and over no other: the problems, and how many texts were looked at.
function textsFit(page, id) {
    return page.evaluate(id => {
        const form = document.getElementById(id), range = document.createRange(), problems = [], texts = [];
        const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5
            && inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
        const client = (form.querySelector(".client") ?? form).getBoundingClientRect();
        for (const box of form.querySelectorAll("[data-control], .titlebar > span, .message p")) {
            if (!box.firstChild || box.matches("img, ul, [role=menubar] *") || !box.checkVisibility())
                continue;
            range.selectNodeContents(box);
            const text = range.getBoundingClientRect(), name = box.dataset.control ?? box.className ?? box.tagName;
            if (!inside(text, box.getBoundingClientRect()))
                problems.push(`${name} cut by its box`);
            else if (box.closest(".client") && !inside(text, client))
                problems.push(`${name} cut by the window`);
            for (const [other, rect] of texts)
                if (text.left < rect.right - 0.5 && rect.left < text.right - 0.5 && text.top < rect.bottom - 0.5
                    && rect.top < text.bottom - 0.5)
                    problems.push(`${name} over ${other}`);
            texts.push([name, text]);
        }
        return { problems, count: texts.length };
    }, id);
}

// WCAG 1.4.12's text spacing, as a reader's style sheet sets it.
function textSpacing() {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync("* { line-height: 1.5 !important; letter-spacing: 0.12em !important; "
                      + "word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }");
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}

async function checkLargerText(folder) {
    const cases = chromium
        ? [["a minimum font size of 22 px", { webkit: { webprefs: { minimum_font_size: 22 } } }, {}],
           ["text spacing", null, {}, textSpacing]]
        : [["a minimum font size of 22 px", null, { "font.minimum-size.zh-CN": 22 }],
           ["text spacing", null, {}, textSpacing]];
    for (const [what, chromiumPrefs, firefoxPrefs, styleSheet] of cases) {
        const profile = join(folder, what.replace(/\W+/g, "-"));
        if (chromiumPrefs) {  // a profile's own preferences, as chrome://settings/fonts writes them
            mkdirSync(join(profile, "Default"), { recursive: true });
            writeFileSync(join(profile, "Default", "Preferences"), JSON.stringify(chromiumPrefs));
        }
        const browser = await launch(which, profile, { extraPrefsFirefox: firefoxPrefs,
                                                       defaultViewport: { width: 1024, height: 768 } });
        try {
            const page = await open(browser, []);
            if (styleSheet)
                await page.evaluate(styleSheet);
            await afterTwoFrames(page);
            // The text is as the reader asked: 22 px, or spaced.
            const asked = await page.$eval(control("Form1", "Label1"), e => {
                const style = getComputedStyle(e), range = document.createRange();
                range.selectNodeContents(e);
                return { height: range.getBoundingClientRect().height, spacing: parseFloat(style.letterSpacing) || 0 };
            });
            ok(styleSheet ? asked.spacing > 1 : asked.height >= 22, `${what}: taken by the browser `
               + `(你的姓名: ${asked.height.toFixed(1)} px high, letters ${asked.spacing.toFixed(2)} px apart)`);
            const report = async (id, window) => {
                await afterTwoFrames(page);
                const { problems, count } = await textsFit(page, id);
                const grown = await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--px"));
                ok(count > 0 && !problems.length, `${what}: ${window}, ${count} texts, each whole and apart `
                   + `(a designed pixel ${grown})${problems.length ? `: ${problems.join(", ")}` : ""}`);
            };
            await report("Form1", "the main window");
            await page.type(control("Form1", "Edit1"), "张三");
            await page.type(control("Form1", "Edit2"), "李四");
            await page.click(control("Form1", "Button1"));
            await report("Form1", "a verdict");
            await openAbout(page);
            await report("Form2", "About");
            await page.keyboard.press("Enter");
            await page.waitForSelector("#Form2:not([open])");
            await page.$$eval("#Form1 input", fields => fields.forEach(f => { f.value = ""; }));
            await page.click(control("Form1", "Button1"));
            await page.waitForSelector("#Message[open]:not(.closing)");
            await report("Message", "the message");
        } finally {
            await browser.close();
        }
    }
}

// A phone held sideways: 740 x 360 at 3, by touch.
async function checkPhoneSideways(folder) {
    const browser = await launch(which, join(folder, "sideways"), { touch: true });
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 740, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
        await page.goto(pageUrl);
        await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 5000 });
        await afterTwoFrames(page);
        const { left, right, bottom, height, across, smallest } = await page.evaluate(() => {
            const window = document.getElementById("Form1").getBoundingClientRect();
            const texts = [...document.querySelectorAll("#Form1 *")].filter(e => e.checkVisibility()
                && [...e.childNodes].some(n => n.nodeType === Node.TEXT_NODE && n.textContent.trim()));
            return { left: window.left, right: document.documentElement.clientWidth - window.right, bottom: window.bottom,
                     height: innerHeight, across: document.documentElement.scrollWidth <= innerWidth,
                     smallest: Math.min(...texts.map(e => parseFloat(getComputedStyle(e).fontSize))) };
        });
        ok(Math.abs(left - right) <= 1 && bottom <= height && across && smallest >= 12.7,
           `a phone held sideways: the window centred (${left.toFixed(1)} and ${right.toFixed(1)} px each side), `
           + `within the screen (${bottom.toFixed(1)} of ${height} px), its smallest text ${smallest.toFixed(1)} px`);
    } finally {
        await browser.close();
    }
}
