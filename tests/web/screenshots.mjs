// SPDX-License-Identifier: MIT
// Screenshots of the page for docs/: in Chromium at 100 % and 200 %, on two
// phones (360 x 640 at 3, 412 x 915 at 2.625), and the same in Firefox, each
// after a verdict (the heart's among them); and the working that a tap on the
// result line shows, on a touch screen at 100 % and 200 % and on both phones.
//     node tests/web/screenshots.mjs build/web/quolmar.html docs
import { mkdtempSync, realpathSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { launch } from "../../harness/browsers.mjs";

const [page, folder] = process.argv.slice(2);
const url = pathToFileURL(realpathSync(page)).href;
const work = mkdtempSync(join(tmpdir(), "page-shots-"));
const shots = [
    ["chromium", "web-desktop-1x.png", { width: 400, height: 300, deviceScaleFactor: 1 }, "张三", "李四"],
    ["chromium", "web-desktop-2x.png", { width: 400, height: 300, deviceScaleFactor: 2 }, "Tarvel", "Mirenna"],
    ["chromium", "web-phone.png", { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
     "王小明", "Tom"],
    ["chromium", "web-phone-412.png", { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
     "Tarvel", "Mirenna"],
    ["firefox", "web-firefox-1x.png", { width: 400, height: 300, deviceScaleFactor: 1 }, "Tarvel", "Mirenna"],
    ["firefox", "web-firefox-2x.png", { width: 400, height: 300, deviceScaleFactor: 2 }, "张三", "李四"],
    ["firefox", "web-firefox-phone.png", { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
     "王小明", "Tom"],
    ["firefox", "web-firefox-phone-412.png",
     { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true }, "张三", "李四"],
    ["chromium", "web-working-1x.png", { width: 400, height: 300, deviceScaleFactor: 1, hasTouch: true }, "张三", "李四", true],
    ["chromium", "web-working-2x.png", { width: 400, height: 300, deviceScaleFactor: 2, hasTouch: true }, "a张", "Tom", true],
    ["chromium", "web-working-phone.png", { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
     "王小明", "爨".repeat(20), true],
    ["chromium", "web-working-phone-412.png",
     { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true }, "张三", "李四", true],
    ["firefox", "web-firefox-working-phone.png",
     { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, "张三", "李四", true],
];
try {
    for (const [which, file, viewport, name1, name2, tap] of shots) {
        const browser = await launch(which, join(work, file), { touch: Boolean(viewport.hasTouch) });
        try {
            const tab = await browser.newPage();
            await tab.setViewport(viewport);
            await tab.goto(url);
            await tab.waitForFunction(() => document.body.dataset.ready === "true");
            await tab.type('#Form1 [data-control="Edit1"]', name1);
            await tab.type('#Form1 [data-control="Edit2"]', name2);
            await tab.click('#Form1 [data-control="Button1"]');
            await tab.mouse.move(0, 0);
            if (tap) {
                const box = await (await tab.$('#Form1 [data-control="Label3"]')).boundingBox();
                await tab.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
            }
            await new Promise(wake => setTimeout(wake, 400));
            await tab.screenshot({ path: join(folder, file) });
        } finally {
            await browser.close();
        }
    }
} finally {
    rmSync(work, { recursive: true, force: true });
}
