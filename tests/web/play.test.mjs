// The browser build played the way a player on a phone would: Debian's Chromium, headless, with
// a portrait phone-sized viewport and a touch screen. Reads what the game saw through the page's
// window.gameState() and writes screenshots under build/screenshots/.
//
//   node --test play.test.mjs        (tests/web/run builds the game first)

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  HOLD_AREA, LEVEL_LABEL, START_BUTTON, centreOf, differs, element, holdFinger,
  moved, openGame, phone, pixelAt, session, shot, startBrowser, startLevel, startOnLevel, state,
  stopBrowser, tap, waitFor,
} from './page_helpers.mjs';

// The start button's face: the game's orange.
const isOrange = ([r, g, b]) => r > 200 && g > 100 && g < 200 && b < 90;
// A point on the face of a button, clear of its caption.
const faceOf = (e) => [e.rect[0] + e.rect[2] * 0.08, e.rect[1] + e.rect[3] * 0.4];

// Buttons that lead on from the results panels to the next level, in the order tried.
const LEAD_ON = ['Nothanks', 'progressionContinBtn'];

before(() => startBrowser());
after(() => stopBrowser());

// Taps the close button of the full-screen ad on the screen, once one is there.
async function closeAd(page) {
  const s = await waitFor(page, 'an ad on the screen', (x) => x.ads.screen && x);
  const [x, y, w, h] = s.ads.screen.close;
  const [cx, cy] = await page.evaluate(([a, b]) => window.gamePage.toClient(a, b),
                                       [x + w / 2, y + h / 2]);
  await page.touchscreen.tap(cx, cy);
  await waitFor(page, 'the ad to close', (z) => !z.ads.screen);
}

const amount = (e) => Number(String(e.text).replace(/[^0-9]/g, ''));

// ---- the tests

test('the menu appears on a portrait phone screen and draws its first frame quickly', async (t) => {
  const { page, problems } = await openGame(t);
  t.diagnostic('first frame drawn ' + (await page.evaluate(() => window.gamePage.firstFrameMs))
                   .toFixed(0) + ' ms after navigation began, ' +
               (await page.evaluate(() => window.gamePage.rendererStartMs)).toFixed(0) +
               ' ms of it starting the renderer');
  const s = await waitFor(page, 'the menu', (x) => element(x, START_BUTTON) && x);
  assert.equal(s.scene, 'MainMenu');
  const size = await page.evaluate(() => {
    const c = document.getElementById('game');
    return [c.width, c.height, c.clientWidth, c.clientHeight];
  });
  assert.deepEqual(size, [780, 1688, 390, 844], 'the canvas fills the screen at device pixels');
  assert.equal(await page.evaluate(() => window.gamePage.renderer), 'webgl2', 'drawn on the GPU');
  const face = await pixelAt(page, ...faceOf(element(s, START_BUTTON)));
  assert.ok(isOrange(face), 'the start button is drawn where it is: ' + face);
  await shot(page, 'menu');
  assert.deepEqual(problems, []);
});

