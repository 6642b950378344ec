// The program for the browser in a real browser (Debian's Chromium headless,
// or Firefox ESR with a window, which needs a display: headless Firefox has
// no WebGL here; both driven by puppeteer-core), checked against screenshots
// of the native program taken in the same run (tests/web_e2e.sh makes them).
//
// Usage: node browser_test.mjs --site DIR --ref DIR --out DIR [--browser chromium|firefox]
// Prints one line per check and a summary; exit code 1 when any check failed,
// 77 when the browser cannot be driven here (the caller reports a skip).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { args, blank, check, CHROMIUM_ARGS, diffPixels, serveSite, sleep, summary } from './common.mjs';

const site = path.resolve(args.site);
const ref = path.resolve(args.ref);
const out = path.resolve(args.out);
const browserName = args.browser || 'chromium';
fs.mkdirSync(out, { recursive: true });

// The form at its classic size, and where its controls are, in form
// coordinates (from the window's layout table, ui/window/unit1_controls.cpp). The
// viewport has exactly the form's size, so the form sits at its classic size
// whether it is drawn at the top left or scaled uniformly and centred.
const FORM = { width: 1025, height: 705 };
const AT = {
  form: { x: 0, y: 0, width: 1025, height: 705 },
  field: { x: 8, y: 8, width: 500, height: 500 },      // Image1/PaintBox1: the picture
  tube: { x: 508, y: 128, width: 109, height: 41 },    // Shape1: the counter tube
  counter: { x: 668, y: 65, width: 65, height: 26 },   // Edit4 in Panel2
  duration: { x: 924, y: 136, width: 41, height: 22 }, // Edit6 in Panel3 in Panel2
  flux: { x: 918, y: 329, width: 57, height: 22 },     // Edit1 in Panel4
  slider: { x: 688, y: 300, width: 285, height: 12 },  // ScrollBar1 in Panel4
  thumb: { x: 715, y: 305 },       // ScrollBar1's thumb at the start position
  track: { x: 900, y: 306 },       // ScrollBar1's track right of the thumb
  fiveSeconds: { x: 790, y: 136 }, // RadioButton1 "5s"
  start: { x: 783, y: 88 },        // Button1 "Start"
  series: { x: 679, y: 672 },      // seriesButton "Messreihe"
  seriesClose: { x: 528, y: 664 }, // closeSeriesButton "schließen"
  info: { x: 771, y: 672 },        // Button2 "Info"
  infoClose: { x: 772, y: 660 },   // Button5 "Schließen"
  data: { x: 863, y: 672 },        // Button4 "Daten"
  dataClose: { x: 528, y: 664 },   // Button6 "schließen"
  end: { x: 955, y: 672 },         // Button3 "Ende"
  // The series page sits at (30, 8) in the form (seriesPanel plus its offset).
  seriesTable: { x: 56, y: 108, width: 540, height: 470 },
  seriesCopy: { x: 111, y: 606 },  // "Kopieren"
  seriesClear: { x: 231, y: 606 }, // "Löschen"
  analysis: { x: 361, y: 606 },    // "Auswertung" on the series page
  seriesFile: { x: 491, y: 606 },  // "Datei" on the series page: its menu
  analysisClose: { x: 528, y: 664 }, // closeAnalysisButton "schließen"
  analysisPlot: { x: 500, y: 48, width: 480, height: 450 },
};
const VIEWPORT = { width: FORM.width, height: FORM.height };

// Form coordinates to page coordinates: the form scaled uniformly to fit the
// viewport and centred (scale 1 and no offset at the classic size).
function toPage(p) {
  const scale = Math.min(VIEWPORT.width / FORM.width, VIEWPORT.height / FORM.height);
  const ox = (VIEWPORT.width - FORM.width * scale) / 2, oy = (VIEWPORT.height - FORM.height * scale) / 2;
  return { x: ox + p.x * scale, y: oy + p.y * scale };
}

// The first .wasm comes late, as over a slow school network, so the loading
// message can be seen.
let wasmServed = false;
const { server, url } = await serveSite(site, (file) => {
  if (!file.endsWith('.wasm') || wasmServed) return 0;
  wasmServed = true;
  return 2000;
});

