// Keeps the page working offline once it has been loaded: every file of the page is fetched
// from its own site when the site answers (so an updated page is never held back) and taken
// from the cache when it does not. Nothing is fetched from any other site.
const kCache = 'mr415dk-page';
const kFiles = [
  './', 'index.html', 'style.css', 'manifest.json', 'app.js', 'core.js', 'line.js', 'host.js', 'demo.js',
  'dialogs.js', 'table.js', 'backups.js', 'settings.js', 'mr415dk-core.js', 'mr415dk-core.wasm', 'mr415dk-demo.js',
  'mr415dk-demo.wasm', 'words-zh_CN.json', 'words-en.json',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (error) {
      const cached = await cache.match(request, { ignoreSearch: true });
      if (cached) return cached;
      throw error;
    }
  })());
});
