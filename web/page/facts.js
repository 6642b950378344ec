// What the page shares with the program, from the program's own tables:
// its languages (code, own name, direction, carried inside the program or
// fetched) with the language rule's answers, the colour roles the page
// shows in each profile, the page ids and the parameters a link takes.
// The build writes them as JSON (the shared_facts tool) and scripts/web.sh
// puts that into index.html, so they are here before anything else runs.
'use strict';
(() => {
  const page = (window.betaspektrometer = window.betaspektrometer || {});
  const text = document.getElementById('betaspektrometer-facts').textContent.trim();
  if (text.startsWith('@'))
    throw new Error('index.html holds no shared facts: build the site with scripts/web.sh');
  page.facts = JSON.parse(text);
})();
