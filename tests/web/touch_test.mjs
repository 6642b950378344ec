// The program for the browser used by touch alone, in Debian's Chromium with
// touch at two tablets' sizes and a phone's, against the same steps by mouse
// in the same run: each step's result must look the same either way. Fingers
// tap beside the part of a control they aim at (as fingers do), from every
// side; the mouse hits it. A finger counts for a control within a finger's
// reach around that part, the nearer control where two such areas meet.
// Taps, drags and long presses in quick succession stay the program's: no
// touch the browser keeps for itself (every console error fails the test).
// Also: a link's parameters, good and bad, and an iPad that says it is a Mac.
//
// Usage: node touch_test.mjs --site DIR --out DIR
// Prints one line per check; exit code 1 when any failed, 77 when Chromium
// cannot be driven here.
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { args, check, CHROMIUM_ARGS, serveSite, sleep, summary } from './common.mjs';

const site = path.resolve(args.site);
const out = path.resolve(args.out);
fs.mkdirSync(out, { recursive: true });

// Where the controls are in the form at its classic size (1025x705).
const FORM = { width: 1025, height: 705 };
const AT = {
  kr85: { x: 672, y: 568, width: 129, height: 17 },        // RadioButton8
  kr85Circle: { x: 672, y: 569, width: 14, height: 14 },   // its circle, where the style draws it
  ar42Circle: { x: 672, y: 545, width: 14, height: 14 },   // RadioButton9's
  ar42: { x: 672, y: 544, width: 137, height: 17 },
  h3Circle: { x: 672, y: 473, width: 14, height: 14 },     // RadioButton5's
  ar41Circle: { x: 848, y: 473, width: 14, height: 14 },   // RadioButton10's
  y90Circle: { x: 672, y: 593, width: 14, height: 14 },    // RadioButton13's
  fiveSeconds: { x: 780, y: 128, width: 41, height: 17 },  // RadioButton1
  fiveSecondsCircle: { x: 780, y: 129, width: 14, height: 14 },
  twentySecondsCircle: { x: 844, y: 153, width: 14, height: 14 }, // RadioButton4's
  start: { x: 746, y: 66, width: 75, height: 45 },         // Button1
  slider: { x: 688, y: 300, width: 285, height: 12 },      // ScrollBar1
  thumb: { x: 715, y: 306 },                               // its thumb at the start position
  thumbPart: { x: 703, y: 300, width: 26, height: 12 },    // the whole thumb there
  caption: { x: 760, y: 400, width: 125, height: 20 },     // Label9 "Präparate"
  series: { x: 642, y: 660, width: 75, height: 25 },       // seriesButton
  seriesClose: { x: 464, y: 652, width: 129, height: 25 }, // closeSeriesButton
  info: { x: 734, y: 660, width: 75, height: 25 },         // Button2
  infoClose: { x: 696, y: 648, width: 153, height: 25 },   // Button5
  data: { x: 826, y: 660, width: 75, height: 25 },         // Button4
  dataClose: { x: 464, y: 652, width: 129, height: 25 },   // Button6
  scanFrom: { x: 298, y: 476, width: 64, height: 24 },     // the scan's "von" field
  scanFromArrows: { x: 344, y: 474, width: 20, height: 28 }, // its arrows, lit by a mouse over them
  startScan: { x: 257, y: 526, width: 80, height: 24 },
  cancelScan: { x: 429, y: 526, width: 80, height: 24 },
  analysis: { x: 296, y: 592, width: 130, height: 28 },    // "Auswertung" on the series page
  analysisClose: { x: 464, y: 652, width: 129, height: 25 },
  kuriePlot: { x: 500, y: 48, width: 480, height: 450 },
  counter: { x: 668, y: 65, width: 65, height: 26 },       // Edit4: counts are random
  field: { x: 8, y: 8, width: 500, height: 500 },
  labels: { x: 120, y: 512, width: 60, height: 113 },      // the source holder's label (not the picture above)
  tools: { x: 30, y: 440, width: 600, height: 150 },       // the series page's lesson tools
  form: { x: 0, y: 0, width: 1025, height: 705 },
  menuSpot: { x: 250, y: 580, width: 0, height: 0 },       // below the picture, no control near: the window menu
};
// A dialog's default "OK" button, as the program draws it at any size (the
// dialogs are not scaled with the form): found in a screenshot to be tapped.
const OK_BUTTON = path.join(path.dirname(new URL(import.meta.url).pathname), 'ok_button.png');
// How far beside the part it aims at a finger still counts for a control,
// in CSS pixels (FingerTargets::FingerReach), and the two pixels less the
// taps keep from it: the parts' places here are scaled from the classic
// size and may be a pixel off.
const FINGER_REACH = 22;
const REACH = FINGER_REACH - 2;
// How long a finger is held for the window menu: beyond the program's
// long press (FingerTargets::LongPressMs, 600 ms) and the browser's own.
const FINGER_HOLD = 1000;
const SIZES = [
  { name: 'tablet-1024x768', width: 1024, height: 768 },
  { name: 'tablet-1366x1024', width: 1366, height: 1024 },
  { name: 'phone-844x390', width: 844, height: 390 },
];