test('a tap starts the level, a held finger rides and lifting it lets the bike stop', async (t) => {
  const { page, problems } = await openGame(t);
  const started = await startLevel(page);
  const label = element(started, LEVEL_LABEL);
  assert.ok(label && label.text, 'the level label shows the level');
  assert.ok(started.rider, 'the rider is in the scene');
  assert.equal(await page.evaluate(() => window.gamePage.audioState()), 'running',
               'the tap opened the audio output');
  await page.waitForFunction(() => window.gamePage.audioPeak > 0.01, null, { timeout: 5000 });

  const release = await holdFinger(page);
  const riding = await waitFor(page, 'the rider to ride',
                               (s) => s.rider && s.rider.speed > 1 && moved(started, s) > 1 && s);
  // The level opens with a short intro from cameras of its own; the ride is seen once the
  // camera that follows the bike has taken over.
  let last = started;
  await waitFor(page, 'the follow camera', (s) => {
    const follows = s.camera && last.camera && s.camera.name === last.camera.name &&
                    Math.hypot(...s.camera.position.map((v, i) => v - last.camera.position[i])) > 0.3;
    last = s;
    return follows;
  });
  await shot(page, 'ride');
  const seen = (await state(page)).rider.screen;
  assert.ok(seen && seen[1] > 422 && seen[1] < 844, 'the camera sees the bike low on the screen');
  // The road beside the bike, then the bike's column above where it touches the road.
  const road = await pixelAt(page, seen[0] - 70, seen[1] - 10);
  let bike = 0;
  for (let y = seen[1] - 90; y < seen[1]; y += 3) {
    if (differs(await pixelAt(page, seen[0], y), road)) bike += 1;
  }
  assert.ok(bike >= 8, 'the rider is drawn on the road where the camera sees it: ' + bike);
  t.diagnostic('a riding frame costs the page ' +
               (await page.evaluate(() => window.gamePage.frameCostMs)).toFixed(2) + ' ms');
  const held = await state(page);
  await release();
  const stopped = await waitFor(page, 'the bike to coast to a stop',
                                (s) => s.rider.speed < 0.01 && s, 15);
  t.diagnostic('rode ' + moved(started, held).toFixed(1) + ' units held, then coasted ' +
               moved(held, stopped).toFixed(1));
  assert.ok(moved(started, held) > moved(started, riding), 'it rode on while held');
  assert.ok(moved(held, stopped) > 0.5, 'it coasts on after the release');
  await page.waitForTimeout(500);
  const later = await state(page);
  assert.ok(moved(stopped, later) < 0.01, 'and then stays where it stopped');
  assert.deepEqual(problems, []);
});

test('a held mouse button rides too', async (t) => {
  const desk = { viewport: { width: 1000, height: 800 }, deviceScaleFactor: 1 };
  const { page } = await openGame(t, { options: desk });
  await waitFor(page, 'the menu', (s) => element(s, START_BUTTON));
  const [bx, by] = await centreOf(page, element(await state(page), START_BUTTON));
  await page.mouse.click(bx, by);
  const started = await waitFor(page, 'the gameplay screen', (s) => element(s, HOLD_AREA) && s);
  const [x, y] = await centreOf(page, element(started, HOLD_AREA));
  await page.mouse.move(x, y);
  await page.mouse.down();
  await waitFor(page, 'the rider to ride', (s) => s.rider.speed > 1 && moved(started, s) > 1);
  await page.mouse.up();
  await waitFor(page, 'the bike to stop', (s) => s.rider.speed < 0.01, 15);
});

test('the tutorial level is won and a reload keeps the level counter', async (t) => {
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  const { page, problems } = await openGame(t, { context });
  const before = await state(page);
  assert.ok(before.level.index === null || before.level.index === 0, 'a first visit');
  await startLevel(page);

  let release = await holdFinger(page);
  const end = await waitFor(page, 'the end of the level',
                            (s) => (s.panels.includes('WinPanel') ||
                                    s.panels.includes('GameFailPanel')) && s, 240);
  await release();
  assert.ok(end.panels.includes('WinPanel'), 'the tutorial is won, not failed: ' + end.panels);
  await page.waitForTimeout(1500);  // let the panel's numbers count up
  await shot(page, 'win');
  // The panel's buttons are drawn where they are.
  const claim = end.elements.find((e) => e.text && /claim/i.test(e.text));
  const claimNow = claim && element(await state(page), claim.name);
  assert.ok(claimNow, 'the win panel has its claim button');
  const claimFace = await pixelAt(page, ...faceOf(claimNow));
  assert.ok(isOrange(claimFace), 'the claim button is drawn where it is: ' + claimFace);

  // Through the results to the next level: the counter is stored when the menu comes back.
  const deadline = Date.now() + 60000;
  for (;;) {
    const s = await state(page);
    if (s.level.index === 1 && s.scene === 'MainMenu' && element(s, START_BUTTON)) break;
    assert.ok(Date.now() < deadline, 'the results led back to the menu: ' + JSON.stringify(s.panels));
    const next = LEAD_ON.map((name) => element(s, name)).find((e) => e && e.interactable !== false);
    if (next) {
      const [x, y] = await centreOf(page, next);
      await page.touchscreen.tap(x, y);
    }
    await page.waitForTimeout(500);
  }

  await page.reload();
  await page.waitForFunction(() => window.gamePage && window.gamePage.firstFrameMs !== null);
  const reloaded = await waitFor(page, 'the menu after the reload',
                                 (s) => element(s, START_BUTTON) && s);
  assert.equal(reloaded.level.index, 1, 'the level counter survived the reload');
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('brindlecourt.prefs')));
  assert.equal(stored.entries.BrindlecourtCurrentLevel.value, 1);
  assert.deepEqual(problems, []);
});

