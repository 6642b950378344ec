// The program for the browser in WebKit, the engine of Safari and of every
// browser on an iPad: Debian's MiniBrowser driven by WebKitWebDriver over the
// plain WebDriver protocol (HTTP requests, no client library). Checked
// against the native program's screenshots of the same run, as
// browser_test.mjs does in Chromium and Firefox; then every language by its
// link. Needs a display (Xvfb).
//
// Usage: node webkit_test.mjs --site DIR --ref DIR --out DIR
// Prints one line per check; exit code 1 when any failed, 77 when WebKit
// cannot be driven here.
import fs from 'node:fs';
import path from 'node:path';
import { args, blank, check, diffPixels, serveSite, sleep, startWebKit, summary } from './common.mjs';

const site = path.resolve(args.site);
const ref = path.resolve(args.ref);
const out = path.resolve(args.out);
fs.mkdirSync(out, { recursive: true });

// Form coordinates of what is checked (see browser_test.mjs).
const FORM = { width: 1025, height: 705 };
const AT = {
  form: { x: 0, y: 0, width: 1025, height: 705 },
  field: { x: 8, y: 8, width: 500, height: 500 },
  tube: { x: 508, y: 128, width: 109, height: 41 },
  counter: { x: 668, y: 65, width: 65, height: 26 },
  duration: { x: 924, y: 136, width: 41, height: 22 },
  slider: { x: 688, y: 300, width: 285, height: 12 },
  thumb: { x: 715, y: 305 },
  track: { x: 900, y: 306 },
  fiveSeconds: { x: 790, y: 136 },
  start: { x: 783, y: 88 },
  series: { x: 679, y: 672 },
  seriesClose: { x: 528, y: 664 },
  info: { x: 771, y: 672 },
  infoClose: { x: 772, y: 660 },
  data: { x: 863, y: 672 },
  dataClose: { x: 528, y: 664 },
  end: { x: 955, y: 672 },
};

const { server, url } = await serveSite(site);

// --- WebDriver -----------------------------------------------------------------------
// A German user: WebKit takes the page's language from the environment.
let webkit;
try {
  webkit = await startWebKit({ LANG: 'de_DE.UTF-8', LANGUAGE: 'de_DE:de' });
} catch (e) {
  console.log(`SKIP: WebKit cannot be driven here: ${String(e.message).split('\n')[0]}`);
  server.close();
  process.exit(77);
}
async function quit(code) {
  await webkit.quit();
  server.close();
  process.exit(code);
}
const { run, wd } = webkit;
const fitViewport = () => webkit.fitViewport(FORM.width, FORM.height);

