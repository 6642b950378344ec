// The page's own texts (title, loading, failures, the ended screen, the
// note's close button, the note that there is no sound) in each of the
// program's languages, and the page put into the language chosen
// (language.js). Every language of the program's list needs its texts
// here; scripts/web.sh stops otherwise.
(function () {
  'use strict';
  const page = window.betaspektrometer;

  const TEXTS = {
    de: {
      locale: 'de-DE',
      title: 'Magnetfeldspektrometer für Betastrahlung',
      Downloading: 'Das Programm wird geladen …',
      Compiling: 'Das Programm wird vorbereitet …',
      Running: 'Das Programm startet …',
      failed: 'Das Programm konnte nicht starten: ',
      offline: 'Das Programm konnte nicht geladen werden, weil keine Verbindung zum Server besteht.',
      missing: (file, status) => `Das Programm konnte nicht geladen werden, weil der Server die Datei ${file} nicht liefert (${status}).`,
      noWasm: 'Dieser Browser kann das Programm nicht ausführen, weil ihm WebAssembly fehlt.',
      noWebGL: 'Dieser Browser kann das Programm nicht zeigen, weil ihm WebGL fehlt.',
      retry: 'Erneut versuchen',
      crashed: 'Das Programm ist mit einem Fehler abgebrochen. Bitte die Seite neu laden.',
      ended: 'Das Programm wurde beendet.',
      restart: 'Neu starten',
      closeNote: 'Hinweis schließen',
      noSound: 'Dieser Browser kann keine Töne abspielen: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.',
    },
    en: {
      locale: 'en',
      title: 'Magnetic spectrometer for beta radiation',
      Downloading: 'Loading the program …',
      Compiling: 'Preparing the program …',
      Running: 'Starting the program …',
      failed: 'The program could not start: ',
      offline: 'The program could not be loaded because there is no connection to the server.',
      missing: (file, status) => `The program could not be loaded because the server does not deliver the file ${file} (${status}).`,
      noWasm: 'This browser cannot run the program because it lacks WebAssembly.',
      noWebGL: 'This browser cannot show the program because it lacks WebGL.',
      retry: 'Try again',
      crashed: 'The program stopped with an error. Please reload the page.',
      ended: 'The program has ended.',
      restart: 'Start again',
      closeNote: 'Close note',
      noSound: 'This browser cannot play sounds: the counter tube\'s clicks cannot be heard. Everything else works as usual.',
    },
  };

  const texts = TEXTS[page.language] || TEXTS.de;
  page.texts = texts;

  // The page as written is German; in another language its texts change.
  document.documentElement.lang = page.language;
  document.title = texts.title;
  const put = (id, text) => { document.getElementById(id).textContent = text; };
  put('title', texts.title);
  put('status', texts.Downloading);
  put('ended-text', texts.ended);
  put('restart', texts.restart);
  put('retry', texts.retry);
  document.getElementById('note-close').setAttribute('aria-label', texts.closeNote);
})();
