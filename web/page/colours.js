// The page's own colours (the loading and end screens around the program)
// follow the program's colour profile: from the link's colors= before the
// program runs, then from the program's state, which names the profile it
// shows (layer.update). The values are index.html's CSS variables, the same
// as the program's roles "form background" and "caption".
'use strict';
(() => {
  const page = (window.betaspektrometer = window.betaspektrometer || {});
  const profiles = ['classic', 'projector'];

  function set(profile) {
    if (!profiles.includes(profile)) return;
    document.documentElement.dataset.colors = profile;
    const background = getComputedStyle(document.documentElement).getPropertyValue('--form-background').trim();
    const theme = document.querySelector('meta[name="theme-color"]');
    if (theme && background) theme.content = background;
  }

  // A wrong value is left to the program, which names it in its note.
  const asked = new URLSearchParams(location.search).get('colors');
  set(asked ? asked.trim().toLowerCase() : 'classic');
  page.colours = { set };
})();
