// The offline cache: after the first visit the program starts from the
// browser's own cache, also without a network (sw.js). Before the program
// is fetched, the worker of this build is given control, so that the
// download fills its cache once instead of being fetched twice.
(function () {
  'use strict';
  const page = window.betaspektrometer;
  // How long the page waits for the worker before it loads without it.
  const WORKER_WAIT_MS = 5000;

  page.offlineCacheReady = async function () {
    // The one file carries its files inside itself: it needs no worker, and
    // the site's worker is not beside it.
    if (!page.built || page.embedded || !('serviceWorker' in navigator)) return;
    const script = 'sw.js?v=' + page.build;
    const ours = () => !!navigator.serviceWorker.controller
      && navigator.serviceWorker.controller.scriptURL.endsWith(script);
    try {
      const inControl = new Promise((resolve) => {
        const check = () => { if (ours()) resolve(); };
        navigator.serviceWorker.addEventListener('controllerchange', check);
        check();
      });
      await navigator.serviceWorker.register(script);
      await Promise.race([inControl, new Promise((resolve) => setTimeout(resolve, WORKER_WAIT_MS))]);
    } catch (e) {
      // No worker (a plain http:// server, a private window): the program
      // loads from the network as before.
      console.warn('offline cache unavailable:', e && e.message);
    }
  };
})();
