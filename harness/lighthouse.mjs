// SPDX-License-Identifier: MIT
// Lighthouse (npm's, pinned by the lockfile beside this file) on Debian's
// Chromium with its default mobile profile: the report on one address.
import lighthouse from "lighthouse";
import { launch } from "./browsers.mjs";

export async function audit(url, profile) {
    const browser = await launch("chromium", profile);
    try {
        const result = await lighthouse(url, {
            output: "json", logLevel: "error",
            onlyCategories: ["performance", "accessibility", "best-practices", "seo"],
        }, undefined, await browser.newPage());
        return result.lhr;
    } finally {
        await browser.close();
    }
}
