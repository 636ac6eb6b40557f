// SPDX-License-Identifier: MIT
// The page in a real browser from Debian, headless, driven from outside with
// keyboard, mouse and touch input as a user works it (puppeteer-core: the
// DevTools protocol for Chromium, WebDriver BiDi for Firefox ESR):
//
//     node tests/web/page-test.mjs chromium|firefox PAGE.html SITE-FOLDER NATIVE-SCORER NEXT-SITE-FOLDER
//
// The window and its texts, Tab, the empty-name message, verdicts and their
// working, Return and Space, typed and composed (IME) input, the heart, the
// menu bar by mouse and keyboard, the About window and its link, 退出, every
// UTF-16 code unit handed to the engine as typed (scores against the native
// engine's, NATIVE-SCORER: tests/engine/NameStrokesOf.cpp), scaled screens and a phone,
// and every request the page makes; then the site from a server on 127.0.0.1,
// and again with the server stopped (its service worker keeps it); the site
// replaced by its next build (NEXT-SITE-FOLDER) on a host that lets browsers
// cache every file for an hour, and the visits that come to see it. What a
// screen reader is given is read from Chromium's accessibility tree. One line
// per check and a summary; fails if any check failed.
import { mkdtempSync, readdirSync, rmSync, realpathSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { browserNames, launch } from "../../harness/browsers.mjs";
import { serve } from "../../harness/serve.mjs";
import { finish, ok } from "./checks.mjs";
import { chord } from "./keys.mjs";
import { compareNatively, nativeWorkings, scoreInPage } from "./every-code-unit.mjs";

const sleep = ms => new Promise(wake => setTimeout(wake, ms));
const waitFor = async (condition, seconds = 5) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await condition();
        if (value || Date.now() > end)
            return value;
        await sleep(20);
    }
};
const show = value => JSON.stringify(value);

const [which, pagePath, site, scorer, nextSite] = process.argv.slice(2);
if (!browserNames.includes(which)) {
    console.error(`page-test: no browser ${which}`);
    process.exit(2);
}
const chromium = which === "chromium";
const pageUrl = pathToFileURL(realpathSync(pagePath)).href;

const work = mkdtempSync(join(tmpdir(), "page-test-"));
let browser;
try {
    browser = await launch(which, `${work}/profile`, { defaultViewport: { width: 800, height: 600 }, touch: true });
    await drive(await browser.newPage());
    await driveSite(await browser.newPage());
    await driveUpdate(browser);
    await driveExit(await browser.newPage());
} finally {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
}
finish(`${which}`);

// What the page asks for and what it says in its console, from now on.
function watch(page) {
    const seen = { requests: new Set(), problems: [] };
    page.on("request", request => seen.requests.add(request.url().split("#")[0]));
    page.on("console", message => ["error", "warn", "warning"].includes(message.type())
        && seen.problems.push(`${message.type()}: ${message.text()}`));
    page.on("pageerror", error => seen.problems.push(`${error}`));
    return seen;
}

async function ready(page) {
    return page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 5000 })
        .then(() => true, () => false);
}

// What Chromium gives screen readers for the element: role, name, description
// and properties. null in Firefox, whose tree this driver does not read.
async function accessibilityOf(page, selector) {
    if (!chromium)
        return null;
    const session = await page.createCDPSession();
    try {
        const { root } = await session.send("DOM.getDocument", { depth: 0 });
        const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector });
        const { nodes } = await session.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
        const value = key => nodes[0][key]?.value ?? "";
        return { role: value("role"), name: value("name"), description: value("description"),
                 properties: Object.fromEntries((nodes[0].properties || []).map(p => [p.name, p.value.value])) };
    } finally {
        await session.detach();
    }
}

async function drive(page) {
    const seen = watch(page);
    await page.goto(pageUrl);
    ok(await ready(page), "the page starts: the engine is ready");
    const user = handsOn(page, seen);
    await checkOpens(user);
    await checkAccessibleNames(user);
    await checkTabOrder(user);
    await checkEmptyNameMessages(user);
    await checkVerdicts(user);
    await checkFullFields(user);
    await checkSameVerdictAgain(user);
    await checkReturnAndSpace(user);
    await checkWorkingByKeyboard(user);
    await checkComposedInput(user);
    await checkHeart(user);
    await checkMenuBar(user);
    await checkAboutWindow(user);
    await checkAboutByMouse(user);
    await checkEveryCodeUnit(user);
    await checkNothingElseAsked(user);
    await driveScales(page);
}

