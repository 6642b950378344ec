// What the browser tests share: their checks and summary, pixel comparisons
// with ImageMagick, and a static server for the site on 127.0.0.1.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));

// One line per check; the counts decide the exit code.
export const results = { passed: 0, failed: 0 };
export function check(what, ok, detail = '') {
  if (ok) { results.passed++; console.log(`ok:   ${what}`); }
  else { results.failed++; console.log(`FAIL: ${what}${detail ? ': ' + detail : ''}`); }
  return ok;
}
export function summary(name) {
  console.log(`${name}: ${results.passed} passed, ${results.failed} failed`);
  return results.failed ? 1 : 0;
}

// Differing pixels of two PNG files within a rectangle.
export function diffPixels(a, b, r) {
  const region = `${r.width}x${r.height}+${r.x}+${r.y}`;
  try {
    execFileSync('compare', ['-metric', 'AE', '-extract', region, a, b, 'null:'], { stdio: ['ignore', 'ignore', 'pipe'] });
    return 0;
  } catch (e) {
    const n = parseFloat(String(e.stderr));
    if (Number.isNaN(n)) throw new Error(`compare ${a} ${b}: ${e.stderr}`);
    return n;
  }
}

// A picture of one colour: a browser captured its canvas before it had content.
export const blank = (file) =>
  execFileSync('convert', [file, '-format', '%[fx:standard_deviation]', 'info:']).toString().trim() === '0';

export const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                       '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json',
                       '.webmanifest': 'application/manifest+json' };

// Serves the folder `site` at the server's root; `delay(file)` may return
// milliseconds to hold a file back. Resolves to { server, url }.
export async function serveSite(site, delay = () => 0) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404); res.end(); return;
    }
    const send = () => {
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      fs.createReadStream(file).pipe(res);
    };
    const ms = delay(file);
    if (ms) setTimeout(send, ms); else send();
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Headless Chromium with software WebGL, in German unless told otherwise.
export const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run',
                              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
