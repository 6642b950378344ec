// The page speaks the language the program will choose, by the program's
// one rule (chooseLanguage in ui/app/language.cpp): a language the link asks
// for (?lang=) that the program has wins; otherwise the first of the
// browser's languages, in order, that the program has; with other
// languages only, the rule's `others` (English); with none, its `none`
// (German). The languages and both answers are the program's (page.facts).
(function () {
  'use strict';
  const page = window.betaspektrometer = window.betaspektrometer || {};
  const languages = page.facts.languages;

  // The program's languages, its own German first.
  const programLanguages = languages.list.map((l) => l.code);

  // The language a browser's tag names ("de-AT" -> "de", "en_GB" -> "en"),
  // or '' when it names none ("und", "zz", a malformed tag), as Qt reads the
  // same tag in the program. Aliases such as "deu" or "ger" name their
  // two-letter language.
  const knownLanguages = typeof Intl !== 'undefined' && Intl.DisplayNames
    ? new Intl.DisplayNames(['en'], { type: 'language', fallback: 'none' }) : null;
  function languageOf(tag) {
    let name = String(tag).replace(/_/g, '-');
    try {
      if (typeof Intl !== 'undefined' && Intl.Locale) name = new Intl.Locale(name).language || '';
    } catch (e) {
      return '';
    }
    name = name.split('-')[0].toLowerCase();
    if (!/^[a-z]{2,3}$/.test(name) || name === 'und') return '';
    return !knownLanguages || knownLanguages.of(name) ? name : '';
  }

  function chooseLanguage(asked, preferred) {
    if (programLanguages.includes(asked)) return asked;
    let anyLanguage = false;
    for (const tag of preferred) {
      const language = languageOf(tag);
      if (!language) continue;
      if (programLanguages.includes(language)) return language;
      anyLanguage = true;
    }
    return anyLanguage ? languages.others : languages.none;
  }

  // The link's lang= (or the lesson's inside the one file, lesson.js) as the
  // program reads it: the last one it takes.
  function askedLanguage() {
    const taken = page.facts.linkParameters.lang.values;
    const asked = new URLSearchParams(page.linkQuery).getAll('lang').filter((l) => taken.includes(l));
    return asked.length ? asked[asked.length - 1] : '';
  }

  // The browser's languages in order; navigator.language where the list is
  // missing.
  function browserLanguages() {
    if (navigator.languages && navigator.languages.length) return [...navigator.languages];
    return navigator.language ? [navigator.language] : [];
  }

  page.programLanguages = programLanguages;
  page.chooseLanguage = chooseLanguage;
  page.language = chooseLanguage(askedLanguage(), browserLanguages());
  // The direction a language's texts run in: 'rtl' or 'ltr'.
  page.direction = (language) => (languages.list.find((l) => l.code === language) || {}).direction || 'ltr';

  // Some languages travel inside the program (German and English). Every
  // other language's texts (the program's and Qt's own) are fetched only
  // when it is chosen, and for Arabic the font with its letters, cut down to
  // those the program uses: the first download stays as small as it was.
  // The program takes them from page.languageFiles.
  const BUILT_IN = languages.list.filter((l) => l.builtIn).map((l) => l.code);
  const build = document.querySelector('meta[name="betaspektrometer-build"]').content;
  const versioned = (file) => (build.startsWith('@') ? file : `${file}?v=${build}`);
  function filesOf(language) {
    if (BUILT_IN.includes(language) || !programLanguages.includes(language)) return [];
    const files = [`i18n/betaspektrometer_${language}.qm`, `i18n/qtbase_${language}.qm`];
    const entry = languages.list.find((l) => l.code === language);
    files.push(...entry.fonts.map((font) => `fonts/${font}`));
    return files;
  }
  page.languageFiles = {};
  // The one file carries them inside itself (page.embedded, web/onefile/files.js).
  const get = (file) => (page.embedded && page.embedded.has(file) ? page.embedded.response(file) : fetch(versioned(file)));
  page.fetchLanguage = function (language) {
    return Promise.all(filesOf(language).map((file) => get(file).then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return response.arrayBuffer();
    }).then((bytes) => { page.languageFiles[file.split('/').pop()] = new Uint8Array(bytes); })));
  };
  // The window menu's "Sprache" asks for a language the program does not
  // have yet: fetched, then handed over; offline and not cached, a note.
  page.switchLanguage = function (language) {
    page.fetchLanguage(language)
      .then(() => page.command('language', language))
      .catch(() => page.showNote(page.texts.noLanguage));
  };
})();