// The page's controls and a user's hands on them, which every scenario of
// the main window shares: what it reads, the keys, filling a field, a press,
// and answering the empty-name message.
function handsOn(page, seen) {
    const control = (form, name) => `#${form} [data-control="${name}"]`;
    const text = selector => page.$eval(selector, e => e.textContent);
    const active = () => page.evaluate(() => {
        const e = document.activeElement;
        return e && (e.closest("#Form1, #Form2, #Message")?.id ?? "") + "/" + (e.dataset.control ?? e.tagName);
    });
    const isOpen = id => page.$eval(`#${id}`, e => e.open);
    const isShown = selector => page.$eval(selector, e => e.checkVisibility());
    const keys = async (...names) => { for (const name of names) await page.keyboard.press(name); };
    const fill = async (name, value) => {  // select what is there and type over it
        await page.click(control("Form1", name), { count: 3 });
        await page.keyboard.press("Backspace");
        if (value)
            await page.keyboard.type(value);
    };
    const line = () => text(control("Form1", "Label3"));
    const calculate = async (name1, name2) => {
        await fill("Edit1", name1);
        await fill("Edit2", name2);
        await page.click(control("Form1", "Button1"));
        return line();
    };
    const answered = async (when, focusBack, onTheWindow = false, closing = "Enter") => {
        const shown = await waitFor(() => isOpen("Message"));
        const said = shown ? [await text("#Message-caption"), await text("#Message-text")] : [];
        ok(show(said) === show(["Quolmar器", "请输入姓名！"]), `${when}: the message ${show(said)}`);
        ok(await active() === "Message/OK", `${when}: its one button has the focus`);
        const read = await accessibilityOf(page, "#Message");
        if (read)
            ok(read.role === "dialog" && read.name === "Quolmar器" && read.description === "请输入姓名！",
               `${when}: to a screen reader ${read.role} "${read.name}" "${read.description}"`);
        if (!onTheWindow) {  // modal: the main window takes neither the focus nor a click
            await chord(page, "Shift", "Tab");
            const kept = await active();
            const box = await (await page.$(control("Form1", "Edit1"))).boundingBox();
            await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
            ok(kept === "Message/OK" && await active() === "Message/OK" && await isOpen("Message"),
               `${when}: Shift+Tab and a click on the main window leave the focus on the message: ${kept}, ${await active()}`);
            const onTop = await page.evaluate(() => ["#Message-text", "#Message button"].map(selector => {
                const box = document.querySelector(selector).getBoundingClientRect();
                return document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2)
                    === document.querySelector(selector);
            }));
            ok(onTop.every(Boolean), `${when}: the message's text and button are over the main window: ${onTop}`);
        }
        if (onTheWindow) {  // where Orca 48 puts the focus as it reads the message
            await page.$eval("#Message", e => e.focus());
            ok(await active() === "Message/DIALOG", `${when}: the focus on the message itself`);
        }
        await keys(closing);
        ok(await waitFor(async () => !await isOpen("Message")), `${when}: ${closing === "Enter" ? "Return" : "Esc"} closes it`);
        ok(await line() === "" && !await isShown(control("Form1", "Image1")),
           `${when}: the result line is empty, the heart hidden`);
        ok(await active() === focusBack, `${when}: the focus is back on ${focusBack}: ${await active()}`);
    };
    return { page, seen, control, text, active, isOpen, isShown, keys, fill, line, calculate, answered };
}

// The page opens as the main window: its title, its texts, the focus, the heart hidden.
async function checkOpens({ page, control, text, active, isShown }) {
    ok(await page.title() === "Quolmar器", `the page's title: ${await page.title()}`);
    ok(await waitFor(async () => await active() === "Form1/Edit1", 0.5), `the first name field has the focus at start: ${await active()}`);
    const texts = {};
    for (const name of ["Label1", "Label2", "Label3", "Button1"])
        texts[name] = await text(control("Form1", name));
    ok(show(texts) === show({ Label1: "你的姓名:", Label2: "别人的姓名:", Label3: "想知道你们之间的关系吗?",
                              Button1: "Quolmar" }), `the main window's texts: ${show(texts)}`);
    ok(!await isShown(control("Form1", "Image1")), "the heart is hidden at start");
}

