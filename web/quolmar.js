// SPDX-License-Identifier: MIT
// The page's wiring: the controls' events to the engine (WebAssembly) and the
// engine's answers to the controls. Texts, places and rules live in the page
// and in the engine; nothing here repeats them. One function for each job;
// the last one puts them together.
"use strict";

const controlOf = (form, name) => form.querySelector(`[data-control="${name}"]`);

// The size of a designed pixel in CSS pixels, as scaleToScreen sets it.
const designedPixels = () => parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--px"));

// After the next two frames have been drawn: long enough for a screen reader
// to have taken in what the first changed (the reasons at each use).
const afterTwoFrames = run => requestAnimationFrame(() => requestAnimationFrame(run));

// The neighbour of items[index], step places on, going round at either end.
const wrappedStep = (items, index, step) => items[(index + step + items.length) % items.length];

// How large a window's texts are against their boxes, the largest (over 1
// where one does not fit): each control's and title bar's text, and a field's
// text as tall as a label's. A window that is not open has nothing to measure
// (null).
function textOverflow(form) {
    if (!form.checkVisibility())
        return null;
    const range = document.createRange();
    let need = 0, tallest = 0;
    const fit = (text, width, height) => {
        need = Math.max(need, text.width / width, text.height / height);
        tallest = Math.max(tallest, text.height);
    };
    // The room inside a box's border and padding, to the fraction of a pixel.
    const room = box => {
        const style = getComputedStyle(box), outer = box.getBoundingClientRect();
        const edge = side => parseFloat(style[`border${side}Width`]) + parseFloat(style[`padding${side}`]);
        return [outer.width - edge("Left") - edge("Right"), outer.height - edge("Top") - edge("Bottom")];
    };
    for (const box of form.querySelectorAll("[data-control], .titlebar, .message p")) {
        if (!box.firstChild || box.matches("input, img, [role=menubar], [role=menubar] *") || !box.checkVisibility())
            continue;
        range.selectNodeContents(box);
        fit(range.getBoundingClientRect(), ...room(box));
    }
    for (const field of form.querySelectorAll("input"))
        need = Math.max(need, tallest / room(field)[1]);
    return need;
}

// Each designed pixel a square of whole device pixels: the device pixel ratio
// rounded up, as on the desktop, but never wider than the screen; on a touch
// screen (a phone, either way up), as many as the screen allows, the window
// centred. Text larger than designed (a minimum font size, text-only zoom,
// wider spacing) grows the boxes with it, by whole device pixels again, until
// every text fits; at the default size nothing grows. Fonts take their own
// unit (--fpx), which the growth leaves alone. Set in the frame before the
// first paint, where the layout that reading the screen's width asks for is
// done anyway, not while the page loads; measured again as a window opens, a
// verdict shows, or the text's own size changes.
function scaleToScreen(form1) {
    const root = document.documentElement;
    const needs = new Map();  // each window's text against its boxes, at the screen's own scale
    let screenFactor = 1;
    const set = (name, value) => root.style.getPropertyValue(name) !== value && root.style.setProperty(name, value);
    const grow = () => {
        const ratio = window.devicePixelRatio, before = designedPixels();
        for (const form of document.querySelectorAll(".form")) {
            const need = textOverflow(form);
            if (need !== null)  // as it would be at the screen's scale, where the boxes are smaller
                needs.set(form.id, need * before * ratio / screenFactor);
        }
        // A text a hundredth over its box is the rounding of its own measure,
        // not text larger than designed.
        const growth = Math.max(1, ...needs.values());
        set("--px", `${Math.max(1, Math.ceil(screenFactor * (growth > 1.01 ? growth : 1) - 0.01)) / ratio}px`);
    };
    const scale = () => {
        const ratio = window.devicePixelRatio, width = Number(form1.dataset.width);
        const height = form1.getBoundingClientRect().height / designedPixels();
        const across = (root.clientWidth - 16) * ratio / width, down = (root.clientHeight - 16) * ratio / height;
        // A phone: a touch screen upright, or sideways and no taller than a
        // phone's width (a touch screen of a tablet or a laptop lying
        // sideways is a desktop's).
        const phone = matchMedia("(pointer: coarse) and (orientation: portrait), "
                                 + "(pointer: coarse) and (max-height: 480px)").matches;
        // Sideways, the screen's height is the room; upright, its width (which
        // a keyboard coming up leaves as it is).
        const sideways = phone && matchMedia("(orientation: landscape)").matches;
        const room = Math.max(1, Math.floor(sideways ? Math.min(across, down) : across));
        screenFactor = phone ? room : Math.min(Math.max(1, Math.ceil(ratio - 0.001)), room);
        set("--fpx", `${screenFactor / ratio}px`);
        set("--px", `${screenFactor / ratio}px`);
        root.classList.toggle("phone", phone);
        grow();
    };
    window.addEventListener("resize", scale);
    requestAnimationFrame(scale);
    // The text's own size: a probe that takes it, as text spacing or a font changes.
    const probe = document.createElement("span");
    probe.className = "text-probe";
    probe.setAttribute("aria-hidden", "true");
    probe.textContent = "你的姓名: Quolmar";
    form1.querySelector(".client").append(probe);
    let probed = null;
    new ResizeObserver(([entry]) => {
        const size = `${entry.contentRect.width}x${entry.contentRect.height}`;
        if (probed !== null && size !== probed)
            grow();
        probed = size;
    }).observe(probe);
    return { grow };
}

