// SPDX-License-Identifier: MIT
// The page's benchmarks, side by side in one run of each browser (Chromium and
// Firefox ESR, headless):
//
// - from navigation to the first possible verdict (the engine ready), against
//   the same page with its engine and script taken out (ready at load), the two
//   loaded in turn, round after round, each round's ratio kept: the median
//   ratio and its spread (the middle half of the rounds), by clocks of
//   sub-millisecond resolution (Firefox's coarsening off); and, as a first
//   paint waits for a display frame, how often the page was ready a frame or
//   more after its baseline, and how much later it was within the same frame;
// - one press of the button with both names at the fields' maximum of 32,767
//   hanzi: the first (which makes the engine's table) and the mean of twenty more;
// - in Chromium with its CPU slowed 4× (as Lighthouse's phone), in 10 loads
//   each: every main-thread task over 50 ms from navigation until the page is
//   idle, for the page and for the same markup with no engine, and the first
//   press there;
// - the one-file page's size, raw and gzipped;
// - Lighthouse (npm's, pinned by harness/package-lock.json) on Debian's
//   Chromium, mobile profile, against the site served from 127.0.0.1: its
//   scores and its main-thread figures. A measure, not a test.
//
//     node bench/web/run.mjs build/web/quolmar.html
import { mkdtempSync, readFileSync, realpathSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { browserNames, launch } from "../../harness/browsers.mjs";
import { audit } from "../../harness/lighthouse.mjs";
import { serve } from "../../harness/serve.mjs";

const ROUNDS = 100, SLOW_LOADS = 10;
// The value a share `at` (0..1) of the values lie below, linearly between ranks.
const quantile = (values, at) => {
    const sorted = [...values].sort((a, b) => a - b), rank = at * (sorted.length - 1);
    const low = Math.floor(rank), high = Math.ceil(rank);
    return sorted[low] + (sorted[high] - sorted[low]) * (rank - low);
};
const median = values => quantile(values, 0.5);

const page = realpathSync(process.argv[2]);
const html = readFileSync(page, "utf8");
const work = mkdtempSync(join(tmpdir(), "web-bench-"));
// The same markup and style, no engine and no script: ready when loaded.
const bare = join(work, "bare.html");
writeFileSync(bare, html.replace(/<script type="application\/wasm-base64".*?<\/script>/s, "")
    .replace(/<script>.*?<\/script>/gs, ""));

// Long tasks of a page on a CPU 4× slower, from navigation until idle, and
// its first press with both fields full: each load of the two in turn.
const slowCpu = async browser => {
    const found = [];
    const turns = Array.from({ length: SLOW_LOADS }, () => [["same markup, no engine", bare], ["Quolmar器", page]]);
    for (const [label, path] of turns.flat()) {
        const tab = await browser.newPage();
        const cdp = await tab.createCDPSession();
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
        await tab.evaluateOnNewDocument(() => {
            window.longTasks = [];
            new PerformanceObserver(list => window.longTasks.push(...list.getEntries().map(e => e.duration)))
                .observe({ type: "longtask", buffered: true });
        });
        await tab.goto(pathToFileURL(path).href, { waitUntil: "load" });
        const tasks = await tab.evaluate(() => new Promise(done =>
            requestIdleCallback(() => setTimeout(() => requestIdleCallback(() => done(window.longTasks)), 500))));
        const press = await tab.evaluate(() => {
            const form = document.getElementById("Form1"), control = n => form.querySelector(`[data-control=${n}]`);
            if (!control("Edit1") || !document.querySelector("script:not([type])"))
                return null;
            control("Edit1").value = "张".repeat(32767);
            control("Edit2").value = "李".repeat(32767);
            const start = performance.now();
            control("Button1").click();
            return performance.now() - start;
        });
        found.push([label, tasks, press]);
        await tab.close();
    }
    return found;
};

// Lighthouse's report on the site (beside the one file), from a server on 127.0.0.1.
const auditSite = async () => {
    const site = await serve(join(dirname(page), "site"));
    try {
        return await audit(`${site.origin}/`, join(work, "lighthouse"));
    } finally {
        await site.close();
    }
};

const rows = [], frames = [], slow = [];
let report;
try {
    for (const which of browserNames) {
        const name = { chromium: "Chromium", firefox: "Firefox" }[which];
        const browser = await launch(which, join(work, name),
                                     { extraPrefsFirefox: { "privacy.reduceTimerPrecision": false } });
        try {
            const tab = await browser.newPage();
            const times = { bare: [], page: [] };
            for (let round = 0; round < ROUNDS; ++round) {
                for (const [which, path] of [["bare", bare], ["page", page]]) {
                    await tab.goto(pathToFileURL(path).href);
                    // Milliseconds from navigation to ready, by the page's own clock:
                    // loaded, shown, and the engine ready where there is one.
                    times[which].push(await tab.evaluate(() => new Promise(done => {
                        const look = () => {
                            const loaded = performance.getEntriesByType("navigation")[0].loadEventEnd;
                            const scripted = document.querySelector("script:not([type])");
                            const ready = performance.getEntriesByName("ready")[0]?.startTime;
                            const painted = performance.getEntriesByName("first-contentful-paint")[0]?.startTime;
                            if (loaded && painted && (!scripted || ready !== undefined))
                                done(Math.max(loaded, painted, ready ?? 0));
                            else
                                setTimeout(look, 1);
                        };
                        look();
                    })));
                }
            }
            const clicks = await tab.evaluate(() => {
                const form = document.getElementById("Form1"), control = n => form.querySelector(`[data-control=${n}]`);
                control("Edit1").value = "张".repeat(32767);
                control("Edit2").value = "李".repeat(32767);
                // The first (which makes the engine's table), then the mean of twenty:
                // Firefox gives the page a clock of whole milliseconds.
                let start = performance.now();
                control("Button1").click();
                const first = performance.now() - start;
                start = performance.now();
                for (let i = 0; i < 20; ++i)
                    control("Button1").click();
                return [first, (performance.now() - start) / 20];
            });
            const ratios = times.page.map((ms, round) => ms / times.bare[round]);
            rows.push([name, median(times.bare), median(times.page), median(ratios), quantile(ratios, 0.25),
                       quantile(ratios, 0.75), ...clicks]);
            // A first paint waits for a display frame: in a round, the page is
            // ready in the baseline's frame, or a frame or more after it.
            const frame = await tab.evaluate(() => new Promise(done => {
                const stamps = [];
                const tick = now => stamps.push(now) < 31 ? requestAnimationFrame(tick)
                    : done(stamps.slice(1).map((at, i) => at - stamps[i]));
                requestAnimationFrame(tick);
            })).then(median);
            const later = times.page.map((ms, round) => ms - times.bare[round]);
            const sameFrame = later.filter(ms => ms < frame / 2);
            frames.push([name, frame, 1 - sameFrame.length / ROUNDS, median(sameFrame)]);
            if (which === "chromium")
                slow.push(...await slowCpu(browser));
        } finally {
            await browser.close();
        }
    }
    report = await auditSite();
} finally {
    rmSync(work, { recursive: true, force: true });
}

const raw = readFileSync(page), packed = gzipSync(raw, { level: 9 });
const cell = (text, width) => String(text).padStart(width);
console.log(`\nnavigation to the first possible verdict (median of ${ROUNDS}), and a click with 2 x 32,767 hanzi`);
console.log(`${"".padEnd(10)}${cell("same markup, no engine", 24)}${cell("Quolmar器", 12)}`
            + `${cell("÷ (median, middle half)", 26)}${cell("first click", 14)}${cell("then (mean)", 15)}`);
for (const [name, bareMs, pageMs, ratio, low, high, first, then] of rows)
    console.log(`${name.padEnd(10)}${cell(bareMs.toFixed(2) + " ms", 24)}${cell(pageMs.toFixed(2) + " ms", 12)}`
                + `${cell(`${ratio.toFixed(3)} (${low.toFixed(3)}–${high.toFixed(3)})`, 26)}`
                + `${cell(first.toFixed(1) + " ms", 14)}${cell(then.toFixed(2) + " ms", 15)}`);
for (const [name, frame, later, sameFrame] of frames)
    console.log(`${name}: frames of ${frame.toFixed(1)} ms; the page ready a frame or more after its baseline`
                + ` in ${(later * 100).toFixed(0)} % of the rounds`
                + (later < 1 ? `, else +${sameFrame.toFixed(2)} ms (median)` : ""));
console.log(`the one file: ${raw.length.toLocaleString("en")} bytes, ${packed.length.toLocaleString("en")} gzipped`);
console.log(`\nChromium, CPU 4× slower, ${SLOW_LOADS} loads each: main-thread tasks over 50 ms from navigation to idle, and the first press`);
for (const label of ["same markup, no engine", "Quolmar器"]) {
    const loads = slow.filter(([l]) => l === label), tasks = loads.flatMap(([, t]) => t);
    const presses = loads.map(([, , press]) => press).filter(press => press !== null);
    console.log(`${label.padEnd(24)}${cell(`${loads.filter(([, t]) => t.length).length} of ${loads.length} loads`, 14)}`
                + `${cell(tasks.length ? `longest ${Math.max(...tasks).toFixed(0)} ms` : "none", 16)}`
                + `${cell(presses.length ? `press ${median(presses).toFixed(1)} ms (median)` : "", 26)}`);
}
const score = id => Math.round(report.categories[id].score * 100);
const audited = id => report.audits[id];
console.log(`\nLighthouse ${report.lighthouseVersion}, ${report.configSettings.formFactor} profile, the site from 127.0.0.1`);
console.log(`performance ${score("performance")}, accessibility ${score("accessibility")}, `
            + `best practices ${score("best-practices")}, SEO ${score("seo")}`);
const below = Object.values(report.audits).filter(a => a.score !== null && a.score < 1
    && ["binary", "numeric", "metricSavings"].includes(a.scoreDisplayMode));
console.log(`audits short of full marks: ${below.length ? below.map(a => a.id).join(", ") : "none"}`);
console.log(`main-thread work ${audited("mainthread-work-breakdown").numericValue.toFixed(0)} ms, `
            + `total blocking time ${audited("total-blocking-time").numericValue.toFixed(0)} ms, `
            + `long tasks ${audited("long-tasks").details?.items?.length ?? 0}, `
            + `first contentful paint ${audited("first-contentful-paint").numericValue.toFixed(0)} ms (simulated)`);
