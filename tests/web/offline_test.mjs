// The browser version as a class gets it from a school's server, in Debian's
// Chromium: the site lies in a sub-folder (/physik/beta/) of a server that
// this test runs and controls. Checked: a load that fails says why and can be
// tried again; a slow load shows a rising progress bar; a second visit
// fetches none of the program's files; without a server the program still
// starts; a new build on the server is taken at the next visit and the old
// cache goes; the web app manifest and its icons.
//
// Usage: node offline_test.mjs --site DIR --out DIR
// Prints one line per check; exit code 1 when any failed, 77 when Chromium
// cannot be driven here.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { args, check, CHROMIUM_ARGS, sleep, summary, TYPES } from './common.mjs';

const out = path.resolve(args.out);
fs.mkdirSync(out, { recursive: true });
// A copy of the site: the test puts a "new build" on the server.
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'beta-site-'));
fs.cpSync(path.resolve(args.site), site, { recursive: true });
const FOLDER = '/physik/beta/';

// --- the school's server ---------------------------------------------------------
const server = {
  log: [],            // every request's path and query
  missing: new Set(), // files answered with 404
  throttle: false,    // the .wasm at about 2.6 MB/s, in small pieces
};
const httpServer = http.createServer((req, res) => {
  const address = new URL(req.url, 'http://x');
  server.log.push(address.pathname.replace(FOLDER, '') + address.search);
  if (!address.pathname.startsWith(FOLDER)) { res.writeHead(404); res.end(); return; }
  const name = decodeURIComponent(address.pathname.slice(FOLDER.length)) || 'index.html';
  const file = path.join(site, name);
  if (server.missing.has(name) || !file.startsWith(site + path.sep) || !fs.existsSync(file)
      || !fs.statSync(file).isFile()) {
    res.writeHead(404, 'Not Found'); res.end(); return;
  }
  const body = fs.readFileSync(file);
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                       'Content-Length': body.length, 'Cache-Control': 'no-cache' });
  if (!(server.throttle && name.endsWith('.wasm'))) { res.end(body); return; }
  let at = 0;
  const piece = () => {
    if (res.destroyed) return;
    res.write(body.subarray(at, at + 65536));
    at += 65536;
    if (at < body.length) setTimeout(piece, 25); else res.end();
  };
  piece();
});
let port = 0;
async function startServer() {
  await new Promise((r) => httpServer.listen(port, '127.0.0.1', r));
  port = httpServer.address().port;
}
async function stopServer() {
  httpServer.closeAllConnections();
  await new Promise((r) => httpServer.close(r));
}
await startServer();
const url = `http://127.0.0.1:${port}${FOLDER}`;

// --- the browser -------------------------------------------------------------------
let browser;
try {
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: [...CHROMIUM_ARGS, '--accept-lang=de-DE,de'],
  });
} catch (e) {
  console.log(`SKIP: chromium cannot be driven by puppeteer-core here: ${String(e.message).split('\n')[0]}`);
  await stopServer();
  process.exit(77);
}

// The program has started: its canvas is shown instead of the page's message.
const started = (page, timeout = 60000) => page.waitForFunction(
  () => getComputedStyle(document.getElementById('qtcanvas')).display === 'block'
    && !document.getElementById('loading').classList.contains('shown'), { timeout, polling: 100 })
  .then(() => true, () => false);
const cacheNames = (page) => page.evaluate(() => caches.keys());
const cachedFiles = (page) => page.evaluate(async () => {
  const files = [];
  for (const name of await caches.keys())
    for (const request of await (await caches.open(name)).keys()) files.push(request.url.split('/').pop());
  return files;
});
const buildOf = (page) => page.evaluate(() => document.querySelector('script[src^="qtloader.js"]').src.split('v=')[1]);
const programFetched = () => server.log.filter((r) => /^betaspektrometer\.(js|wasm)/.test(r) || r.startsWith('qtloader.js'));

