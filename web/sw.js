// SPDX-License-Identifier: MIT
// The site's service worker, filled in by generators/web_site.py with the
// build's name and its list of files. It keeps one build's files,
// fetched past the browser's HTTP cache, so that each visit shows one build
// whatever a host's caching headers, and the page works offline after its
// first visit; a new build (another cache name) takes over once no page of
// this one is open.
"use strict";
const cacheName = "quolmar-@VERSION@";
const files = @FILES@;
self.addEventListener("install", event => event.waitUntil(caches.open(cacheName).then(cache =>
    cache.addAll(files.map(file => new Request(file, { cache: "reload" }))))));
self.addEventListener("activate", event => event.waitUntil(caches.keys().then(names =>
    Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))));
self.addEventListener("fetch", event => event.respondWith(caches.open(cacheName).then(cache =>
    cache.match(event.request, { ignoreSearch: true })).then(kept => kept || fetch(event.request))));
