// What makes the page behave like an installed app on a phone: the service worker that lets it
// load without a network, storage the browser should not evict, the screen kept on while
// riding, and none of the browser's own gestures (zoom, selection, long-press menus) getting in
// the way of a held finger. Everything here is optional: a browser without one of these APIs
// plays the game all the same.
'use strict';

(function () {
  const shell = {
    // 'registered', 'unsupported' or 'failed: ...'
    serviceWorker: 'pending',
    // true, false, or null when the browser cannot be asked
    persistentStorage: null,
    wakeLockHeld: false,
  };
  window.appShell = shell;

  // ---- offline: one cache per build, kept by the service worker

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service_worker.js').then(
      () => { shell.serviceWorker = 'registered'; },
      (error) => {
        shell.serviceWorker = 'failed: ' + error;
        console.warn('app: the game will not load offline (' + error + ')');
      });
  } else {
    shell.serviceWorker = 'unsupported';
  }

  // ---- storage the browser keeps when space runs short

  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted()
      .then((already) => already || navigator.storage.persist())
      .then((granted) => {
        shell.persistentStorage = granted;
        if (!granted) {
          console.info('app: storage is not persistent; the browser may clear saved progress ' +
                       'when the phone runs short of space');
        }
      }, () => { shell.persistentStorage = false; });
  }

  // ---- the browser's own gestures stay out of the game

  const block = (event) => event.preventDefault();
  for (const type of ['gesturestart', 'gesturechange', 'gestureend', 'dblclick', 'selectstart',
                      'contextmenu']) {
    document.addEventListener(type, block, { passive: false });
  }
  // A second finger would start a pinch zoom on browsers that ignore the viewport's limits.
  document.addEventListener('touchmove', (event) => {
    if (event.touches.length > 1) event.preventDefault();
  }, { passive: false });

  // ---- the screen stays on while the rider's screen is up

  let lock = null;
  let asking = false;
  async function keepAwake(wanted) {
    if (!('wakeLock' in navigator) || asking) return;
    if (wanted && !lock && !document.hidden) {
      asking = true;
      try {
        lock = await navigator.wakeLock.request('screen');
        shell.wakeLockHeld = true;
        lock.addEventListener('release', () => {
          lock = null;
          shell.wakeLockHeld = false;
        });
      } catch (error) {
        // Refused (a battery saver, say): the phone may dim as it usually would.
      } finally {
        asking = false;
      }
    } else if (!wanted && lock) {
      const held = lock;
      lock = null;
      shell.wakeLockHeld = false;
      held.release().catch(() => {});
    }
  }
  // The browser drops the lock when the page is hidden; it is asked for again on return.
  setInterval(() => keepAwake(Boolean(window.gamePage && window.gamePage.screenAwake)), 500);
})();