// The engine: inside the one-file page, or beside the site's. It is made once
// the page's load ends: Firefox first paints a page in a frame after its load,
// and this work put that frame off more when it was done as the page was
// parsed (by about 5 ms, against 2 done as the load ends; bench/web measures
// it). Called while this
// script is the current one: the site's engine is named by its content, in
// the script's data-engine, and its fetch starts at once.
async function loadEngine() {
    const inside = document.getElementById("engine");
    const fetched = inside ? null : fetch(document.currentScript.dataset.engine);
    if (document.readyState !== "complete")
        await new Promise(loaded => addEventListener("load", loaded, { once: true }));
    const fromBase64 = text => Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
        : Uint8Array.from(atob(text), c => c.charCodeAt(0));
    const engineBytes = inside ? fromBase64(inside.textContent.trim()) : await (await fetched).arrayBuffer();
    // The engine's one import: how it stops, were it ever out of memory.
    const stop = code => { throw new WebAssembly.RuntimeError(`the engine stopped (${code})`); };
    const instance = new WebAssembly.Instance(new WebAssembly.Module(engineBytes),
                                              { wasi_snapshot_preview1: { proc_exit: stop } });
    // The site works offline after its first visit.
    if (!inside && "serviceWorker" in navigator)
        navigator.serviceWorker.register("sw.js").catch(() => {});
    instance.exports._initialize();
    return instance.exports;
}

// A press of the button, as the engine answers it. The names go in as
// JavaScript holds them, UTF-16 code units, which the engine converts and
// scores; what the press shows is read back field by field, code unit by code
// unit (a decoder would replace a lone surrogate typed).
function pressWith(engine) {
    const capacity = engine.name_capacity();
    const text = (at, length) => String.fromCharCode(...new Uint16Array(engine.memory.buffer, at, length));
    return (name1, name2) => {
        const lengths = [name1, name2].map((name, which) => {
            const room = new Uint16Array(engine.memory.buffer, engine.name_buffer(which), capacity);
            const length = Math.min(name.length, capacity);  // a field holds no more
            for (let i = 0; i < length; ++i)
                room[i] = name.charCodeAt(i);
            return length;
        });
        engine.press(lengths[0], lengths[1]);
        return {
            message: text(engine.press_message(), engine.press_message_length()),
            text: text(engine.press_text(), engine.press_text_length()),
            working: text(engine.press_working(), engine.press_working_length()),
            heartShown: engine.press_heart_shown() === 1
        };
    };
}