// What screen readers are given.
async function checkAccessibleNames({ page, control }) {
    for (const [selector, role, name, properties] of [
        [control("Form1", "Edit1"), "textbox", "你的姓名:", {}],
        [control("Form1", "Edit2"), "textbox", "别人的姓名:", {}],
        [control("Form1", "Button1"), "button", "Quolmar", {}],
        [control("Form1", "Label3"), "status", null, { live: "polite" }],
        [control("Form1", "MainMenu1"), "menubar", null, {}],
        [control("Form1", "N1"), "menuitem", "系统(s)", {}],
    ]) {
        const read = await accessibilityOf(page, selector);
        if (read)
            ok(read.role === role && (name === null || read.name === name)
               && Object.entries(properties).every(([k, v]) => read.properties[k] === v),
               `${selector} to a screen reader: ${read.role} "${read.name}" ${show(read.properties.live ?? "")}`);
    }
}

// Tab: Edit1, Edit2, Button1.
async function checkTabOrder({ page, control, active, keys }) {
    await page.click(control("Form1", "Edit1"));
    const order = [await active()];
    for (let i = 0; i < 2; ++i) {
        await keys("Tab");
        order.push(await active());
    }
    ok(show(order) === show(["Form1/Edit1", "Form1/Edit2", "Form1/Button1"]), `Tab goes ${order}`);
}

// An empty name: the message, its one button focused; Return or Esc closes it.
async function checkEmptyNameMessages({ page, control, keys, fill, answered }) {
    await page.click(control("Form1", "Button1"));
    await answered("both names empty", "Form1/Button1");
    await page.click(control("Form1", "Button1"));
    await answered("both names empty again", "Form1/Button1", false, "Escape");
    await fill("Edit1", "张三");
    await page.focus(control("Form1", "Button1"));
    await keys(" ");
    await answered("the second name empty, Space on the button", "Form1/Button1", true);
}

// Verdicts, and the engine's working of them on hover and as the line's description.
async function checkVerdicts({ page, control, line, calculate }) {
    const rows = [["张三", "李四", "水火不相容 "], ["Tom", "张三", "男女关系不正常"], ["王小明", "Tom", "适合你的"],
                  [" ", "  ", "亲密无间"], ["a张", "%2 <b>", "永远和你在一起"], ["😀", "张三", "情投意合"]];
    const workings = nativeWorkings(scorer, rows);
    for (const [row, [name1, name2, verdict]] of rows.entries()) {
        const shown = await calculate(name1, name2);
        const title = await page.$eval(control("Form1", "Label3"), e => e.title);
        const read = await accessibilityOf(page, control("Form1", "Label3"));
        ok(shown === verdict && title === workings[row]
           // Its description as Chromium gives it: lines and runs of spaces as one space.
           && (!read || read.description === workings[row].replace(/\s+/g, " ") && read.name === verdict),
           `${name1} + ${name2}: "${shown}", the working on hover ${show(title)}`
           + (read ? `, the line named "${read.name}", its description ${show(read.description)}` : ""));
    }
}

// Both fields full (32,767 hanzi each, put in at once: typed, they would
// take minutes), past what the engine's memory holds at start.
async function checkFullFields({ page, control, line, calculate }) {
    await page.$eval(control("Form1", "Edit1"), e => { e.value = "张".repeat(e.maxLength); });
    await page.$eval(control("Form1", "Edit2"), e => { e.value = "李".repeat(e.maxLength); });
    await page.click(control("Form1", "Button1"));
    const full = [await line(), await page.$eval(control("Form1", "Label3"), e => e.title)];
    ok(show(full) === show(["亲密无间", ...nativeWorkings(scorer, [["张".repeat(32767), "李".repeat(32767)]])]),
       `two full fields: ${show(full)}`);
    await calculate("😀", "张三");
}

// The same verdict again: the line empties, then says it again (a screen
// reader tells only a change).
async function checkSameVerdictAgain({ page, control, line }) {
    await page.$eval(control("Form1", "Label3"), e => {
        window.lineChanges = [];
        new MutationObserver(() => lineChanges.push(e.textContent)).observe(e, { childList: true, subtree: true });
    });
    await page.click(control("Form1", "Button1"));
    const again = await waitFor(() => page.evaluate(() => lineChanges.at(-1) === "情投意合" && lineChanges), 1);
    ok(again && again[0] === "" && again.length === 2, `the same verdict again, said anew: ${show(again)}`);
}

