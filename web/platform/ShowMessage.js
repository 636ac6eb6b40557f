// SPDX-License-Identifier: MIT
// The system's message box, as the page shows it.

// The message box over the main window, with its text; its button, Return
// on it and Esc close it (holdWindowsOnTop).
function messageBox(windows) {
    const message = document.getElementById(PageIds.message);
    const text = document.getElementById(PageIds.messageText);
    controlOf(message, "OK").addEventListener("click", () => windows.closeWindow(message));
    return shown => {
        text.textContent = shown;
        windows.openWindow(message);
    };
}
