// The service worker: keeps the page's files in a cache named after the
// build, answers from it first, and fetches only what it lacks. A new build
// has a new name: its worker fills its own cache, takes over and deletes the
// old one, so the next visit loads the new version.
'use strict';

const CACHE = 'oberwelle-@OBERWELLE_SEITENVERSION@';
const DATEIEN = [
  './',
  'index.html',
  'oberwelle.css',
  'druck.css',
  'seite.js',
  'mitnahme.js',
  'rechenweg.js',
  'offline.js',
  'oberwelle.js',
  'oberwelle.webmanifest',
  'oberwelle.svg',
  'oberwelle-192.png',
  'oberwelle-512.png',
];

self.addEventListener('install', (ereignis) => {
  ereignis.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(DATEIEN.map((d) => new Request(d, { cache: 'reload' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (ereignis) => {
  ereignis.waitUntil(
    caches
      .keys()
      .then((namen) => Promise.all(namen.filter((n) => n.startsWith('oberwelle-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// The worker stands in the page's folder and answers only for the program:
// its own files, and the folder's address or index.html, with any query or
// link, which are the page. Everything else in the folder (a worksheet placed
// beside it, a file that is missing) goes to the network untouched.
const ORDNER = new URL('./', self.location.href).href;
const SEITE = new Set([ORDNER, new URL('index.html', ORDNER).href]);
const EIGENE = new Set(DATEIEN.map((d) => new URL(d, ORDNER).href));

self.addEventListener('fetch', (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== 'GET') return;
  const adresse = new URL(anfrage.url);
  adresse.search = '';
  adresse.hash = '';
  let schluessel;
  if (SEITE.has(adresse.href)) schluessel = './';
  else if (EIGENE.has(adresse.href)) schluessel = adresse.href;
  else return;
  ereignis.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(schluessel, { ignoreSearch: true }).then((treffer) => treffer || fetch(anfrage)),
    ),
  );
});
