// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files for playing offline. Each version of the page is one cache, filled
// whole and checked file by file against the digests below before the version takes over, so
// no file of another version is ever kept under its name. The page asks for its files under
// its own version (page.js), and gets them from that version's cache. The build writes the two
// lines that follow.
'use strict';

const VERSION = 'unassembled';
const FILES = {};

const scope = new URL(self.registration.scope);
const prefix = `klevunya ${scope.pathname} `;
const cacheName = prefix + VERSION;

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The file from the server if it is this version's, else null. A copy in the HTTP cache is
// only revalidated, so a first visit does not download the game twice.
async function fetchChecked(url, digest, mode) {
  const response = await fetch(url, { cache: mode });
  if (!response.ok) {
    throw new Error(`${url}: ${response.status} ${response.statusText}`);
  }
  const bytes = await response.clone().arrayBuffer();
  return (await sha256(bytes)) === digest ? response : null;
}

async function fill() {
  const cache = await caches.open(cacheName);
  await Promise.all(Object.entries(FILES).map(async ([name, digest]) => {
    const url = new URL(name, scope).href;
    const response = await fetchChecked(url, digest, 'no-cache') ||
      await fetchChecked(url, digest, 'reload');
    if (!response) {
      // The server holds another version of it, half-way through an update perhaps: this
      // version is not kept, and the browser tries again on a later visit.
      throw new Error(`${name} on the server is not the file of version ${VERSION}`);
    }
    await cache.put(url, response);
  }));
  // Pages already open keep their own version's files (see dropOlderVersions); the next page
  // opened is this version's.
  await self.skipWaiting();
}

// This version's cache stays, and the one before it, which a page opened before this version
// took over may still be loading from; older ones go. Another copy of the game elsewhere on
// the same site keeps its own.
async function dropOlderVersions() {
  const older = (await caches.keys()).filter((name) => name.startsWith(prefix) &&
                                                        name !== cacheName);
  for (const name of older.slice(0, -1)) {
    await caches.delete(name);
  }
  await self.clients.claim();
}

async function answer(request, name, version) {
  const own = version && version !== VERSION && await caches.has(prefix + version)
    ? await caches.open(prefix + version) : await caches.open(cacheName);
  return (await own.match(new URL(name, scope).href)) || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(fill()));
self.addEventListener('activate', (event) => event.waitUntil(dropOlderVersions()));
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin ||
      !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (Object.prototype.hasOwnProperty.call(FILES, name)) {
    event.respondWith(answer(request, name, url.searchParams.get('v')));
  }
});
