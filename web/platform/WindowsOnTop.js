// SPDX-License-Identifier: MIT
// Windows over the main one, modal as on the desktop.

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
