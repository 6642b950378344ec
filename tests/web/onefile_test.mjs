// The whole program as one HTML file (build-web/onefile/betaspektrometer.html),
// opened as a teacher opens it from a disk: from file://, with no server
// running, in one engine (Chromium headless, Firefox ESR with a window, or
// WebKit's MiniBrowser through WebKitWebDriver; Firefox and WebKit need a
// display). In each: the program starts with the native program's picture
// (tests/web_e2e.sh makes the reference shots), and starts in Arabic and in
// Ukrainian by the link's lang=, from the languages inside the file, and
// fetches nothing from outside the file. In
// Chromium also: no request leaves the page for anything but the file
// itself (file:, data:, blob:); a session file is opened and the series
// saved as CSV, both through the "Datei" menu; a language switch; projector
// colours, the real apparatus and the sound by the link; served over http
// it asks for nothing but itself and registers no service worker; and a
// browser without DecompressionStream is told why the program cannot
// start, in the page's language.
// A lesson inside the file (its meta betaspektrometer-lesson): opened with
// no query the program starts in that lesson, and a query in the address
// wins whole; in Chromium also that page.saveLessonFile downloads exactly
// that file, from the one file and from the site beside it (--site, by
// default the site's folder beside the file's), and that the site without
// a network refuses with a note.
//
// Usage: node onefile_test.mjs --file HTML --ref DIR --out DIR --session FILE [--site DIR] [--browser chromium|firefox|webkit]
// Prints one line per check; exit code 1 when any failed, 77 when the
// browser cannot be driven here.
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { args, blank, check, CHROMIUM_ARGS, diffPixels, serveSite, sleep, startWebKit, summary } from './common.mjs';

const file = path.resolve(args.file);
const ref = path.resolve(args.ref);
const out = path.resolve(args.out);
const browserName = args.browser || 'chromium';
fs.mkdirSync(out, { recursive: true });
const fileUrl = pathToFileURL(file).href;
const site = path.resolve(args.site || path.join(path.dirname(file), '..', 'site'));

// The one file with a lesson inside, as page.saveLessonFile writes it: the
// file's own text with the query in its meta betaspektrometer-lesson.
const original = fs.readFileSync(file, 'utf8');
const EMPTY_LESSON = '<meta name="betaspektrometer-lesson" content="">';
const LESSON = 'nuclide=Kr-85&position=1200&colors=projector&lang=en';
const withLesson = (query) => original.replace(EMPTY_LESSON,
  `<meta name="betaspektrometer-lesson" content="?${query.replace(/&/g, '&amp;')}">`);

// Form coordinates (see browser_test.mjs); the viewport has the form's size.
const FORM = { width: 1025, height: 705 };
const AT = {
  form: { x: 0, y: 0, width: 1025, height: 705 },
  field: { x: 8, y: 8, width: 500, height: 500 },
  slider: { x: 688, y: 300, width: 285, height: 12 },
  start: { x: 783, y: 88 },
  series: { x: 679, y: 672 },
  seriesFile: { x: 491, y: 606 },
  seriesButtons: { x: 56, y: 590, width: 490, height: 30 },  // "Kopieren" to "Datei"
  // The menu that button opens, and its entries, at the form's classic size.
  menu: { x: 437, y: 580, width: 213, height: 125 },
  menuOpen: { x: 540, y: 592 },     // "Öffnen…"
  menuCsv: { x: 540, y: 642 },      // "Speichern als CSV…"
};
const GERMAN_TITLE = 'Magnetfeldspektrometer für Betastrahlung';

