// The offline cache: after one visit the program starts from here, also
// without a network. One cache per build; its name comes from the files'
// content (filled in by scripts/web.sh), and a new build's worker deletes the
// caches of the old ones. Everything is relative to the worker's folder, so
// the site may lie in any sub-folder of a school's server.
'use strict';
const BUILD = '@BUILD@';
const PREFIX = 'betaspektrometer ' + self.registration.scope + ' ';
const CACHE = PREFIX + BUILD;
// Fetched when the worker is installed. The program's .js and .wasm are
// cached as the page fetches them, so that they come over the network once.
// The page's own scripts (web/page/) are listed by scripts/web.sh.
const PAGE_SCRIPTS = '@PAGE_SCRIPTS@';
const PAGE = ['./', 'qtloader.js', 'favicon.svg', 'manifest.webmanifest', 'icon-180.png', 'icon-192.png',
              'icon-512.png', ...(PAGE_SCRIPTS.startsWith('@') ? [] : PAGE_SCRIPTS.split(','))];
const PROGRAM = ['betaspektrometer.js', 'betaspektrometer.wasm'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(PAGE.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  const url = new URL(request.url);
  const file = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (request.mode === 'navigate') {
    // The page from the network when there is one, so that a new build is
    // seen at once; else this build's page.
    event.respondWith(fetch(request).catch(() => caches.open(CACHE).then((cache) => cache.match('./'))
      .then((page) => page || Response.error())));
    return;
  }
  // Files of another (newer) build than this worker's come from the network;
  // that build's own worker caches them.
  const wanted = url.searchParams.get('v');
  if (wanted && wanted !== BUILD) return;
  // A language's files (texts, Arabic's font) are cached when first fetched.
  const language = /^(i18n\/[\w]+\.qm|fonts\/[\w-]+\.ttf)$/.test(file);
  if (!PAGE.includes(file) && !PROGRAM.includes(file) && !language && file !== 'index.html') return;
  const key = new URL(file === 'index.html' ? './' : file, self.registration.scope).href;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key).then((hit) => hit || fetch(request)
    .then((response) => {
      if (response.status === 200) cache.put(key, response.clone());
      return response;
    }))));
});