// --- the browser ---------------------------------------------------------------
let browser;
try {
  if (browserName === 'firefox') {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
      extraPrefsFirefox: { 'intl.accept_languages': 'de-DE, de' },
    });
  } else {
    browser = await puppeteer.launch({
      executablePath: '/usr/bin/chromium', headless: true,
      args: [...CHROMIUM_ARGS,
             // A German user's language setting.
             '--accept-lang=de-DE,de', `--window-size=${VIEWPORT.width},${VIEWPORT.height}`],
    });
  }
} catch (e) {
  console.log(`SKIP: ${browserName} cannot be driven by puppeteer-core here: ${String(e.message).split('\n')[0]}`);
  server.close();
  process.exit(77);
}

const problems = [];  // console errors, page errors, failed requests
if (browserName === 'chromium') {
  // Lets the test read back what "Kopieren" put on the clipboard.
  await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write',
                                                                  'clipboard-sanitized-write']);
}
const page = await browser.newPage();
// Qt for WebAssembly draws through WebGL; headless Firefox ESR here has none
// (not with webgl.force-enabled, in-process WebGL or software WebRender), a
// Firefox with a window has.
await page.goto('about:blank');
if (!(await page.evaluate(() => !!document.createElement('canvas').getContext('webgl')))) {
  console.log(`SKIP: ${browserName} here offers no WebGL, which Qt for WebAssembly needs to draw`);
  await browser.close();
  server.close();
  process.exit(77);
}
page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
let touch = true;
try {
  await page.setViewport({ ...VIEWPORT, deviceScaleFactor: 1, hasTouch: true });
} catch {
  touch = false;
  await page.setViewport({ ...VIEWPORT, deviceScaleFactor: 1 });
}

let shots = 0;
// Headless Chromium now and then captures the WebGL canvas before it has
// content (a picture of the bare page): such a picture is taken again.
async function shot(name) {
  const file = path.join(out, `${browserName}_${String(++shots).padStart(2, '0')}_${name}.png`);
  for (let i = 0; i < 10; i++) {
    await page.screenshot({ path: file, clip: { x: 0, y: 0, ...VIEWPORT } });
    if (!blank(file)) break;
    await sleep(100);
  }
  return file;
}
async function click(p) {
  const q = toPage(p);
  await page.mouse.click(q.x, q.y);
}
async function keys(...names) {
  for (const k of names) await page.keyboard.press(k);
}
const native = (name) => path.join(ref, `native_${name}.png`);

// Polls until a form rectangle equals the native screenshot; returns the
// differing pixels of the last try (0 when equal).
// The program's word that the Messreihe's table holds `rows` measurements:
// the layer for screen readers shows the table the program has; then the
// picture of the table, once two shots in a row agree. Returns that shot.
async function seriesTableSettled(name, rows, ms = 10000) {
  await page.waitForFunction((n) => {
    const body = document.querySelector('#layer-table tbody');
    return body && !document.getElementById('layer-table').hidden && body.children.length === n;
  }, { timeout: ms }, rows);
  let last = await shot(name);
  for (const until = Date.now() + ms; Date.now() < until;) {
    const next = await shot(name);
    if (diffPixels(last, next, AT.seriesTable) === 0) return next;
    last = next;
  }
  return last;
}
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

