// Offline play and updates: sw.js keeps one whole build in its cache. When a new build's
// worker has cached everything and waits, the player is offered a restart into it; the
// running game is never switched under its feet.
'use strict';

(function () {
  if (!('serviceWorker' in navigator)) return;

  const banner = document.getElementById('update');
  const restart = document.getElementById('update-restart');
  let restarting = false;

  function offer(worker) {
    banner.hidden = false;
    restart.onclick = function () {
      restarting = true;
      restart.disabled = true;
      worker.postMessage({ type: 'activate' });
    };
  }

  // Only a restart the player asked for reloads: the first install takes control
  // without one.
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (restarting) location.reload();
  });

  // Once the page's downloads are done (loader.js), so the worker finds them in its cache.
  window.addEventListener('aerolane-downloaded', function () {
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(function (reg) {
      function watch(worker) {
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
        });
      }
      if (reg.waiting && navigator.serviceWorker.controller) offer(reg.waiting);
      if (reg.installing) watch(reg.installing);
      reg.addEventListener('updatefound', function () { watch(reg.installing); });
      // A page left open for days still learns of new builds.
      setInterval(function () { reg.update().catch(function () {}); }, 60 * 60 * 1000);
    }).catch(function (error) {
      console.error('[offline] the service worker did not register:', error);
    });
  });
})();
