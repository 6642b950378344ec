// The browser version with a screen reader's means, in Debian's Chromium:
// the page's layer of HTML controls over the canvas (built from the
// program's state) shows the controls with German names and values in the
// accessibility tree, and a whole lesson done only through it gives the
// same picture and the same row as the same steps done with the mouse.
// The apparatus settings of the window menu's dialog are there too, and
// the program follows what is set through them.
//
// Usage: node a11y_test.mjs --site DIR --out DIR
// Prints one line per check; exit code 1 when any failed, 77 when Chromium
// cannot be driven here.
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { args, check, CHROMIUM_ARGS, diffPixels, serveSite, sleep, summary } from './common.mjs';

const site = path.resolve(args.site);
const out = path.resolve(args.out);
fs.mkdirSync(out, { recursive: true });

// Form coordinates (the viewport has the form's size, so it is drawn 1:1).
const AT = {
  kr85: { x: 736, y: 576 },     // RadioButton8 "Krypton (Kr-85)"
  thumb: { x: 715, y: 305 },    // ScrollBar1's thumb at the start position
  start: { x: 783, y: 88 },     // Button1
  series: { x: 679, y: 672 },   // seriesButton
  field: { x: 8, y: 8, width: 500, height: 500 },
};
const STEPS = 58;  // Kr-85's page steps of 10: position 20 -> 600, where the tube counts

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

async function openProgram() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1025, height: 705 });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => !document.getElementById('layer').hidden
    && getComputedStyle(document.getElementById('qtcanvas')).display === 'block', { timeout: 60000 });
  await sleep(500);
  return { context, page };
}
// The program has taken its canvas's size (Qt sizes the canvas's own
// pixels to it) and the picture holds still: a screenshot of it then.
async function settledShot(page, file) {
  await page.waitForFunction(() => {
    const canvas = document.getElementById('qtcanvas');
    return canvas.width === Math.round(canvas.clientWidth * devicePixelRatio)
      && canvas.height === Math.round(canvas.clientHeight * devicePixelRatio);
  }, { timeout: 10000 });
  const size = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  const before = file.replace(/\.png$/, '.before.png');
  await page.screenshot({ path: before });
  for (let tries = 0; tries < 100; tries++) {
    await page.screenshot({ path: file });
    if (diffPixels(before, file, { x: 0, y: 0, ...size }) === 0) return file;
    fs.copyFileSync(file, before);
  }
  throw new Error(`the page did not hold still: ${file}`);
}
const rowOf = (page) => page.$$eval('#layer-table tbody tr', (rows) =>
  rows.length ? [...rows[rows.length - 1].querySelectorAll('td')].map((td) => td.textContent) : null);
const headOf = (page) => page.$$eval('#layer-table thead th', (ths) => ths.map((th) => th.textContent));
// All but the counts, which are random: the row's number, nuclide,
// position, field, energy and time.
const fixedCells = (row) => row.slice(0, 6);