let shots = 0;
async function shot(name) {
  const file = path.join(out, `webkit_${String(++shots).padStart(2, '0')}_${name}.png`);
  for (let i = 0; i < 10; i++) {
    await webkit.screenshot(file);
    if (!blank(file)) break;
    await sleep(100);
  }
  return file;
}
const native = (name) => path.join(ref, `native_${name}.png`);
async function waitEqual(name, rect, reference, ms = 3000) {
  const until = Date.now() + ms;
  let diff;
  do {
    diff = diffPixels(await shot(name), reference, rect);
    if (diff === 0) return 0;
    await sleep(150);
  } while (Date.now() < until);
  return diff;
}
async function click(p) {
  await wd('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
    actions: [{ type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y), origin: 'viewport' },
              { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 30 }, { type: 'pointerUp', button: 0 }] }] });
}
const KEY = { End: '\uE010', Home: '\uE011', PageDown: '\uE00F' };
async function keys(...names) {
  const actions = [];
  for (const k of names) actions.push({ type: 'keyDown', value: KEY[k] }, { type: 'keyUp', value: KEY[k] });
  await wd('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
}

try {
  check('the viewport has the form\'s size (1025x705)', await fitViewport(),
        JSON.stringify(await run('return [window.innerWidth, window.innerHeight];')));
  const loadStarted = Date.now();
  await wd('POST', '/url', { url });
  const german = await run('return [navigator.language, document.getElementById("status").textContent];');
  check('a German browser: the page\'s loading message in German', german[1].includes('Das Programm wird geladen'),
        JSON.stringify(german));
  const diffStart = await waitEqual('start', AT.field, native('start'), 60000);
  check(`start picture equals the native one (shown ${Date.now() - loadStarted} ms after navigation)`, diffStart === 0,
        `${diffStart} pixels differ`);
  const startShot = await shot('start-form');
  const formDiff = diffPixels(startShot, native('start'), AT.form) - diffPixels(startShot, native('start'), AT.slider);
  check('captions in the embedded fonts, German numbers: the whole form equals the native one', formDiff === 0,
        `${formDiff} pixels differ`);

  await click(AT.thumb);
  await keys('End');
  check('after End on the slider the picture and the tube equal the native ones',
        (await waitEqual('end', AT.field, native('end'))) === 0
        && diffPixels(await shot('end-tube'), native('end'), AT.tube) === 0);
  await keys('Home');
  await click(AT.track);
  check('a mouse click on the slider track steps as natively',
        (await waitEqual('track-click', AT.field, native('click'))) === 0);
  await keys('Home', ...Array(100).fill('PageDown'));
  check('after Home and 100 page steps the picture and the tube equal the native ones',
        (await waitEqual('page-steps', AT.field, native('steps'))) === 0
        && diffPixels(await shot('page-steps-tube'), native('steps'), AT.tube) === 0);

  await click(AT.fiveSeconds);
  const before = await shot('measure-before');
  await click(AT.start);
  await sleep(2500);
  const during = await shot('measure-during');
  check('during a 5 s measurement the counter counts', diffPixels(before, during, AT.counter) > 0);
  await sleep(4000);
  const after1 = await shot('measure-after');
  await sleep(1000);
  const after2 = await shot('measure-stopped');
  check('after 5 s the measurement has stopped (counter and clock unchanged a second later)',
        diffPixels(after1, after2, AT.counter) === 0 && diffPixels(after1, after2, AT.duration) === 0
        && diffPixels(during, after1, AT.counter) > 0);

  for (const [name, open, close] of [['Info', AT.info, AT.infoClose], ['Daten', AT.data, AT.dataClose],
                                     ['Messreihe', AT.series, AT.seriesClose]]) {
    const baseShot = await shot(`${name}-before`);
    await click(open);
    let covered = 0;
    for (const until = Date.now() + 5000; covered <= 10000 && Date.now() < until; await sleep(200))
      covered = diffPixels(baseShot, await shot(`${name}-open`), AT.field);
    await click(close);
    const back = await waitEqual(`${name}-closed`, AT.field, baseShot);
    check(`"${name}" opens over the form and closes again`, covered > 10000 && back === 0,
          `covered ${covered} pixels of the picture, ${back} differ after closing`);
  }

  await click(AT.end);
  let endText = '';
  for (const until = Date.now() + 5000; Date.now() < until && !endText; await sleep(200))
    endText = await run('const e = document.getElementById("ended"); return getComputedStyle(e).display !== "none" ? e.innerText : "";');
  check('after "Ende" the page says the program has ended', endText.includes('Das Programm wurde beendet'), endText);

  // Every language by its link: the program starts in it, Arabic right to
  // left, and only Arabic fetches the font with its letters.
  for (const language of ['de', 'en', 'tr', 'ar', 'uk', 'ru', 'pl']) {
    await wd('POST', '/url', { url: `${url}?lang=${language}` });
    let shown = null;
    for (const until = Date.now() + 60000; Date.now() < until && !shown; await sleep(200))
      shown = await run(`const layer = document.getElementById('layer');
        if (layer.hidden) return null;
        return { program: layer.lang, lang: document.documentElement.lang, dir: document.documentElement.dir,
                 fonts: performance.getEntriesByType('resource').map((e) => e.name).filter((n) => n.includes('/fonts/')).length };`);
    check(`WebKit, ?lang=${language}: the program and the page speak ${language}`
          + (language === 'ar' ? ', right to left, with the Arabic font' : ', without a fetched font'),
          shown && shown.program === language && shown.lang === language
            && shown.dir === (language === 'ar' ? 'rtl' : 'ltr') && shown.fonts === (language === 'ar' ? 2 : 0),
          JSON.stringify(shown));
  }
} catch (e) {
  check('the WebKit session ran to its end', false, e.stack);
}
await quit(summary('webkit'));
