// SPDX-License-Identifier: MIT
// Every code unit reaches the engine as it is in the field: names of 256 units
// each, every unit of the plane once (lone surrogates, pairs across them and
// NUL included), scored in the page and by the native engine (NATIVE-SCORER,
// tests/engine/NameStrokesOf.cpp), which also gives the working a press shows.
// Shared by the tests of every browser.
import { execFileSync } from "node:child_process";

// Runs in the page, with the selectors of the two fields, the button and the
// result line: each name's code units as the field holds them, and its score.
export function scoreInPage(edit1, edit2, button, label) {
    const [name1, name2] = [edit1, edit2].map(c => document.querySelector(c));
    const scored = [];
    name2.value = "a";
    for (let first = 0; first < 0x10000; first += 256) {
        name1.value = String.fromCharCode(...Array.from({ length: 256 }, (_, i) => first + i));
        document.querySelector(label).firstElementChild.textContent = "";  // shown at once: no verdict to repeat
        document.querySelector(button).click();
        const value = name1.value;  // less what a text field drops (line breaks)
        // The working's first line ends with the first name's sum.
        const sum = document.querySelector(label).title.split("\n")[0].match(/= (\d+) 画$/);
        scored.push([Array.from({ length: value.length }, (_, i) => value.charCodeAt(i)), Number(sum?.[1])]);
    }
    return scored;
}

// Names, each an array of code units, as the native engine reads them.
function namesInput(names) {
    return Buffer.concat(names.flatMap(units => {
        const length = Buffer.alloc(4);
        length.writeUInt32LE(units.length);
        return [length, Buffer.from(Uint16Array.from(units).buffer)];
    }));
}

// The native engine's working of a press with each pair of names (strings).
export function nativeWorkings(scorer, pairs) {
    const units = name => Array.from({ length: name.length }, (_, i) => name.charCodeAt(i));
    const input = namesInput(pairs.flatMap(([name1, name2]) => [units(name1), units(name2)]));
    return execFileSync(scorer, ["--working"], { input }).toString().trim().split("\n").map(line => JSON.parse(line));
}

// The check's verdict and its line, from scoreInPage's result.
export function compareNatively(scorer, fields) {
    const native = execFileSync(scorer, { input: namesInput(fields.map(([units]) => units)) }).toString().trim()
        .split("\n").map(Number);
    const differing = fields.map(([, score], i) => score === native[i] ? null : i * 256).filter(i => i !== null);
    return [fields.length === 256 && native.length === 256 && !differing.length && fields.every(([u]) => u.length >= 254),
            `every code unit scored as natively: ${256 - differing.length} of 256 names the same`
            + (differing.length ? ` (first from U+${differing.slice(0, 4).map(i => i.toString(16))})` : "")];
}