try {
  // 1. A load that fails: one sentence why, and "Erneut versuchen".
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    server.missing.add('betaspektrometer.wasm');
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    let shown = true;
    try {
      await page.waitForSelector('#loading.failed', { timeout: 30000 });
    } catch { shown = false; }
    const text = await page.$eval('#status', (e) => e.textContent);
    const retry = await page.$eval('#retry', (e) => getComputedStyle(e).display !== 'none' && e.textContent);
    await page.screenshot({ path: path.join(out, 'load-failed.png') });
    check('a load that fails says why in one sentence and offers "Erneut versuchen"',
          shown && text === 'Das Programm konnte nicht geladen werden, weil der Server die Datei '
            + 'betaspektrometer.wasm nicht liefert (404 Not Found).' && retry === 'Erneut versuchen',
          `${JSON.stringify(text)} / ${JSON.stringify(retry)}`);
    server.missing.clear();
    await Promise.all([page.waitForNavigation({ waitUntil: 'domcontentloaded' }), page.click('#retry')]);
    check('"Erneut versuchen" loads the program once the server has it', await started(page));
    await context.close();
  }

  // 2. A first visit over a slow link: the bar shows rising values.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1025, height: 705 });
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  server.throttle = true;
  server.log.length = 0;
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const seen = [];
  for (const until = Date.now() + 60000; Date.now() < until;) {
    const state = await page.evaluate(() => ({
      percent: document.getElementById('percent').textContent,
      value: Number(document.getElementById('progress').getAttribute('aria-valuenow')),
      running: getComputedStyle(document.getElementById('qtcanvas')).display === 'block',
    }));
    if (state.percent && (!seen.length || seen[seen.length - 1].percent !== state.percent)) seen.push(state);
    if (state.running) break;
    await sleep(40);
  }
  server.throttle = false;
  const values = seen.map((s) => s.value);
  const rising = values.every((v, i) => i === 0 || v >= values[i - 1]);
  check('during a slow load the bar shows rising percentages of the real bytes',
        values.length >= 5 && rising && values[values.length - 1] >= 95
          && seen.every((s) => /^\d+\s?%$/.test(s.percent)),
        JSON.stringify(seen.map((s) => s.percent)));
  check('the program starts after the slow load', await started(page));
  check('the first visit fetched the program once', programFetched().filter((r) => r.startsWith('betaspektrometer.wasm')).length === 1,
        JSON.stringify(programFetched()));
  const firstBuild = await buildOf(page);
  const files = await cachedFiles(page);
  check('after the first visit the offline cache holds the page, the loader, the program and the icon',
        ['', 'qtloader.js', 'betaspektrometer.js', 'betaspektrometer.wasm', 'favicon.svg']
          .every((f) => files.includes(f)), JSON.stringify(files));

  // 3. A second visit: the program from the cache, none of its files fetched.
  server.log.length = 0;
  await page.reload({ waitUntil: 'domcontentloaded' });
  check('a second visit starts the program', await started(page));
  check('a second visit fetches none of the program\'s files', programFetched().length === 0,
        JSON.stringify(server.log));

  // 4. No server at all: the program still starts (the browser's own HTTP
  // cache is left out, so only the offline cache can serve it).
  await stopServer();
  await page.setCacheEnabled(false);
  let offlineStarted = false;
  try {
    await page.reload({ waitUntil: 'domcontentloaded' });
    offlineStarted = await started(page);
  } catch (e) { problems.push(e.message); }
  await page.screenshot({ path: path.join(out, 'offline.png') });
  check('without a network the program starts from the offline cache', offlineStarted);

  // 5. A new build on the server: the next visit runs it, and the old
  // build's cache is deleted.
  const newBuild = 'feedc0de' + firstBuild.slice(8);
  for (const f of ['index.html', 'sw.js'])
    fs.writeFileSync(path.join(site, f), fs.readFileSync(path.join(site, f), 'utf8').replaceAll(firstBuild, newBuild));
  fs.appendFileSync(path.join(site, 'betaspektrometer.js'), '\n// the next build\n');
  await startServer();
  server.log.length = 0;
  await page.reload({ waitUntil: 'domcontentloaded' });
  const newStarted = await started(page);
  check('after a new build is put on the server, a reload runs the new build',
        newStarted && (await buildOf(page)) === newBuild
          && server.log.includes(`betaspektrometer.wasm?v=${newBuild}`), JSON.stringify(server.log));
  let names = [];
  for (const until = Date.now() + 15000; Date.now() < until; await sleep(200)) {
    names = await cacheNames(page);
    if (names.length === 1 && names[0].endsWith(newBuild)) break;
  }
  check('the old build\'s cache is deleted, the new one kept',
        names.length === 1 && names[0].endsWith(newBuild) && names[0].includes(FOLDER), JSON.stringify(names));
  await stopServer();
  let newOffline = false;
  try {
    await page.reload({ waitUntil: 'domcontentloaded' });
    newOffline = await started(page) && (await buildOf(page)) === newBuild;
  } catch (e) { problems.push(e.message); }
  check('the new build starts without a network too', newOffline);
  await startServer();

  // 6. An app for the home screen: the manifest and its icons, in the sub-folder.
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of m.icons) {
      const r = await fetch(new URL(icon.src, link.href));
      icons.push(`${icon.sizes} ${r.status}`);
    }
    const touch = await fetch(document.querySelector('link[rel=apple-touch-icon]').href);
    return { name: m.name, display: m.display, start: new URL(m.start_url, link.href).pathname, icons,
             touch: touch.status };
  });
  check('a web app manifest: full screen, starts in the site\'s folder, its icons are there',
        manifest.name === 'Magnetfeldspektrometer für Betastrahlung' && manifest.display === 'fullscreen'
          && manifest.start === FOLDER && manifest.icons.every((i) => i.endsWith(' 200'))
          && manifest.icons.length >= 3 && manifest.touch === 200, JSON.stringify(manifest));
  check('no page errors', problems.length === 0, problems.join('; '));
  await context.close();
} catch (e) {
  check('the browser session ran to its end', false, e.stack);
} finally {
  await browser.close();
  if (httpServer.listening) await stopServer();
  fs.rmSync(site, { recursive: true, force: true });
}
process.exit(summary('offline'));