const { server, url } = await serveSite(site);

// Every error on the console of every page the test opens, with where it
// came from. A touch the program cannot keep shows here: Chromium logs an
// error when a touch listener cancels a touchstart that came uncancelable.
const consoleErrors = [];
function watchConsole(page, where) {
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(`${where}: ${m.text()}`); });
}
const errorsSince = (n) => consoleErrors.slice(n);

let browser;
try {
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: [...CHROMIUM_ARGS, '--accept-lang=de-DE,de'],
  });
} catch (e) {
  console.log(`SKIP: Chromium cannot be driven by puppeteer-core here: ${String(e.message).split('\n')[0]}`);
  server.close();
  process.exit(77);
}

// Differing pixels of two PNG files within a page rectangle; `masks` are
// page rectangles left out (filled alike in both).
function diffPixels(a, b, r, masks = []) {
  const prep = (file, tag) => {
    const to = file.replace(/\.png$/, `.${tag}.png`);
    const draw = masks.flatMap((m) => ['-draw', `rectangle ${m.x},${m.y} ${m.x + m.width},${m.y + m.height}`]);
    execFileSync('convert', [file, '-crop', `${r.width}x${r.height}+${r.x}+${r.y}`, '+repage',
      '-fill', 'black', ...draw.map((d) => d.replace(/(\d+),(\d+) (\d+),(\d+)/, (_, x0, y0, x1, y1) =>
        `${x0 - r.x},${y0 - r.y} ${x1 - r.x},${y1 - r.y}`)), to]);
    return to;
  };
  const pa = prep(a, 'a'), pb = prep(b, 'b');
  try {
    execFileSync('compare', ['-metric', 'AE', pa, pb, 'null:'], { stdio: ['ignore', 'ignore', 'pipe'] });
    return 0;
  } catch (e) {
    const n = parseFloat(String(e.stderr));
    if (Number.isNaN(n)) throw new Error(`compare ${a} ${b}: ${e.stderr}`);
    return n;
  }
}

// The middle of the OK button in a screenshot, searched near the page's
// middle where dialogs open; null when there is none.
function findOk(file, size) {
  const w = Math.min(size.width, 760), h = Math.min(size.height, 360);
  const x0 = Math.round((size.width - w) / 2), y0 = Math.round((size.height - h) / 2);
  const crop = file.replace(/\.png$/, '.middle.png');
  execFileSync('convert', [file, '-crop', `${w}x${h}+${x0}+${y0}`, '+repage', crop]);
  // A shade of difference is allowed: the dialog's gradients may differ by a
  // unit of colour between builds.
  const text = String(spawnSync('compare', ['-metric', 'AE', '-fuzz', '3%', '-dissimilarity-threshold', '1',
                                            '-subimage-search', crop, OK_BUTTON, 'null:']).stderr);
  const m = /^(\S+) @ (\d+),(\d+)/m.exec(text);
  if (!m || parseFloat(m[1]) > 40) return null;
  return { x: x0 + Number(m[2]) + 40, y: y0 + Number(m[3]) + 13 };
}

