// What the page shows instead of the program: the loading screen, the
// ended screen, or neither (the program's canvas).
(function () {
  'use strict';
  const page = window.betaspektrometer;
  const loading = document.getElementById('loading');
  const ended = document.getElementById('ended');
  const canvas = document.getElementById('qtcanvas');

  // 'loading', 'ended', or null for the program.
  page.showScreen = function (name) {
    loading.classList.toggle('shown', name === 'loading');
    ended.classList.toggle('shown', name === 'ended');
    canvas.style.display = name ? 'none' : 'block';
  };

  // Called by the program when its window was closed ("Ende"): a page
  // cannot close its own tab, so it says so and offers a new start.
  page.programEnded = function () {
    page.showScreen('ended');
    document.getElementById('restart').focus();
  };
  document.getElementById('restart').addEventListener('click', () => location.reload());
})();
