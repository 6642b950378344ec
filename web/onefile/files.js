// The one file (build-web/onefile/betaspektrometer.html) carries the
// program's files inside itself, each gzip-compressed and base64-encoded in
// a script element of type application/octet-stream of the page (its
// data-file the name; scripts/onefile.py). The page asks for them as the site asks the server
// (loading.js, language.js): page.embedded answers with a response made from
// these bytes, unpacked by the browser's own DecompressionStream, so that a
// page opened from a disk needs nothing beside itself.
(function () {
  'use strict';
  const page = window.betaspektrometer;
  const stored = new Map();
  for (const element of document.querySelectorAll('script[type="application/octet-stream"][data-file]'))
    stored.set(element.dataset.file, element);
  const TYPES = { wasm: 'application/wasm', js: 'text/javascript', html: 'text/html' };
  const TEMPLATE = 'onefile-template.html';

  function bytesOf(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const binary = atob(base64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  page.embedded = {
    has: (file) => stored.has(file),
    // The file as a server would send it; a browser without
    // DecompressionStream (before Chromium 80, Firefox 113, Safari 16.4)
    // cannot unpack it, and loading.js says so.
    response(file) {
      if (typeof DecompressionStream === 'undefined')
        return Promise.reject(new Error('DecompressionStream is not supported'));
      const body = new Blob([bytesOf(stored.get(file).textContent)]).stream()
        .pipeThrough(new DecompressionStream('gzip'));
      const type = TYPES[file.split('.').pop()] || 'application/octet-stream';
      return Promise.resolve(new Response(body, { headers: { 'Content-Type': type } }));
    },
    // This file's own text, as scripts/onefile.py wrote it: its template
    // (the file without the files it carries) with those files put back
    // where they stood, each as written (page.saveLessonFile, lesson.js).
    async oneFile() {
      const element = stored.get(TEMPLATE);
      const template = await (await page.embedded.response(TEMPLATE)).text();
      const at = Number(element.dataset.at);
      const files = [...stored.values()].map((e) => e.outerHTML + '\n').join('');
      return template.slice(0, at) + files + template.slice(at);
    },
  };
})();