test('damaged or unreachable browser storage never stops the game', async (t) => {
  const cases = [
    {
      what: 'a damaged document',
      seed: () => {
        if (!sessionStorage.getItem('seeded')) {
          sessionStorage.setItem('seeded', '1');
          localStorage.setItem('brindlecourt.prefs', '{"format":"brindlecourt-prefs", truncated');
        }
      },
      says: /kept aside as brindlecourt\.prefs\.damaged-\d{8}-\d{6}/,
      check: async (page) => {
        const kept = await page.evaluate(() => Object.keys(localStorage).filter(
            (k) => k.startsWith('brindlecourt.prefs.damaged-')));
        assert.equal(kept.length, 1);
        assert.equal(await page.evaluate((k) => localStorage.getItem(k), kept[0]),
                     '{"format":"brindlecourt-prefs", truncated', 'kept as it was');
      },
    },
    {
      what: 'storage switched off',
      seed: () => {
        Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('access is denied', 'SecurityError'); },
        });
      },
      says: /SecurityError.*progress lasts until the page closes/,
      check: async () => {},
    },
  ];
  for (const c of cases) {
    const context = await session.browser.newContext(phone);
    await context.addInitScript(c.seed);
    const { page, problems } = await openGame(t, { context });
    await waitFor(page, 'the menu with ' + c.what, (s) => element(s, START_BUTTON));
    await c.check(page);
    assert.equal(problems.length, 1, c.what + ': one line says what happened: ' + problems);
    assert.match(problems[0], c.says);
    await context.close();
  }
});

test('riding into traffic crashes and opens the fail panel', async (t) => {
  // The second level's route crosses traffic that a rider who never lets go runs into.
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  await startOnLevel(context, 1);
  const { page, problems } = await openGame(t, { context });
  await startLevel(page);
  const release = await holdFinger(page);
  const end = await waitFor(page, 'the end of the level',
                            (s) => (s.panels.includes('WinPanel') ||
                                    s.panels.includes('GameFailPanel')) && s, 120);
  await release();
  assert.ok(end.panels.includes('GameFailPanel'), 'the level failed: ' + end.panels);
  await page.waitForTimeout(1000);
  await shot(page, 'fail');
  assert.deepEqual(problems, []);
});

test('a lost GPU context comes back with the game where it was', async (t) => {
  const { page, problems } = await openGame(t);
  const menu = await waitFor(page, 'the menu', (x) => element(x, START_BUTTON) && x);
  const button = faceOf(element(menu, START_BUTTON));
  const during = await page.evaluate(async () => {
    const gl = document.getElementById('game').getContext('webgl2');
    const lose = gl.getExtension('WEBGL_lose_context');
    lose.loseContext();
    const frames = window.gamePage.frames;
    await new Promise((done) => setTimeout(done, 400));
    const playedOn = window.gamePage.frames - frames;
    lose.restoreContext();
    await new Promise((done) => setTimeout(done, 600));
    return { playedOn, losses: window.gamePage.contextLosses, restores: window.gamePage.contextRestores };
  });
  assert.equal(during.losses, 1);
  assert.equal(during.restores, 1);
  assert.ok(during.playedOn > 5, 'the game ran on while the context was away');
  const after = await state(page);
  assert.equal(after.scene, 'MainMenu');
  assert.deepEqual(element(after, START_BUTTON).rect, element(menu, START_BUTTON).rect);
  const face = await pixelAt(page, ...button);
  assert.ok(isOrange(face), 'the start button is drawn again: ' + face);
  // And the game still answers: a tap starts the level.
  const started = await startLevel(page);
  assert.ok(element(started, HOLD_AREA));
  assert.deepEqual(problems.filter((p) => !/CONTEXT_LOST|context lost/i.test(p)), []);
});