// The heart: the engine's rule, on the engine's interval, its ticks counted by
// the engine from the press that showed it. It starts from where the style
// sheet puts it, read at its first tick. The
// clock runs only while the heart is shown and may move: for a user who asks
// for less motion, the heart stays where it appears (and moves again if they
// stop asking).
function moveHeart(engine, image1) {
    const lessMotion = matchMedia("(prefers-reduced-motion: reduce)");
    let left = null, clock = 0;
    const tick = () => {
        left = engine.heart_next(left ?? Math.round(parseFloat(getComputedStyle(image1).left) / designedPixels()));
        image1.style.left = `calc(${left} * var(--px))`;
    };
    const follow = () => {
        const moving = !image1.hidden && !lessMotion.matches;
        if (moving && !clock)
            clock = setInterval(tick, engine.heart_interval_ms());
        else if (!moving && clock) {
            clearInterval(clock);
            clock = 0;
        }
    };
    lessMotion.addEventListener("change", follow);
    return {
        show() {
            image1.hidden = false;
            follow();
        },
        hide() {
            image1.hidden = true;
            follow();
        }
    };
}

// The windows over the main one (About and the message). One holds the
// keyboard and the mouse as a modal desktop window does, but leaves the main
// window in the accessibility tree: a modal <dialog> takes it out before the
// focus moves in, and Orca 43 then meets Firefox's focus already inside the
// dialog, and says its button without its title or its text
// (WebPageSpeechInFirefox: "About from ..., opened with its texts and its
// button" and "the empty-name message, its text once"). The style sheet puts a backdrop
// under it; nothing in the main window takes a key, a click or the focus (as
// a screen reader's browse mode can give it) while it is open.
function holdWindowsOnTop(dialogs, opened) {
    const windowOnTop = () => document.querySelector("dialog.form[open]:not(.closing)");
    const stopsOf = dialog => [...dialog.querySelectorAll("a[href], button")];  // its controls, in Tab order
    const openWindow = (dialog, returnFocus = document.activeElement) => {
        dialog.classList.remove("closing");
        dialog.returnFocus = returnFocus;
        dialog.show();
        opened();
    };
    // The focus goes back before the window goes, which stays a moment
    // unseen: a screen reader told the focus moved while the window it left
    // is still there says where it went; told only after the window went,
    // Orca 43 finds a place for itself, and keeps quiet when the focus
    // arrives there (the field in Chromium, the button in Firefox;
    // WebPageSpeechIn*: "... closed, Orca says where the focus is").
    const closeWindow = dialog => {
        dialog.classList.add("closing");
        dialog.returnFocus.focus();
        setTimeout(() => dialog.classList.contains("closing") && dialog.close(), 1000);
    };
    for (const type of ["mousedown", "click", "keydown"]) {
        document.addEventListener(type, event => {
            const open = windowOnTop();
            if (open && !open.contains(event.target)) {
                event.stopImmediatePropagation();
                event.preventDefault();
            }
        }, true);
    }
    document.addEventListener("focusin", event => {
        const open = windowOnTop();
        if (open && !open.contains(event.target))
            stopsOf(open)[0].focus();
    });
    for (const dialog of dialogs) {
        // Tab goes round the window's own controls. Return on the window
        // itself presses its default button, as in a desktop dialog: a screen
        // reader may put the focus on the window (Orca 48 does, reading the
        // message; WebPageIn*: "the focus on the message itself").
        dialog.addEventListener("keydown", event => {
            if (event.key === "Tab" && !event.altKey && !event.ctrlKey && !event.metaKey) {
                const stops = stopsOf(dialog);
                const at = stops.indexOf(document.activeElement);
                (at < 0 ? stops[0] : wrappedStep(stops, at, event.shiftKey ? -1 : 1)).focus();
            } else if (event.key === "Enter" && event.target === dialog) {
                closeWindow(dialog);
            } else if (event.key === "Escape" && dialog.classList.contains("message")) {
                closeWindow(dialog);  // as the system's message box closes (About has no cancel button)
            } else {
                return;
            }
            event.preventDefault();
        });
    }
    return { windowOnTop, openWindow, closeWindow };
}

