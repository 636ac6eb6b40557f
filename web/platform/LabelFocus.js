// SPDX-License-Identifier: MIT
// The result line's working, for a tap and the keyboard.

// The working as a tap or the keyboard shows it, where the desktop shows its
// tooltip: under the result line, over neither field nor the button, within
// the screen. A tap elsewhere, Esc or the focus leaving hides it. While there
// is a working, the line is the Tab stop after the button.
function showWorking(form1, label3) {
    const working = document.getElementById(PageIds.working);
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