// Return in a name field calculates nothing; Return and Space on the button do.
async function checkReturnAndSpace({ page, control, keys, fill, line }) {
    await fill("Edit1", "李四");
    await keys("Enter");
    await page.keyboard.type("x");
    ok(await page.$eval(control("Form1", "Edit1"), e => e.value) === "李四x" && await line() === "情投意合",
       `Return in a name field changes nothing: "${await line()}"`);
    await fill("Edit1", "李四");
    await fill("Edit2", "张三");
    await keys("Tab", "Enter");
    ok(await waitFor(async () => await line() === "水火不相容 "), `Return on the button calculates: "${await line()}"`);
    await fill("Edit2", "李四");
    await keys("Tab", " ");
    ok(await waitFor(async () => await line() === "亲密无间"), `Space on the button too: "${await line()}"`);
}

// The working by the keyboard: Tab from the button reaches the result line
// while it has one, which shows it as a tap does; Esc hides it, Shift+Tab
// goes back. With none, Tab passes the line by.
async function checkWorkingByKeyboard({ page, control, text, active, isShown, keys, fill, line, answered }) {
    const workingShown = () => isShown("#Form1-Label3-working");
    await keys("Tab");
    const reached = [await active(), await waitFor(workingShown, 1) && await text("#Form1-Label3-working")];
    const title = await page.$eval(control("Form1", "Label3"), e => e.title);
    ok(show(reached) === show(["Form1/Label3", title]) && title !== "",
       `Tab from the button reaches the result line, and shows its working: ${show(reached)}`);
    await keys("Escape");
    ok(!await workingShown() && await active() === "Form1/Label3", "Esc hides the working, the focus stays");
    await chord(page, "Shift", "Tab");
    ok(await active() === "Form1/Button1" && !await workingShown(), `Shift+Tab goes back to the button: ${await active()}`);
    await fill("Edit1", "");
    await page.focus(control("Form1", "Button1"));
    await keys(" ");
    await answered("the first name empty after a verdict", "Form1/Button1");
    await keys("Tab");
    ok(await active() !== "Form1/Label3", `with no working, Tab passes the line by: ${await active()}`);
}

// A name composed with an input method (Chromium's IME events): the field
// takes the text it commits, and Return that commits it calculates nothing.
async function checkComposedInput({ page, control, text, fill, line }) {
    if (chromium) {
        const session = await page.createCDPSession();
        await fill("Edit1", "");
        for (const composing of ["z", "zh", "zhang"])
            await session.send("Input.imeSetComposition", { text: composing, selectionStart: composing.length,
                                                            selectionEnd: composing.length });
        await session.send("Input.insertText", { text: "张" });
        await session.send("Input.imeSetComposition", { text: "san", selectionStart: 3, selectionEnd: 3 });
        await session.send("Input.insertText", { text: "三" });
        await session.detach();
        const typed = await page.$eval(control("Form1", "Edit1"), e => e.value);
        await fill("Edit2", "李四");
        await page.click(control("Form1", "Button1"));
        ok(typed === "张三" && await line() === "水火不相容 ", `composed input: "${typed}", "${await line()}"`);
    }
}

// The built-in pair: the message and the heart, one pixel left a tick.
async function checkHeart({ page, control, isShown, fill, calculate }) {
    const image1 = control("Form1", "Image1");
    const heartLeft = () => page.$eval(image1, e => parseInt(getComputedStyle(e).left));
    const shown = await calculate("Tarvel", "Mirenna");
    // The heart comes a moment after its verdict.
    ok(shown === "甜蜜，相伴一生!" && await waitFor(() => isShown(image1)), `Tarvel + Mirenna: "${shown}", the heart shown`);
    const heart = await accessibilityOf(page, image1);
    if (heart)
        ok(heart.role === "image" && heart.name === "心" && heart.description === "一颗红色的心，在窗口里慢慢向左移动",
           `the heart to a screen reader: ${heart.role} "${heart.name}" "${heart.description}"`);
    const seen5 = [await heartLeft()];
    const started = Date.now();
    while (seen5.length < 5 && Date.now() - started < 5000) {
        const left = await heartLeft();
        if (left !== seen5.at(-1))
            seen5.push(left);
        await sleep(20);
    }
    const elapsed = (Date.now() - started) / 1000;
    // From its first place, or from the next if a tick came before the first look.
    ok([200, 199].includes(seen5[0]) && show(seen5) === show([0, 1, 2, 3, 4].map(i => seen5[0] - i))
       && elapsed > 0.9 && elapsed < 1.8, `the heart steps left a pixel a tick: ${seen5} in ${elapsed.toFixed(1)} s`);
    // Each change to the heart, as it happens: hidden, and where.
    await page.$eval(image1, e => {
        window.heartChanges = [];
        new MutationObserver(() => heartChanges.push([e.hidden, parseInt(getComputedStyle(e).left)]))
            .observe(e, { attributes: true });
    });
    await fill("Edit2", "Tom");
    await page.click(control("Form1", "Button1"));
    ok(await waitFor(async () => !await isShown(image1)), "an ordinary verdict hides the heart");
    await sleep(700);  // ticks while hidden move nothing
    await fill("Edit2", "Mirenna");
    await page.click(control("Form1", "Button1"));
    await waitFor(() => isShown(image1));
    const changes = await page.evaluate(() => heartChanges);
    const hiding = changes.findLastIndex(([hidden]) => hidden);
    ok(hiding >= 0 && changes[hiding + 1]?.[0] === false && changes[hiding + 1][1] === changes[hiding][1],
       `the next special verdict shows it where it was: ${show(changes)}`);
}

