// The same pixels as the native program: scripts replayed through real
// browser input events, the canvas read back as colour indices, compared
// pixel for pixel with what `orvale --script ... --snapshot` shows at the
// end of the same script.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const {
  assertSamePixels, env, mouseEvent, openPage, pressKey, replay, replayStep, runNative, settled, startBrowser, stepsOf,
  temporaryDirectory, writeScript,
} = await import('./browser.mjs');

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// The demo ends by quitting; the page then shows "Start again" in place of
// the screen. Its pixels are compared just before.
const demo = readFileSync(join(env.source, 'scripts/demo.script'), 'utf8').trimEnd().split('\n');
assert.deepEqual(demo.slice(-2), ['key Q', 'key y']);
const demoUntilQuit = writeScript(temporaryDirectory('orvale-scripts-'), 'demo.script', demo.slice(0, -2));

test('the demo script, then Quit shows "Start again"', async () => {
  const native = runNative(demoUntilQuit);
  const page = await openPage(session);
  await replay(page, demoUntilQuit);
  await assertSamePixels(page, native);
  await pressKey(page, 'Q'.charCodeAt(0), 0);
  await settled(page);
  await pressKey(page, 'y'.charCodeAt(0), 0);
  await page.waitForSelector('#start-again', { visible: true, timeout: 10000 });
  assert.equal(await page.$eval('#screen', (c) => c.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

const scenarios = [
  ['shapes dragged on the canvas', join(env.source, 'tests/web/scripts/shape_drag.script')],
  ['menus by key and by click', join(env.source, 'tests/web/scripts/menu.script')],
  ['the help viewer', join(env.source, 'tests/web/scripts/help.script')],
  ['SAMPLE.PCX with the import frame on it', join(env.source, 'tests/web/scripts/import_frame.script')],
  ['a tile imported from SAMPLE.PCX', join(env.source, 'tests/web/scripts/import_take.script')],
];

for (const [what, script] of scenarios) {
  test(`same pixels as the native program: ${what}`, async () => {
    const native = runNative(script);
    const page = await openPage(session);
    await replay(page, script);
    await assertSamePixels(page, native);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
}

// The browser merges pointer moves into one a frame; every merged position
// still reaches the program, so a stroke faster than a frame paints what
// the native program paints when it is given every move.
test('same pixels as the native program: a Pencil stroke of 32 moves sent at once', async () => {
  const cellX = (column) => 54 + 5 * column;  // the middle of a canvas cell
  const y = 124;
  const lines = ['key Space', 'key 4', `move ${cellX(5)} ${y}`, 'press left'];
  for (let column = 6; column <= 37; column++) lines.push(`move ${cellX(column)} ${y}`);
  lines.push('release');
  const script = writeScript(temporaryDirectory('orvale-stroke-'), 'stroke.script', lines);
  const native = runNative(script);

  const page = await openPage(session);
  const steps = stepsOf(script);
  const moves = steps.filter((s, i) => s.kind === 'move' && i > 3);
  assert.equal(moves.length, 32);
  for (const step of steps.slice(0, 4)) await replayStep(page, step);
  // All 32 moves go out without waiting for the page in between.
  page.buttons = 1;
  await Promise.all(moves.map((m) => {
    page.position = { x: m.x, y: m.y };
    return mouseEvent(page, 'mouseMoved', 'left');
  }));
  await settled(page);
  await replayStep(page, steps[steps.length - 1]);
  await assertSamePixels(page, native);
  await page.browserContext().close();
});
