// A session played in headless Chromium is written down by the page (window.recording()) and
// played again by the native `brindlecourt replay`: the same event log, line for line, and the
// same stored preferences as the page's storage holds.
//
// BC_NATIVE: the native brindlecourt program (default build/dev/brindlecourt).

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  HOLD_AREA, element, holdFinger, phone, repo, session, startBrowser, startLevel, startOnLevel,
  stopBrowser, tap, waitFor,
} from './page_helpers.mjs';

const native = process.env.BC_NATIVE || path.join(repo, 'build/dev/brindlecourt');

before(() => startBrowser());
after(() => stopBrowser());

test('a session recorded on the page replays natively to the same events and preferences', async (t) => {
  assert.ok(fs.existsSync(native), 'build the native brindlecourt first: ' + native);
  const context = await session.browser.newContext(phone);
  t.after(() => context.close());
  // The second level: its traffic brings the crash, and a video watched to the end the revive.
  await startOnLevel(context, 1);
  const page = await context.newPage();
  const events = [];
  page.on('console', (message) => {
    const text = message.text();
    if (message.type() === 'info' && text.startsWith('{"t":')) events.push(text);
  });
  await page.goto(session.address + '?ads=finish');
  await page.waitForFunction(() => window.gamePage && window.gamePage.firstFrameMs !== null,
                             null, { timeout: 20000 });
  assert.ok(await page.isVisible('#saveRecording'), 'the page offers its recording');

  await startLevel(page);
  let release = await holdFinger(page);
  await waitFor(page, 'the crash', (s) => s.panels.includes('GameFailPanel') &&
                                          element(s, 'ReviveButton'), 120);
  await release();
  await page.waitForTimeout(1000);
  await tap(page, 'ReviveButton');
  await waitFor(page, 'the revive', (s) => !s.panels.includes('GameFailPanel') &&
                                           element(s, HOLD_AREA), 15);
  release = await holdFinger(page);
  await page.waitForTimeout(1500);
  await release();
  await page.waitForTimeout(500);

  // The recording and the storage at one moment: no frame runs inside one evaluate.
  const taken = await page.evaluate(() => ({
    recording: window.recording(),
    stored: JSON.parse(localStorage.getItem('brindlecourt.prefs')),
  }));
  assert.match(taken.recording, /^brindlecourt-recording 1\n/);
  const count = Number(/\nfinal-events (\d+) /.exec(taken.recording)[1]);
  await page.waitForTimeout(200);  // the console lines of the frames up to then
  assert.ok(events.length >= count, events.length + ' event lines seen, ' + count + ' recorded');

  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bc-web-replay-'));
  t.after(() => fs.rmSync(work, { recursive: true, force: true }));
  const file = path.join(work, 'page.recording');
  fs.writeFileSync(file, taken.recording);
  fs.writeFileSync(file + '.events', events.slice(0, count).map((line) => line + '\n').join(''));
  execFileSync(path.join(repo, 'tests/replay/compare_replay.sh'),
               [native, file, path.join(work, 'replayed')], { stdio: 'inherit' });

  const replayedPrefs = JSON.parse(execFileSync(
      native, ['prefs', 'dump', '--data', path.join(work, 'replayed', 'data')], { encoding: 'utf8' }));
  const pagePrefs = Object.fromEntries(
      Object.entries(taken.stored.entries).map(([key, entry]) => [key, entry.value]));
  assert.deepEqual(replayedPrefs, pagePrefs);
  assert.ok('RewardedAdPlacement' in pagePrefs, 'the revive was paid for with a video');

  // The corner button saves the same session as a file, whole and sealed: the native replay
  // takes it as it is.
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#saveRecording')]);
  const saved = path.join(work, 'saved.recording');
  await download.saveAs(saved);
  assert.match(download.suggestedFilename(), /^brindlecourt-.*\.recording$/);
  assert.ok(fs.readFileSync(saved, 'utf8').startsWith(taken.recording.split('\n')[0] + '\n'));
  execFileSync(native, ['replay', saved, '--data', path.join(work, 'saved-data')], { stdio: 'ignore' });
});
