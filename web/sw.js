// The service worker: keeps the site's files in the browser so that Orvale
// starts without the network after its first visit, and starts sooner on
// every later one. The build writes in the list of files and a digest of
// them all (web/finish_site.cmake): a new build is a new cache, fetched
// whole in the background while the old one still serves. Once complete
// it takes over (a page already open keeps the program it runs; the next
// load starts the new one) and the old cache is deleted.

var Version = '@ORVALE_SITE_VERSION@';
var CacheName = 'orvale-' + Version;
var Files = [
  './',
@ORVALE_SITE_FILES@];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CacheName).then(function(cache) {
    // Fetched past the browser's own cache, so a cache of a new build never
    // holds a file of the old one.
    return cache.addAll(Files.map(function(file) { return new Request(file, {cache: 'reload'}); }));
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('orvale-') === 0 && name !== CacheName;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

// The site's own files come from the cache; anything else, or a file the
// cache lacks, from the network.
self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CacheName).then(function(cache) {
    return cache.match(request, {ignoreSearch: true}).then(function(hit) { return hit || fetch(request); });
  }));
});
