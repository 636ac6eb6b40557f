// SPDX-License-Identifier: MIT
// The main window: two names, the button, the result line and its working,
// the heart, and the menus.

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

// The button: the press, and what it shows on the result line, as a message,
// or as the heart.
function calculateOnClick({ edit1, edit2, button1, label3, showMessage, press, heart, working, grow }) {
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
        if (shown.message)
            showMessage(shown.message);
    });
    // Return in a name field calculates nothing (the window has no default button).
    for (const edit of [edit1, edit2])
        edit.addEventListener("keydown", event => event.key === "Enter" && event.preventDefault());
}

// 退出: the window goes, and the tab closes where the browser lets it: a
// script may close only a tab a script opened. Elsewhere the tab says the
// program has ended, with a way back to it as it opened.
function exitProgram(form1) {
    const closed = document.getElementById(PageIds.closed);
    closed.querySelector("button").addEventListener("click", () => location.reload());
    return () => {
        form1.hidden = true;
        window.close();
        setTimeout(() => {
            if (window.closed)
                return;
            closed.hidden = false;
            closed.querySelector("button").focus();
        }, 100);
    };
}

// The main window, its controls found once: the fields hold what the engine
// takes, the button presses, the menus open About and end the program. Its
// first field, which has the focus as it opens.
function createForm1({ form1, engine, press, windows, grow, showAbout }) {
    const [edit1, edit2, button1, label3, image1] =
        ["Edit1", "Edit2", "Button1", "Label3", "Image1"].map(name => controlOf(form1, name));
    for (const edit of [edit1, edit2])
        edit.maxLength = engine.name_capacity();
    keepCompositionsAClickEnds([edit1, edit2]);
    const heart = moveHeart(engine, image1);
    const working = showWorking(form1, label3);
    calculateOnClick({ edit1, edit2, button1, label3, showMessage: messageBox(windows), press, heart, working, grow });
    wireMenuBar(form1, { x1: exitProgram(form1), a1: showAbout }, windows, edit1);
    return edit1;
}