// The menu bar by keyboard: Alt and a letter, the arrows, Esc, Return.
async function checkMenuBar({ page, control, active, isOpen, keys }) {
    const menu = async () => page.evaluate(() => [...document.querySelectorAll("#Form1 [role=menu]:not([hidden])")]
        .map(e => e.previousElementSibling.dataset.control).join());
    await page.focus(control("Form1", "Edit2"));
    await chord(page, "Alt", "s");
    ok(await menu() === "N1" && await active() === "Form1/x1", `Alt+S opens 系统 on 退出: ${await menu()} ${await active()}`);
    await keys("ArrowRight");
    ok(await menu() === "N2" && await active() === "Form1/a1", `→ goes to 帮助 on 关于: ${await menu()} ${await active()}`);
    await keys("ArrowLeft");
    ok(await menu() === "N1" && await active() === "Form1/x1", `← goes back to 系统: ${await menu()} ${await active()}`);
    await keys("Escape");
    ok(await menu() === "" && await active() === "Form1/N1", `Esc closes the menu, 系统 kept: ${await active()}`);
    await keys("Escape");
    ok(await active() === "Form1/Edit2", `Esc again leaves the menu bar, the focus back: ${await active()}`);
    await chord(page, "Alt", "h");
    await keys("Enter");
    ok(await waitFor(() => isOpen("Form2")), "Alt+H, Return: the About window opens");
    await page.click(control("Form2", "Button1"));
    await waitFor(async () => !await isOpen("Form2"));
}

// The About window by its access keys.
async function checkAboutWindow({ page, control, text, active, isOpen, keys }) {
    await page.focus(control("Form1", "Edit1"));
    await chord(page, "Alt", "h");
    await page.keyboard.press("a");
    ok(await waitFor(() => isOpen("Form2")), "Alt+H, A: the About window opens");
    const about = {};
    for (const name of ["Label1", "Label2", "Label3", "Button1"])
        about[name] = await text(control("Form2", name));
    ok(show(about) === show({ Label1: "Quolmar器:     Version2.0", Label2: "Kelvarun 出品，博君一笑。",
                              Label3: "Kelvarunhttps://kelvarun.example", Button1: "确  定" }),
       `its texts: ${show(about)}`);
    const dialog = await accessibilityOf(page, "#Form2");
    if (dialog)  // a screen reader runs the spaces together
        ok(dialog.role === "dialog" && dialog.name === "关于" && dialog.description === "Quolmar器: Version2.0 Kelvarun 出品，博君一笑。",
           `the About window to a screen reader: ${dialog.role} "${dialog.name}" "${dialog.description}"`);
    const link = await accessibilityOf(page, control("Form2", "Label3"));
    if (link)
        ok(link.role === "link" && link.name.includes("https://kelvarun.example"), `its link: ${link.role} "${link.name}"`);
    ok(await active() === "Form2/Button1", `确  定 has the focus: ${await active()}`);
    const round = [];
    for (const key of ["Tab", "Tab", "Shift+Tab"]) {
        await (key === "Tab" ? keys("Tab") : chord(page, "Shift", "Tab"));
        round.push(await active());
    }
    ok(show(round) === show(["Form2/Label3", "Form2/Button1", "Form2/Label3"]), `Tab goes round its controls: ${round}`);
    await keys("Tab");
    await keys("Escape");
    ok(await isOpen("Form2"), "Esc leaves it open");
    const rel = await page.$eval(control("Form2", "Label3"), e => [e.target, e.rel]);
    ok(rel[0] === "_blank" && rel[1].split(" ").includes("noopener"),
       `the link opens a new tab with no handle on the page: ${rel}`);
    const tabs = (await browser.pages()).length;
    await page.click(control("Form2", "Label3"));
    ok(await waitFor(async () => (await browser.pages()).length === tabs + 1), "the link opens the home page in a new tab");
    ok(await isOpen("Form2"), "and the About window stays open");
    for (const other of await browser.pages())
        if (other !== page && !(await other.url()).startsWith("file:"))
            await other.close();
    await page.bringToFront();
    await page.click(control("Form2", "Button1"));
    ok(await waitFor(async () => !await isOpen("Form2")) && await active() === "Form1/Edit1",
       `确  定 closes it, the focus back where it was: ${await active()}`);
    await chord(page, "Alt", "h");
    await page.keyboard.press("a");
    ok(await waitFor(() => isOpen("Form2")) && await active() === "Form2/Button1",
       "shown again, the same, on 确  定");
    await keys("Enter");
    ok(await waitFor(async () => !await isOpen("Form2")), "Return on 确  定 closes it");
}

