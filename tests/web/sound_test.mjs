// The counter tube's clicks in the browser, in Debian's Chromium: the Web
// Audio calls are wrapped before the page loads, so the test counts the
// clicks the page really plays (AudioBufferSourceNode.start) and where on
// the audio clock each falls. With sound=on in the link, the press on Start
// (the user's gesture that lets the audio start) and a measurement of 5 s
// give as many clicks as the counter shows at its end, each tick's clicks
// within 100 ms after a short lead on the audio clock; without it, the
// page makes no audio at all; a browser without Web Audio gives one note.
//
// Usage: node sound_test.mjs --site DIR
// Prints one line per check; exit code 1 when any failed, 77 when Chromium
// cannot be driven here.
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { args, check, CHROMIUM_ARGS, serveSite, summary } from './common.mjs';

const site = path.resolve(args.site);
const START = { x: 783, y: 88 };  // Button1 on the form drawn 1:1
const LEAD = 0.02;                // s, web/page/sound.js
const NO_SOUND_NOTE = 'Dieser Browser kann keine Töne abspielen: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.';

const { server, url } = await serveSite(site);
let browser;
try {
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                     args: [...CHROMIUM_ARGS, '--accept-lang=de-DE,de'] });
} catch (e) {
  console.log(`SKIP: chromium cannot be driven by puppeteer-core here: ${String(e.message).split('\n')[0]}`);
  server.close();
  process.exit(77);
}

// Records every AudioContext made and every source started: the time it
// was asked to start at, and the audio clock's time the page read last
// before (the clock it scheduled the tick's clicks on).
function wrapWebAudio() {
  window.audioRecord = { contexts: 0, starts: [] };
  const Context = window.AudioContext;
  if (!Context) return;
  window.AudioContext = class extends Context {
    constructor(...a) { super(...a); window.audioRecord.contexts++; }
  };
  const clock = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, 'currentTime');
  let read = null;
  Object.defineProperty(BaseAudioContext.prototype, 'currentTime', {
    get() { read = clock.get.call(this); return read; },
  });
  for (const Node of [window.AudioBufferSourceNode, window.OscillatorNode]) {
    const start = Node.prototype.start;
    Node.prototype.start = function (when = 0, ...rest) {
      window.audioRecord.starts.push({ when, tick: read, state: this.context.state });
      return start.call(this, when, ...rest);
    };
  }
}

// Opens the page with the given functions run before its scripts.
async function openProgram(query, ...prepare) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1025, height: 705 });
  await page.evaluateOnNewDocument(prepare.map((f) => `(${f})();`).join('\n'));
  await page.goto(url + query, { waitUntil: 'domcontentloaded' });
  // The program runs and has taken its canvas's size: it takes a press.
  await page.waitForFunction(() => {
    const canvas = document.getElementById('qtcanvas');
    return !document.getElementById('layer').hidden && getComputedStyle(canvas).display === 'block'
      && canvas.width === Math.round(canvas.clientWidth * devicePixelRatio);
  }, { timeout: 60000 });
  return { context, page };
}

// Presses Start and waits for the measurement's end as the layer for
// screen readers announces it; gives the counter's final value.
async function measure(page) {
  await page.mouse.click(START.x, START.y);
  await page.waitForFunction(() => document.getElementById('layer-live').textContent !== '', { timeout: 30000 });
  const counter = await page.$eval('#layer-counter', (e) => e.textContent);
  return Number(counter.replace(/^.*:\s*/, ''));
}

try {
  // 1. Sound on: each pulse one click, on the audio clock within its tick.
  {
    // Chromium driven by puppeteer counts the navigation as the user's
    // gesture; the page is shown none until the press, as a user's browser.
    const { context, page } = await openProgram('?sound=on&position=1000&time=5', () => {
      Object.defineProperty(navigator, 'userActivation', { get: () => ({ isActive: false, hasBeenActive: false }) });
    }, wrapWebAudio);
    const before = await page.evaluate(() => window.audioRecord);
    check('with sound=on no audio starts before the user\'s first press', before.contexts === 0 && before.starts.length === 0,
          JSON.stringify(before));
    const counted = await measure(page);
    const record = await page.evaluate(() => window.audioRecord);
    check('the measurement counted', counted > 50, String(counted));
    check('one audio context, made at the press on Start', record.contexts === 1, String(record.contexts));
    check('every click started on a running audio clock', record.starts.every((s) => s.state === 'running'),
          JSON.stringify([...new Set(record.starts.map((s) => s.state))]));
    check('the page played as many clicks as the counter shows', record.starts.length === counted,
          `${record.starts.length} clicks, counter ${counted}`);
    // Each tick's clicks against the clock the page read when they came.
    const ticks = new Map();
    for (const s of record.starts) ticks.set(s.tick, [...(ticks.get(s.tick) || []), s.when - s.tick]);
    const offsets = [...ticks.values()].flat();
    const late = offsets.filter((o) => o < LEAD - 1e-9 || o >= LEAD + 0.1);
    check('each click starts after the lead and within its tick (lead + 100 ms) on the audio clock',
          late.length === 0, JSON.stringify(late));
    const spans = [...ticks.values()].filter((t) => t.length > 1).map((t) => Math.max(...t) - Math.min(...t));
    const meanSpan = spans.reduce((a, b) => a + b, 0) / spans.length;
    check('a tick\'s clicks are spread over it, not one burst', spans.length > 10 && meanSpan > 0.03,
          `${spans.length} ticks, mean span ${meanSpan.toFixed(3)} s`);
    const whens = record.starts.map((s) => s.when);
    const overall = Math.max(...whens) - Math.min(...whens);
    check('the clicks span the measurement\'s 5 s', overall > 4 && overall < 6, overall.toFixed(2));
    await context.close();
  }
  // 2. Sound off (the default): no audio at all, the measurement as ever.
  {
    const { context, page } = await openProgram('?position=1000&time=5', wrapWebAudio);
    const counted = await measure(page);
    const record = await page.evaluate(() => window.audioRecord);
    check('without sound=on the measurement counts and the page makes no audio',
          counted > 50 && record.contexts === 0 && record.starts.length === 0, JSON.stringify({ counted, ...record }));
    await context.close();
  }
  // 3. A browser without Web Audio: one note, in the page's language.
  {
    const { context, page } = await openProgram('?sound=on&position=1000&time=5', () => {
      delete window.AudioContext;
      delete window.webkitAudioContext;
    });
    await page.waitForFunction(() => document.getElementById('note').classList.contains('shown'), { timeout: 10000 });
    const note = await page.$eval('#note-text', (e) => e.textContent);
    check('no Web Audio: the page says so', note === NO_SOUND_NOTE, note);
    await page.click('#note-close');
    const counted = await measure(page);
    const shown = await page.$eval('#note', (e) => e.classList.contains('shown'));
    check('no Web Audio: the note comes once, the measurement counts', !shown && counted > 50, JSON.stringify({ shown, counted }));
    await context.close();
  }
} catch (e) {
  check('the browser session ran to its end', false, e.stack);
} finally {
  await browser.close();
  server.close();
}
process.exit(summary('sound'));
