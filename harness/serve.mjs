// SPDX-License-Identifier: MIT
// A folder served over HTTP from 127.0.0.1 on a free port, as a static web
// host serves the site: every request answered from the folder, or 404.
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";

const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".png": "image/png", ".webmanifest": "application/manifest+json" };

// Resolves to { origin, deploy(folder), close() }: deploy serves another folder
// from then on, as a new build put on the host; close() resolves once the
// server and every connection kept open to it are closed. headers: what the
// host sends with every file besides its type (Cache-Control, say).
export async function serve(folder, headers = {}) {
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^\/+/, "");
        const file = join(folder, path === "" ? "index.html" : path);
        try {
            const body = readFileSync(file);
            response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream", ...headers });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise(listening => server.listen(0, "127.0.0.1", listening));
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        deploy: other => { folder = other; },
        close: () => new Promise(closed => { server.close(closed); server.closeAllConnections(); }),
    };
}
