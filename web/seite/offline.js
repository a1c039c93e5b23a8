// Installing the page and using it offline: the web app manifest and the
// service worker that keeps the page's files. Only over http(s); a page
// opened as a file neither may nor needs to.
'use strict';

(function () {
  if (location.protocol !== 'https:' && location.protocol !== 'http:') return;
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'oberwelle.webmanifest';
  document.head.appendChild(manifest);
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('dienst.js').catch(() => {});
})();
