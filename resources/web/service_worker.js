// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page and every file it needs, so that an installed page opens
// with the network off. The cache is named after the build's files: a new
// build is a new worker, which keeps the new files and drops the old.
'use strict';
const Cache = 'kvornel-@KVORNEL_OFFLINE_VERSION@';
const Kept = [@KVORNEL_OFFLINE_FILES@];

// Each file from the server itself, never from the browser's HTTP cache,
// which may still hold the build before this one. A new worker takes over
// at once: the page it was found on keeps what it has loaded, and the next
// visit gets the new build.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache)
      .then((cache) => cache.addAll(Kept.map((name) => new Request(name, {cache: 'reload'}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== Cache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The kept files from the cache; the page's folder itself is the page.
// Everything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!Kept.includes(name)) return;
  event.respondWith(caches.open(Cache)
      .then((cache) => cache.match(name))
      .then((kept) => kept || fetch(event.request)));
});
