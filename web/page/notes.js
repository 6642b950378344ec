// One short note from the program over the top of the page, e.g. about
// parameters of the link it did not use; it goes after a while or when
// closed.
(function () {
  'use strict';
  const page = window.betaspektrometer;
  const NOTE_SHOWN_MS = 15000;
  const note = document.getElementById('note');
  let hideTimer = 0;

  page.showNote = function (text) {
    document.getElementById('note-text').textContent = text;
    note.classList.add('shown');
    clearTimeout(hideTimer);
    hideTimer = setTimeout(() => note.classList.remove('shown'), NOTE_SHOWN_MS);
  };
  document.getElementById('note-close').addEventListener('click', () => {
    note.classList.remove('shown');
    document.getElementById('qtcanvas').focus();
  });
})();