// `by` pixels beside a page rectangle on one side, on its middle line.
function besideOnPage(r, side, by) {
  const middle = { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  return { left: { x: r.x - by, y: middle.y }, right: { x: r.x + r.width + by, y: middle.y },
           above: { x: middle.x, y: r.y - by }, below: { x: middle.x, y: r.y + r.height + by } }[side];
}

// One run of the lesson's steps, by 'mouse' or by 'touch'; returns the
// screenshots taken after each step, by name.
async function lesson(size, how) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`${how}: page error: ${e.message}`));
  watchConsole(page, `${size.name}, the lesson by ${how}`);
  // Questions the program asks through the browser (revealing the sample).
  page.on('dialog', (d) => d.accept());
  await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: 1, hasTouch: how === 'touch' });
  const scale = Math.min(size.width / FORM.width, size.height / FORM.height);
  const ox = (size.width - FORM.width * scale) / 2, oy = (size.height - FORM.height * scale) / 2;
  const toPage = (p) => ({ x: ox + p.x * scale, y: oy + p.y * scale });
  const rect = (r) => {
    const a = toPage(r), b = toPage({ x: r.x + r.width, y: r.y + r.height });
    return { x: Math.round(a.x), y: Math.round(a.y), width: Math.round(b.x - a.x), height: Math.round(b.y - a.y) };
  };
  const centre = (r) => toPage({ x: r.x + r.width / 2, y: r.y + r.height / 2 });
  // Where a finger goes: `by` CSS pixels beside the part it aims at, on one
  // side, its middle line.
  const fingerAt = (part, side, by) => besideOnPage(rect(part), side, by);
  // A tap on a control: by touch `by` beside the part aimed at (a finger's
  // reach unless told), by mouse in the middle of the control.
  const tapOn = async (r, part, side, by = REACH) => {
    if (how === 'touch') { const p = fingerAt(part, side, by); await page.touchscreen.tap(p.x, p.y); }
    else { const p = centre(r); await page.mouse.click(p.x, p.y); }
    await sleep(300);
  };
  const tapAt = async (p) => {  // page coordinates
    if (how === 'touch') await page.touchscreen.tap(p.x, p.y);
    else await page.mouse.click(p.x, p.y);
    await sleep(400);
  };
  const drag = async (from, dx, fingerOffset) => {
    if (how === 'touch') {
      await page.touchscreen.touchStart(from.x, from.y + fingerOffset);
      for (let i = 1; i <= 10; i++) await page.touchscreen.touchMove(from.x + (dx * i) / 10, from.y + fingerOffset);
      await page.touchscreen.touchEnd();
    } else {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (let i = 1; i <= 10; i++) await page.mouse.move(from.x + (dx * i) / 10, from.y);
      await page.mouse.up();
    }
    await sleep(300);
  };
  const longPress = async (r) => {
    if (how === 'touch') {
      const p = fingerAt(r, 'below', 1);
      await page.touchscreen.touchStart(p.x, p.y);
      await sleep(FINGER_HOLD);
      await page.touchscreen.touchEnd();
    } else {
      const p = centre(r);
      await page.mouse.click(p.x, p.y, { button: 'right' });
    }
    await sleep(500);
  };
  const shots = {};
  const shot = async (name) => {
    // A mouse left over a control lights it up, which a finger never does.
    if (how === 'mouse') { await page.mouse.move(1, 1); await sleep(150); }
    const file = path.join(out, `${size.name}_${how}_${name}.png`);
    await page.screenshot({ path: file });
    shots[name] = file;
  };

  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('qtcanvas')).display !== 'none',
                             { timeout: 60000 });
  await sleep(1500);
  const touchAction = await page.$eval('#qtcanvas', (c) => getComputedStyle(c).touchAction);

  // Each tap from a side where no other control is nearer at any of the
  // sizes; the small ones the lesson needs late from just beside them. The
  // Messreihe page lays its tools out by its fonts at each size, not as the
  // classic layout scaled: there a finger aims half a reach beside them.
  const HALF = REACH / 2;
  await tapOn(AT.kr85, AT.kr85Circle, 'left');
  const thumb = rect(AT.thumbPart);
  await drag(toPage(AT.thumb), 120 * scale, thumb.y - REACH - toPage(AT.thumb).y);  // from above the thumb
  await tapOn(AT.fiveSeconds, AT.fiveSecondsCircle, 'right');
  await shot('settings');
  await tapOn(AT.start, AT.start, 'right');
  await sleep(6500);  // the 5 s measurement to its end
  await shot('measured');
  await tapOn(AT.series, AT.series, 'left');
  await shot('series');
  await tapOn(AT.startScan, AT.startScan, 'right', HALF);
  await sleep(800);
  await tapOn(AT.cancelScan, AT.cancelScan, 'below', 1);
  await tapOn(AT.scanFrom, AT.scanFrom, 'left', HALF);
  await page.keyboard.down('Control'); await page.keyboard.press('KeyA'); await page.keyboard.up('Control');
  await page.keyboard.type('500');
  await sleep(300);
  await shot('scan-value');
  await sleep(550);  // half the caret's blink: one of the two shows it, one not
  await shot('scan-value-2');
  await tapOn(AT.analysis, AT.analysis, 'below', 1);
  const plot = rect(AT.kuriePlot);
  await drag({ x: plot.x + plot.width * 0.3, y: plot.y + plot.height * 0.5 }, plot.width * 0.1, 0);
  await shot('analysis');
  await tapOn(AT.analysisClose, AT.analysisClose, 'below', 1);
  await tapOn(AT.seriesClose, AT.seriesClose, 'left', HALF);
  await shot('series-closed');
  const okButton = async (name) => {
    await shot(name);
    const at = findOk(shots[name], size);
    if (!at) throw new Error(`${size.name}, ${how}: no OK button in ${shots[name]}`);
    return at;
  };
  await longPress(AT.caption);
  await tapAt(await okButton('choose'));
  await shot('unknown');
  await longPress(AT.caption);  // the browser's question is answered "OK"
  await sleep(500);
  await shot('revealed');
  await tapAt(await okButton('told'));
  await tapOn(AT.info, AT.info, 'above', 1);
  await tapOn(AT.infoClose, AT.infoClose, 'above', 1);
  await tapOn(AT.data, AT.data, 'above');
  await tapOn(AT.dataClose, AT.dataClose, 'left');
  await shot('closed');
  await context.close();
  return { shots, rect, problems, touchAction };
}

