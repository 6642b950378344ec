// The layer for screen readers: real HTML controls built from the
// program's state. The program sends its state (captions in its language,
// values, the open page) once, and then what moved of it, through
// layer.update(json): the keys whose values moved, and as null the keys
// that are gone. The layer's controls send the same commands as the
// window's controls.
(function () {
  'use strict';
  const page = window.betaspektrometer;
  const layer = document.getElementById('layer');
  const byId = (id) => document.getElementById(id);

  // Radio buttons for `items` in `fieldset`, each with the item's caption;
  // rebuilt only when the choices change, otherwise only their state.
  function updateRadios(fieldset, name, items, key, onPick) {
    const inputs = fieldset.querySelectorAll('input');
    if (inputs.length !== items.length || [...inputs].some((input, i) => input.value !== String(items[i][key]))) {
      fieldset.querySelectorAll('label').forEach((label) => label.remove());
      for (const item of items) {
        const label = document.createElement('label');
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = name;
        input.value = String(item[key]);
        input.addEventListener('change', () => { if (input.checked) onPick(input.value); });
        label.append(input, document.createElement('span'));
        fieldset.append(label);
      }
    }
    fieldset.querySelectorAll('label').forEach((label, i) => {
      const input = label.querySelector('input');
      label.querySelector('span').textContent = ' ' + items[i].caption + ' ';
      input.checked = !!items[i].checked;
      input.disabled = items[i].enabled === false;
    });
  }

  function paragraphs(texts) {
    return texts.map((text) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      return paragraph;
    });
  }

  function updateTable(table, caption, rows) {
    table.querySelector('caption').textContent = caption;
    const head = document.createElement('tr');
    for (const title of rows[0]) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = title;
      head.append(cell);
    }
    table.querySelector('thead').replaceChildren(head);
    table.querySelector('tbody').replaceChildren(...rows.slice(1).map((row) => {
      const line = document.createElement('tr');
      for (const value of row) {
        const cell = document.createElement('td');
        cell.textContent = value;
        line.append(cell);
      }
      return line;
    }));
  }

  // The self-check on Auswertung while it runs: Emax and its uncertainty
  // (from the pupil's fit until typed), the nuclide named, "Prüfen", the
  // feedback and the tries, and with any number of tries "Lösung zeigen".
  // A number is sent when it is finished (Enter, leaving the field); a
  // field being typed into keeps its text while the state comes.
  function updateCheck(check) {
    const section = byId('layer-check');
    section.hidden = !check;
    if (!check) return;
    byId('layer-check-title').textContent = check.caption;
    byId('layer-check-emax-label').textContent = check.eMaxLabel;
    byId('layer-check-sigma-label').textContent = check.sigmaLabel;
    byId('layer-check-nuclide-label').textContent = check.nuclideLabel;
    for (const [id, value] of [['layer-check-emax', check.eMax], ['layer-check-sigma', check.sigma]]) {
      const input = byId(id);
      input.dataset.held = value === null ? '' : String(value);
      if (document.activeElement !== input) input.value = input.dataset.held;
      input.disabled = !check.open;
    }
    const select = byId('layer-check-nuclide');
    if (select.options.length !== check.nuclides.length)
      select.replaceChildren(...check.nuclides.map(() => document.createElement('option')));
    check.nuclides.forEach((nuclide, i) => {
      select.options[i].value = nuclide.id;
      select.options[i].textContent = nuclide.caption;
      if (nuclide.checked) select.selectedIndex = i;
    });
    select.disabled = !check.open;
    byId('layer-check-button').textContent = check.check;
    byId('layer-check-button').disabled = !check.open;
    byId('layer-check-feedback').textContent = check.feedback;
    byId('layer-check-tries').textContent = check.tries;
    byId('layer-check-show').hidden = !check.showAnswer;
    byId('layer-check-show').textContent = check.showAnswer || '';
    byId('layer-check-answer').textContent = check.answer;
  }

  // The page open over the form (Messreihe, Auswertung, Info, Daten).
  function updatePage(state, captions, moved) {
    const titles = { [pageIds.series]: captions.series, [pageIds.analysis]: captions.analysis,
                     [pageIds.info]: captions.info, [pageIds.data]: captions.data };
    byId('layer-page-title').textContent = titles[state.page] || state.page;
    if ('text' in moved) byId('layer-text').replaceChildren(...paragraphs(state.text || []));
    byId('layer-result').hidden = state.result === undefined;
    byId('layer-result').textContent = state.result ? `${captions.result}: ${state.result}` : '';
    updateCheck(state.selfCheck);
    const table = byId('layer-table');
    table.hidden = !state.table;
    if (state.table && ('table' in moved || 'captions' in moved)) updateTable(table, captions.table, state.table);
    byId('layer-analysis').hidden = state.page !== pageIds.series;
    byId('layer-analysis').textContent = captions.analysis;
    byId('layer-close').textContent = captions.close;
  }

  // A sighted keyboard user who tabs from the program into the layer sees
  // the control that has the focus, with what it is for, in a strip below
  // the program (index.html's styles); the program's canvas gives up that
  // strip, so nothing of the apparatus is covered. All else in the layer
  // stays out of sight, and in the accessibility tree.
  let stripHeight = 0;
  function giveCanvasRoom(height) {
    if (height === stripHeight) return;
    stripHeight = height;
    if (height) document.body.style.setProperty('--focus-strip-height', height + 'px');
    else document.body.style.removeProperty('--focus-strip-height');
    page.canvasResized();
  }
  function showFocusStrip(focused) {
    const inLayer = !layer.hidden && !!focused && focused !== layer && layer.contains(focused);
    layer.classList.toggle('focus-strip', inLayer);
    document.body.classList.toggle('layer-focused', inLayer);
    if (!inLayer) {
      giveCanvasRoom(0);
      return;
    }
    const shown = new Set();
    const show = (element) => {
      if (!element) return;
      for (let up = element; up && up !== layer; up = up.parentElement) shown.add(up);
      element.querySelectorAll('*').forEach((inner) => shown.add(inner));
    };
    show(focused);
    for (const label of focused.labels || []) show(label);
    const group = focused.closest('fieldset');
    if (group) show(group.querySelector('legend'));
    const section = focused.closest('section');
    if (section) show(section.querySelector('h2, h3'));
    const description = focused.getAttribute('aria-describedby');
    if (description) show(byId(description));
    layer.querySelectorAll('*').forEach((element) => element.classList.toggle('out-of-strip', !shown.has(element)));
    giveCanvasRoom(layer.offsetHeight);
  }
  layer.addEventListener('focusin', (event) => showFocusStrip(event.target));
  layer.addEventListener('focusout', (event) => showFocusStrip(event.relatedTarget));

  // The apparatus settings, as the window menu's dialog offers them: a
  // number field per value, labelled with its unit, its range as the
  // field's, its default as its description. A value is sent when it is
  // finished (Enter, leaving the field, a step); one the program refuses
  // gives way to what the program holds, as in the dialog. A field being
  // typed into keeps its text while the state comes (a measurement sends
  // it ten times a second).
  function updateApparatus(apparatus) {
    byId('layer-apparatus-title').textContent = apparatus.caption;
    updateRadios(byId('layer-apparatus-kinds'), 'layer-apparatus-kind', apparatus.kinds, 'kind', (kind) => page.command('apparatus', kind));
    const box = byId('layer-apparatus-fields');
    for (const field of apparatus.fields) {
      const id = `layer-apparatus-${field.id}`;
      let input = byId(id);
      if (!input) {
        const line = document.createElement('p');
        const label = document.createElement('label');
        label.htmlFor = id;
        input = document.createElement('input');
        input.id = id;
        input.type = 'number';
        const standard = document.createElement('span');
        standard.id = `${id}-standard`;
        input.setAttribute('aria-describedby', standard.id);
        // The program answers at once: the field shows what it holds now.
        input.addEventListener('change', () => {
          page.command(field.id, input.value);
          input.value = input.dataset.held;
        });
        line.append(label, ' ', input, ' ', standard);
        box.append(line);
      }
      input.labels[0].textContent = field.label;
      input.min = String(field.min);
      input.max = String(field.max);
      input.step = String(10 ** -field.decimals);
      input.dataset.held = String(field.value);
      if (document.activeElement !== input) input.value = input.dataset.held;
      input.disabled = !field.enabled;
      byId(`${id}-standard`).textContent = field.standard;
    }
    byId('layer-apparatus-defaults').textContent = apparatus.defaults;
  }

  // What the lesson locked shows as locked, with the reason as the
  // control's tooltip and description; what it hid is gone.
  function showLessonLimits(state) {
    const locked = (id) => state.locks.includes(id);
    const mark = (element, on) => {
      if (on) {
        element.title = state.lockedReason;
        element.setAttribute('aria-description', state.lockedReason);
      } else {
        element.removeAttribute('title');
        element.removeAttribute('aria-description');
      }
    };
    const field = byId('layer-field');
    if (locked('field')) field.disabled = true;
    mark(field, locked('field'));
    for (const [box, id] of [['layer-nuclides', 'nuclide'], ['layer-times', 'time'], ['layer-apparatus-kinds', 'apparatus']])
      byId(box).querySelectorAll('input').forEach((input) => mark(input, locked(id)));
    byId('layer-apparatus-fields').querySelectorAll('input').forEach((input) => mark(input, locked('apparatus')));
    byId('layer-apparatus-defaults').disabled = locked('apparatus');
    mark(byId('layer-apparatus-defaults'), locked('apparatus'));
    byId('layer-data').hidden = state.hidden.includes('daten');
    if (state.hidden.includes('auswertung')) byId('layer-analysis').hidden = true;
  }

  let wasRunning = false;
  // The slider's range and steps, as the program's state gives them.
  let fieldSteps = { small: 1, large: 10, first: 1, last: 1 };
  // The pages' ids by their roles ({ series: 'messreihe', ... }), from the
  // program's table of them.
  const pageIds = Object.fromEntries(page.facts.pages.map((p) => [p.role, p.id]));

  // The state as the program holds it, with every push merged in.
  const state = {};
  function update(json) {
    const moved = JSON.parse(json);
    for (const [key, value] of Object.entries(moved)) {
      if (value === null) delete state[key];
      else state[key] = value;
    }
    const captions = state.captions;
    layer.hidden = false;
    layer.setAttribute('aria-label', captions.layer);
    layer.lang = state.language;
    if (state.language !== document.documentElement.lang) page.setLanguage(state.language);
    if (page.colours) page.colours.set(state.colors);
    byId('layer-picture').textContent = `${captions.picture}: ${state.picture}`;
    byId('layer-counter').textContent = `${captions.counter}: ${state.counter}`;
    byId('layer-elapsed').textContent = `${captions.elapsed}: ${state.elapsed}`;
    if (wasRunning && !state.running && state.ended) byId('layer-live').textContent = state.ended;
    wasRunning = state.running;
    byId('layer-start').textContent = captions.start;
    byId('layer-reset').textContent = captions.reset;
    byId('layer-times').querySelector('legend').textContent = captions.time;
    updateRadios(byId('layer-times'), 'layer-time', state.times, 'seconds', (seconds) => page.command('time', seconds));
    byId('layer-field-label').textContent = captions.field;
    const field = byId('layer-field');
    fieldSteps = { small: state.positionStep, large: state.positionPage, first: state.positionMin, last: state.positionMax };
    field.min = String(state.positionMin);  // before the value, which the range clamps
    field.max = String(state.positionMax);
    if (document.activeElement !== field || Number(field.value) === state.position) field.value = String(state.position);
    // B and Ek as the value text, and as the description too: not every
    // browser passes a range input's value text on.
    field.setAttribute('aria-valuetext', state.fieldText);
    byId('layer-field-text').textContent = state.fieldText;
    byId('layer-nuclides').querySelector('legend').textContent = captions.nuclides;
    updateRadios(byId('layer-nuclides'), 'layer-nuclide', state.nuclides, 'id', (id) => page.command('nuclide', id));
    byId('layer-info').textContent = captions.info;
    byId('layer-data').textContent = captions.data;
    byId('layer-series').textContent = captions.series;
    const onForm = !state.page;
    for (const id of ['layer-start', 'layer-reset', 'layer-field', 'layer-info', 'layer-data', 'layer-series'])
      byId(id).disabled = !onForm;
    layer.querySelectorAll('#layer-times input, #layer-nuclides input').forEach((input) => { if (!onForm) input.disabled = true; });
    updateApparatus(state.apparatus);
    byId('layer-page').hidden = onForm;
    if (!onForm) updatePage(state, captions, moved);
    showLessonLimits(state);
    // The strip follows what changed: new controls, a control disabled.
    if (layer.classList.contains('focus-strip')) showFocusStrip(document.activeElement);
  }

  page.layer = { update };

  byId('layer-start').addEventListener('click', () => page.command('start'));
  byId('layer-reset').addEventListener('click', () => page.command('reset'));
  byId('layer-info').addEventListener('click', () => page.command('open', pageIds.info));
  byId('layer-data').addEventListener('click', () => page.command('open', pageIds.data));
  byId('layer-series').addEventListener('click', () => page.command('open', pageIds.series));
  byId('layer-analysis').addEventListener('click', () => page.command('open', pageIds.analysis));
  byId('layer-close').addEventListener('click', () => page.command('close'));
  byId('layer-apparatus-defaults').addEventListener('click', () => page.command('apparatus', 'defaults'));
  byId('layer-field').addEventListener('input', (event) => page.command('position', event.target.value));
  for (const [id, command] of [['layer-check-emax', 'checkEMax'], ['layer-check-sigma', 'checkSigma']]) {
    const input = byId(id);
    input.addEventListener('change', () => {
      if (!page.command(command, input.value)) input.value = input.dataset.held;
    });
  }
  byId('layer-check-nuclide').addEventListener('change', (event) => page.command('checkNuclide', event.target.value));
  byId('layer-check-button').addEventListener('click', () => page.command('check'));
  byId('layer-check-show').addEventListener('click', () => page.command('showAnswer'));
  // The keys step the field as on the window's slider: by the nuclide's
  // small and large steps (Right, Down and PageDown increase).
  byId('layer-field').addEventListener('keydown', (event) => {
    const by = { ArrowRight: fieldSteps.small, ArrowDown: fieldSteps.small, ArrowLeft: -fieldSteps.small,
                 ArrowUp: -fieldSteps.small, PageDown: fieldSteps.large, PageUp: -fieldSteps.large }[event.key];
    const field = event.target;
    let to;
    if (by !== undefined) to = Math.min(fieldSteps.last, Math.max(fieldSteps.first, Number(field.value) + by));
    else if (event.key === 'Home') to = fieldSteps.first;
    else if (event.key === 'End') to = fieldSteps.last;
    else return;
    event.preventDefault();
    field.value = String(to);
    page.command('position', to);
  });
})();