// --- the engine: a page to open, read and photograph -------------------------------
let engine;
try {
  if (browserName === 'webkit') {
    const webkit = await startWebKit({ LANG: 'de_DE.UTF-8', LANGUAGE: 'de_DE:de' });
    engine = {
      open: (url) => webkit.wd('POST', '/url', { url }),
      read: (expression) => webkit.run(`return (${expression});`),
      async waitFor(expression, ms) {
        for (const until = Date.now() + ms; ; await sleep(200)) {
          if (await webkit.run(`return !!(${expression});`)) return;
          if (Date.now() > until) throw new Error(`WebKit: not within ${ms} ms: ${expression}`);
        }
      },
      screenshot: webkit.screenshot,
      close: webkit.quit,
      click: (x, y) => webkit.wd('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse',
        parameters: { pointerType: 'mouse' }, actions: [{ type: 'pointerMove', x, y, origin: 'viewport' },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }),
      // Ctrl+Shift and a letter.
      shortcut: (letter) => webkit.wd('POST', '/actions', { actions: [{ type: 'key', id: 'keys', actions: [
        { type: 'keyDown', value: '\uE009' }, { type: 'keyDown', value: '\uE008' }, { type: 'keyDown', value: letter },
        { type: 'keyUp', value: letter }, { type: 'keyUp', value: '\uE008' }, { type: 'keyUp', value: '\uE009' }] }] }),
    };
    check('WebKit: the viewport has the form\'s size', await webkit.fitViewport(FORM.width, FORM.height));
  } else {
    const browser = browserName === 'firefox'
      ? await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
                                 extraPrefsFirefox: { 'intl.accept_languages': 'de-DE, de' } })
      : await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                 args: [...CHROMIUM_ARGS, '--accept-lang=de-DE,de',
                                        `--window-size=${FORM.width},${FORM.height}`] });
    const page = await browser.newPage();
    await page.setViewport({ ...FORM, deviceScaleFactor: 1 });
    engine = {
      browser,
      page,
      open: (url) => page.goto(url, { waitUntil: 'domcontentloaded' }),
      read: (expression) => page.evaluate(expression),
      waitFor: (expression, ms) => page.waitForFunction(expression, { timeout: ms }),
      screenshot: (name) => page.screenshot({ path: name, clip: { x: 0, y: 0, ...FORM }, captureBeyondViewport: false }),
      close: () => browser.close(),
      click: (x, y) => page.mouse.click(x, y),
      async shortcut(letter) {
        await page.keyboard.down('Control');
        await page.keyboard.down('Shift');
        await page.keyboard.press(`Key${letter.toUpperCase()}`);
        await page.keyboard.up('Shift');
        await page.keyboard.up('Control');
      },
    };
  }
} catch (e) {
  console.log(`SKIP: ${browserName} cannot be driven here: ${String(e.message).split('\n')[0]}`);
  process.exit(77);
}

let shots = 0;
async function shot(name) {
  const target = path.join(out, `onefile_${browserName}_${String(++shots).padStart(2, '0')}_${name}.png`);
  for (let i = 0; i < 10; i++) {
    await engine.screenshot(target);
    if (!blank(target)) break;
  }
  return target;
}
const native = (name) => path.join(ref, `native_${name}.png`);
// The program runs once its layer for screen readers shows its state.
const RUNNING = `!document.getElementById('layer').hidden`;
// After the program says it runs: shots until the rectangle equals the
// reference (the canvas may show its frame a moment later); the differing
// pixels of the last.
async function settledDiff(name, rect, reference, ms = 10000) {
  let diff;
  for (const until = Date.now() + ms; ; await sleep(150)) {
    const picture = await shot(name);
    diff = diffPixels(picture, reference, rect) - (rect === AT.form ? diffPixels(picture, reference, AT.slider) : 0);
    if (diff === 0 || Date.now() > until) return diff;
  }
}

const requests = [];
if (browserName === 'chromium') engine.page.on('request', (r) => requests.push(r.url()));

