// The page and the program speak the same language, chosen by the
// program's one rule (a language the link asks for that the program has;
// else the browser's first language it has; else English with other
// languages only, German with none), in Debian's Chromium: for each row the
// page's own texts at once, and the program's language as its layer for
// screen readers reports it once the program runs.
//
// Usage: node language_test.mjs --site DIR
// Prints one line per check; exit code 1 when any failed, 77 when Chromium
// cannot be driven here.
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { args, check, CHROMIUM_ARGS, serveSite, summary } from './common.mjs';

const site = path.resolve(args.site);
const TITLES = { de: 'Magnetfeldspektrometer für Betastrahlung', en: 'Magnetic spectrometer for beta radiation' };
const LOADING = { de: 'Das Programm wird geladen', en: 'Loading the program' };
// The browser's languages (navigator.languages, in order), the link's
// query, and the language both must speak.
const CASES = [
  { languages: ['de-DE', 'de'], query: '?lang=en', expected: 'en', what: 'a German browser, a link asking for English' },
  { languages: ['en-US', 'en'], query: '?lang=de', expected: 'de', what: 'an English browser, a link asking for German' },
  { languages: ['de-DE', 'de'], query: '?lang=fr', expected: 'de', what: 'a German browser, a link asking for a language the program lacks' },
  { languages: ['fr-FR', 'de-AT', 'en'], query: '', expected: 'de', what: 'French first, then Austrian German' },
  { languages: ['fr-FR', 'it'], query: '', expected: 'en', what: 'French and Italian only' },
  { languages: ['zz', 'und'], query: '', expected: 'de', what: 'tags that name no language' },
  { languages: [], query: '', expected: 'de', what: 'no language at all' },
];

const { server, url } = await serveSite(site);
let browser;
try {
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS });
} catch (e) {
  console.log(`SKIP: chromium cannot be driven by puppeteer-core here: ${String(e.message).split('\n')[0]}`);
  server.close();
  process.exit(77);
}

try {
  for (const { languages, query, expected, what } of CASES) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] || '' });
    }, languages);
    await page.goto(url + query, { waitUntil: 'domcontentloaded' });
    const pageSays = await page.evaluate(() => ({
      lang: document.documentElement.lang, title: document.title,
      loading: document.getElementById('status').textContent,
    }));
    // The program's language: the layer takes it from the program's state.
    await page.waitForFunction(() => !document.getElementById('layer').hidden, { timeout: 60000 });
    const programSays = await page.$eval('#layer', (layer) => layer.lang);
    const row = `[${languages.join(', ')}] ${query || '(no lang=)'}`;
    check(`${what} ${row}: the page speaks ${expected}`,
          pageSays.lang === expected && pageSays.title === TITLES[expected] && pageSays.loading.startsWith(LOADING[expected]),
          JSON.stringify(pageSays));
    check(`${what} ${row}: the program speaks ${expected} too`, programSays === expected, programSays);
    await context.close();
  }
} catch (e) {
  check('the browser session ran to its end', false, e.stack);
} finally {
  await browser.close();
  server.close();
}
process.exit(summary('page language'));
