// The counter tube's clicks in the browser (the program's Qt has no sound
// of its own here): the program hands over each tick's click times
// (open, close, play(times in seconds from the tick's start)), and each
// click plays on the Web Audio clock at AudioContext.currentTime plus a
// short lead plus its time, so the clicks of one tick keep their distances.
// Browsers start audio only after the user's press: the audio starts (or
// resumes) at the first press on the page while the sound is on. Where the
// browser has no Web Audio, one note says so, once.
(function () {
  'use strict';
  const page = window.betaspektrometer;
  const AudioContextType = window.AudioContext || window.webkitAudioContext;
  // Seconds between a tick's announcement and its start on the audio clock:
  // a few of Web Audio's render quanta (128 samples), so that a click at the
  // tick's start is not already due when it is scheduled.
  const LEAD = 0.02;
  // The click: white noise under an exponential decay of 0.25 ms, 1.5 ms
  // long, at half of full scale (as the desktop's, ui/sound/clickstream.h).
  const DECAY = 0.25e-3, LENGTH = 1.5e-3, AMPLITUDE = 0.5;

  let on = false, context = null, click = null, told = false;

  function tell() {
    if (told) return;
    told = true;
    page.showNote(page.texts.noSound);
  }

  // Creates or resumes the audio; only during the user's press (or right
  // after one) does the browser let it run.
  function start() {
    if (!on) return;
    if (!AudioContextType) { tell(); return; }
    try {
      if (!context) {
        context = new AudioContextType({ latencyHint: 'interactive' });
        const n = Math.max(1, Math.round(LENGTH * context.sampleRate));
        click = context.createBuffer(1, n, context.sampleRate);
        const samples = click.getChannelData(0);
        for (let i = 0; i < n; i++)
          samples[i] = AMPLITUDE * (Math.random() * 2 - 1) * Math.exp(-i / (DECAY * context.sampleRate));
      }
      if (context.state === 'suspended') context.resume().catch(() => {});
    } catch (e) {
      context = null;
      tell();
    }
  }
  const pressed = () => !navigator.userActivation || navigator.userActivation.isActive;

  page.sound = {
    open() {
      on = true;
      if (!AudioContextType) tell();
      else if (context || pressed()) start();
    },
    close() {
      on = false;
      if (context && context.state === 'running') context.suspend().catch(() => {});
    },
    play(times) {
      // A clock that does not run yet (or no more) would pile the clicks up
      // for when it runs.
      if (!on || !context || context.state !== 'running') return;
      const tickStart = context.currentTime + LEAD;
      for (const t of times) {
        const source = context.createBufferSource();
        source.buffer = click;
        source.connect(context.destination);
        source.start(tickStart + t);
      }
    },
  };
  // A finger's press counts for the browser when it lifts (pointerup); no
  // touch listener on the document, which would let the browser send the
  // program's canvas touches it can no longer cancel.
  for (const type of ['pointerdown', 'pointerup', 'keydown'])
    document.addEventListener(type, start, { capture: true, passive: true });
})();