// A lesson's locks and hidden parts as the layer shows them, and whether
// they hold: the nuclide and the field stay when the layer tries others.
const LOCKED = `(() => {
  const inputs = [...document.querySelectorAll('#layer-nuclides input')];
  const field = document.getElementById('layer-field');
  return { nuclide: (inputs.find((i) => i.checked) || {}).value, position: field.value,
    nuclidesLocked: inputs.length === 10 && inputs.every((i) => i.disabled && i.title.length > 0),
    fieldLocked: field.disabled && field.title.length > 0 && field.getAttribute('aria-description') === field.title,
    dataHidden: document.getElementById('layer-data').hidden };
})()`;
async function locksHold(what) {
  await engine.read(`(window.betaspektrometer.command('nuclide', 'P-32'), window.betaspektrometer.command('position', '300'), 0)`);
  const held = await engine.read(LOCKED);
  check(`${browserName}, ${what}: the nuclide and the field are locked with their reason, Daten is gone, and the layer's commands change nothing`,
        held.nuclide === 'Kr-85' && held.position === '1200' && held.nuclidesLocked && held.fieldLocked && held.dataHidden,
        JSON.stringify(held));
}

// The teacher's lesson page: opened with its key (Ctrl+Shift+L, as the
// window menu's last entry says; the menu itself is tried natively), it draws the QR code of the lesson running, which
// an independent decoder reads as a link to this file; that link, opened,
// starts the same lesson, locked and hidden as before.
async function lessonChecks() {
  const query = 'nuclide=Kr-85&position=1200&lock=nuclide,field&hide=daten';
  await engine.open(`${fileUrl}?${query}`);
  await engine.waitFor(RUNNING, 90000);
  await locksHold(`?${query}`);
  await engine.click(200, 672);  // the program has the keys: an empty place of the form
  await engine.shortcut('l');
  let link = '';
  for (let i = 0; i < 40 && !link; i++) {
    const picture = await shot('lesson-page');
    const read = spawnSync('zbarimg', ['--raw', '-q', picture], { encoding: 'utf8' });
    link = read.status === 0 ? read.stdout.trim() : '';
  }
  const base = fileUrl.split('?')[0];
  const items = new URL(link || 'about:blank').searchParams;
  check(`${browserName}: the lesson page draws a QR code that zbarimg reads as a link to this file with the lesson`,
        link.startsWith(`${base}?`) && items.get('nuclide') === 'Kr-85' && items.get('position') === '1200'
          && items.get('lock') === 'nuclide,field' && items.get('hide') === 'daten', link);
  if (!link) return;
  await engine.open(link);
  await engine.waitFor(RUNNING, 90000);
  await locksHold('the link read from the code, opened');
}

