// SPDX-License-Identifier: MIT
// What an input method composes, kept when a click ends it.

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
