// SPDX-License-Identifier: MIT
// The About window.

// The About window, opened over the main one with the focus given back where
// it was; its button closes it.
function createForm2(form2, windows) {
    controlOf(form2, "Button1").addEventListener("click", () => windows.closeWindow(form2));
    return { show: back => windows.openWindow(form2, back) };
}
