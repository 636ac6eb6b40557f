// SPDX-License-Identifier: MIT
// Pixels as a user sees them, for tests that measure legibility from
// screenshots: a PNG's pixels (8 bits a channel, as browsers write them), and
// WCAG's relative luminance and contrast ratio of two pixels.
import { inflateSync } from "node:zlib";

// { width, height, at(x, y) -> [r, g, b] } of a PNG file's bytes.
export function readPng(bytes) {
    const u32 = at => bytes.readUInt32BE(at);
    let at = 8, width = 0, height = 0, channels = 0;
    const data = [];
    while (at < bytes.length) {
        const length = u32(at), type = bytes.toString("latin1", at + 4, at + 8), body = bytes.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colour, , , interlace] = body.subarray(8, 13);
            channels = { 2: 3, 6: 4 }[colour];
            if (depth !== 8 || !channels || interlace)
                throw new Error(`PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}: not read here`);
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data)), stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {  // undo each row's filter
        const filter = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? pixels[y * stride + i - channels] : 0;
            const b = y ? pixels[(y - 1) * stride + i] : 0;
            const c = y && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            pixels[y * stride + i] = (row[i] + predicted) & 0xff;
        }
    }
    return { width, height, at: (x, y) => [...pixels.subarray(y * stride + x * channels, y * stride + x * channels + 3)] };
}

const linear = v => (v /= 255) <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
export const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
export function contrast(one, other) {
    const [high, low] = [luminance(one), luminance(other)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

// A text's contrast, from a shot with its glyphs and one of the same place
// without them: in each run of `cell` columns, the pixel that differs most
// from what is behind it (a glyph's solid core); the text's ratio is its
// worst run's, so that a light end of a gradient counts. A run with only a
// glyph's soft edge in it (fewer than `ink` pixels that differ by 1.5:1)
// does not count. null where no pixel differs: nothing was drawn.
export function textContrast(withText, without, cell = 24, ink = 10) {
    let worst = Infinity;
    for (let x0 = 0; x0 < withText.width; x0 += cell) {
        let best = 1, inked = 0;
        for (let x = x0; x < Math.min(x0 + cell, withText.width); ++x)
            for (let y = 0; y < withText.height; ++y) {
                const ratio = contrast(withText.at(x, y), without.at(x, y));
                best = Math.max(best, ratio);
                inked += ratio >= 1.5;
            }
        if (inked >= ink)
            worst = Math.min(worst, best);
    }
    return worst === Infinity ? null : worst;
}

// The pixels that change by at least `ratio` between two shots of one place.
export function changedPixels(one, other, ratio = 3) {
    let count = 0;
    for (let y = 0; y < one.height; ++y)
        for (let x = 0; x < one.width; ++x)
            if (contrast(one.at(x, y), other.at(x, y)) >= ratio)
                ++count;
    return count;
}
