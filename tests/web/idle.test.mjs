// A waiting program uses no CPU: it waits on the next input event or
// frame, never in a polling loop. A hidden tab draws nothing.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const { cpuSeconds, openPage, openPageWithRenderer, pressKey, settled, startBrowser } = await import('./browser.mjs');

const IdleSeconds = 5;
const MaxShareOfACore = 0.01;

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

test(`${IdleSeconds} s without input on the editor screen use under 1% of a core`, async () => {
  const page = await openPageWithRenderer(session);
  assert.notEqual(page.rendererIds.length, 0);
  await pressKey(page, 32, 0);  // leave the title for the editor screen (and start the audio)
  await settled(page);
  await sleep(1000);  // whatever the browser does after a load is over
  const before = await cpuSeconds(session, page.rendererIds);
  await sleep(IdleSeconds * 1000);
  const used = (await cpuSeconds(session, page.rendererIds)) - before;
  console.log(`# renderer CPU over ${IdleSeconds} s without input: ${(used * 1000).toFixed(0)} ms`);
  assert.ok(used < IdleSeconds * MaxShareOfACore,
            `the renderer used ${(used * 1000).toFixed(0)} ms of CPU in ${IdleSeconds} s`);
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