try {
  for (const size of SIZES) {
    console.log(`== ${size.name}`);
    const mouse = await lesson(size, 'mouse');
    const touch = await lesson(size, 'touch');
    const r = mouse.rect;
    check(`${size.name}: the canvas takes every touch (touch-action ${touch.touchAction})`, touch.touchAction === 'none');
    check(`${size.name}: no page errors`, touch.problems.length === 0 && mouse.problems.length === 0,
          [...touch.problems, ...mouse.problems].join('; '));
    // `step` may name shots taken a little apart: a pair that agrees counts.
    const same = (step, region, masks = [], what = step, alternatives = [step]) => {
      let d = Infinity;
      for (const a of alternatives)
        for (const b of alternatives)
          d = Math.min(d, diffPixels(touch.shots[a], mouse.shots[b], r(region), masks.map(r)));
      check(`${size.name}: ${what}: by touch as by mouse`, d === 0, `${d} pixels differ (${touch.shots[step]})`);
    };
    same('settings', AT.form, [], 'Kr-85 chosen, the thumb dragged, 5 s chosen');
    // The control touched last may keep a hover look a finger leaves
    // behind (Qt's mouse made from the touch stays there): left out.
    same('measured', AT.form, [AT.counter, AT.start], 'a 5 s measurement (all but the random count)');
    same('series', AT.tools, [], 'the Messreihe page opened');
    // The text caret blinks in the field typed into: two shots each, half a
    // blink apart, and the pair with the caret alike is compared.
    same('scan-value', AT.tools, [AT.scanFromArrows], 'a scan started and cancelled, 500 typed into the scan\'s start',
         ['scan-value', 'scan-value-2']);
    same('analysis', { x: AT.kuriePlot.x, y: AT.kuriePlot.y + AT.kuriePlot.height - 30, width: AT.kuriePlot.width, height: 30 },
         [], 'Auswertung opened and an end of the fit range dragged (the range on the axis)');
    same('series-closed', AT.form, [AT.counter], 'Auswertung and Messreihe closed');
    same('unknown', AT.labels, [], 'the unknown sample set (its label X)');
    // The random sample differs between the runs: its label is gone after the reveal.
    const d = diffPixels(touch.shots.revealed, touch.shots.unknown, r(AT.labels));
    check(`${size.name}: by touch the unknown sample is revealed`, d > 0, `${d} pixels differ`);
    // Below the nuclides, one of which the random sample's reveal checked.
    same('closed', { x: 8, y: 655, width: 1009, height: 42 }, [], 'Info and Daten opened and closed');
  }

  // A finger's reach around the part a finger aims at, from every side, and
  // the nearer control where two areas meet: each tap's result as the
  // program's state says it (its layer for screen readers). `sizes` are the
  // sizes where no other control is nearer on that side (on the phone the
  // controls lie closer together than a finger's reach).
  const ALL = SIZES.map((s) => s.name), TABLETS = ALL.filter((n) => n.startsWith('tablet'));
  const ROWS = [
    { what: 'left of Krypton\'s circle', part: AT.kr85Circle, side: 'left', sizes: ALL, expect: { nuclide: 'Kr-85' } },
    { what: 'above Tritium\'s circle', part: AT.h3Circle, side: 'above', sizes: ALL, expect: { nuclide: 'H-3' } },
    { what: 'above Argon (Ar-41)\'s circle', part: AT.ar41Circle, side: 'above', sizes: ALL, expect: { nuclide: 'Ar-41' } },
    { what: 'left of Argon (Ar-41)\'s circle', part: AT.ar41Circle, side: 'left', sizes: TABLETS, expect: { nuclide: 'Ar-41' } },
    { what: 'below Yttrium\'s circle', part: AT.y90Circle, side: 'below', sizes: TABLETS, expect: { nuclide: 'Y-90' } },
    { what: 'left of the 5s circle', part: AT.fiveSecondsCircle, side: 'left', sizes: TABLETS, expect: { time: '5' } },
    { what: 'below the 20s circle', part: AT.twentySecondsCircle, side: 'below', sizes: ALL, expect: { time: '20' } },
    { what: 'above Start', part: AT.start, side: 'above', sizes: ALL, expect: { running: true } },
    { what: 'right of Start', part: AT.start, side: 'right', sizes: ALL, expect: { running: true } },
    { what: 'above Daten', part: AT.data, side: 'above', sizes: ALL, expect: { page: 'daten' } },
    { what: 'left of Messreihe', part: AT.series, side: 'left', sizes: ALL, expect: { page: 'messreihe' } },
    { what: 'above Info', part: AT.info, side: 'above', sizes: TABLETS, expect: { page: 'info' } },
    ...['left', 'right', 'above', 'below'].map((side) => ({
      what: `${['left', 'right'].includes(side) ? `${side} of` : side} the slider's thumb, dragged`, part: AT.thumbPart,
      side, sizes: ALL, drag: true })),
    // Where two areas meet.
    { what: '2 px under Argon (Ar-42), towards Krypton', part: AT.ar42, side: 'below', by: 2, sizes: TABLETS,
      expect: { nuclide: 'Ar-42' } },
    { what: '2 px above Krypton, towards Argon (Ar-42)', part: AT.kr85, side: 'above', by: 2, sizes: TABLETS,
      expect: { nuclide: 'Kr-85' } },
    { what: '3 px left of Info, towards Messreihe', part: AT.info, side: 'left', by: 3, sizes: TABLETS,
      expect: { page: 'info' } },
    { what: '3 px right of Messreihe, towards Info', part: AT.series, side: 'right', by: 3, sizes: TABLETS,
      expect: { page: 'messreihe' } },
  ];
  for (const size of SIZES) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    watchConsole(page, `${size.name}, a finger's reach`);
    await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: 1, hasTouch: true });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => !document.getElementById('layer').hidden
      && getComputedStyle(document.getElementById('qtcanvas')).display === 'block', { timeout: 60000 });
    const scale = Math.min(size.width / FORM.width, size.height / FORM.height);
    const ox = (size.width - FORM.width * scale) / 2, oy = (size.height - FORM.height * scale) / 2;
    const onPage = (r) => ({ x: ox + r.x * scale, y: oy + r.y * scale, width: r.width * scale, height: r.height * scale });
    // The program's state as its layer shows it.
    await page.evaluate(() => {
      window.layerState = () => {
        const checked = (id) => document.querySelector(`#${id} input:checked`)?.value;
        return { nuclide: checked('layer-nuclides'), time: checked('layer-times'),
                 position: Number(document.getElementById('layer-field').value),
                 running: !/:\s*0$/.test(document.getElementById('layer-elapsed').textContent),
                 page: document.getElementById('layer-page').hidden ? ''
                   : document.getElementById('layer-page-title').textContent };
      };
    });
    const state = () => page.evaluate(() => window.layerState());
    const start = await state();
    const titles = { daten: 'Daten', info: 'Info', messreihe: 'Messreihe' };
    const matches = (now, expect) => Object.entries(expect).every(([key, value]) =>
      now[key] === (key === 'page' ? titles[value] || '' : value));
    // Waits until the state is as expected; the state then, or after 5 s.
    const waitFor = async (expect) => {
      await page.waitForFunction((expect, titles) => Object.entries(expect).every(([key, value]) =>
        window.layerState()[key] === (key === 'page' ? titles[value] || '' : value)), { timeout: 5000 }, expect, titles)
        .catch(() => { /* the check says what the state was */ });
      return state();
    };
    // Back to the start: no page, the measurement stopped and reset, P-32, 10 s, the field's start.
    const backToStart = async () => {
      await page.evaluate(() => {
        const run = window.betaspektrometer.command;
        run('close');
        run('reset');
        run('nuclide', 'P-32');
        run('time', '10');
      });
      await page.evaluate((position) => window.betaspektrometer.command('position', position), start.position);
      const expect = { page: '', running: false, nuclide: 'P-32', time: '10', position: start.position };
      const now = await waitFor(expect);
      if (!matches(now, expect)) throw new Error(`${size.name}: not back at the start: ${JSON.stringify(now)}`);
    };
    const dragFrom = async (p, dx) => {
      await page.touchscreen.touchStart(p.x, p.y);
      for (let i = 1; i <= 10; i++) await page.touchscreen.touchMove(p.x + (dx * i) / 10, p.y);
      await page.touchscreen.touchEnd();
    };
    // A drag of the thumb from the start position to beyond the track's
    // right end takes the field to its last position; a tap or a press on
    // the track would not.
    const DRAG = 300 * scale, LAST_POSITION = 3200;
    for (const row of ROWS.filter((r) => r.sizes.includes(size.name))) {
      await backToStart();
      const at = besideOnPage(onPage(row.part), row.side, row.by ?? REACH);
      if (row.drag) {
        await dragFrom(at, DRAG);
        const now = await waitFor({ position: LAST_POSITION });
        check(`${size.name}: a finger ${row.what} to beyond the track's end takes the thumb there`,
              now.position === LAST_POSITION, `position ${now.position}`);
      } else {
        await page.touchscreen.tap(at.x, at.y);
        const now = await waitFor(row.expect);
        check(`${size.name}: a finger ${row.what} counts for it: ${JSON.stringify(row.expect)}`,
              matches(now, row.expect), JSON.stringify(now));
      }
    }

    // Quick succession, as a class uses it: three taps, three drags, then a
    // long press where no control is near (the window menu opens there) and
    // three taps, the next touch always at once. The first tap after the
    // long press closes the menu (aimed to the right of it, where the menu
    // never reaches); the state shows where the touches ended.
    await backToStart();
    const before = consoleErrors.length;
    const tapBeside = (part, side) => {
      const at = besideOnPage(onPage(part), side, REACH);
      return page.touchscreen.tap(at.x, at.y);
    };
    await tapBeside(AT.h3Circle, 'above');
    await tapBeside(AT.ar41Circle, 'above');
    await tapBeside(AT.kr85Circle, 'left');
    const thumbAt = besideOnPage(onPage(AT.thumbPart), 'above', REACH);
    await dragFrom(thumbAt, 40 * scale);
    await dragFrom({ x: thumbAt.x + 40 * scale, y: thumbAt.y }, 40 * scale);
    await dragFrom({ x: thumbAt.x + 80 * scale, y: thumbAt.y }, DRAG);  // the thumb, moved twice, to the end
    const quick = await waitFor({ nuclide: 'Kr-85', position: LAST_POSITION });
    check(`${size.name}: three taps and three drags in quick succession each count`,
          matches(quick, { nuclide: 'Kr-85', position: LAST_POSITION }), JSON.stringify(quick));
    const held = onPage(AT.menuSpot);
    await page.touchscreen.touchStart(held.x, held.y);
    await sleep(FINGER_HOLD);
    await page.touchscreen.touchEnd();
    await tapBeside(AT.ar41Circle, 'above');
    await tapBeside(AT.kr85Circle, 'left');
    await tapBeside(AT.h3Circle, 'above');
    const afterMenu = await waitFor({ nuclide: 'H-3' });
    check(`${size.name}: after a long press for the window menu the taps count (the last chose H-3)`,
          matches(afterMenu, { nuclide: 'H-3' }), JSON.stringify(afterMenu));
    check(`${size.name}: these quick touches all stay the program's (no console error)`,
          errorsSince(before).length === 0, errorsSince(before).join('; '));
    await context.close();
  }

  // A link that sets up a lesson, and one with mistakes.
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    watchConsole(page, 'the links');
    await page.setViewport({ width: FORM.width, height: FORM.height });
    const open = async (query) => {
      await page.goto(url + query, { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => getComputedStyle(document.getElementById('qtcanvas')).display !== 'none',
                                 { timeout: 60000 });
      await sleep(1500);
      const note = await page.$eval('#note', (n) => (getComputedStyle(n).display !== 'none' ? n.innerText : ''));
      const file = path.join(out, `link_${query.replace(/[^a-z0-9]+/gi, '_')}.png`);
      await page.screenshot({ path: file });
      return { note, file };
    };
    const plain = await open('');
    const set = await open('?nuclide=Kr-85&position=1200&time=20&lang=de');
    check('a link with good parameters shows no note', set.note === '', set.note);
    check('a link sets nuclide, field and time (the form differs from the plain start)',
          diffPixels(set.file, plain.file, AT.form) > 1000);
    const mouseSet = await (async () => {
      await page.goto(url, { waitUntil: 'domcontentloaded' });
      await page.waitForFunction(() => getComputedStyle(document.getElementById('qtcanvas')).display !== 'none');
      await sleep(1500);
      const c = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });
      await page.mouse.click(c(AT.kr85).x, c(AT.kr85).y);
      await page.mouse.click(AT.thumb.x, AT.thumb.y);
      for (let i = 0; i < 118; i++) await page.keyboard.press('PageDown');  // Kr-85 steps by 10: 20 -> 1200
      await page.mouse.click(846 + 10, 152 + 8);  // 20s
      await sleep(500);
      const file = path.join(out, 'link_same_by_mouse.png');
      await page.screenshot({ path: file });
      return file;
    })();
    // All but the slider, which the hand gave the keyboard focus.
    const dl = diffPixels(set.file, mouseSet, AT.form, [AT.slider]);
    check('the link gives the same form as choosing Kr-85, 1200 and 20 s by hand', dl === 0, `${dl} pixels differ`);
    const bad = await open('?nuclide=X-99&position=99999&time=7&page=start&foo=1');
    check('a link with wrong parameters names them in one note',
          ['nuclide=X-99', 'position=99999', 'time=7', 'page=start', 'foo=1'].every((p) => bad.note.includes(p)), bad.note);
    // The note covers the top of the page.
    const bd = diffPixels(bad.file, plain.file, { x: 8, y: 80, width: 500, height: 428 });
    check('and the program starts as usual', bd === 0, `${bd} pixels differ`);
    const en = await open('?lang=en&page=messreihe');
    check('lang=en and page=messreihe: the Messreihe page in English', en.note === '' && diffPixels(en.file, plain.file, AT.form) > 10000);
    await context.close();
  }

  // An iPad says it is a Mac ("MacIntel") but has touch points: the page
  // tells the program the truth, so it takes a tablet's paths.
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    watchConsole(page, 'the iPad');
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setUserAgentOverride', {
      userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15',
      platform: 'MacIntel' });
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const platform = await page.evaluate(() => navigator.platform);
    check('an iPad (MacIntel with touch) is told apart from a Mac', platform === 'iPad', platform);
    await context.close();
  }
  check('no console error on any page of the touch test', consoleErrors.length === 0,
        `${consoleErrors.length}: ${consoleErrors.slice(0, 10).join('; ')}`);
} catch (e) {
  check('the touch test ran to its end', false, e.stack);
} finally {
  await browser.close();
  server.close();
}
process.exit(summary('touch test'));