// By mouse: 帮助, then 关于.
async function checkAboutByMouse({ page, control, isOpen }) {
    await page.click(control("Form1", "N2"));
    await page.click(control("Form1", "a1"));
    ok(await waitFor(() => isOpen("Form2")), "帮助 > 关于 by mouse opens it");
    await page.click(control("Form2", "Button1"));
    await waitFor(async () => !await isOpen("Form2"));
}

// Every code unit of the plane, scored as natively.
async function checkEveryCodeUnit({ page, control }) {
    ok(...compareNatively(scorer, await page.evaluate(scoreInPage, control("Form1", "Edit1"), control("Form1", "Edit2"),
                                                      control("Form1", "Button1"), control("Form1", "Label3"))));
}

// Nothing but the page itself was asked for (and the home page, where the
// link was followed), and nothing went wrong.
async function checkNothingElseAsked({ page, control, seen }) {
    const home = (await page.$eval(control("Form2", "Label3"), e => e.href)).split("#")[0];
    const others = [...seen.requests].filter(r => r !== pageUrl && r !== home && !r.startsWith("data:"));
    ok(!others.length, `requests beyond the page: ${others.length ? others : "none"}`);
    ok(!seen.problems.length, `no console error or warning: ${seen.problems.length ? seen.problems : "none"}`);
}

