// The page and the program speak the same language, chosen by the
// program's one rule (a language the link asks for that the program has;
// else the browser's first language it has; else English with other
// languages only, German with none), in Debian's Chromium: for each row the
// page's own texts at once, and the program's language as its layer for
// screen readers reports it once the program runs. Then every language by
// its link, in Chromium or Firefox: the program starts in it with no error
// on the console, Arabic right to left, and only Arabic fetches the font
// with Arabic letters (German and English fetch no language file at all);
// a switch while the program runs fetches the new language and speaks it.
//
// Usage: node language_test.mjs --site DIR [--browser chromium|firefox]
//        [--facts shared-facts.json of the native build]
// Prints one line per check; exit code 1 when any failed, 77 when the
// browser cannot be driven here.
import fs from 'node:fs';
import path from 'node:path';
import { isDeepStrictEqual } from 'node:util';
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

const browserName = args.browser || 'chromium';
const LANGUAGES = ['de', 'en', 'tr', 'ar', 'uk', 'ru', 'pl'];

const { server, url } = await serveSite(site);
let browser;
try {
  browser = browserName === 'firefox'
    ? await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
                               extraPrefsFirefox: { 'intl.accept_languages': 'de-DE,de' } })
    : await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS });
} catch (e) {
  console.log(`SKIP: ${browserName} cannot be driven by puppeteer-core here: ${String(e.message).split('\n')[0]}`);
  server.close();
  process.exit(77);
}

// A page that keeps the files it fetched and the errors on its console.
async function watchedPage() {
  const page = await browser.newPage();
  const fetched = [];
  const errors = [];
  page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  return { page, fetched, errors };
}
const running = (page) => page.waitForFunction(() => !document.getElementById('layer').hidden, { timeout: 90000 });
const programLanguage = (page) => page.$eval('#layer', (layer) => layer.lang);

try {
  // What the page shares with the program (the languages with their names
  // and directions, the rule's answers, the colours, the page ids, the
  // link's parameters) is the program's own tables, as the native build
  // writes them: it came inside the page, with no request of its own.
  if (args.facts) {
    const { page, fetched, errors } = await watchedPage();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const facts = await page.evaluate(() => window.betaspektrometer.facts);
    check(`${browserName}: the page reads the program's facts (${path.basename(args.facts)})`,
          isDeepStrictEqual(facts, JSON.parse(fs.readFileSync(args.facts, 'utf8'))), JSON.stringify(facts));
    check(`${browserName}: the facts need no request of their own`,
          !fetched.some((f) => f.endsWith('.json')) && errors.length === 0, fetched.join(' ') + errors.join(' | '));
    await page.close();
  }

  for (const language of LANGUAGES) {
    const { page, fetched, errors } = await watchedPage();
    await page.goto(`${url}?lang=${language}`, { waitUntil: 'domcontentloaded' });
    await running(page);
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang, dir: document.documentElement.dir, title: document.title,
      own: window.betaspektrometer.texts.title,
    }));
    check(`${browserName}, ?lang=${language}: the program speaks ${language}`, (await programLanguage(page)) === language);
    check(`${browserName}, ?lang=${language}: the page too, ${language === 'ar' ? 'right to left' : 'left to right'}`,
          shown.lang === language && shown.dir === (language === 'ar' ? 'rtl' : 'ltr') && shown.title === shown.own
            && (language === 'de' || shown.title !== TITLES.de), JSON.stringify(shown));
    const fonts = fetched.filter((f) => f.includes('/fonts/'));
    const texts = fetched.filter((f) => f.includes('/i18n/'));
    check(`${browserName}, ?lang=${language}: ${language === 'ar' ? 'fetches the Arabic font' : 'fetches no font'}`,
          language === 'ar' ? fonts.length === 2 && fonts.every((f) => f.includes('NotoSansArabicUI')) : fonts.length === 0,
          fonts.join(' '));
    check(`${browserName}, ?lang=${language}: ${['de', 'en'].includes(language) ? 'fetches no language file' : 'fetches its own language files only'}`,
          ['de', 'en'].includes(language) ? texts.length === 0
            : texts.length === 2 && texts.every((f) => f.includes(`_${language}.qm`)), texts.join(' '));
    check(`${browserName}, ?lang=${language}: no error on the console`, errors.length === 0, errors.join(' | '));
    await page.close();
  }

  // The window menu's switch, as the program asks the page for it: the
  // language's files come and the program speaks it (that it keeps its
  // measurements is tst_language's).
  {
    const { page, fetched, errors } = await watchedPage();
    await page.goto(`${url}?lang=de&time=5`, { waitUntil: 'domcontentloaded' });
    await running(page);
    await page.evaluate(() => window.betaspektrometer.command('start'));
    await page.evaluate(() => window.betaspektrometer.switchLanguage('ar'));
    await page.waitForFunction(() => document.getElementById('layer').lang === 'ar', { timeout: 60000 });
    const after = await page.evaluate(() => ({ dir: document.documentElement.dir, title: document.title }));
    check(`${browserName}: a switch to Arabic while measuring: the program and the page speak Arabic`,
          after.dir === 'rtl' && after.title !== TITLES.de, JSON.stringify(after));
    check(`${browserName}: the switch fetched Arabic's files`,
          fetched.some((f) => f.endsWith('betaspektrometer_ar.qm')) && fetched.some((f) => f.includes('NotoSansArabicUI')));
    await page.evaluate(() => window.betaspektrometer.switchLanguage('de'));
    await page.waitForFunction(() => document.getElementById('layer').lang === 'de', { timeout: 60000 });
    check(`${browserName}: and back to German`, (await page.evaluate(() => document.documentElement.dir)) === 'ltr');
    check(`${browserName}: no error on the console while switching`, errors.length === 0, errors.join(' | '));
    await page.close();
  }

  for (const { languages, query, expected, what } of (browserName === 'chromium' ? CASES : [])) {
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
