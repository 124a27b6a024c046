// Two tabs of the page on one browser profile share drive C: and never
// lose each other's saves: each stores only what it changed, takes in what
// the other stored before it opens or lists files, and deletes only what
// it deleted itself.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const { diskFile, env, openPage, replay, runNative, startBrowser, startFolder } = await import('./browser.mjs');

const scripts = join(env.source, 'tests/web/scripts');
const StartFolder = '/C/ORVALE';

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// A tab of the one profile, brought to the front to be worked in.
async function tab() {
  const page = await openPage(session, { shared: true });
  return page;
}

async function work(page, script) {
  await page.bringToFront();
  await replay(page, join(scripts, script));
}

test('a tab opened earlier saves without undoing another tab\'s new set or tile, and a deletion stays one', async () => {
  // The same saves, one program after the other, on one disk.
  const folder = startFolder();
  runNative(join(scripts, 'tabs_new_set_and_slot_3.script'), { folder });
  runNative(join(scripts, 'tabs_slot_4.script'), { folder });
  const expected = {
    sample: readFileSync(join(folder, 'SAMPLE.TIL')),
    tabs: readFileSync(join(folder, 'TABS.TIL')),
  };

  const b = await tab();  // opened first, and never reloaded
  const a = await tab();
  await work(a, 'tabs_new_set_and_slot_3.script');
  await work(b, 'tabs_slot_4.script');
  // B saw A's new set at its file dialog.
  assert.deepEqual(await diskFile(b, `${StartFolder}/TABS.TIL`), expected.tabs);

  const fresh = await tab();
  assert.deepEqual(await diskFile(fresh, `${StartFolder}/SAMPLE.TIL`), expected.sample, 'tiles 3 and 4 both saved');
  assert.deepEqual(await diskFile(fresh, `${StartFolder}/TABS.TIL`), expected.tabs);
  await fresh.close();

  // A deletes the set; B, which still had it on its disk, saves again.
  await work(a, 'tabs_delete_set.script');
  await work(b, 'tabs_slot_4.script');
  const later = await tab();
  assert.equal(await diskFile(later, `${StartFolder}/TABS.TIL`), null);
  assert.deepEqual(await diskFile(later, `${StartFolder}/SAMPLE.TIL`), expected.sample);
  for (const page of [a, b, later]) assert.deepEqual(page.errors, []);
  for (const page of [a, b, later]) await page.close();
});