// The working as a tap or the keyboard shows it, where the desktop shows its
// tooltip: under the result line, over neither field nor the button, within
// the screen. A tap elsewhere, Esc or the focus leaving hides it. While there
// is a working, the line is the Tab stop after the button.
function showWorking(form1, label3) {
    const working = document.getElementById(`${label3.id}-working`);
    const show = () => {
        if (!label3.title)
            return;
        working.textContent = label3.title;
        working.hidden = false;
        const margin = 4 * designedPixels(), room = document.documentElement.clientWidth;
        const form = form1.getBoundingClientRect(), under = label3.getBoundingClientRect();
        working.style.maxWidth = `${room - 2 * margin}px`;
        const width = working.getBoundingClientRect().width;
        working.style.left = `${Math.max(margin, Math.min(under.left, room - margin - width)) - form.left}px`;
        working.style.top = `${under.bottom + margin - form.top}px`;
    };
    label3.addEventListener("pointerup", event => event.pointerType !== "mouse" && show());
    document.addEventListener("pointerdown", event => {
        if (!label3.contains(event.target) && !working.contains(event.target))
            working.hidden = true;
    });
    label3.addEventListener("focus", () => label3.matches(":focus-visible") && show());
    label3.addEventListener("blur", () => (working.hidden = true));
    label3.addEventListener("keydown", event => {
        if (event.key === "Escape" && !working.hidden) {
            working.hidden = true;
            event.preventDefault();
        }
    });
    return {
        // The working the line explains, or none (and the focus, if it was
        // there, back to the stop before it).
        set(text, stopBefore) {
            working.hidden = true;
            if (text) {
                label3.title = text;
                label3.tabIndex = 0;
                return;
            }
            label3.removeAttribute("title");
            label3.removeAttribute("tabindex");
            if (document.activeElement === label3)
                stopBefore.focus();
        }
    };
}

// A composition that a click ends goes into the field as it showed there, as
// the desktop and Chromium commit it: Firefox ESR 153 with IBus has it
// dropped as the button goes down, before the press (InputMethodTypedIn
// FirefoxWithIBus: "san, then a click on the button"). Ended so, the click's
// pointer event follows at once; no hand clicks so soon after an Esc.
const CLICK_ENDED_COMPOSITION_MS = 100;
function keepCompositionsAClickEnds(edits) {
    let dropped = null;  // {edit, shown, at}: a composition that ended with nothing
    for (const edit of edits) {
        let before = null, shown = null;  // the field's text as the composition started, and with it
        edit.addEventListener("compositionstart", () => { before = edit.value; shown = null; });
        edit.addEventListener("input", event => event.isComposing && edit.value !== before && (shown = edit.value));
        edit.addEventListener("compositionend", () => {
            if (shown !== null && edit.value === before) {
                dropped = { edit, shown, at: performance.now() };
            }
            before = shown = null;
        });
    }
    document.addEventListener("pointerdown", () => {
        if (dropped && performance.now() - dropped.at < CLICK_ENDED_COMPOSITION_MS)
            dropped.edit.value = dropped.shown;
        dropped = null;
    }, true);
}

