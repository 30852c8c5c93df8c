// The browser side of the game: feeds real time, window size and pointer input to the game
// module, which draws each frame through WebGL 2 on the canvas; plays the audio it mixes, and
// exports window.gameState() so tests (and curious players) can see what the game saw.
'use strict';

(function () {
  const canvas = document.getElementById('game');
  const statusBox = document.getElementById('status');

  const POINTER = { down: 0, up: 1, move: 2, cancel: 3 };
  const NO_WEBGL2 = 'Brindlecourt needs WebGL 2 to draw the town, and this browser does not ' +
                    'offer it.\nTry an up-to-date browser, or turn on hardware acceleration ' +
                    'in its settings.';

  const AUDIO_CHANNELS = 2;
  const AUDIO_CHUNK_SECONDS = 0.05;  // one scheduled buffer
  const AUDIO_LEAD_SECONDS = 0.12;   // how far ahead of the speaker the mix is kept

  let game = null;
  let failed = false;
  const pixelRequests = [];
  // For tests and tools: when the first frame was drawn (ms since navigation began), how many
  // have been, where the logical screen sits, and the audio output's state.
  const page = {
    firstFrameMs: null,
    frames: 0,
    fit: { scale: 1, offsetX: 0, offsetY: 0 },
    // A point of the 390 x 844 logical screen in the page's CSS pixels.
    toClient(x, y) {
      const box = canvas.getBoundingClientRect();
      const cssPerPixel = canvas.width > 0 ? box.width / canvas.width : 1;
      return [box.left + (page.fit.offsetX + x * page.fit.scale) * cssPerPixel,
              box.top + (page.fit.offsetY + y * page.fit.scale) * cssPerPixel];
    },
    audioState() { return audio.context ? audio.context.state : 'none'; },
    // Buffers handed to the output so far, and the loudest sample in them.
    audioBuffers: 0,
    audioPeak: 0,
    // What one frame costs the page (game tick, drawing, audio), smoothed, in ms.
    frameCostMs: 0,
    // 'webgl2' once the module draws on the GPU; 'none' before, or without WebGL 2.
    renderer: 'none',
    // Set when the browser cannot run the game at all (no WebGL 2); the page says so.
    unsupported: null,
    rendererStartMs: null,  // how long the renderer took to start (shaders, meshes, glyphs)
    // Times the GPU context was lost and came back.
    contextLosses: 0,
    contextRestores: 0,
    // The colour of a logical point as the next frame draws it, [r, g, b] in 0..255 (read
    // straight after drawing: the browser may clear the picture once it is shown).
    pixelAt(x, y) {
      return new Promise((resolve) => pixelRequests.push({ x, y, resolve }));
    },
    // Whether the game wants the screen kept on (the rider's screen is up); app_shell.js holds
    // a wake lock while it does.
    screenAwake: false,
  };
  window.gamePage = page;

  function showStatus(text) {
    statusBox.textContent = text;
    statusBox.style.display = text ? 'flex' : 'none';
  }

  // ---- window size and pointer positions, in canvas pixels

  function resizeCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
  }

  function canvasPoint(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    const sx = box.width > 0 ? canvas.width / box.width : 1;
    const sy = box.height > 0 ? canvas.height / box.height : 1;
    return [(clientX - box.left) * sx, (clientY - box.top) * sy];
  }

  function sendMouse(type, clientX, clientY) {
    if (!game) return;
    const [x, y] = canvasPoint(clientX, clientY);
    game._bc_mouse(type, x, y);
  }

  function sendTouch(type, identifier, clientX, clientY) {
    if (!game) return;
    const [x, y] = canvasPoint(clientX, clientY);
    game._bc_touch(type, identifier, x, y);
  }

  // Mouse and pen through pointer events; fingers through touch events (their pointer events
  // are ignored so that one finger is never reported twice).
  function onPointer(type) {
    return (event) => {
      if (event.pointerType === 'touch') return;
      if (type === POINTER.down) {
        startAudio();
        if (event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);
      }
      event.preventDefault();
      sendMouse(type, event.clientX, event.clientY);
    };
  }
  canvas.addEventListener('pointerdown', onPointer(POINTER.down));
  canvas.addEventListener('pointermove', onPointer(POINTER.move));
  canvas.addEventListener('pointerup', onPointer(POINTER.up));
  canvas.addEventListener('pointercancel', onPointer(POINTER.cancel));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  function onTouch(type) {
    return (event) => {
      event.preventDefault();  // no emulated mouse events, no scrolling
      // Some phones open the audio output only from the end of a touch: try at both ends.
      if (type === POINTER.down || type === POINTER.up) startAudio();
      for (const touch of event.changedTouches) {
        sendTouch(type, touch.identifier, touch.clientX, touch.clientY);
      }
    };
  }
  const active = { passive: false };
  canvas.addEventListener('touchstart', onTouch(POINTER.down), active);
  canvas.addEventListener('touchmove', onTouch(POINTER.move), active);
  canvas.addEventListener('touchend', onTouch(POINTER.up), active);
  canvas.addEventListener('touchcancel', onTouch(POINTER.cancel), active);

  // ---- the back key: Escape, and the browser's back gesture or button
  //
  // The page keeps one history entry of its own above the one it was opened at, so the
  // browser's Back lands on the page again instead of leaving it: the game takes that as its
  // back key and puts the entry back. Once the game has quit the entry is dropped, so the next
  // Back leaves the page as a player expects of a closed game.
  let backGuard = false;
  function guardBack() {
    if (backGuard) return;
    history.pushState({ brindlecourt: 'back-guard' }, '');
    backGuard = true;
  }
  function backKey() {
    if (game && !game._bc_has_quit()) game._bc_back_key();
  }
  window.addEventListener('popstate', () => {
    if (!backGuard) return;
    backGuard = false;
    if (game && game._bc_has_quit()) return;
    backKey();
    guardBack();
  });
  window.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.repeat) return;
    event.preventDefault();
    backKey();
  });
  function releaseBackGuard() {
    if (!backGuard) return;
    backGuard = false;
    history.back();
  }

  // ---- the app going to the background and coming back

  function setPaused(paused) {
    if (!game) return;
    game._bc_set_paused(paused ? 1 : 0);
    if (audio.context) {
      if (paused) audio.context.suspend();
      else audio.context.resume();
    }
  }
  document.addEventListener('visibilitychange', () => setPaused(document.hidden));
  // Leaving the page commits the preferences at once (pausing does), whatever follows.
  window.addEventListener('pagehide', () => setPaused(true));
  window.addEventListener('pageshow', (event) => { if (event.persisted) setPaused(false); });

  // ---- the connection: the game's no-internet panel follows the page's

  function setOnline(online) {
    if (game) game._bc_set_online(online ? 1 : 0);
  }
  window.addEventListener('online', () => setOnline(true));
  window.addEventListener('offline', () => setOnline(false));

  // ---- audio: the game's mix, pulled a chunk at a time and queued a little ahead

  // The mix is made at this rate whatever the device's: an AudioBuffer of another rate than
  // its context is resampled by the browser.
  const AUDIO_RATE = 48000;
  const AUDIO_MOST_SKIPPED_SECONDS = 0.25;
  const audio = { context: null, queuedUntil: 0, lastPump: null };

  // Browsers let sound start only from a user gesture: the first press opens the output.
  function startAudio() {
    if (audio.context && audio.context.state === 'suspended' && !document.hidden) {
      audio.context.resume();
    }
    if (audio.context || !game) return;
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) return;
    try {
      audio.context = new AudioContextType();
    } catch (error) {
      console.warn('audio: no output (' + error + ')');
      return;
    }
    audio.context.resume();
  }

  function pumpAudio(now) {
    const rate = game._bc_audio_sample_rate();
    if (rate <= 0) return;
    const ctx = audio.context;
    if (!ctx || ctx.state !== 'running') {
      // Nothing is heard, but the game's sounds still run their course in time with the game,
      // so that they neither pile up nor all play at once when the output opens.
      if (audio.lastPump !== null) {
        const seconds = Math.min((now - audio.lastPump) / 1000, AUDIO_MOST_SKIPPED_SECONDS);
        const frames = Math.floor(seconds * rate);
        if (frames > 0) game._bc_audio_pull(frames);
      }
      audio.lastPump = now;
      return;
    }
    audio.lastPump = now;
    const frames = Math.round(rate * AUDIO_CHUNK_SECONDS);
    // After a stall, start again just ahead of the speaker instead of playing stale sound.
    if (audio.queuedUntil < ctx.currentTime) audio.queuedUntil = ctx.currentTime + 0.01;
    while (audio.queuedUntil < ctx.currentTime + AUDIO_LEAD_SECONDS) {
      const pointer = game._bc_audio_pull(frames);
      if (!pointer) return;
      const samples = new Float32Array(game.HEAPF32.buffer, pointer, frames * AUDIO_CHANNELS);
      const buffer = ctx.createBuffer(AUDIO_CHANNELS, frames, rate);
      let peak = page.audioPeak;
      for (let channel = 0; channel < AUDIO_CHANNELS; ++channel) {
        const out = buffer.getChannelData(channel);
        for (let i = 0; i < frames; ++i) {
          const sample = samples[i * AUDIO_CHANNELS + channel];
          out[i] = sample;
          if (sample > peak) peak = sample;
          else if (-sample > peak) peak = -sample;
        }
      }
      page.audioPeak = peak;
      page.audioBuffers += 1;
      const source = ctx.createBufferSource();
      source.buffer = buffer;
      source.connect(ctx.destination);
      source.start(audio.queuedUntil);
      audio.queuedUntil += frames / rate;
    }
  }

  // ---- where the logical screen sits on the canvas, as the module last drew it

  function readFit() {
    const pointer = game._bc_screen_fit();
    if (!pointer) return;
    // A fresh view each frame: growing memory replaces the buffer underneath.
    const fit = new Float32Array(game.HEAPF32.buffer, pointer, 3);
    page.fit = { scale: fit[0], offsetX: fit[1], offsetY: fit[2] };
  }

  // A throwaway context, given back at once: browsers allow a page only a few.
  function hasWebGl2() {
    try {
      if (!window.WebGL2RenderingContext) return false;
      const probe = document.createElement('canvas').getContext('webgl2');
      if (!probe) return false;
      const lose = probe.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return true;
    } catch (error) {
      return false;
    }
  }

  // ---- the frame loop

  function answerPixelRequests() {
    if (!pixelRequests.length) return;
    const gl = canvas.getContext('webgl2');
    const out = new Uint8Array(4);
    for (const { x, y, resolve } of pixelRequests.splice(0)) {
      const px = Math.floor(page.fit.offsetX + x * page.fit.scale);
      const py = Math.floor(page.fit.offsetY + y * page.fit.scale);
      gl.readPixels(px, canvas.height - 1 - py, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, out);
      resolve([out[0], out[1], out[2]]);
    }
  }

  function frame(timestamp) {
    if (failed) return;
    try {
      const began = performance.now();
      resizeCanvas();
      game._bc_frame(timestamp / 1000, canvas.width, canvas.height);
      page.screenAwake = game._bc_wants_screen_awake() === 1;
      readFit();
      answerPixelRequests();
      pumpAudio(timestamp);
      const cost = performance.now() - began;
      page.frameCostMs = page.frames === 0 ? cost : page.frameCostMs * 0.95 + cost * 0.05;
      page.frames += 1;
      if (page.firstFrameMs === null) {
        page.firstFrameMs = performance.now();
        performance.mark('first-frame');
        showStatus('');
      }
      if (game._bc_has_quit()) {
        showStatus('Thanks for playing.\nReload the page to play again.');
        releaseBackGuard();
        return;
      }
    } catch (error) {
      failed = true;
      console.error('game: stopped: ' + (error && error.stack ? error.stack : error));
      showStatus('The game stopped unexpectedly.\nReload the page to play again.');
      return;
    }
    requestAnimationFrame(frame);
  }

  // What the game saw, as plain data (scene, rider, panels, stored level counter).
  window.gameState = function () {
    if (!game || page.unsupported) {
      return { ready: false, failed: failed, unsupported: page.unsupported };
    }
    const state = JSON.parse(game.UTF8ToString(game._bc_state_json()));
    state.ready = true;
    state.failed = failed;
    state.frames = page.frames;
    return state;
  };

  if (!hasWebGl2()) {
    // Nothing to load: the game cannot draw here.
    page.unsupported = 'webgl2';
    showStatus(NO_WEBGL2);
    return;
  }

  createGame({
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  }).then((module) => {
    game = module;
    page.module = module;  // for the page's add-ons (recording.js)
    resizeCanvas();
    if (!game._bc_init(AUDIO_RATE)) {
      failed = true;
      showStatus('The game could not start.\nSee the browser console for why.');
      return;
    }
    // Before the first frame, so that the start-up already sees how the page is connected.
    setOnline(navigator.onLine);
    const glBegan = performance.now();
    // Multisampling where pixels are large; at twice the density and more the edges are fine
    // already, and four samples a pixel would cost a phone's GPU four times the fill.
    const onGpu = game._bc_gl_start(window.devicePixelRatio < 2 ? 1 : 0);
    page.rendererStartMs = performance.now() - glBegan;
    if (!onGpu) {
      // The probe saw WebGL 2, yet the canvas got none (or the renderer failed to start on it).
      failed = true;
      page.unsupported = 'webgl2';
      showStatus(NO_WEBGL2);
      return;
    }
    page.renderer = 'webgl2';
    // A phone may take the GPU away from a tab in the background; the game plays on and
    // everything the renderer keeps on the GPU is built again when it returns.
    canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();
      page.contextLosses += 1;
      game._bc_gl_lost();
    });
    canvas.addEventListener('webglcontextrestored', () => {
      if (game._bc_gl_restored()) page.contextRestores += 1;
      else console.error('game: the GPU came back but the renderer could not start again');
    });
    // ?ads=finish|close|fail: what the sandbox ad networks' player does with every full-screen
    // ad, for unattended runs; without it each ad waits on its own screen.
    const AD_POLICIES = { manual: 0, finish: 1, close: 2, fail: 3 };
    const adPolicy = new URLSearchParams(window.location.search).get('ads');
    if (adPolicy in AD_POLICIES) game._bc_set_ad_policy(AD_POLICIES[adPolicy]);
    guardBack();
    requestAnimationFrame(frame);
  }, (error) => {
    failed = true;
    console.error('game: could not load: ' + error);
    showStatus('The game could not be loaded.\nReload the page to try again.');
  });
})();