try {
  // Opened from the disk: the program with the native program's picture.
  const opened = Date.now();
  await engine.open(fileUrl);
  await engine.waitFor(RUNNING, 90000);
  const fieldDiff = await settledDiff('start', AT.field, native('start'));
  check(`${browserName}, from file:// with no server: the program starts with the native start picture `
        + `(running ${Date.now() - opened} ms after opening)`, fieldDiff === 0, `${fieldDiff} pixels differ`);
  const formDiff = await settledDiff('start-form', AT.form, native('start'));
  check(`${browserName}: the whole form equals the native one (fonts and German numbers from the file)`,
        formDiff === 0, `${formDiff} pixels differ`);

  // Languages from inside the file, by the link.
  for (const [language, query, direction] of [['ar', '?lang=ar&nuclide=P-32', 'rtl'], ['uk', '?lang=uk', 'ltr']]) {
    await engine.open(fileUrl + query);
    await engine.waitFor(RUNNING, 90000);
    const shown = await engine.read(`({ program: document.getElementById('layer').lang,
      lang: document.documentElement.lang, dir: document.documentElement.dir, title: document.title,
      own: window.betaspektrometer.texts.title,
      nuclide: (document.querySelector('#layer-nuclides input:checked') || {}).value })`);
    check(`${browserName}, ${query}: the program and the page speak ${language}, ${direction}`
          + (language === 'ar' ? ', P-32 chosen' : ''),
          shown.program === language && shown.lang === language && shown.dir === direction
            && shown.title === shown.own && shown.title !== GERMAN_TITLE
            && (language !== 'ar' || shown.nuclide === 'P-32'), JSON.stringify(shown));
    await shot(`lang-${language}`);
  }
  // What the page fetched while the program ran in Ukrainian, as the
  // browser counts it: nothing but data: and blob: addresses.
  const fetched = await engine.read(`performance.getEntriesByType('resource').map((e) => e.name)`);
  check(`${browserName}: the page fetched nothing from outside the file`,
        fetched.every((name) => /^(data|blob):/.test(name)), fetched.join(' '));

  // A lesson inside the file: with no query of its own the program starts
  // in it (the nuclide, the field's position, the page's language and
  // colours); a query in the address wins whole, nothing of the lesson's
  // is taken then.
  const lessonFile = path.join(out, `onefile_${browserName}_lesson.html`);
  fs.writeFileSync(lessonFile, withLesson(LESSON));
  const lessonUrl = pathToFileURL(lessonFile).href;
  const STATE = `({ nuclide: (document.querySelector('#layer-nuclides input:checked') || {}).value,
    position: document.getElementById('layer-field').value, program: document.getElementById('layer').lang,
    colours: document.documentElement.dataset.colors })`;
  await engine.open(lessonUrl);
  await engine.waitFor(RUNNING, 90000);
  const inLesson = await engine.read(STATE);
  check(`${browserName}, a file with the lesson ?${LESSON} inside, opened with no query: the program starts in it`,
        inLesson.nuclide === 'Kr-85' && inLesson.position === '1200' && inLesson.program === 'en'
          && inLesson.colours === 'projector', JSON.stringify(inLesson));
  await shot('lesson-inside');
  await engine.open(fileUrl + '?nuclide=P-32');
  await engine.waitFor(RUNNING, 90000);
  const plain = await engine.read(STATE);
  await engine.open(lessonUrl + '?nuclide=P-32');
  await engine.waitFor(RUNNING, 90000);
  const addressWins = await engine.read(STATE);
  check(`${browserName}, the same file opened with ?nuclide=P-32: the address's query wins, as in the file without a lesson`,
        addressWins.nuclide === 'P-32' && JSON.stringify(addressWins) === JSON.stringify(plain),
        `${JSON.stringify(addressWins)} against ${JSON.stringify(plain)}`);

  await lessonChecks();
  if (browserName === 'chromium') await chromiumOnly();
} catch (e) {
  check(`the ${browserName} session ran to its end`, false, e.stack);
} finally {
  await engine.close();
}
process.exit(summary(`one file, ${browserName}`));