// The button: the press, and what it shows on the result line, as a message,
// or as the heart.
function calculateOnClick({ form1, message, press, heart, working, windows, grow }) {
    const edit1 = controlOf(form1, "Edit1"), edit2 = controlOf(form1, "Edit2");
    const button1 = controlOf(form1, "Button1"), label3 = controlOf(form1, "Label3");
    const line = label3.firstElementChild;  // the result line's text, which names it
    let presses = 0;  // a later press cancels what an earlier one still has to show
    button1.addEventListener("click", () => {
        // All of it the engine's answer: the line and its working, the heart,
        // then the message.
        const shown = press(edit1.value, edit2.value);
        const before = line.textContent, pressed = ++presses;
        heart.hide();
        line.textContent = "";
        working.set("", button1);
        // The verdict, then its working as the line's description and tooltip:
        // a screen reader reads a live region's new text with the description
        // it has by then, and one set before the text comes first (Orca 48).
        // The heart comes two frames after its verdict: Orca 48 drops a
        // second insertion within 0.1 s, and the verdict must not be it.
        // (WebPageSpeechIn*: "NAME and NAME, KEY on Quolmar" for each verdict.)
        const show = () => {
            line.textContent = shown.text;
            requestAnimationFrame(grow);  // a verdict longer than the line has room for
            working.set(shown.working, button1);
            if (shown.heartShown)
                afterTwoFrames(() => pressed === presses && heart.show());
        };
        // The same verdict again comes two frames after the line is emptied: a
        // screen reader tells a live region's changes, and would tell none,
        // where the desktop programs say it again.
        if (shown.text !== before)
            show();
        else
            afterTwoFrames(() => pressed === presses && show());
        if (shown.message) {
            document.getElementById("Message-text").textContent = shown.message;
            windows.openWindow(message);
        }
    });
    // Return in a name field calculates nothing (the window has no default button).
    for (const edit of [edit1, edit2])
        edit.addEventListener("keydown", event => event.key === "Enter" && event.preventDefault());
}

// The menu bar, as the WAI-ARIA menubar pattern has it: Alt and a menu's
// letter opens it, the arrows move, Return chooses, Esc closes. A menu's title
// says nothing of being open (no aria-expanded): the focus is in an open menu,
// and Orca 48 takes a title told closed after a command's window took the
// focus for where the focus is (WebPageSpeechIn*: "About from ... closed,
// Orca says where the focus is"). `commands`
// holds each item's command under the form's name for the item; each is given
// where the focus was before the menus opened.
function wireMenuBar(form1, commands, windows, firstField) {
    const menubar = controlOf(form1, "MainMenu1");
    const menus = [...menubar.querySelectorAll(":scope > li > [role=menuitem]")];
    const itemsOf = menu => [...menu.nextElementSibling.querySelectorAll("[role=menuitem]")];
    let focusBeforeMenu = null;  // where the focus goes back to when the menus close
    const closeMenus = () => menus.forEach(m => {
        m.nextElementSibling.hidden = true;
    });
    const leaveMenus = () => {
        closeMenus();
        (focusBeforeMenu || firstField).focus();
        focusBeforeMenu = null;
    };
    const openMenu = (menu, focusItem) => {
        if (!menubar.contains(document.activeElement))
            focusBeforeMenu = document.activeElement;
        closeMenus();
        menu.nextElementSibling.hidden = false;
        (focusItem ? itemsOf(menu)[0] : menu).focus();
    };
    // A command's window takes the focus straight from the menu: a field
    // focused on the way would leave a screen reader there (Orca 43 follows
    // Firefox's late caret event into it) with the focus in the window
    // (WebPageSpeechInFirefox: "About from a field, opened with its texts and
    // its button").
    const choose = item => {
        const back = focusBeforeMenu || firstField;
        closeMenus();
        focusBeforeMenu = null;
        commands[item.dataset.control](back);
    };
    const arrowSteps = { ArrowRight: 1, ArrowLeft: -1 };
    menus.forEach((menu, index) => {
        menu.addEventListener("click", () => !menu.nextElementSibling.hidden ? closeMenus()
            : openMenu(menu, false));
        menu.addEventListener("keydown", event => {
            const step = arrowSteps[event.key];
            if (step) {
                wrappedStep(menus, index, step).focus();
            } else if (["ArrowDown", "Enter", " "].includes(event.key)) {
                openMenu(menu, true);
            } else if (event.key === "Escape") {
                leaveMenus();
            } else {
                return;
            }
            event.preventDefault();
        });
        itemsOf(menu).forEach(item => {
            item.addEventListener("click", () => choose(item));
            item.addEventListener("keydown", event => {
                const step = arrowSteps[event.key];
                if (event.key === "Enter" || event.key === " ") {
                    choose(item);
                } else if (event.key === "Escape") {
                    closeMenus();
                    menu.focus();
                } else if (step) {
                    openMenu(wrappedStep(menus, index, step), true);
                } else if (event.key.length === 1 && item.dataset.accessKey === event.key.toLowerCase()) {
                    choose(item);
                } else {
                    return;
                }
                event.preventDefault();
            });
        });
    });
    document.addEventListener("keydown", event => {
        if (!event.altKey || event.ctrlKey || event.metaKey || windows.windowOnTop())
            return;
        const menu = menus.find(m => m.dataset.accessKey === event.key.toLowerCase());
        if (menu) {
            openMenu(menu, true);
            event.preventDefault();
        }
    });
    document.addEventListener("click", event => !menubar.contains(event.target) && closeMenus());
}

