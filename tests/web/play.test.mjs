// The browser build played the way a player on a phone would: Debian's Chromium, headless, with
// a portrait phone-sized viewport and a touch screen. Reads what the game saw through the page's
// window.gameState() and writes screenshots under build/screenshots/.
//
//   node --test play.test.mjs        (tests/web/run builds the game first)
// BC_WEB_SITE: the served folder (default build/web/site); CHROMIUM: the browser to drive.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.BC_WEB_SITE || path.join(repo, 'build/web/site');
const shots = path.join(repo, 'build/screenshots');
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
                hasTouch: true };
const HOLD_AREA = '_mainControlEventListner';
const LEVEL_LABEL = 'InGameLevelTxt';
const START_BUTTON = 'TapToStart';
// Buttons that lead on from the results panels to the next level, in the order tried.
const LEAD_ON = ['Nothanks', 'progressionContinBtn'];

let server, address, browser;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

// Serves the site on a free loopback port; resolves with its address.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                    '--directory', folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    let seen = '';
    const timer = setTimeout(() => reject(new Error('the web server did not start: ' + seen)),
                             10000);
    child.stdout.on('data', (data) => {
      seen += data;
      const match = /port (\d+)/.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolve({ child, url: 'http://127.0.0.1:' + match[1] + '/' });
      }
    });
    child.stderr.on('data', () => {});  // request lines
    child.on('exit', (code) => reject(new Error('the web server exited with ' + code)));
  });
}

before(async () => {
  assert.ok(fs.existsSync(path.join(site, 'game.wasm')), 'build the site first: ' + site);
  fs.mkdirSync(shots, { recursive: true });
  ({ child: server, url: address } = await serve(site));
  browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync',
           // Nothing leaves this machine: names other than the loopback do not resolve.
           '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// ---- helpers

// A page of the game in its own browser context (its own storage unless one is given).
async function openGame(t, { context, options = phone } = {}) {
  const ownContext = !context;
  context = context || await browser.newContext(options);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(address);
  await page.waitForFunction(() => window.gamePage && window.gamePage.firstFrameMs !== null,
                             null, { timeout: 20000 });
  t.after(async () => {
    if (ownContext) await context.close();
  });
  return { page, context, problems };
}

const state = (page) => page.evaluate(() => window.gameState());

async function waitFor(page, what, predicate, timeoutSeconds = 20) {
  const deadline = Date.now() + timeoutSeconds * 1000;
  let last;
  while (Date.now() < deadline) {
    last = await state(page);
    assert.ok(!last.failed, 'the page stopped');
    const answer = predicate(last);
    if (answer) return answer;
    await page.waitForTimeout(100);
  }
  assert.fail('timed out waiting for ' + what + '; last state: ' +
              JSON.stringify({ scene: last.scene, panels: last.panels, rider: last.rider,
                               elements: last.elements.map((e) => e.path) }));
}

// The active UI element with that name or path suffix.
function element(s, name) {
  return s.elements.find((e) => e.name === name || e.path.endsWith('/' + name));
}

async function centreOf(page, e) {
  const [x, y, w, h] = e.rect;
  return page.evaluate(([cx, cy]) => window.gamePage.toClient(cx, cy), [x + w / 2, y + h / 2]);
}

async function tap(page, name) {
  const s = await state(page);
  const e = element(s, name);
  assert.ok(e, name + ' is on the screen');
  const [x, y] = await centreOf(page, e);
  await page.touchscreen.tap(x, y);
}

// Keeps a finger on the hold area until the returned function lifts it.
async function holdFinger(page) {
  const e = await waitFor(page, 'the hold area', (s) => element(s, HOLD_AREA));
  const [x, y] = await centreOf(page, e);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent',
                 { type: 'touchStart', touchPoints: [{ x, y, id: 1, radiusX: 5, radiusY: 5 }] });
  return async () => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  };
}

async function startLevel(page) {
  await waitFor(page, 'the menu', (s) => element(s, START_BUTTON));
  await tap(page, START_BUTTON);
  return waitFor(page, 'the gameplay screen', (s) => element(s, HOLD_AREA) && s);
}

const shot = (page, name) => page.screenshot({ path: path.join(shots, 'web-' + name + '.png') });

function moved(from, to) {
  const [a, b] = [from.rider.position, to.rider.position];
  return Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// ---- the tests

test('the menu appears on a portrait phone screen and draws its first frame quickly', async (t) => {
  const { page, problems } = await openGame(t);
  t.diagnostic('first frame drawn ' + (await page.evaluate(() => window.gamePage.firstFrameMs))
                   .toFixed(0) + ' ms after navigation began');
  const s = await waitFor(page, 'the menu', (x) => element(x, START_BUTTON) && x);
  assert.equal(s.scene, 'MainMenu');
  const size = await page.evaluate(() => {
    const c = document.getElementById('game');
    return [c.width, c.height, c.clientWidth, c.clientHeight];
  });
  assert.deepEqual(size, [780, 1688, 390, 844], 'the canvas fills the screen at device pixels');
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
  const context = await browser.newContext(phone);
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
    const context = await browser.newContext(phone);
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
  const context = await browser.newContext(phone);
  t.after(() => context.close());
  await context.addInitScript(() => {
    if (!localStorage.getItem('brindlecourt.prefs')) {
      localStorage.setItem('brindlecourt.prefs', JSON.stringify({
        format: 'brindlecourt-prefs', version: 1,
        entries: { BrindlecourtCurrentLevel: { type: 'int', value: 1 } },
      }));
    }
  });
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

test('the privacy button opens its address in a new tab that cannot reach back', async (t) => {
  const context = await browser.newContext(phone);
  t.after(() => context.close());
  // Every address but the game's own is answered here: no request leaves the machine.
  await context.route((url) => !url.href.startsWith(address),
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
