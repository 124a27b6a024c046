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
  differences, env, openPage, pressKey, replay, runNative, screenIndices, settled, startBrowser, temporaryDirectory,
  writeScript,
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
  const diff = differences(await screenIndices(page, native.snapshot.palette), native.snapshot);
  assert.equal(diff.count, 0, `${diff.count} pixels differ, first: ${diff.first.join('; ')}`);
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
    const diff = differences(await screenIndices(page, native.snapshot.palette), native.snapshot);
    assert.deepEqual(page.errors, []);
    assert.equal(diff.count, 0, `${diff.count} pixels differ, first: ${diff.first.join('; ')}`);
    await page.browserContext().close();
  });
}
