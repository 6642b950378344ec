// The browser build against the native one, measured in one run:
//   - the size of the .wasm gzipped (goal: at most 4 MB) and brotli-compressed,
//   - navigation to the first painted frame in headless Chromium, on a first
//     visit and on a repeat visit from the offline cache (goal: within 1 s),
//     against the native program's process start to its first frame (Xvfb),
//   - the same from the one HTML file opened from file:// against the first
//     visit (goal: at most 1.5x),
//   - one slider step (handler and repaint) in the browser against the same
//     step natively (goal: at most 2x).
// Both sides run bench/web_probe.cpp. Prints medians and ratios.
// Usage (under a display): node web_bench.mjs --site DIR --probe-site DIR --probe-onefile HTML
//                          --native PROGRAM [--runs N]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../tests/web/package.json'));
const puppeteer = require('puppeteer-core');

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const runs = Number(args.runs || 5);
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const MB = 1e6;

// 1. Size.
const wasm = fs.readFileSync(path.join(args.site, 'betaspektrometer.wasm'));
const gz = zlib.gzipSync(wasm, { level: 9 }).length;
const br = zlib.brotliCompressSync(wasm, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const js = fs.statSync(path.join(args.site, 'betaspektrometer.js')).size;

// 2./3. The browser.
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const root = path.resolve(args['probe-site']);
const server = http.createServer((req, res) => {
  const name = new URL(req.url, 'http://x').pathname;
  const file = path.join(root, name === '/' ? 'index.html' : name);
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const webPaint = [], webRepeat = [], webStep = [], oneFilePaint = [];
for (let i = 0; i < runs; i++) {
  const context = await browser.createBrowserContext();  // a first visit: nothing cached
  const page = await context.newPage();
  await page.setViewport({ width: 1025, height: 705 });
  const visit = async (address = url) => {
    await page.goto(address);
    await page.waitForFunction(() => window.betaProbe && window.betaProbe.step !== undefined, { timeout: 120000 });
    return page.evaluate(() => window.betaProbe);
  };
  const first = await visit();
  webPaint.push(first.painted);
  webStep.push(first.step);
  // A repeat visit: the page's offline cache serves the program.
  await page.setCacheEnabled(false);
  webRepeat.push((await visit()).painted);
  await context.close();
  // The one file, opened from the disk in a fresh context.
  const fileContext = await browser.createBrowserContext();
  const filePage = await fileContext.newPage();
  await filePage.setViewport({ width: 1025, height: 705 });
  await filePage.goto(pathToFileURL(path.resolve(args['probe-onefile'])).href);
  await filePage.waitForFunction(() => window.betaProbe && window.betaProbe.painted !== undefined, { timeout: 120000 });
  oneFilePaint.push(await filePage.evaluate(() => window.betaProbe.painted));
  await fileContext.close();
}
await browser.close();
server.close();

// The native probe: process start to its "painted" line, and its step.
function nativeRun() {
  return new Promise((resolve, reject) => {
    const t0 = process.hrtime.bigint();
    const child = spawn(args.native, [], { stdio: ['ignore', 'pipe', 'inherit'] });
    let text = '', painted;
    child.stdout.on('data', (d) => {
      text += d;
      if (painted === undefined && text.includes('painted')) painted = Number(process.hrtime.bigint() - t0) / 1e6;
    });
    child.on('exit', (code) => {
      const step = /step ([0-9.]+)/.exec(text);
      if (code !== 0 || !step) reject(new Error(`native probe: exit ${code}, output ${text}`));
      else resolve({ painted, step: Number(step[1]) });
    });
  });
}
const nativePaint = [], nativeStep = [];
for (let i = 0; i < runs; i++) {
  const r = await nativeRun();
  nativePaint.push(r.painted);
  nativeStep.push(r.step);
}

const f = (x, d = 1) => x.toFixed(d);
console.log(`runs: ${runs} each, medians`);
console.log(`wasm: ${f(wasm.length / MB, 2)} MB, gzipped ${f(gz / MB, 2)} MB (goal at most 4 MB: ${gz <= 4 * MB ? 'met' : 'not met'}), brotli ${f(br / MB, 2)} MB; js ${f(js / 1e3, 0)} kB`);
console.log(`first painted frame: browser ${f(median(webPaint))} ms after navigation on a first visit, ${f(median(webRepeat))} ms on a repeat visit (goal within 1000 ms: ${median(webRepeat) <= 1000 ? 'met' : 'not met'}), native ${f(median(nativePaint))} ms after process start`);
console.log(`first painted frame from the one file (file://, ${f(fs.statSync(args['probe-onefile']).size / MB, 2)} MB): ${f(median(oneFilePaint))} ms after opening`);
console.log(`slider step (handler and repaint): browser ${f(median(webStep), 0)} us, native ${f(median(nativeStep), 0)} us`);
console.log('ratios');
console.log(`  wasm gzipped / 4 MB goal          ${f(gz / (4 * MB), 2)}`);
console.log(`  wasm brotli / gzipped             ${f(br / gz, 2)}`);
console.log(`  first frame, first visit / native ${f(median(webPaint) / median(nativePaint), 2)}`);
console.log(`  first frame, repeat visit / native ${f(median(webRepeat) / median(nativePaint), 2)}`);
console.log(`  one file / first visit            ${f(median(oneFilePaint) / median(webPaint), 2)}  (goal at most 1.5: ${median(oneFilePaint) / median(webPaint) <= 1.5 ? 'met' : 'not met'})`);
console.log(`  repeat visit / 1 s goal           ${f(median(webRepeat) / 1000, 2)}`);
console.log(`  slider step browser / native      ${f(median(webStep) / median(nativeStep), 2)}  (goal at most 2: ${median(webStep) / median(nativeStep) <= 2 ? 'met' : 'not met'})`);
