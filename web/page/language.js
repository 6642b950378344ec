// The language the page speaks: the program's, German for a German browser,
// English for any other.
(function () {
  'use strict';
  const page = window.betaspektrometer = window.betaspektrometer || {};
  page.language = (navigator.language || 'de').toLowerCase().startsWith('de') ? 'de' : 'en';
})();