// Each designed pixel a square of whole device pixels (the ratio rounded up),
// and on a phone as many as its width allows, the window centred, no text
// under 12 CSS pixels, and it works by touch.
async function driveScales(page) {
    // Each row: the viewport, its ratio, a phone or not, and the whole factor
    // (a window 2 x 254 device pixels wide is too wide for 300 x 1.5; on a
    // phone, the floor of its device width over the window's 254).
    for (const [width, height, ratio, phone, whole] of [[800, 600, 1, false, 1], [800, 600, 1.5, false, 2],
                                                         [800, 600, 2, false, 2], [300, 600, 1.5, false, 1],
                                                         [412, 915, 2.625, true, 4], [360, 640, 3, true, 4]]) {
        await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: phone, hasTouch: phone });
        await page.goto(pageUrl);
        await ready(page);
        await page.evaluate(() => new Promise(shown => requestAnimationFrame(() => requestAnimationFrame(shown))));
        const [wide, fits, left, right, smallest] = await page.evaluate(() => {
            const window = document.getElementById("Form1").getBoundingClientRect();
            const texts = [...document.querySelectorAll("#Form1 *")].filter(e => e.checkVisibility()
                && [...e.childNodes].some(n => n.nodeType === Node.TEXT_NODE && n.textContent.trim()));
            return [document.querySelector("#Form1 .client").getBoundingClientRect().width * devicePixelRatio,
                    document.documentElement.scrollWidth <= innerWidth, window.left,
                    document.documentElement.clientWidth - window.right,
                    texts.length ? Math.min(...texts.map(e => parseFloat(getComputedStyle(e).fontSize))) : 0];
        });
        ok(Math.abs(wide - 252 * whole) < 0.5 && fits, `at ${width}x${height}, ratio ${ratio}: the client area `
           + `${wide} device pixels wide (252 x ${whole}), no sideways scrolling: ${fits}`);
        if (phone)
            ok(Math.abs(left - right) <= 1 && smallest >= 12, `on that phone the window is centred (${left.toFixed(1)} `
               + `and ${right.toFixed(1)} px each side), its smallest text ${smallest.toFixed(1)} px`);
    }
    // On the phone, a tap on the button with no names gives the message.
    const tap = async selector => {
        const box = await (await page.$(selector)).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    await tap('#Form1 [data-control="Button1"]');
    ok(await waitFor(() => page.$eval("#Message", e => e.open)), "on the phone, a tap on the button works");
    await tap('#Message [data-control="OK"]');
    await waitFor(() => page.$eval("#Message", e => !e.open));
    // A tap on the result line shows the working beside it, within the screen,
    // over neither field nor the button, until a tap elsewhere or the next press.
    const working = "#Form1-Label3-working";
    const workingShown = () => page.$eval(working, e => e.checkVisibility());
    for (const [name1, name2] of [["张三", "李四"], ["爨".repeat(40), "a张" + "Tom".repeat(30)]]) {
        await page.$eval('#Form1 [data-control="Edit1"]', (e, v) => { e.value = v; }, name1);
        await page.$eval('#Form1 [data-control="Edit2"]', (e, v) => { e.value = v; }, name2);
        await tap('#Form1 [data-control="Button1"]');
        await tap('#Form1 [data-control="Label3"]');
        const [expected] = nativeWorkings(scorer, [[name1, name2]]);
        const placed = await waitFor(() => workingShown() && page.evaluate(selector => {
            const box = e => e.getBoundingClientRect();
            const popup = box(document.querySelector(selector));
            const covers = ["Edit1", "Edit2", "Button1"].filter(name => {
                const control = box(document.querySelector(`#Form1 [data-control="${name}"]`));
                return popup.left < control.right && control.left < popup.right && popup.top < control.bottom
                    && control.top < popup.bottom;
            });
            return { text: document.querySelector(selector).textContent, covers,
                     within: popup.left >= 0 && popup.right <= document.documentElement.clientWidth
                         && popup.top >= 0 && popup.bottom <= document.documentElement.scrollHeight,
                     lines: Math.floor(popup.height / parseFloat(getComputedStyle(document.querySelector(selector)).fontSize)) };
        }, working), 2);
        ok(placed && placed.text === expected && placed.within && !placed.covers.length && placed.lines >= 3,
           `on the phone, a tap on the result line shows the working: ${show(placed)}`);
    }
    await tap('#Form1 [data-control="Label1"]');
    ok(!await workingShown(), "a tap elsewhere hides it");
    await tap('#Form1 [data-control="Label3"]');
    await waitFor(workingShown, 2);
    await tap('#Form1 [data-control="Button1"]');
    ok(!await workingShown() && await page.$eval(working, e => e.hidden), "the next press hides it");
    await page.setViewport({ width: 800, height: 600 });
}

// 退出: the window goes, and the tab with it where the browser lets the page
// close it (Chromium: a tab a script opened; Firefox under automation: any).
async function driveExit(page) {
    await page.goto(pageUrl);
    await ready(page);
    await chord(page, "Alt", "s");
    // The tab may close between the key's press and its release.
    await page.keyboard.press("x").catch(() => {});
    // A tab the page did not open stays (the browser's rule): it says the
    // program has ended, with a way back to it as it opened.
    const ended = () => page.evaluate(() => {
        const closed = document.getElementById("Closed");
        return !document.getElementById("Form1").checkVisibility() && closed.checkVisibility()
            && document.activeElement === closed.querySelector("button") && closed.querySelector("p").textContent;
    }).catch(() => null);
    const said = page.isClosed() ? null : await waitFor(ended, 2);
    ok(page.isClosed() || said, `Alt+S, X: the window goes${page.isClosed() ? ", and its tab"
       : `, the tab stays and says "${said}"`}`);
    if (!page.isClosed()) {
        await page.keyboard.press("Enter");
        ok(await waitFor(async () => await ready(page) && await page.$eval("#Form1", e => e.checkVisibility())),
           "its button brings the program back, as it opened");
    }
    const opener = await browser.newPage();
    await opener.goto(pageUrl);
    const opened = new Promise(found => browser.once("targetcreated", target => found(target.page())));
    await opener.evaluate(url => { window.open(url, "_blank", "popup"); }, pageUrl);
    const child = await opened;
    await ready(child);
    await child.bringToFront();
    await child.click('#Form1 [data-control="N1"]');
    // The tab closes as the click ends: the click's own answer may never come.
    await child.click('#Form1 [data-control="x1"]').catch(error => {
        if (!child.isClosed() && !/clos/i.test(error.message))
            throw error;
    });
    ok(await waitFor(() => child.isClosed()), "系统 > 退出 by mouse closes a tab a script opened");
    await opener.close();
}

