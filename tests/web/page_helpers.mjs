// What the browser tests share: Debian's Chromium driven headless through playwright-core, the
// site served on a free loopback port, and helpers that read the game through the page's
// window.gameState() and press its buttons the way a finger would.
//
// BC_WEB_SITE: the served folder (default build/web/site); CHROMIUM: the browser to drive.

import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.BC_WEB_SITE || path.join(repo, 'build/web/site');
export const shots = path.join(repo, 'build/screenshots');
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
                       hasTouch: true };
export const HOLD_AREA = '_mainControlEventListner';
export const LEVEL_LABEL = 'InGameLevelTxt';
export const START_BUTTON = 'TapToStart';

// The browser and the served site of the running test file.
export const session = { server: null, address: null, browser: null };


export function findChromium() {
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
export function serve(folder) {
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

// Serves `folder` and starts the browser; `stopBrowser` ends both.
export async function startBrowser(folder = site) {
  assert.ok(fs.existsSync(path.join(folder, 'game.wasm')), 'build the site first: ' + folder);
  fs.mkdirSync(shots, { recursive: true });
  ({ child: session.server, url: session.address } = await serve(folder));
  session.browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync',
           // Nothing leaves this machine: names other than the loopback do not resolve.
           '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
}

export async function stopBrowser() {
  if (session.browser) await session.browser.close();
  if (session.server) session.server.kill();
}

// ---- helpers

// A page of the game in its own browser context (its own storage unless one is given). `ads`:
// what the sandbox ad networks' player does with every full-screen ad ('close' skips each at
// once); null leaves each ad on its own screen for the test to watch or close.
export async function openGame(t, { context, options = phone, ads = 'close' } = {}) {
  const ownContext = !context;
  context = context || await session.browser.newContext(options);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(ads ? session.address + '?ads=' + ads : session.address);
  await page.waitForFunction(() => window.gamePage && window.gamePage.firstFrameMs !== null,
                             null, { timeout: 20000 });
  t.after(async () => {
    if (ownContext) await context.close();
  });
  return { page, context, problems };
}

// A first visit of the context's pages starts on that level (an index from 0), as if the
// earlier ones had been played.
export function startOnLevel(context, index) {
  return context.addInitScript((level) => {
    if (!localStorage.getItem('brindlecourt.prefs')) {
      localStorage.setItem('brindlecourt.prefs', JSON.stringify({
        format: 'brindlecourt-prefs', version: 1,
        entries: { BrindlecourtCurrentLevel: { type: 'int', value: level } },
      }));
    }
  }, index);
}

export const state = (page) => page.evaluate(() => window.gameState());

export async function waitFor(page, what, predicate, timeoutSeconds = 20) {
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
export function element(s, name) {
  return s.elements.find((e) => e.name === name || e.path.endsWith('/' + name));
}

export async function centreOf(page, e) {
  const [x, y, w, h] = e.rect;
  return page.evaluate(([cx, cy]) => window.gamePage.toClient(cx, cy), [x + w / 2, y + h / 2]);
}

export async function tap(page, name) {
  const s = await state(page);
  const e = element(s, name);
  assert.ok(e, name + ' is on the screen');
  const [x, y] = await centreOf(page, e);
  await page.touchscreen.tap(x, y);
}

// Keeps a finger on the hold area until the returned function lifts it.
export async function holdFinger(page) {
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

export async function startLevel(page) {
  await waitFor(page, 'the menu', (s) => element(s, START_BUTTON));
  await tap(page, START_BUTTON);
  return waitFor(page, 'the gameplay screen', (s) => element(s, HOLD_AREA) && s);
}

export const shot = (page, name) => page.screenshot({ path: path.join(shots, 'web-' + name + '.png') });

export function moved(from, to) {
  const [a, b] = [from.rider.position, to.rider.position];
  return Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// ---- the picture, read back from the page's GPU

// The colour drawn at a logical point, [r, g, b] in 0..255.
export const pixelAt = (page, x, y) => page.evaluate(([px, py]) => window.gamePage.pixelAt(px, py), [x, y]);

export const differs = (a, b, by = 40) => a.some((v, i) => Math.abs(v - b[i]) > by);
