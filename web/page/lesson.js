// A lesson inside the one file. The one file (build-web/onefile/
// betaspektrometer.html) may carry a lesson's query in its meta
// betaspektrometer-lesson; opened with no query of its own, it starts with
// that one, as if its address held it. A query in the address wins whole.
// page.linkQuery is the query the page and the program read (colours.js,
// language.js, readLinkQuery in main.cpp).
//
// page.saveLessonFile(query) downloads the one file with the query inside:
// from the one file, a copy of itself (put together from its template and
// the files it carries, web/onefile/files.js); from the site, the site's
// one file of the same build, fetched from beside the page.
'use strict';
(() => {
  const page = (window.betaspektrometer = window.betaspektrometer || {});
  const lessonMeta = document.querySelector('meta[name="betaspektrometer-lesson"]');
  const lessonQuery = lessonMeta ? lessonMeta.content.trim() : '';
  const withMark = (query) => (query && !query.startsWith('?') ? '?' + query : query);
  page.lessonQuery = withMark(lessonQuery);
  page.linkQuery = location.search.length > 1 ? location.search : page.lessonQuery;

  const ONE_FILE = 'betaspektrometer.html';
  const LESSON_META = /<meta name="betaspektrometer-lesson" content="[^"]*">/;
  const attribute = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;')
    .replace(/</g, '&lt;').replace(/>/g, '&gt;');

  // The one file's text, as it was written: from the one file its template
  // with the files put back where they stood; from the site, fetched.
  async function oneFileText() {
    if (page.embedded && page.embedded.oneFile) return page.embedded.oneFile();
    const build = document.querySelector('meta[name="betaspektrometer-build"]').content;
    const response = await fetch(build.startsWith('@') ? ONE_FILE : `${ONE_FILE}?v=${build}`);
    if (!response.ok) throw new Error(`${ONE_FILE}: ${response.status}`);
    return response.text();
  }

  // The one file with the query inside, e.g. withLesson(text, 'nuclide=Kr-85&time=10').
  page.withLesson = function (text, query) {
    if (!LESSON_META.test(text)) throw new Error(`${ONE_FILE} has no place for a lesson`);
    const tag = `<meta name="betaspektrometer-lesson" content="${attribute(withMark(String(query).trim()))}">`;
    return text.replace(LESSON_META, () => tag);
  };

  // Downloads the one file with the query inside, named fileName; resolves
  // once the browser has it, rejects (with a note on the page) when the
  // site's one file cannot be fetched.
  page.saveLessonFile = async function (query, fileName = 'betaspektrometer-unterricht.html') {
    try {
      const text = page.withLesson(await oneFileText(), query);
      const address = URL.createObjectURL(new Blob([text], { type: 'text/html' }));
      const link = document.createElement('a');
      link.href = address;
      link.download = fileName;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The browser has taken the download's address once the click is handled.
      setTimeout(() => URL.revokeObjectURL(address), 60000);
    } catch (e) {
      if (page.showNote && page.texts) page.showNote(page.texts.noLessonFile);
      throw e;
    }
  };
})();
