// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files for playing offline. Each version of the page is one cache, filled
// whole and checked file by file against the digests below before it serves anything, so a
// page never mixes the files of two versions. The build writes the two lines that follow.
'use strict';

const VERSION = 'unassembled';
const FILES = {};

const scope = new URL(self.registration.scope);
const cacheName = `klevunya ${scope.pathname} ${VERSION}`;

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
}

// Only this page's older versions go: another copy of the game elsewhere on the same site
// keeps its own.
async function dropOlderVersions() {
  const prefix = `klevunya ${scope.pathname} `;
  for (const name of await caches.keys()) {
    if (name.startsWith(prefix) && name !== cacheName) {
      await caches.delete(name);
    }
  }
  await self.clients.claim();
}

async function answer(request, name) {
  const cache = await caches.open(cacheName);
  return (await cache.match(new URL(name, scope).href)) || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(fill()));
self.addEventListener('activate', (event) => event.waitUntil(dropOlderVersions()));
// The page asks for this when it opens and finds this version waiting (page.js).
self.addEventListener('message', (event) => {
  if (event.data === 'activate') {
    self.skipWaiting();
  }
});
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin ||
      !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (Object.prototype.hasOwnProperty.call(FILES, name)) {
    event.respondWith(answer(request, name));
  }
});
