// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Served from a web server, the page can be installed and opens with the
// network off: the build writes a manifest and a service worker beside it.
// Opened from the disk the page is all there is: it asks for neither, and
// a browser would refuse a service worker there anyway.
(function () {
  if (location.protocol !== 'https:' && location.protocol !== 'http:') return;
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  // A browser without service workers, or one in a private window that
  // refuses them, shows the page as it is.
  if (!('serviceWorker' in navigator)) return;
  window.addEventListener('load', function () {
    // The worker's script is asked of the server on every visit, never of
    // the browser's HTTP cache, so that a new build's worker is found and
    // installed on the first visit after it, not when the browser gets to it.
    navigator.serviceWorker.register('service_worker.js', {updateViaCache: 'none'}).then(function (registration) {
      // Offline, or with the server away, the build kept goes on.
      registration.update().catch(function () {});
    }, function (refused) {
      console.warn('The page will not be kept for offline use:', refused);
    });
  });
})();
