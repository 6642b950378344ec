// Loading the program: Qt's loader fetches the program's .js and .wasm with
// the build's name, the .wasm counted as it streams in for the progress
// bar; a failure is said in one sentence with "Erneut versuchen". Runs last:
// it starts the program once the offline cache is ready (offline.js).
(function () {
  'use strict';
  const page = window.betaspektrometer;
  const loading = document.getElementById('loading');
  const status = document.getElementById('status');
  const canvas = document.getElementById('qtcanvas');

  // The build's name and the program's size in bytes, from the page
  // (index.html, filled in when the site is put together).
  const meta = (name) => document.querySelector(`meta[name="betaspektrometer-${name}"]`).content;
  page.build = meta('build');
  page.built = !page.build.startsWith('@');
  const WASM_BYTES = Number(meta('wasm-bytes')) || 0;
  const PROGRAM_FILES = ['betaspektrometer.js', 'betaspektrometer.wasm'];

  // The download's progress, in real bytes of the program's .wasm.
  const progressBar = document.getElementById('progress');
  const progressFill = document.getElementById('progress-fill');
  const percentText = document.getElementById('percent');
  const percentFormat = new Intl.NumberFormat(page.texts.locale, { style: 'percent' });
  function showProgress(bytes, total) {
    if (!total) return;
    const share = Math.min(1, bytes / total);
    progressFill.style.width = (share * 100).toFixed(1) + '%';
    progressBar.setAttribute('aria-valuenow', String(Math.floor(share * 100)));
    percentText.textContent = percentFormat.format(Math.floor(share * 100) / 100);
  }

  // The response with its body counted as it streams in.
  function counted(response) {
    const total = WASM_BYTES || Number(response.headers.get('Content-Length')) || 0;
    let bytes = 0;
    showProgress(0, total);
    const body = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        bytes += chunk.byteLength;
        showProgress(bytes, total);
        controller.enqueue(chunk);
      },
    }));
    return new Response(body, { status: response.status, statusText: response.statusText, headers: response.headers });
  }

  // The loader's requests for the program's files get the build's name, so
  // that a cache never mixes two builds; the one file answers them from the
  // bytes it carries (page.embedded, web/onefile/files.js). A failure is
  // remembered to say why.
  let failure = null;
  const plainFetch = window.fetch.bind(window);
  window.fetch = function (input, init) {
    const address = input instanceof Request ? input.url : String(input);
    const file = address.split('?')[0].split('/').pop();
    if (!PROGRAM_FILES.includes(file)) return plainFetch(input, init);
    const embedded = !!page.embedded && page.embedded.has(file);
    const versioned = page.built ? address + (address.includes('?') ? '&' : '?') + 'v=' + page.build : address;
    return (embedded ? page.embedded.response(file) : plainFetch(versioned, init)).then((response) => {
      if (!response.ok) {
        failure = { file, status: `${response.status} ${response.statusText}`.trim() };
        return response;
      }
      if (file !== 'betaspektrometer.wasm' || !response.body || typeof TransformStream === 'undefined')
        return response;
      return counted(response);
    }, (error) => {
      failure = embedded ? null : { file, offline: true };
      throw error;
    });
  };

  function failureSentence(message) {
    message = String(message);
    if (message.includes('WebAssembly is not supported')) return page.texts.noWasm;
    if (message.includes('WebGL is not supported')) return page.texts.noWebGL;
    if (message.includes('DecompressionStream is not supported')) return page.texts.noDecompression;
    if (failure && failure.offline) return page.texts.offline;
    if (failure && failure.status) return page.texts.missing(failure.file, failure.status);
    return page.texts.failed + message;
  }
  document.getElementById('retry').addEventListener('click', () => location.reload());

  const qtLoader = QtLoader({
    canvasElements: [canvas],
    showLoader: (step) => {
      page.showScreen('loading');
      status.textContent = page.texts[step] || page.texts.Downloading;
    },
    showError: (message) => {
      page.showScreen('loading');
      loading.classList.add('failed');
      status.textContent = failureSentence(message);
      document.getElementById('retry').focus();
    },
    showExit: (crashed) => {
      if (!crashed) return page.programEnded();
      page.showScreen('loading');
      status.textContent = page.texts.crashed;
    },
    showCanvas: () => {
      page.showScreen(null);
      canvas.focus();
    },
  });

  // Tells the program that its canvas changed its size (the layer's focus
  // strip takes room from it).
  page.canvasResized = function () {
    qtLoader.resizeCanvasElement(canvas);
  };

  // A command to the program, as its window's controls give it (the layer
  // for screen readers sends them); false when the program cannot take it.
  page.command = function (name, argument = '') {
    const program = qtLoader.module && qtLoader.module();
    return !!(program && program.betaCommand && program.betaCommand(name, String(argument)));
  };

  // The chosen language's files first (none for German and English): the
  // program starts in it.
  page.offlineCacheReady()
    .then(() => page.fetchLanguage(page.language).catch(() => {}))
    .then(() => qtLoader.loadEmscriptenModule('betaspektrometer'));
})();
