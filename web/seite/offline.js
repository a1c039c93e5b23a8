// Installing the page and using it offline: the web app manifest and the
// service worker that keeps the page's files. Only in a secure context
// (https, or a page from localhost), where the browser allows both; over
// plain http from another host the context menu says why they are missing.
// A page opened as a file neither may nor needs to.
'use strict';

(function () {
  if (location.protocol !== 'https:' && location.protocol !== 'http:') return;
  if (!window.isSecureContext) return;
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'oberwelle.webmanifest';
  document.head.appendChild(manifest);
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('dienst.js').catch(() => {});
})();