test('a browser without WebGL 2 is told so plainly instead of shown a broken game', async (t) => {
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  await context.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(session.address);
  await page.waitForFunction(() => window.gameState && window.gameState().unsupported, null,
                             { timeout: 20000 });
  const status = await page.evaluate(() => {
    const box = document.getElementById('status');
    return { text: box.textContent, shown: getComputedStyle(box).display !== 'none' };
  });
  assert.ok(status.shown, 'the message is on the page');
  assert.match(status.text, /needs WebGL 2/);
  const s = await state(page);
  assert.equal(s.ready, false);
  assert.equal(await page.evaluate(() => window.gamePage.frames), 0, 'no frame drawn');
  assert.deepEqual(problems, []);
});

test('the privacy button opens its address in a new tab that cannot reach back', async (t) => {
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  // Every address but the game's own is answered here: no request leaves the machine.
  await context.route((url) => !url.href.startsWith(session.address),
                      (route) => route.fulfill({ status: 200, contentType: 'text/html',
                                                 body: '<title>stand-in</title>' }));
  const { page, problems } = await openGame(t, { context });
  await waitFor(page, 'the menu', (s) => element(s, 'OnPrivacyPolicyButton'));
  const [tab] = await Promise.all([context.waitForEvent('page'),
                                   tap(page, 'OnPrivacyPolicyButton')]);
  await tab.waitForLoadState();
  assert.equal(tab.url(), 'https://brindlecourt.example/privacy');
  assert.equal(await tab.evaluate(() => window.opener), null);
  const s = await state(page);
  assert.deepEqual(s.opened, ['https://brindlecourt.example/privacy']);
  assert.deepEqual(problems, []);
});

test('Escape and the browser\'s Back are the back key: the quit confirmation, and its yes ends the game', async (t) => {
  const { page, problems } = await openGame(t);
  await waitFor(page, 'the menu', (s) => element(s, START_BUTTON));
  const address = page.url();
  const exitShown = (s) => element(s, 'OnExitButtonYes');

  await page.keyboard.press('Escape');
  await waitFor(page, 'the quit confirmation', exitShown);
  await page.keyboard.press('Escape');
  await waitFor(page, 'the confirmation to close', (s) => !exitShown(s) && element(s, START_BUTTON));

  // The browser's Back stays on the page and reaches the game, as many times as it is used.
  for (let i = 0; i < 2; ++i) {
    await page.evaluate(() => history.back());
    await waitFor(page, 'Back to reach the game (' + i + ')', (s) => i === 0 ? exitShown(s) :
                  !exitShown(s) && element(s, START_BUTTON));
    assert.equal(page.url(), address, 'Back did not leave the game');
  }
  await page.keyboard.press('Escape');
  await waitFor(page, 'the quit confirmation', exitShown);
  await tap(page, 'OnExitButtonYes');
  await waitFor(page, 'the game to end', (s) => s.quit);
  await page.waitForFunction(() => document.getElementById('status').textContent
                                       .startsWith('Thanks for playing'), null, { timeout: 5000 });
  assert.deepEqual(problems, []);
});

