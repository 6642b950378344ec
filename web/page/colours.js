// The page's own colours (the loading and end screens around the program)
// follow the program's colour profile: from the link's colors= (or the
// lesson's inside the one file, lesson.js) before the program runs, then
// from the program's state, which names the profile it shows (layer.update). The values are the program's roles "form
// background" and "caption" (page.facts), set as index.html's CSS variables.
'use strict';
(() => {
  const page = (window.betaspektrometer = window.betaspektrometer || {});
  const profiles = page.facts.colourProfiles;

  function set(profile) {
    if (!Object.prototype.hasOwnProperty.call(profiles, profile)) return;
    const root = document.documentElement;
    root.dataset.colors = profile;
    for (const [role, value] of Object.entries(profiles[profile])) root.style.setProperty(`--${role}`, value);
    const theme = document.querySelector('meta[name="theme-color"]');
    if (theme) theme.content = profiles[profile]['form-background'];
  }

  // A wrong value is left to the program, which names it in its note.
  const asked = new URLSearchParams(page.linkQuery).get('colors');
  const wanted = asked ? asked.trim().toLowerCase() : '';
  set(page.facts.linkParameters.colors.values.includes(wanted) ? wanted : page.facts.defaultColourProfile);
  page.colours = { set };
})();
