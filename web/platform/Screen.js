// SPDX-License-Identifier: MIT
// The page on the screen: a designed pixel in whole device pixels, and the
// boxes grown as far as larger text needs.

// A length of the page's own (--px, --fpx) as it applies, and the size of a
// designed pixel in CSS pixels, as scaleToScreen sets it.
const pageLength = name => getComputedStyle(document.documentElement).getPropertyValue(name).trim();
const designedPixels = () => parseFloat(pageLength("--px"));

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
// unit (--fpx), which the growth leaves alone. Set before the first paint, in
// a task of its own once the page is parsed, where the browser has laid it out
// (and Firefox has yet to make the style objects that the first reading asks
// for, most of a millisecond), or in the frame of that paint if it comes
// first: done in the frame, it made Chromium's first frame on a slow phone a
// long task (bench/web); measured again as a window opens, a verdict shows,
// or the text's own size changes.
function scaleToScreen(form1) {
    const root = document.documentElement;
    const needs = new Map();  // each window's text against its boxes, at the screen's own scale
    let screenFactor = 1;
    // Only a change is set: setting what applies already would restyle and lay
    // out the page again before its first paint.
    const set = (name, value) => pageLength(name) !== value && root.style.setProperty(name, value);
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
    let fitted = false;
    const fitFirst = () => fitted || (fitted = true, scale());
    requestAnimationFrame(fitFirst);
    document.addEventListener("DOMContentLoaded", () => setTimeout(fitFirst), { once: true });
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
