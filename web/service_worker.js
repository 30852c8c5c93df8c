// The game's service worker: keeps every file of one build in a cache named after that build
// and serves the page from it, so the game loads and plays without a network. A new build gets
// a new worker (this file changes with it); it fills its own cache straight from the network
// and, once active, deletes the older caches. A page is always served from one cache, so the
// game's script and its module never come from two different builds.
//
// scripts/web_build writes the two constants below (web/tools/make_service_worker.mjs).
'use strict';

const BUILD = '@BUILD@';
const FILES = ['@FILES@'];
const CACHE = 'brindlecourt-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // 'reload': past the browser's HTTP cache, which may still hold the previous build.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('brindlecourt-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const key = request.mode === 'navigate' ? './index.html' : request;
    const cached = await cache.match(key, { ignoreSearch: true });
    return cached || fetch(request);
  })());
});
