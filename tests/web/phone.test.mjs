// The page as an app on a phone: installable (manifest and icons), loading and playing with the
// network cut, taking up a new build cleanly, letting go of a held finger when hidden, and
// buzzing the phone when the game asks.
//
//   node --test phone.test.mjs        (tests/web/run builds the game first)

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  START_BUTTON, element, holdFinger, moved, openGame, phone, repo, serve, session, site,
  startBrowser, startLevel, state, stopBrowser, tap, waitFor,
} from './page_helpers.mjs';

before(() => startBrowser());
after(() => stopBrowser());

// Width and height from a PNG file's header.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a],
                   'a PNG file');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// Polls an asynchronous question in the page until it answers true (waitForFunction would take
// the promise itself for a yes).
async function untilPage(page, what, question, arg, timeoutSeconds = 20) {
  const deadline = Date.now() + timeoutSeconds * 1000;
  while (Date.now() < deadline) {
    if (await page.evaluate(question, arg)) return;
    await page.waitForTimeout(200);
  }
  assert.fail('timed out waiting for ' + what);
}

// Waits until the service worker controls the page and has its build's files cached.
const waitForOfflineReady = (page) => untilPage(page, 'the offline cache', async () => {
  if (!navigator.serviceWorker.controller) return false;
  return (await caches.keys()).some((n) => n.startsWith('brindlecourt-'));
});

test('the manifest makes the page installable and its icons load', async (t) => {
  const { page } = await openGame(t);
  const manifestUrl = await page.evaluate(
    () => document.querySelector('link[rel="manifest"]').href);
  const manifest = await page.evaluate(async (url) => (await fetch(url)).json(), manifestUrl);
  assert.equal(manifest.name, 'Brindlecourt');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12, 'a short name fits a launcher');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/i);
  assert.equal(new URL(manifest.start_url, manifestUrl).href, session.address);
  const sizes = manifest.icons.map((icon) => icon.sizes);
  assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), 'the usual icon sizes');
  assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'), 'a maskable icon');
  for (const icon of [...manifest.icons, { src: 'icon-180.png', sizes: '180x180' }]) {
    const response = await page.request.get(new URL(icon.src, manifestUrl).href);
    assert.equal(response.status(), 200, icon.src);
    const [w, h] = pngSize(await response.body());
    assert.equal(w + 'x' + h, icon.sizes, icon.src + ' is the size it claims');
  }
});

test('after one visit the game loads with the network cut, asks for it and plays once back',
     async (t) => {
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  const { page } = await openGame(t, { context });
  await waitForOfflineReady(page);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.gamePage && window.gamePage.firstFrameMs !== null,
                             null, { timeout: 20000 });
  // Loaded from the cache; the game itself holds the player at its no-internet panel.
  const panelUp = (s) => s.panels.includes('noInternetPanel');
  await waitFor(page, 'the no-internet panel', panelUp);
  await context.setOffline(false);
  await page.waitForFunction(() => navigator.onLine);
  await tap(page, 'OnOkInternetConnectionPanel');
  await waitFor(page, 'the panel to close', (s) => !panelUp(s));
  const started = await startLevel(page);
  const release = await holdFinger(page);
  await waitFor(page, 'the rider to ride', (s) => s.rider && moved(started, s) > 1);
  await release();
});

// Makes a second build from a copy of the first: game.js and game.wasm both carry the build's
// mark (the module gets a custom section, which the browser ignores), and the service worker is
// written for the new files the way the build script writes it.
function markBuild(folder, mark) {
  fs.appendFileSync(path.join(folder, 'game.js'), '\n;window.bcBuildMark = ' +
                    JSON.stringify(mark) + ';\n');
  const name = Buffer.from('bc-build');
  const payload = Buffer.concat([Buffer.from([name.length]), name, Buffer.from(mark)]);
  fs.appendFileSync(path.join(folder, 'game.wasm'),
                    Buffer.concat([Buffer.from([0, payload.length]), payload]));
  return execFileSync('node', [path.join(repo, 'web/tools/make_service_worker.mjs'), folder,
                               path.join(repo, 'web/service_worker.js')],
                      { encoding: 'utf8' }).trim();
}

