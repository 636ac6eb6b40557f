// SPDX-License-Identifier: MIT
// The engine (WebAssembly): made from the page's bytes or the site's file, and a
// press as it answers it.

// The engine: inside the one-file page, or beside the site's. Its compiling
// starts as this script runs, where the browser can do it on a thread of its
// own while the page loads; it is made and started once the page's load ends:
// Firefox first paints a page in a frame after its load, and work done on the
// page's own thread before then puts that frame off (bench/web measures it).
// Called while this script is the current one: the site's engine is named by
// its content, in the script's data-engine, and its fetch starts at once.
async function loadEngine() {
    const inside = document.getElementById(PageIds.engine);
    const fromBase64 = text => Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
        : Uint8Array.from(atob(text), c => c.charCodeAt(0));
    const engineBytes = inside ? Promise.resolve(fromBase64(inside.textContent.trim()))
        : fetch(document.currentScript.dataset.engine).then(response => response.arrayBuffer());
    // The engine's one import: how it stops, were it ever out of memory.
    const stop = code => { throw new WebAssembly.RuntimeError(`the engine stopped (${code})`); };
    const made = engineBytes.then(bytes => WebAssembly.instantiate(bytes, { wasi_snapshot_preview1: { proc_exit: stop } }));
    if (document.readyState !== "complete")
        await new Promise(loaded => addEventListener("load", loaded, { once: true }));
    const { instance } = await made;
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
