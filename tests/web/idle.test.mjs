// A waiting program uses no CPU: it waits on the next input event or
// frame, never in a polling loop, draws nothing, and its audio sleeps. What
// is counted here (callbacks run, frames drawn) does not change when the
// machine is busy; how much CPU that costs is measured by bench/web.sh. A
// hidden tab draws nothing.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const { openPage, pressKey, settled, startBrowser } = await import('./browser.mjs');

const IdleSeconds = 5;
// The idle wait ends once a second at most (IdleWaitMilliseconds) when no
// input comes; a little room for the one that was running as the count
// began, and the page's own timers (the audio's suspension).
const MostCallbacks = IdleSeconds + 3;

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// Counts, in the page, every timer and animation callback that runs and
// every drawing on a canvas, and keeps the audio contexts it makes.
function countActivity() {
  const counts = { callbacks: 0, frames: 0, audio: [] };
  window.activityCounts = counts;
  const counted = (callback) => function(...args) {
    counts.callbacks++;
    return callback.apply(this, args);
  };
  for (const name of ['setTimeout', 'setInterval']) {
    const original = window[name];
    window[name] = (callback, ...rest) => original(typeof callback === 'function' ? counted(callback) : callback, ...rest);
  }
  const animation = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => animation(counted(callback));
  for (const method of ['putImageData', 'drawImage', 'fillRect']) {
    const original = CanvasRenderingContext2D.prototype[method];
    CanvasRenderingContext2D.prototype[method] = function(...args) {
      counts.frames++;
      return original.apply(this, args);
    };
  }
  const Audio = window.AudioContext;
  window.AudioContext = function(...args) {
    const context = new Audio(...args);
    counts.audio.push(context);
    return context;
  };
}

test(`${IdleSeconds} s without input on the editor screen: no polling, no drawing, the audio asleep`, async () => {
  const page = await openPage(session, { beforeLoad: (p) => p.evaluateOnNewDocument(countActivity) });
  await pressKey(page, 32, 0);  // leave the title for the editor screen (and start the audio)
  await settled(page);
  await sleep(1000);  // whatever the page does after a key is over
  const snapshot = () => page.evaluate(() => ({
    callbacks: activityCounts.callbacks,
    frames: activityCounts.frames,
    audio: activityCounts.audio.map((a) => a.state),
    animations: document.getAnimations().filter((a) => a.playState === 'running').length,
  }));
  const start = await snapshot();
  await sleep(IdleSeconds * 1000);
  const end = await snapshot();
  console.log(`# over ${IdleSeconds} s without input: ${end.callbacks - start.callbacks} callbacks, ` +
              `${end.frames - start.frames} drawings`);
  assert.ok(start.frames > 0, 'the counting sees the drawing');
  assert.equal(end.frames - start.frames, 0);
  assert.ok(end.callbacks - start.callbacks <= MostCallbacks,
            `${end.callbacks - start.callbacks} timer or animation callbacks in ${IdleSeconds} s`);
  assert.equal(end.animations, 0);
  assert.equal(end.audio.length, 1, 'the first key made the audio context');
  assert.notEqual(end.audio[0], 'running', 'the audio context sleeps while the speaker is silent');
  await page.browserContext().close();
});

test('a hidden tab draws nothing, and shows the screen again when it is back', async () => {
  const page = await openPage(session);
  const screen = () => page.evaluate(() => {
    const c = document.getElementById('screen');
    return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.subarray(0, 640 * 350 * 4))
      .reduce((h, v, i) => (h * 31 + v * (i % 7 + 1)) >>> 0, 7);
  });
  const title = await screen();
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await pressKey(page, 32, 0);  // the editor screen is drawn, but not shown
  await settled(page);
  assert.equal(await screen(), title);
  await page.evaluate(() => {
    delete document.hidden;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await settled(page);
  assert.notEqual(await screen(), title);
  await page.browserContext().close();
});
