// The service worker: keeps one whole build in its own cache so the game starts offline.
// A new build gets a new cache, filled completely before the new worker may take over;
// each worker answers only from its own cache, so a page never mixes two builds.
'use strict';

// tools/web/make-sw-manifest.py replaces this line with the build's files and content hash.
const BUILD = { version: 'unbuilt', files: [] };

const PREFIX = 'aerolane-';
const CACHE = PREFIX + BUILD.version;

// On a first visit the page has already put every file it fetched into this build's cache
// (loader.js): only what is missing comes from the network, so nothing is downloaded twice.
// A new build's cache starts empty and is filled whole.
self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(BUILD.files.map(function (file) {
      return cache.match(file).then(function (hit) {
        if (hit) return null;
        // Past the browser's HTTP cache: the files must be this build's.
        return fetch(new Request(file, { cache: 'reload' })).then(function (response) {
          if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
          return cache.put(file, response);
        });
      });
    }));
  }).catch(function (error) {
    return caches.delete(CACHE).then(function () { throw error; });
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith(PREFIX) && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's "restart" button: the waiting worker takes over, then the page reloads.
self.addEventListener('message', function (event) {
  if (event.data && event.data.type === 'activate') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address with or without index.html, with any options (?automation=1).
  const page = new URL('index.html', self.registration.scope).href;
  const path = request.url.split(/[?#]/)[0];
  const key = path === self.registration.scope ? page : request;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key, { ignoreSearch: true });
  }).then(function (cached) {
    return cached || fetch(request);
  }));
});