async function chromiumOnly() {
  const { page, browser } = engine;
  const click = (p) => page.mouse.click(p.x, p.y);
  // Shots until the rectangle differs from the shot `from`: a page or a
  // menu drawn. The new shot.
  async function drawnOver(from, rect, name) {
    for (const until = Date.now() + 10000; ;) {
      const now = await shot(name);
      if (diffPixels(from, now, rect) > 1000) return now;
      if (Date.now() > until) throw new Error(`${name}: not drawn within 10 s`);
    }
  }
  // An entry of the program's "Datei" menu, clicked once the menu is drawn
  // (a click before lands on the page below).
  async function fileMenu(entry) {
    const before = await shot('before-menu');
    await click(AT.seriesFile);
    await drawnOver(before, AT.menu, 'menu');
    await click(entry);
  }
  const tableRows = (n) => page.waitForFunction((rows) => {
    const table = document.getElementById('layer-table');
    return !table.hidden && table.querySelector('tbody').children.length === rows;
  }, { timeout: 20000 }, n);

  // A session file opened, and the series saved as CSV: the browser's file
  // chooser and a download.
  const downloads = path.join(out, 'onefile_downloads');
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads, { recursive: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  page.on('dialog', (d) => d.accept());
  await page.goto(fileUrl, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(RUNNING, { timeout: 90000 });
  const form = await shot('form');
  await click(AT.series);
  await tableRows(0);
  await drawnOver(form, AT.seriesButtons, 'series-page');
  const session = JSON.parse(fs.readFileSync(args.session, 'utf8'));
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), fileMenu(AT.menuOpen)]);
  await chooser.accept([path.resolve(args.session)]);
  await tableRows(session.rows.length);
  check(`chromium: "Datei" > "Öffnen…" opens ${path.basename(args.session)}: its ${session.rows.length} rows in the table`, true);
  await fileMenu(AT.menuCsv);
  const csvFile = path.join(downloads, 'Messreihe.csv');
  for (const until = Date.now() + 10000; !fs.existsSync(csvFile) && Date.now() < until;) await sleep(100);
  const measured = (fs.existsSync(csvFile) ? fs.readFileSync(csvFile, 'utf8').split(/\r?\n/) : [])
    .filter((line) => /^\d+;/.test(line));
  const first = session.rows[0];
  check('chromium: "Datei" > "Speichern als CSV…" downloads the series, a row per measurement, German numbers',
        measured.length === session.rows.length
          && measured[0].startsWith(`1;${first.nuclide};${first.position};${first.tesla.toFixed(4).replace('.', ',')};`),
        JSON.stringify(measured.slice(0, 2)));

  // The window menu's language switch, as the program asks the page for it:
  // the language's files come from inside the file.
  await page.evaluate(() => window.betaspektrometer.switchLanguage('ru'));
  await page.waitForFunction(() => document.getElementById('layer').lang === 'ru', { timeout: 30000 });
  check('chromium: a switch to Russian while the program runs: the program and the page speak Russian',
        (await page.evaluate(() => document.documentElement.lang)) === 'ru');

  // The link's projector colours, real apparatus and sound, with P-32 near
  // its spectrum's maximum (5 s count for certain): the page's colours, the
  // apparatus the program holds, and a click played for each count.
  await page.evaluateOnNewDocument(() => {
    window.clicksPlayed = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...a) { window.clicksPlayed++; return start.apply(this, a); };
  });
  await page.goto(`${fileUrl}?colors=projector&apparatus=real&sound=on&time=5&nuclide=P-32&position=1200`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(RUNNING, { timeout: 90000 });
  const lesson = await page.evaluate(() => ({
    colours: document.documentElement.dataset.colors,
    apparatus: (document.querySelector('#layer-apparatus-kinds input:checked') || {}).value }));
  await click(AT.start);
  await page.waitForFunction(() => document.getElementById('layer-live').textContent !== '', { timeout: 30000 });
  const counted = Number((await page.$eval('#layer-counter', (e) => e.textContent)).replace(/^.*:\s*/, ''));
  const clicks = await page.evaluate(() => window.clicksPlayed);
  check('chromium, ?colors=projector&apparatus=real&sound=on: projector colours, the real apparatus, a click per count',
        lesson.colours === 'projector' && lesson.apparatus === 'real' && counted > 0 && clicks === counted,
        JSON.stringify({ ...lesson, counted, clicks }));
  await shot('lesson-link');

  const local = requests.filter((u) => /^(file|data|blob):/.test(u));
  check(`chromium: every request stays in the file (${requests.length} requests: file:, data:, blob: only)`,
        local.length === requests.length, requests.filter((u) => !local.includes(u)).join(' '));

  // Served over http, as from a learning platform: one request, the file.
  const { server, url } = await serveSite(path.dirname(file));
  try {
    const context = await browser.createBrowserContext();
    const served = await context.newPage();
    const asked = [];
    served.on('request', (r) => { if (!/^(data|blob):/.test(r.url())) asked.push(r.url()); });
    await served.goto(url + path.basename(file), { waitUntil: 'domcontentloaded' });
    await served.waitForFunction(RUNNING, { timeout: 90000 });
    const workers = await served.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length);
    check('chromium, served over http: the program runs, the only request is the file, no service worker',
          asked.length === 1 && asked[0] === url + path.basename(file) && workers === 0, `${asked.join(' ')}, ${workers} workers`);
    await context.close();
  } finally {
    server.close();
  }

  // A browser without DecompressionStream, in Ukrainian: one sentence why.
  const context = await browser.createBrowserContext();
  const old = await context.newPage();
  await old.evaluateOnNewDocument(() => { delete window.DecompressionStream; });
  await old.goto(`${fileUrl}?lang=uk`, { waitUntil: 'domcontentloaded' });
  await old.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), { timeout: 30000 });
  const said = await old.evaluate(() => ({ status: document.getElementById('status').textContent,
                                           sentence: window.betaspektrometer.texts.noDecompression, lang: document.documentElement.lang }));
  check('chromium without DecompressionStream: the page says in Ukrainian that the browser is too old',
        said.lang === 'uk' && said.status === said.sentence && said.status.startsWith('Цей браузер застарий'), JSON.stringify(said));
  await context.close();

  // page.saveLessonFile, as the lesson page calls it: the download is this
  // very file with the lesson inside, byte for byte; from the one file (its
  // own template and files put together again), from a file that already
  // holds another lesson, and from the site (the site's copy of the file).
  const saved = path.join(downloads, 'betaspektrometer-unterricht.html');
  async function savedLesson(query) {
    fs.rmSync(saved, { force: true });
    await page.evaluate((q) => window.betaspektrometer.saveLessonFile(q), query);
    for (const until = Date.now() + 20000; !fs.existsSync(saved) && Date.now() < until;) await sleep(100);
    return fs.existsSync(saved) ? fs.readFileSync(saved, 'utf8') : '';
  }
  const expected = withLesson(LESSON);
  await page.goto(fileUrl, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(RUNNING, { timeout: 90000 });
  const fromFile = await savedLesson(LESSON);
  check(`chromium, saveLessonFile('${LESSON}') in the one file: downloads the file itself with the lesson inside, byte for byte`,
        fromFile === expected, `${fromFile.length} characters against ${expected.length}`);
  await page.goto(pathToFileURL(path.join(out, 'onefile_chromium_lesson.html')).href, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(RUNNING, { timeout: 90000 });
  const relesson = 'nuclide=P-32&time=5';
  const fromLessonFile = await savedLesson(relesson);
  check(`chromium, saveLessonFile('${relesson}') in a file with another lesson: the one file with only the new lesson inside`,
        fromLessonFile === withLesson(relesson), `${fromLessonFile.length} characters`);
  if (!fs.existsSync(path.join(site, 'betaspektrometer.html'))) {
    check(`chromium: the site ${site} offers the one file`, false, 'betaspektrometer.html is not there');
    return;
  }
  const served = await serveSite(site);
  try {
    await page.goto(served.url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(RUNNING, { timeout: 90000 });
    const fromSite = await savedLesson(LESSON);
    check(`chromium, saveLessonFile('${LESSON}') on the site: the site's one file with the lesson inside, byte for byte`,
          fromSite === expected, `${fromSite.length} characters against ${expected.length}`);
    // Without a network (and no HTTP cache to answer) the site cannot give
    // the file: the call is refused and the page's note says why.
    await page.setCacheEnabled(false);
    await page.setOfflineMode(true);
    const outcome = await page.evaluate((q) => window.betaspektrometer.saveLessonFile(q).then(() => 'saved', () => 'refused'),
                                        LESSON);
    const note = await page.evaluate(() => ({ shown: document.getElementById('note').classList.contains('shown'),
      text: document.getElementById('note-text').textContent, sentence: window.betaspektrometer.texts.noLessonFile }));
    await page.setOfflineMode(false);
    check('chromium, saveLessonFile on the site without a network: refused, and the page\'s note says why',
          outcome === 'refused' && note.shown && note.text === note.sentence, JSON.stringify({ outcome, ...note }));
  } finally {
    served.server.close();
  }
}