// One press with two full fields when the browser is idle after the first
// paint (Firefox's idle time comes before it, and would hold the window back):
// the engine makes its tables, and the browser compiles the press's hot paths,
// before the first press rather than during it.
function warmUpWhenIdle(engine, press) {
    requestAnimationFrame(() => setTimeout(() => (window.requestIdleCallback || setTimeout)(() => {
        const full = "张".repeat(engine.name_capacity());
        press(full, full);
    })));
}

(async () => {
    const form1 = document.getElementById("Form1");
    const scaler = scaleToScreen(form1);
    const engine = await loadEngine();

    const form2 = document.getElementById("Form2");
    const message = document.getElementById("Message");
    const edit1 = controlOf(form1, "Edit1");
    for (const edit of [edit1, controlOf(form1, "Edit2")])  // a field holds what the engine takes
        edit.maxLength = engine.name_capacity();
    keepCompositionsAClickEnds([edit1, controlOf(form1, "Edit2")]);

    const press = pressWith(engine);
    const heart = moveHeart(engine, controlOf(form1, "Image1"));
    const windows = holdWindowsOnTop([form2, message], scaler.grow);
    controlOf(message, "OK").addEventListener("click", () => windows.closeWindow(message));
    controlOf(form2, "Button1").addEventListener("click", () => windows.closeWindow(form2));
    const working = showWorking(form1, controlOf(form1, "Label3"));
    calculateOnClick({ form1, message, press, heart, working, windows, grow: scaler.grow });
    // 退出: the window goes, and the tab closes where the browser lets it: a
    // script may close only a tab a script opened. Elsewhere the tab says the
    // program has ended, with a way back to it as it opened.
    const closed = document.getElementById("Closed");
    const exitProgram = () => {
        form1.hidden = true;
        window.close();
        setTimeout(() => {
            if (window.closed)
                return;
            closed.hidden = false;
            closed.querySelector("button").focus();
        }, 100);
    };
    closed.querySelector("button").addEventListener("click", () => location.reload());
    const showAbout = back => windows.openWindow(form2, back);
    wireMenuBar(form1, { x1: exitProgram, a1: showAbout }, windows, edit1);

    // The first field has autofocus; WebKitGTK 2.54.3 once left the focus on
    // the page past its first paint all the same (WebPageInWebKit: "the focus
    // on the first field").
    requestAnimationFrame(() => setTimeout(() => document.activeElement === document.body && edit1.focus()));
    document.body.dataset.ready = "true";
    performance.mark("ready");  // for measuring start-up
    warmUpWhenIdle(engine, press);
})();
