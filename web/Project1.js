// SPDX-License-Identifier: MIT
// The program's start: the page fitted to the screen before its first paint,
// the engine, the windows, and a first press while the browser is idle.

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
    const form1 = document.getElementById(PageIds.mainWindow);
    const scaler = scaleToScreen(form1);
    const engine = await loadEngine();

    const form2 = document.getElementById(PageIds.about);
    const windows = holdWindowsOnTop([form2, document.getElementById(PageIds.message)], scaler.grow);
    const press = pressWith(engine);
    const about = createForm2(form2, windows);
    const edit1 = createForm1({ form1, engine, press, windows, grow: scaler.grow, showAbout: about.show });

    // The first field has autofocus; WebKitGTK 2.54.3 once left the focus on
    // the page past its first paint all the same (WebPageInWebKit: "the focus
    // on the first field").
    requestAnimationFrame(() => setTimeout(() => document.activeElement === document.body && edit1.focus()));
    document.body.dataset.ready = "true";
    performance.mark("ready");  // for measuring start-up
    warmUpWhenIdle(engine, press);
})();