try {
  // Loading: the page's own German message, its title and icon.
  const loadStarted = Date.now();
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const loading = await page.$eval('#loading', (e) => ({ text: e.innerText, shown: getComputedStyle(e).display !== 'none' }));
  check('a German loading message while the program loads', loading.shown && loading.text.includes('Das Programm wird geladen'),
        JSON.stringify(loading));
  check('the page title is the window title', (await page.title()) === 'Magnetfeldspektrometer für Betastrahlung',
        await page.title());
  const icon = await page.$eval('link[rel=icon]', (e) => e.href);
  const iconResponse = await fetch(icon);
  check('the page has an icon', iconResponse.ok && (await iconResponse.text()).includes('<svg'));

  // The start picture.
  const diffStart = await waitEqual('start', AT.field, native('start'), 60000);
  check(`start picture equals the native one (500x500, shown ${Date.now() - loadStarted} ms after navigation)`,
        diffStart === 0, `${diffStart} pixels differ`);
  const language = await page.evaluate(() => navigator.language);
  const startShot = await shot('start-form');
  check(`numbers in the browser's language (${language}): the flux density reads as natively in German`,
        diffPixels(startShot, native('start'), AT.flux) === 0, `${diffPixels(startShot, native('start'), AT.flux)} pixels differ`);
  // All but the slider's thumb, whose dotted pattern is aligned to the
  // screen, not to the window.
  const formDiff = diffPixels(startShot, native('start'), AT.form) - diffPixels(startShot, native('start'), AT.slider);
  check('captions in the embedded fonts: the whole form equals the native one', formDiff === 0,
        `${formDiff} pixels differ`);

  // The slider: keys, a mouse click on the track, a touch on the track.
  await click(AT.thumb);
  await keys('End');
  check('after End on the slider the picture equals the native one',
        (await waitEqual('end', AT.field, native('end'))) === 0);
  check('after End the counter tube has the native colour',
        diffPixels(await shot('end-tube'), native('end'), AT.tube) === 0);
  await keys('Home');
  await click(AT.track);
  check('a mouse click on the slider track steps as natively',
        (await waitEqual('track-click', AT.field, native('click'))) === 0);
  if (touch) {
    await keys('Home');
    const q = toPage(AT.track);
    await page.touchscreen.tap(q.x, q.y);
    check('a touch on the slider track steps as natively',
          (await waitEqual('track-touch', AT.field, native('click'))) === 0);
  } else {
    console.log(`SKIP: touch input: ${browserName} has no touch emulation through puppeteer-core`);
  }
  await keys('Home');
  for (let i = 0; i < 100; i++) await page.keyboard.press('PageDown');
  check('after Home and 100 page steps the picture and the tube equal the native ones',
        (await waitEqual('page-steps', AT.field, native('steps'))) === 0
        && diffPixels(await shot('page-steps-tube'), native('steps'), AT.tube) === 0);

  // A 5 s measurement counts and stops.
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

  // The finished measurement is in the series: copied as a table, and
  // deleted after the browser's own question.
  await click(AT.series);
  const withRow = await seriesTableSettled('series-row', 1);
  await click(AT.seriesCopy);
  await sleep(300);
  let copied = null, why = '';
  try {
    copied = await page.evaluate(() => navigator.clipboard.readText());
  } catch (e) {
    why = e.message.split('\n')[0];
  }
  if (copied === null && browserName !== 'chromium') {
    console.log(`SKIP: "Kopieren": ${browserName} does not let the test read the clipboard (${why})`);
  } else {
    const lines = (copied || '').split('\n');
    check('"Kopieren" puts the series on the clipboard as a table, with German numbers',
          lines[0].startsWith('Nr.\tPräparat\t') && lines[1].startsWith('1\t') && lines[1].includes('\t0,1001\t'),
          copied === null ? why : JSON.stringify(lines.slice(0, 2)));
  }
  // "Datei" > "Speichern…": the session comes as a download. Only Chromium
  // lets puppeteer choose the download folder; in Firefox the saved file is
  // one the test writes from the table's row (checked by Chromium).
  const downloads = path.join(out, `${browserName}_downloads`);
  fs.rmSync(downloads, { recursive: true, force: true });
  fs.mkdirSync(downloads, { recursive: true });
  const savedFile = path.join(downloads, 'Messreihe.betaspek');
  if (browserName === 'chromium') {
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await click(AT.seriesFile);
    await sleep(500);
    await keys('ArrowDown', 'ArrowDown', 'Enter');
    for (const until = Date.now() + 5000; !fs.existsSync(savedFile) && Date.now() < until;) await sleep(100);
    let saved = null;
    try { saved = JSON.parse(fs.readFileSync(savedFile, 'utf8')); } catch { /* reported below */ }
    check('"Datei" > "Speichern…" downloads the session with its measurement',
          saved?.format === 'betaspektrometer-sitzung' && saved.rows?.length === 1 && saved.rows[0].seconds === 5,
          JSON.stringify(saved));
    fs.copyFileSync(savedFile, path.join(out, 'saved-session.betaspek'));
    fs.copyFileSync(withRow, path.join(out, 'saved-session-table.png'));
  } else {
    console.log(`SKIP: "Speichern…" as a download: puppeteer-core cannot choose ${browserName}'s download folder; `
                + 'the session saved by Chromium in this run is opened instead');
    fs.copyFileSync(path.join(out, 'saved-session.betaspek'), savedFile);
  }

  let question = '';
  page.once('dialog', async (d) => { question = d.message(); await d.accept(); });
  await click(AT.seriesClear);
  const cleared = await seriesTableSettled('series-cleared', 0);
  check('"Löschen" asks in German and then empties the series',
        question === 'Alle Messungen der Messreihe löschen?' && diffPixels(withRow, cleared, AT.seriesTable) > 0,
        `question ${JSON.stringify(question)}`);

  // The analysis page opens over the series page and closes again.
  await click(AT.analysis);
  let analysisShown = 0;
  for (const until = Date.now() + 5000; analysisShown <= 10000 && Date.now() < until; await sleep(200))
    analysisShown = diffPixels(cleared, await shot('analysis-open'), AT.analysisPlot);
  await click(AT.analysisClose);
  const analysisBack = await waitEqual('analysis-closed', AT.analysisPlot, cleared);
  check('"Auswertung" opens from the series page and closes again', analysisShown > 10000 && analysisBack === 0,
        `covered ${analysisShown} pixels, ${analysisBack} differ after closing`);

  // "Datei" > "Öffnen…": the browser's file chooser brings the saved
  // session back, and the table shows its row as before.
  await click(AT.seriesFile);
  await sleep(500);
  let opened = false, chooserError = '';
  try {
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), keys('ArrowDown', 'Enter')]);
    await chooser.accept([savedFile]);
    opened = true;
  } catch (e) { chooserError = String(e.message).split('\n')[0]; }
  if (!opened && browserName === 'firefox') {
    // The program asks the browser for a file as in Chromium; puppeteer-core
    // cannot answer Firefox's own file chooser (a window of its own).
    console.log(`SKIP: "Datei" > "Öffnen…": puppeteer-core cannot answer Firefox's file chooser (${chooserError})`);
  } else {
    // The session saved by Chromium shows as Chromium showed it.
    const table = browserName === 'chromium' ? withRow : path.join(out, 'saved-session-table.png');
    check('"Datei" > "Öffnen…" opens the saved session: the table as before "Löschen"',
          opened && (await waitEqual('session-opened', AT.seriesTable, table)) === 0, chooserError);
  }
  await click(AT.seriesClose);
  await sleep(500);

  // The pages open over the form and close again. The program's word that
  // a page is open or closed is its layer for screen readers, which shows
  // the open page; the pictures are compared after it.
  const pageShown = (open) => page.waitForFunction((open) => document.getElementById('layer-page').hidden === !open,
                                                   { timeout: 10000 }, open).catch(() => {});
  for (const [name, open, close] of [['Info', AT.info, AT.infoClose], ['Daten', AT.data, AT.dataClose],
                                     ['Messreihe', AT.series, AT.seriesClose]]) {
    await pageShown(false);
    const base = await shot(`${name}-before`);
    await click(open);
    await pageShown(true);
    let covered = 0;
    for (const until = Date.now() + 5000; covered <= 10000 && Date.now() < until; await sleep(200))
      covered = diffPixels(base, await shot(`${name}-open`), AT.field);
    await click(close);
    await pageShown(false);
    const back = await waitEqual(`${name}-closed`, AT.field, base, 10000);
    check(`"${name}" opens over the form and closes again`, covered > 10000 && back === 0,
          `covered ${covered} pixels of the picture, ${back} differ after closing`);
  }

  // Ende cannot close the tab: the page says so and starts the program again.
  await click(AT.end);
  let ended = false;
  try {
    await page.waitForFunction(() => getComputedStyle(document.getElementById('ended')).display !== 'none',
                               { timeout: 5000 });
    ended = true;
  } catch { /* reported below */ }
  const endText = await page.$eval('#ended', (e) => e.innerText);
  check('after "Ende" the page says the program has ended', ended && endText.includes('Das Programm wurde beendet'),
        endText);
  await shot('ended');
  await Promise.all([page.waitForNavigation({ waitUntil: 'domcontentloaded' }), page.click('#restart')]);
  check('"Neu starten" starts the program again with its start picture',
        (await waitEqual('restarted', AT.field, native('start'), 60000)) === 0);

  // A class seed in the link: the same steps count exactly what the native
  // program counts with the same seed. The program's word that the
  // measurement is over is the layer's live message; the form is compared
  // after it, all but the slider's thumb.
  await page.goto(`${url}?seed=physik-7b&nuclide=P-32&position=1200&time=5`, { waitUntil: 'domcontentloaded' });
  await waitEqual('seeded-start', AT.field, native('seeded_start'), 60000);
  await page.waitForFunction(() => !document.getElementById('layer').hidden, { timeout: 10000 });
  await click(AT.start);
  let seededDiff = -1;
  try {
    await page.waitForFunction(() => document.getElementById('layer-live').textContent !== '', { timeout: 30000 });
    for (const until = Date.now() + 5000; ; await sleep(200)) {
      const seededShot = await shot('seeded');
      seededDiff = diffPixels(seededShot, native('seeded'), AT.form) - diffPixels(seededShot, native('seeded'), AT.slider);
      if (seededDiff === 0 || Date.now() > until) break;
    }
  } catch { /* reported below */ }
  check('seed=physik-7b: a 5 s measurement counts exactly as the native program with --seed physik-7b',
        seededDiff === 0, `${seededDiff} pixels differ`);


  // An English browser: the page and the program in English, the form as
  // the native program shows it with --lang en.
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'en-US' });
    Object.defineProperty(navigator, 'languages', { get: () => ['en-US', 'en'] });
  });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const englishLoading = await page.$eval('#status', (e) => e.innerText);
  check('an English browser: the page title and the loading message in English',
        (await page.title()) === 'Magnetic spectrometer for beta radiation' && englishLoading.includes('Loading'),
        `${await page.title()} / ${englishLoading}`);
  await waitEqual('english-start', AT.field, native('start_en'), 60000);
  let englishDiff;
  for (const until = Date.now() + 5000; ; await sleep(200)) {
    const englishShot = await shot('english-form');
    englishDiff = diffPixels(englishShot, native('start_en'), AT.form)
      - diffPixels(englishShot, native('start_en'), AT.slider);
    if (englishDiff === 0 || Date.now() > until) break;
  }
  check('an English browser: the whole form equals the native English one ("0.0020", English captions)',
        englishDiff === 0, `${englishDiff} pixels differ`);

  // The projector colours from a link: the page around the program and the
  // program light, the path picture as in the classic colours.
  await page.goto(`${url}?colors=projector`, { waitUntil: 'domcontentloaded' });
  const pageColours = await page.evaluate(() => ({
    profile: document.documentElement.dataset.colors,
    background: getComputedStyle(document.body).backgroundColor,
    text: getComputedStyle(document.querySelector('#loading')).color }));
  check('colors=projector: the page around the program is light with dark text',
        pageColours.profile === 'projector' && pageColours.background === 'rgb(208, 214, 218)'
        && pageColours.text === 'rgb(0, 32, 32)', JSON.stringify(pageColours));
  const projectorField = await waitEqual('projector-start', AT.field, native('start_en'), 60000);
  // Its colour as RRGGBB (a picture with alpha gives RRGGBBAA).
  const workingArea = async () => execFileSync('convert', [await shot('projector-form'), '-format',
    `%[hex:p{${toPage({ x: 600, y: 450 }).x},${toPage({ x: 600, y: 450 }).y}]`, 'info:']).toString().trim().slice(0, 6);
  let area = await workingArea();
  for (const until = Date.now() + 10000; area !== 'ECF0F2' && Date.now() < until; await sleep(200)) area = await workingArea();
  check('colors=projector: the working area is light, the path picture as in the classic colours',
        projectorField === 0 && area === 'ECF0F2', `${projectorField} pixels of the picture differ, area #${area}`);

  await sleep(500);
  check('no console errors, page errors or failed requests', problems.length === 0, problems.join('; '));
} catch (e) {
  check('the browser session ran to its end', false, e.stack);
} finally {
  await browser.close();
  server.close();
}
process.exit(summary(browserName));