test('hiding the page lets go of a held finger, and a new touch rides again', async (t) => {
  const { page, problems } = await openGame(t);
  const started = await startLevel(page);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  const release = await holdFinger(page);
  await waitFor(page, 'the rider to ride', (s) => s.rider.speed > 1 && moved(started, s) > 1);
  await setHidden(true);  // a call comes in; the finger is still on the glass
  const stopped = await waitFor(page, 'the bike to stop', (s) => s.rider.speed < 0.01 && s, 15);
  await setHidden(false);
  await page.waitForTimeout(500);
  assert.ok(moved(stopped, await state(page)) < 0.01, 'coming back does not ride on by itself');
  await release();  // the stale finger's lift changes nothing

  const again = await holdFinger(page);
  await waitFor(page, 'a new touch to ride', (s) => s.rider.speed > 1 && moved(stopped, s) > 1);
  await again();
  assert.deepEqual(problems, []);
});

test('a rewarded video watched to the end on the win panel pays the multiplied reward', async (t) => {
  const { page, problems } = await openGame(t, { ads: null });
  // The start-up's app-open ad comes first; the player closes it.
  const opening = await waitFor(page, 'the app-open ad', (s) => s.ads.screen && s);
  assert.equal(opening.ads.screen.format, 'app-open');
  await closeAd(page);
  const menu = await waitFor(page, 'the menu', (s) => element(s, START_BUTTON) && s);
  const cashBefore = amount(element(menu, 'cashText'));
  assert.ok(menu.ads.banner.mediation, 'the menu shows the banner strip');

  await startLevel(page);
  const release = await holdFinger(page);
  await waitFor(page, 'the win panel', (s) => s.panels.includes('WinPanel') &&
                                              element(s, 'WatchAd') && s, 240);
  await release();
  await page.waitForTimeout(1000);
  const base = amount(element(await state(page), 'ActualCashText'));
  assert.ok(base > 0, 'the level pays a reward');

  await tap(page, 'WatchAd');
  const video = await waitFor(page, 'the rewarded video', (s) => s.ads.screen && s);
  assert.equal(video.ads.screen.rewarded, true);
  assert.match(video.ads.screen.title, /Rewarded video/);
  assert.match(video.ads.screen.countdown, /Reward in \d s/);
  await shot(page, 'rewarded-ad');
  await waitFor(page, 'the countdown to run out', (s) => s.ads.screen.remaining === 0, 15);
  await closeAd(page);

  // On to the menu, closing the interstitial of the way back; its cash label tells the payout.
  const deadline = Date.now() + 60000;
  let back;
  for (;;) {
    const s = await state(page);
    if (s.scene === 'MainMenu' && element(s, START_BUTTON) && !s.ads.screen) {
      back = s;
      break;
    }
    assert.ok(Date.now() < deadline, 'the results led back to the menu: ' + s.panels);
    if (s.ads.screen) {
      await closeAd(page);
      continue;
    }
    const next = element(s, 'progressionContinBtn');
    if (next && next.interactable !== false) {
      const [x, y] = await centreOf(page, next);
      await page.touchscreen.tap(x, y);
    }
    await page.waitForTimeout(500);
  }
  const paid = amount(element(back, 'cashText')) - cashBefore;
  t.diagnostic('base reward ' + base + ', paid ' + paid + ' in all');
  assert.ok([3, 4, 6].map((k) => k * base).includes(paid),
            'the multiplied reward is paid: ' + paid + ' for a base of ' + base);
  assert.deepEqual(problems, []);
});

test('losing the connection brings up the no-internet panel; OK takes it away once back', async (t) => {
  const { page, context, problems } = await openGame(t);
  await waitFor(page, 'the menu', (s) => element(s, START_BUTTON));
  const panelUp = (s) => s.panels.includes('noInternetPanel');
  await context.setOffline(true);  // the page's offline event
  await waitFor(page, 'the no-internet panel', panelUp);
  await shot(page, 'no-internet');
  await context.setOffline(false);
  await page.waitForFunction(() => navigator.onLine);
  assert.ok(panelUp(await state(page)), 'the panel stays until OK');
  await tap(page, 'OnOkInternetConnectionPanel');
  await waitFor(page, 'the panel to close', (s) => !panelUp(s));
  assert.deepEqual(problems, []);
});
