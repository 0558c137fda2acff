// Keeps the game's files after the first visit, so the page plays offline
// and from a home screen. The cache is named after the build; a new build
// takes the place of the old one when it has all its files.
const CACHE = 'blastmaze-@BLASTMAZE_PAGE_VERSION@';
const FILES = [@BLASTMAZE_PAGE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('blastmaze-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The game's own files come from the cache first; anything else (the remote
// notices) goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((cached) => cached || fetch(request))));
});