test('a new build served over an old one is taken up on a later load, never mixed', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bc-site-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  fs.cpSync(site, folder, { recursive: true });
  const { child, url } = await serve(folder);
  t.after(() => child.kill());
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  const page = await context.newPage();
  // What this load of the page was given, file by file: the build each response belongs to.
  let served = {};
  page.on('response', async (response) => {
    const file = new URL(response.url()).pathname.split('/').pop();
    if (file !== 'game.js' && file !== 'game.wasm') return;
    const body = await response.body();
    const tail = body.subarray(Math.max(0, body.length - 64)).toString('latin1');
    const mark = /bc-build([B-Z])$/.exec(tail) || /bcBuildMark = "([B-Z])";\n$/.exec(tail);
    served[file] = mark ? mark[1] : 'A';
  });
  const load = async () => {
    served = {};
    await page.reload();
    await page.waitForFunction(() => window.gamePage && window.gamePage.firstFrameMs !== null,
                               null, { timeout: 20000 });
    await page.waitForTimeout(200);  // the last response bodies
    return { js: served['game.js'], wasm: served['game.wasm'] };
  };

  await page.goto(url);
  await waitForOfflineReady(page);
  const buildB = markBuild(folder, 'B');
  const seen = [await load()];
  // Headless Chromium with a WebGL page skips the worker's update check on that navigation;
  // ask for it the way the page does when it comes back to view.
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
  });
  // The old build's worker served that load; the new one installs beside it and, once
  // active, is the only cache left.
  await untilPage(page, 'the new build to take over', async (build) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === 'brindlecourt-' + build;
  }, buildB);
  seen.push(await load());
  for (const s of seen) assert.equal(s.js, s.wasm, 'one build per load: ' + JSON.stringify(seen));
  assert.equal(seen.at(-1).js, 'B', 'the new build is taken up');
  await waitFor(page, 'the menu of the new build', (s) => element(s, START_BUTTON));
});

test('a held finger is let go when the page is hidden and the game goes on when it is back',
     async (t) => {
  const { page } = await openGame(t);
  const started = await startLevel(page);
  const release = await holdFinger(page);
  await waitFor(page, 'the rider to ride', (s) => s.rider.speed > 1);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState',
                          { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await release();
  await setHidden(false);
  const back = await waitFor(page, 'the bike to stop after the finger was let go',
                             (s) => s.rider.speed < 0.01 && s, 15);
  const timeBack = back.time.real;
  await waitFor(page, 'game time to run again', (s) => s.time.real > timeBack + 0.5);
  // A new touch rides on from where the bike stopped.
  const again = await holdFinger(page);
  await waitFor(page, 'the rider to ride again', (s) => moved(back, s) > 0.5);
  await again();
  assert.ok(moved(started, back) > 0);
});

test('a haptic pulse reaches the phone with its length, and none once vibration is off',
     async (t) => {
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  await context.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => {
      window.vibrations.push(pattern);
      return true;
    };
  });
  const { page } = await openGame(t, { context });
  await waitFor(page, 'the menu', (s) => element(s, 'settingsBtn'));
  const pulses = () => page.evaluate(() => window.vibrations.splice(0));
  await pulses();
  await tap(page, 'settingsBtn');
  await waitFor(page, 'the settings panel', (s) => element(s, 'ToggleHaptics'));
  assert.deepEqual(await pulses(), [50], 'a menu button buzzes for 5 hundredths of a second');
  await tap(page, 'ToggleHaptics');
  await page.waitForTimeout(200);
  await pulses();
  await tap(page, 'settingsBtn');
  await waitFor(page, 'the settings panel to close', (s) => !element(s, 'ToggleHaptics'));
  await tap(page, 'settingsBtn');
  await waitFor(page, 'the settings panel', (s) => element(s, 'ToggleHaptics'));
  assert.deepEqual(await pulses(), [], 'vibration switched off in the settings');
});