// A visit: a new tab on the site, its version as the About window gives it,
// and every file it asked for; the tab closed after.
async function visit(browser, origin) {
    const page = await browser.newPage(), asked = [];
    page.on("request", request => request.url().startsWith("http") && asked.push(new URL(request.url()).pathname.slice(1)));
    await page.goto(`${origin}/`);
    const started = await ready(page);
    const version = await page.$eval('#Form2 [data-control="Label1"]', e => e.textContent.match(/Version(\S+)/)?.[1]);
    const worker = await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    // A short visit, less than it takes to type two names, in which the browser
    // looks for a new build: Chromium looks 2 s into a visit, and a visit of
    // 1.5 s showed it the old build visit after visit.
    await sleep(4000);
    await page.close();
    return { started, version, worker, asked: asked.filter(name => name && name !== "sw.js") };
}

// After a deploy, the next visit or the one after shows the new build, whatever
// the host's caching headers, and no visit asks for files of two builds.
async function driveUpdate(browser) {
    const builds = [site, nextSite].map(folder => new Set(readdirSync(folder)));
    const host = await serve(site, { "Cache-Control": "max-age=3600" });
    const seen = [await visit(browser, host.origin)];
    // Let its service worker keep the first build before the host changes.
    seen.push(await visit(browser, host.origin));
    host.deploy(nextSite);
    for (let i = 0; i < 3; ++i)
        seen.push(await visit(browser, host.origin));
    await host.close();
    seen.push(await visit(browser, host.origin));  // offline: what the service worker kept
    const versions = seen.map(v => v.version);
    const mixed = seen.filter(v => !builds.some(files => v.asked.every(name => files.has(name))));
    const firstNew = versions.indexOf("2.0.1");
    ok(seen.every(v => v.started) && versions[0] === "2.0" && firstNew >= 0 && firstNew <= 3
       && versions.slice(firstNew).every(v => v === "2.0.1"),
       `the site replaced by its next build, caching headers of an hour: its versions visit by visit ${show(versions)}, `
       + "the new one by the second visit after the deploy, and offline after");
    ok(!mixed.length, `no visit asks for files of two builds: ${mixed.length ? show(mixed.map(v => v.asked)) : "none"}`);
}

async function driveSite(page) {
    const server = await serve(site), origin = server.origin;
    const seen = watch(page);
    const verdict = async () => {
        await page.$eval('#Form1 [data-control="Edit1"]', e => { e.value = "张三"; });
        await page.$eval('#Form1 [data-control="Edit2"]', e => { e.value = "李四"; });
        await page.click('#Form1 [data-control="Button1"]');
        return page.$eval('#Form1 [data-control="Label3"]', e => e.textContent);
    };
    await page.goto(`${origin}/`);
    ok(await ready(page) && await verdict() === "水火不相容 ", `the site from ${origin}: a verdict`);
    const kept = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        for (let i = 0; i < 100; ++i) {
            const names = await caches.keys();
            if (names.length && (await (await caches.open(names[0])).keys()).length >= 8)
                return true;
            await new Promise(wake => setTimeout(wake, 50));
        }
        return false;
    });
    ok(kept, "its service worker keeps its files");
    await server.close();
    await page.reload();
    ok(await ready(page) && await verdict() === "水火不相容 ", "reloaded with the server stopped, it still works");
    const others = [...seen.requests].filter(r => !r.startsWith(`${origin}/`) && !r.startsWith("data:"));
    ok(seen.requests.size && !others.length, `the site's requests beyond its own files: ${others.length ? others : "none"}`);
    ok(!seen.problems.length, `no console error or warning from the site: ${seen.problems.length ? seen.problems : "none"}`);
}
