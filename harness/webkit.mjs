// SPDX-License-Identifier: MIT
// WebKitGTK's MiniBrowser driven through WebKitGTK's own WebDriver
// (WebKitWebDriver, classic WebDriver over HTTP on 127.0.0.1), on the display
// the caller runs on (harness/with-x11). WebKit is the engine of every browser
// on an iPhone.
import { spawn } from "node:child_process";
import { existsSync, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";

const miniBrowser = () => {
    for (const triplet of readdirSync("/usr/lib")) {
        const path = `/usr/lib/${triplet}/webkit2gtk-4.1/MiniBrowser`;
        if (existsSync(path))
            return path;
    }
    throw new Error("no MiniBrowser (Debian's libwebkit2gtk-4.1-0)");
};

const freePort = () => new Promise(found => {
    const server = createServer().listen(0, "127.0.0.1", () => {
        const { port } = server.address();
        server.close(() => found(port));
    });
});

const sleep = ms => new Promise(wake => setTimeout(wake, ms));

// A session: { version, goto, execute, click, type, keys, screenshot, close }.
export async function launchWebKit() {
    const port = await freePort();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], { stdio: "ignore" });
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, path, body) => {
        const response = await fetch(base + path, {
            method, headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok)
            throw new Error(`WebDriver ${method} ${path}: ${answer.value?.message ?? response.status}`);
        return answer.value;
    };
    for (let tries = 0; ; ++tries) {
        try {
            await call("GET", "/status");
            break;
        } catch (error) {
            if (tries > 100)
                throw error;
            await sleep(100);
        }
    }
    const created = await call("POST", "/session", { capabilities: { alwaysMatch: {
        "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] } } } });
    const session = `/session/${created.sessionId}`;
    const element = async selector =>
        Object.values(await call("POST", `${session}/element`, { using: "css selector", value: selector }))[0];
    return {
        version: created.capabilities.browserVersion,
        goto: url => call("POST", `${session}/url`, { url }),
        // The script's body, with `arguments` as WebDriver gives them.
        execute: (script, ...args) => call("POST", `${session}/execute/sync`, { script, args }),
        executeAsync: (script, ...args) => call("POST", `${session}/execute/async`, { script, args }),
        click: async selector => call("POST", `${session}/element/${await element(selector)}/click`, {}),
        type: async (selector, text) => call("POST", `${session}/element/${await element(selector)}/value`, { text }),
        // Keys to whatever has the focus, each pressed and released (WebDriver's
        // key codes: "\uE007" is Return).
        keys: text => call("POST", `${session}/actions`, { actions: [{ type: "key", id: "keyboard", actions:
            [...text].flatMap(value => [{ type: "keyDown", value }, { type: "keyUp", value }]) }] }),
        // The window's viewport as a PNG, into `path`.
        screenshot: async path => writeFileSync(path, Buffer.from(await call("GET", `${session}/screenshot`), "base64")),
        close: async () => {
            await call("DELETE", session).catch(() => {});
            driver.kill();
        },
    };
}
