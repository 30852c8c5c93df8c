// The session the page has written down (see docs/replay.md), for a bug report: a small
// button in the bottom corner saves it as a file, and window.recording() hands it to scripts
// (the browser tests replay it with the native `brindlecourt replay`).
(function () {
  'use strict';

  window.recording = function () {
    const game = window.gamePage && window.gamePage.module;
    if (!game || !game._bc_recording) return '';
    return game.UTF8ToString(game._bc_recording());
  };

  function save() {
    const text = window.recording();
    if (!text) return;
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    link.download = 'brindlecourt-' + stamp + '.recording';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // Small and faint in the corner, clear of the game's own buttons; its presses stay its own.
  const button = document.createElement('button');
  button.id = 'saveRecording';
  button.type = 'button';
  button.title = 'Save a recording of this session (for a bug report)';
  button.setAttribute('aria-label', button.title);
  button.textContent = '\u25cf';
  button.style.cssText =
      'position:fixed;right:calc(env(safe-area-inset-right, 0px) + 4px);' +
      'bottom:calc(env(safe-area-inset-bottom, 0px) + 4px);width:22px;height:22px;padding:0;' +
      'border:0;border-radius:11px;background:rgba(0,0,0,0.25);color:rgba(255,90,70,0.6);' +
      'font:12px sans-serif;line-height:22px;z-index:10;touch-action:manipulation;';
  for (const type of ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown']) {
    button.addEventListener(type, (event) => event.stopPropagation());
  }
  button.addEventListener('click', (event) => {
    event.stopPropagation();
    save();
  });
  document.body.appendChild(button);
})();
