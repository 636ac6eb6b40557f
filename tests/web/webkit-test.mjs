// SPDX-License-Identifier: MIT
// The page in WebKit, the engine of every browser on an iPhone: WebKitGTK's
// MiniBrowser driven through its own WebDriver (classic WebDriver, which has
// no accessibility tree, touch or device emulation) on a display of the
// test's own:
//
//     harness/with-x11 --wm node tests/web/webkit-test.mjs PAGE.html NATIVE-SCORER [SCREENSHOT.png]
//
// The page's checks that classic WebDriver reaches: the focus at start, the
// empty-name message and Return on it, verdicts and their working, typed input,
// both fields full, the heart and its steps, About by mouse, and every code
// unit of the plane handed to the engine as typed. One line per check and a
// summary; fails if any check failed.
import { realpathSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { launchWebKit } from "../../harness/webkit.mjs";
import { finish, ok } from "./checks.mjs";
import { compareNatively, nativeWorkings, scoreInPage } from "./every-code-unit.mjs";

const sleep = ms => new Promise(wake => setTimeout(wake, ms));
const show = value => JSON.stringify(value);
const [pagePath, scorer, screenshot] = process.argv.slice(2);
const control = (form, name) => `#${form} [data-control="${name}"]`;

const browser = await launchWebKit();
try {
    await drive(browser);
} finally {
    await browser.close();
}
finish(`WebKitGTK ${browser.version}`);

async function drive(page) {
    await page.goto(pathToFileURL(realpathSync(pagePath)).href);
    const user = handsOn(page);
    ok(await user.waitFor(`return document.body.dataset.ready === "true";`, 10), "the page starts: the engine is ready");
    await checkFocusAtStart(user);
    await checkEmptyNameMessage(user);
    await checkVerdicts(user);
    await checkHeart(user);
    await checkAboutByMouse(user);
    await checkEveryCodeUnit(user);
}

// What every scenario reads and does, through WebDriver's script.
function handsOn(page) {
    const run = (body, ...args) => page.execute(body, ...args);
    const waitFor = async (body, seconds = 5, ...args) => {
        const end = Date.now() + seconds * 1000;
        for (;;) {
            const value = await run(body, ...args);
            if (value || Date.now() > end)
                return value;
            await sleep(20);
        }
    };
    const active = () => run(`const e = document.activeElement;
        return e && (e.closest("#Form1, #Form2, #Message")?.id ?? "") + "/" + (e.dataset.control ?? e.tagName);`);
    const line = () => run(`return document.querySelector(arguments[0]).textContent;`, control("Form1", "Label3"));
    const set = (name, value) => run(`document.querySelector(arguments[0]).value = arguments[1];`,
                                     control("Form1", name), value);
    return { page, run, waitFor, active, line, set };
}

// The field takes it as the page first paints, which a user waits for anyway.
async function checkFocusAtStart({ waitFor, active }) {
    ok(await waitFor(`return document.activeElement === document.querySelector(arguments[0]);`, 0.5,
                     control("Form1", "Edit1")), `the focus on the first field: ${await active()}`);
}

// The empty-name message, and Return on its button.
async function checkEmptyNameMessage({ page, run, waitFor, active }) {
    await page.click(control("Form1", "Button1"));
    ok(await waitFor(`return document.getElementById("Message").open;`), "both names empty: the message opens");
    const said = await run(`return [document.getElementById("Message-caption").textContent,
                                    document.getElementById("Message-text").textContent];`);
    ok(show(said) === show(["Quolmar器", "请输入姓名！"]) && await active() === "Message/OK",
       `its texts ${show(said)}, the focus on its button: ${await active()}`);
    await page.keys("\uE007");
    ok(await waitFor(`return !document.getElementById("Message").open;`) && await active() === "Form1/Button1",
       `Return closes it, the focus back on Quolmar: ${await active()}`);
}

// Verdicts: typed, then set whole, and their working; both fields full.
async function checkVerdicts({ page, run, line, set }) {
    await page.type(control("Form1", "Edit1"), "张三");
    await page.type(control("Form1", "Edit2"), "李四");
    await page.click(control("Form1", "Button1"));
    const title = () => run(`return document.querySelector(arguments[0]).title;`, control("Form1", "Label3"));
    const [typedWorking] = nativeWorkings(scorer, [["张三", "李四"]]);
    ok(await line() === "水火不相容 " && await title() === typedWorking,
       `张三 + 李四 typed: "${await line()}", the working ${show(await title())}`);
    const rows = [["Tom", "张三", "男女关系不正常"], ["王小明", "Tom", "适合你的"], [" ", "  ", "亲密无间"],
                  ["a张", "%2 <b>", "永远和你在一起"], ["😀", "张三", "情投意合"]];
    const workings = nativeWorkings(scorer, rows);
    for (const [row, [name1, name2, verdict]] of rows.entries()) {
        await set("Edit1", name1);
        await set("Edit2", name2);
        await page.click(control("Form1", "Button1"));
        ok(await line() === verdict && await title() === workings[row],
           `${name1} + ${name2}: "${await line()}", the working ${show(await title())}`);
    }
    await run(`for (const [name, c] of [["Edit1", "张"], ["Edit2", "李"]]) {
                   const e = document.querySelector('#Form1 [data-control="' + name + '"]');
                   e.value = c.repeat(e.maxLength);
               }`);
    await page.click(control("Form1", "Button1"));
    const full = [await line(), await title()];
    ok(show(full) === show(["亲密无间", ...nativeWorkings(scorer, [["张".repeat(32767), "李".repeat(32767)]])]),
       `two full fields: ${show(full)}`);
}

// The built-in pair: the message and the heart, a pixel left a tick.
async function checkHeart({ page, run, waitFor, line, set }) {
    await set("Edit1", "Tarvel");
    await set("Edit2", "Mirenna");
    await page.click(control("Form1", "Button1"));
    const heartLeft = () => run(`return parseFloat(getComputedStyle(document.querySelector(arguments[0])).left);`,
                                control("Form1", "Image1"));
    const shown = await waitFor(`return document.querySelector(arguments[0]).checkVisibility();`, 5,
                                control("Form1", "Image1"));
    const before = await heartLeft();
    await sleep(1000);
    const after = await heartLeft();
    if (screenshot)
        await page.screenshot(screenshot);
    ok(await line() === "甜蜜，相伴一生!" && shown && after < before && after >= before - 4,
       `Tarvel + Mirenna: "${await line()}", the heart shown and stepping left: ${before} then ${after}`);
}

// About, by mouse.
async function checkAboutByMouse({ page, waitFor, active }) {
    await page.click(control("Form1", "N2"));
    await page.click(control("Form1", "a1"));
    ok(await waitFor(`return document.getElementById("Form2").open;`) && await active() === "Form2/Button1",
       `帮助 > 关于 opens About, the focus on its button: ${await active()}`);
    await page.click(control("Form2", "Button1"));
    ok(await waitFor(`return !document.getElementById("Form2").open;`), "确  定 closes it");
}

// Every code unit of the plane, scored as natively.
async function checkEveryCodeUnit({ run }) {
    ok(...compareNatively(scorer, await run(`return (${scoreInPage})(...arguments);`, control("Form1", "Edit1"),
                                            control("Form1", "Edit2"), control("Form1", "Button1"), control("Form1", "Label3"))));
}
