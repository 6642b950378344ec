// An iPad reports itself as a Mac ("MacIntel"); unlike a Mac it has touch
// points. Told the truth, the program takes a tablet's paths (an on-screen
// keyboard for its number fields) instead of a Mac's. Runs before Qt's
// loader and the program read the platform.
'use strict';
if (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1)
  Object.defineProperty(Navigator.prototype, 'platform', { get: () => 'iPad', configurable: true });