try {
  // 1. What the accessibility tree shows.
  const { context: c1, page } = await openProgram();
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const nodes = [];
  (function walk(n) { if (!n) return; nodes.push(n); (n.children || []).forEach(walk); })(tree);
  const find = (role, name) => nodes.find((n) => n.role === role && (name instanceof RegExp ? name.test(n.name) : n.name === name));
  const slider = find('slider', 'Magnetische Flussdichte');
  // Chromium's tree reports a range input's value as its value text; the
  // page sets aria-valuetext (read by screen readers) and the same text as
  // the description.
  const valueText = await page.$eval('#layer-field', (e) => e.getAttribute('aria-valuetext'));
  check('the field is a slider named "Magnetische Flussdichte" whose value text and description give B and Ek',
        !!slider && /^B = 0,\d{4} T, Ek = \d+,\d+ MeV$/.test(valueText || '') && slider.description === valueText,
        JSON.stringify([slider, valueText]));
  const kr = find('radio', /Krypton \(Kr-85\)/);
  const five = find('radio', /^5\s?s$/);
  const radios = nodes.filter((n) => n.role === 'radio');
  const apparatusKinds = radios.filter((n) => /^(ideale|reale) Apparatur: /.test(n.name));
  check('the nuclides and the measuring times are radio buttons with German names',
        !!kr && !!five && radios.length - apparatusKinds.length === 14, JSON.stringify(radios.map((n) => n.name)));
  // The apparatus dialog's fields: named with their units, the ranges of
  // the dialog's fields (ui/window/apparatusfields.cpp).
  const spin = (name) => nodes.find((n) => n.role === 'spinbutton' && n.name === name);
  const apparatusFields = [['Zählrohrfenster (Glimmer) in mg/cm²', 0, 20], ['Impulsfenster Δp/p in %', 0.5, 20],
                           ['Totzeit des Zählrohrs in µs', 0, 1000], ['Aktivität des Präparats in kBq', 1, 10000]];
  check('the apparatus: ideal and real as radio buttons, ideal chosen; its four values as number fields with units and ranges; Standardwerte',
        apparatusKinds.length === 2 && apparatusKinds.find((n) => /^ideale/.test(n.name))?.checked === true
        && apparatusFields.every(([name, min, max]) => spin(name)?.valuemin === min && spin(name)?.valuemax === max)
        && !!find('button', 'Standardwerte'),
        JSON.stringify([apparatusKinds, nodes.filter((n) => n.role === 'spinbutton')]));
  check('Start, Reset and the page buttons are buttons',
        ['Start', 'Reset', 'Messreihe', 'Info', 'Daten'].every((name) => find('button', name)),
        JSON.stringify(nodes.filter((n) => n.role === 'button').map((n) => n.name)));
  check('the picture is described', nodes.some((n) => /^Elektronenbahnen im Magnetfeld: Elektronenbahnen von P-32/.test(n.name)));
  const live = await page.$eval('#layer-live', (e) => [e.getAttribute('role'), e.getAttribute('aria-live')]);
  check('the counter\'s result goes to a live region', live[0] === 'status' && live[1] === 'polite', JSON.stringify(live));

  // 2. A sighted keyboard user in the layer: the focused control shows with
  // what it is for, outside the program's canvas, and the canvas shows the
  // program whole, as a window of that size without the layer does.
  const canvasRect = () => page.$eval('#qtcanvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const fullCanvas = await canvasRect();
  for (const [selector, purpose] of [['#layer-field', ['Magnetische Flussdichte', 'B = 0,0020 T, Ek = ']],
                                     ['#layer-nuclides input[value="Kr-85"]', ['Präparate', 'Krypton (Kr-85)']],
                                     ['#layer-start', ['Start']]]) {
    await page.focus(selector);
    await page.waitForFunction(() => document.getElementById('qtcanvas').clientHeight < innerHeight, { timeout: 5000 });
    const shot = await settledShot(page, path.join(out, `a11y_strip_${selector.replace(/[^a-z0-9]+/gi, '_')}.png`));
    const seen = await page.evaluate((selector, purpose) => {
      const canvas = document.getElementById('qtcanvas');
      const c = canvas.getBoundingClientRect();
      // Every tenth pixel of the canvas: the canvas itself is there, nothing over it.
      let covered = 0;
      for (let y = c.top + 1; y < c.bottom; y += 10)
        for (let x = c.left + 1; x < c.right; x += 10)
          if (document.elementFromPoint(x, y) !== canvas) covered++;
      const onTop = (element) => {
        const r = element.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return r.width > 1 && r.height > 1 && r.bottom <= innerHeight && (hit === element || element.contains(hit));
      };
      const focused = document.activeElement;
      const style = getComputedStyle(focused);
      // The texts that say what the control is for, each shown where it is.
      const layer = document.getElementById('layer');
      const shown = purpose.map((text) => [...layer.querySelectorAll('*')].some((e) =>
        [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim().startsWith(text)) && onTop(e)));
      return { covered, canvasHeight: c.height, focused: focused === document.querySelector(selector) && onTop(focused),
               outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2, shown };
    }, selector, purpose);
    check(`${selector} focused: nothing of the layer lies over the program's canvas`, seen.covered === 0
          && seen.canvasHeight < fullCanvas.height, JSON.stringify(seen));
    check(`${selector} focused: it is in sight with its focus outline, and what it is for (${purpose.join(', ')})`,
          seen.focused && seen.outline && seen.shown.every(Boolean), JSON.stringify(seen));
    // The same program in a window of the canvas's size, without the layer.
    const reference = await browser.createBrowserContext();
    const alone = await reference.newPage();
    await alone.setViewport({ width: 1025, height: Math.round(seen.canvasHeight) });
    await alone.goto(url, { waitUntil: 'domcontentloaded' });
    await alone.waitForFunction(() => !document.getElementById('layer').hidden
      && getComputedStyle(document.getElementById('qtcanvas')).display === 'block', { timeout: 60000 });
    const aloneShot = await settledShot(alone, path.join(out, `a11y_strip_reference.png`));
    const d = diffPixels(shot, aloneShot, { x: 0, y: 0, width: 1025, height: Math.round(seen.canvasHeight) });
    check(`${selector} focused: the canvas shows the program as a window of its size alone does`, d === 0,
          `${d} pixels differ`);
    await reference.close();
  }
  await page.focus('#qtcanvas');
  await page.waitForFunction((height) => document.getElementById('qtcanvas').clientHeight === height,
                             { timeout: 5000 }, fullCanvas.height).catch(() => {});
  check('when the focus leaves the layer the canvas has the whole page again',
        JSON.stringify(await canvasRect()) === JSON.stringify(fullCanvas), JSON.stringify(await canvasRect()));

  // 3. A lesson through the layer alone.
  await page.focus('#layer-nuclides input[value="Kr-85"]');
  await page.keyboard.press('Space');
  await sleep(300);
  await page.focus('#layer-field');
  for (let i = 0; i < STEPS; i++) await page.keyboard.press('PageDown');
  await sleep(300);
  const field = await page.$eval('#layer-field', (e) => [e.value, e.getAttribute('aria-valuetext')]);
  check('Kr-85 chosen and the field set with the keys on the range input', field[0] === '600'
        && /^B = 0,0600 T, Ek = \d+,\d+ MeV$/.test(field[1]), JSON.stringify(field));
  // The layer's strip shows while it has the focus; the canvas alone, with
  // the whole page again, is compared.
  await page.evaluate(() => document.activeElement.blur());
  await page.waitForFunction(() => document.getElementById('qtcanvas').clientHeight === innerHeight
    && /^B = 0,0600 T/.test(document.getElementById('layer-field-text').textContent), { timeout: 5000 });
  const layerPicture = await settledShot(page, path.join(out, 'a11y_layer_field.png'));
  await page.focus('#layer-start');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('layer-live').textContent !== '', { timeout: 30000 });
  const said = await page.$eval('#layer-live', (e) => e.textContent);
  const count = /^Messung beendet: (\d+) Impulse in 10 s$/.exec(said);
  check('when the measurement ends the live region says the count', !!count, said);
  const counter = await page.$eval('#layer-counter', (e) => e.textContent);
  check('the counter reads the same count', !!count && counter === `Zähler: ${count[1]}` && Number(count[1]) > 0, counter);
  await page.focus('#layer-series');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('#layer-table tbody tr').length > 0, { timeout: 5000 });
  const head = await headOf(page);
  const row = await rowOf(page);
  check('Messreihe opened: its table has the new row with the count',
        !!row && row[1] === 'Kr-85' && !!count && row.includes(count[1]), JSON.stringify([head, row]));
  // Info read through the layer: its texts in order, the keys among them,
  // the plot's text for the nuclide chosen now.
  await page.focus('#layer-close');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('layer-page').hidden, { timeout: 5000 });
  await page.focus('#layer-info');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('#layer-text p').length > 0, { timeout: 5000 });
  const info = await page.$$eval('#layer-text p', (ps) => ps.map((p) => p.textContent));
  const infoTree = await page.accessibility.snapshot({ interestingOnly: true });
  const infoNames = [];
  (function walk(n) { if (!n) return; infoNames.push(n.name || ''); (n.children || []).forEach(walk); })(infoTree);
  check('Info is read as text through the layer: heading first, the keys, the Kr-85 spectrum',
        info[0] === 'Das Energiespektrum eines Betastrahlers' && info.includes('Tastatur')
        && info.some((t) => t.startsWith('Tab, Umschalt+Tab')) && info.some((t) => /Krypton \(Kr-85\)/.test(t))
        && infoNames.some((n) => n.startsWith('Tab, Umschalt+Tab')), JSON.stringify(info));
  await page.focus('#layer-close');
  await page.screenshot({ path: path.join(out, 'a11y_layer_info.png') });
  await c1.close();

  // 4. The same steps with the mouse on the canvas.
  const { context: c2, page: mouse } = await openProgram();
  await mouse.mouse.click(AT.kr85.x, AT.kr85.y);
  await mouse.mouse.click(AT.thumb.x, AT.thumb.y);
  for (let i = 0; i < STEPS; i++) await mouse.keyboard.press('PageDown');
  await mouse.waitForFunction(() => /^B = 0,0600 T/.test(document.getElementById('layer-field-text').textContent),
                              { timeout: 5000 });
  const mousePicture = await settledShot(mouse, path.join(out, 'a11y_mouse_field.png'));
  const d = diffPixels(layerPicture, mousePicture, AT.field);
  check('the picture after the layer\'s steps equals the one after the mouse\'s', d === 0, `${d} pixels differ`);
  await mouse.mouse.click(AT.start.x, AT.start.y);
  await mouse.waitForFunction(() => document.getElementById('layer-live').textContent !== '', { timeout: 30000 });
  await mouse.mouse.click(AT.series.x, AT.series.y);
  await mouse.waitForFunction(() => document.querySelectorAll('#layer-table tbody tr').length > 0, { timeout: 5000 });
  const mouseRow = await rowOf(mouse);
  check('the row equals the one the mouse\'s steps give (all but the random count)',
        !!row && !!mouseRow && JSON.stringify(fixedCells(row)) === JSON.stringify(fixedCells(mouseRow)),
        JSON.stringify([row, mouseRow]));
  await c2.close();

  // 5. The apparatus set through the layer: the real one, a value typed,
  // one out of range, the defaults. The program's state as it sends it to
  // the page, and the window's mark of the real apparatus on the canvas.
  const { context: c3, page: p3 } = await openProgram();
  await p3.evaluate(() => {
    const layer = window.betaspektrometer.layer;
    const update = layer.update;
    // The program sends what moved: the apparatus when it moved.
    layer.update = (json) => {
      const moved = JSON.parse(json).apparatus;
      if (moved) window.sentApparatus = moved;
      update(json);
    };
  });
  const sent = () => p3.evaluate(() => {
    const a = window.sentApparatus;
    return a && { kind: a.kinds.find((k) => k.checked)?.kind,
                  ...Object.fromEntries(a.fields.map((f) => [f.id, f.value])) };
  });
  const waitSent = (expect) => p3.waitForFunction((expect) => {
    const a = window.sentApparatus;
    const now = a && { kind: a.kinds.find((k) => k.checked)?.kind, ...Object.fromEntries(a.fields.map((f) => [f.id, f.value])) };
    return now && Object.entries(expect).every(([key, value]) => now[key] === value);
  }, { timeout: 5000 }, expect).catch(() => {});
  const MARK = { x: 512, y: 198, width: 100, height: 16 };  // "reale Apparatur" beside the field
  const idealShot = await settledShot(p3, path.join(out, 'a11y_apparatus_ideal.png'));
  await p3.focus('#layer-apparatus-kinds input[value="real"]');
  await p3.keyboard.press('Space');
  await waitSent({ kind: 'real' });
  await p3.focus('#layer-apparatus-activity');
  await p3.keyboard.down('Control'); await p3.keyboard.press('KeyA'); await p3.keyboard.up('Control');
  await p3.keyboard.type('5000');
  await p3.keyboard.press('Tab');  // the value finished
  await waitSent({ activity: 5000 });
  let now = await sent();
  check('through the layer: the real apparatus chosen and 5000 kBq typed, the program holds them',
        now?.kind === 'real' && now.activity === 5000 && now.windowThickness === 2 && now.momentumWidth === 5
        && now.deadTime === 100, JSON.stringify(now));
  await p3.evaluate(() => document.activeElement.blur());
  await p3.waitForFunction(() => document.getElementById('qtcanvas').clientHeight === innerHeight, { timeout: 5000 });
  const realShot = await settledShot(p3, path.join(out, 'a11y_apparatus_real.png'));
  const marked = diffPixels(idealShot, realShot, MARK);
  check('the window marks the real apparatus', marked > 0, `${marked} pixels differ`);
  await p3.focus('#layer-apparatus-activity');
  await p3.keyboard.down('Control'); await p3.keyboard.press('KeyA'); await p3.keyboard.up('Control');
  await p3.keyboard.type('50000');
  await p3.keyboard.press('Tab');
  await p3.waitForFunction(() => document.getElementById('layer-apparatus-activity').value !== '50000',
                           { timeout: 5000 }).catch(() => {});
  const refused = await p3.$eval('#layer-apparatus-activity', (e) => e.value);
  now = await sent();
  check('50000 kBq, beyond the range, is refused: the field shows again what the program holds (5000)',
        refused === '5000' && now?.activity === 5000, JSON.stringify([refused, now]));
  await p3.focus('#layer-apparatus-defaults');
  await p3.keyboard.press('Enter');
  await waitSent({ activity: 370 });
  now = await sent();
  const shownActivity = await p3.$eval('#layer-apparatus-activity', (e) => e.value);
  check('Standardwerte: the defaults again, the apparatus stays real',
        now?.kind === 'real' && now.activity === 370 && shownActivity === '370', JSON.stringify([now, shownActivity]));
  await p3.focus('#layer-apparatus-kinds input[value="ideal"]');
  await p3.keyboard.press('Space');
  await waitSent({ kind: 'ideal' });
  const disabled = await p3.$eval('#layer-apparatus-activity', (e) => e.disabled);
  await p3.evaluate(() => document.activeElement.blur());
  await p3.waitForFunction(() => document.getElementById('qtcanvas').clientHeight === innerHeight, { timeout: 5000 });
  const backShot = await settledShot(p3, path.join(out, 'a11y_apparatus_ideal_again.png'));
  const unmarked = diffPixels(idealShot, backShot, MARK);
  check('the ideal apparatus again: the mark is gone and the values take no input, as in the dialog',
        (await sent())?.kind === 'ideal' && unmarked === 0 && disabled, `${unmarked} pixels differ, disabled ${disabled}`);
  await c3.close();
} catch (e) {
  check('the browser session ran to its end', false, e.stack);
} finally {
  await browser.close();
  server.close();
}
process.exit(summary('screen reader layer'));
