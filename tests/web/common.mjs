// What the browser tests share: their checks and summary, pixel comparisons
// with ImageMagick, a static server for the site on 127.0.0.1, and WebKit
// driven through WebKitWebDriver.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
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

// WebKit's MiniBrowser driven by WebKitWebDriver over plain WebDriver HTTP
// requests (needs a display). `env` is the browser's environment (its
// language). Resolves to { wd, run, screenshot, fitViewport, quit }, or
// throws when WebKit cannot be driven here.
export async function startWebKit(env = {}) {
  const port = await new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore', env: { ...process.env, ...env } });
  const base = `http://127.0.0.1:${port}`;
  async function request(method, route, body) {
    const response = await fetch(base + route, {
      method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const data = await response.json();
    if (!response.ok) throw new Error(`${method} ${route}: ${JSON.stringify(data.value).slice(0, 300)}`);
    return data.value;
  }
  let session;
  try {
    for (let i = 0; ; i++) {
      try { await request('GET', '/status'); break; } catch (e) { if (i > 100) throw e; await sleep(100); }
    }
    session = (await request('POST', '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'] } } } })).sessionId;
  } catch (e) {
    driver.kill();
    throw e;
  }
  const wd = (method, route, body) => request(method, `/session/${session}${route}`, body);
  const run = (script, ...scriptArgs) => wd('POST', '/execute/sync', { script, args: scriptArgs });
  return {
    wd,
    run,
    screenshot: async (file) => fs.writeFileSync(file, Buffer.from(await wd('GET', '/screenshot'), 'base64')),
    // The page's viewport at exactly width x height: the window grown by
    // what its frame takes.
    async fitViewport(width, height) {
      let rect = await wd('POST', '/window/rect', { width: width + 100, height: height + 200 });
      for (let i = 0; i < 5; i++) {
        const inner = await run('return [window.innerWidth, window.innerHeight];');
        if (inner[0] === width && inner[1] === height) return true;
        rect = await wd('POST', '/window/rect', { width: rect.width + width - inner[0], height: rect.height + height - inner[1] });
      }
      return false;
    },
    async quit() {
      try { await request('DELETE', `/session/${session}`); } catch { /* the browser is gone anyway */ }
      driver.kill();
    },
  };
}
