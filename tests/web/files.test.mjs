// Files of the web edition: saving survives a reload byte for byte,
// uploads reach the program and downloads bring back the same bytes, bad
// uploads are handled as the native program handles such files, and
// storage that is full or missing loses nothing that was stored.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const {
  diskFile, differences, download, env, openPage, pressKey, replay, runNative, SampleFiles, screenIndices, settled,
  startBrowser, startFolder, temporaryDirectory, upload,
} = await import('./browser.mjs');

const scripts = join(env.source, 'tests/web/scripts');
const StartFolder = '/C/ORVALE';
const sample = readFileSync(join(env.source, 'data/SAMPLE.TIL'));

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

async function samePixels(page, native) {
  const diff = differences(await screenIndices(page, native.snapshot.palette), native.snapshot);
  assert.equal(diff.count, 0, `${diff.count} pixels differ, first: ${diff.first.join('; ')}`);
}

async function reload(page) {
  await page.reload();
  await settled(page);
}

test('a tile saved into a new set is still there after a reload, byte for byte', async () => {
  const script = join(scripts, 'save_new_set.script');
  const native = runNative(script);
  const expected = readFileSync(join(native.folder, 'NEWSET.TIL'));
  const page = await openPage(session);
  await replay(page, script);
  await samePixels(page, native);
  await reload(page);
  assert.deepEqual(await diskFile(page, `${StartFolder}/NEWSET.TIL`), expected);
  assert.deepEqual(await diskFile(page, `${StartFolder}/SAMPLE.TIL`), sample);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test('an uploaded set is read into the panel, and a download brings back its bytes', async () => {
  // The sample's tiles in the opposite order, under another author.
  const records = [];
  for (let i = 0; i < 42; i++) records.push(sample.subarray(i * 800, (i + 1) * 800));
  const uploaded = Buffer.concat(records.reverse());
  Buffer.from('Uploaded by a test\0\0\0').copy(uploaded, 0);
  const dir = temporaryDirectory('orvale-upload-');
  writeFileSync(join(dir, 'UPLOAD.TIL'), uploaded);

  const script = join(scripts, 'read_upload.script');
  const native = runNative(script, { folder: startFolder({ 'UPLOAD.TIL': uploaded }) });
  const page = await openPage(session);
  assert.match(await upload(page, join(dir, 'UPLOAD.TIL')), /uploaded to C:\\ORVALE/);
  await replay(page, script);
  await samePixels(page, native);
  assert.deepEqual(await download(page, `${StartFolder}/UPLOAD.TIL`, dir + '/downloads'), uploaded);
  assert.deepEqual(await download(page, `${StartFolder}/SAMPLE.TIL`, dir + '/downloads'), sample);
  await page.browserContext().close();
});

test('bad uploads: refused in the page, or handled as the native program handles such files', async () => {
  const dir = temporaryDirectory('orvale-bad-');
  const notASet = Buffer.from('This is not a tile set, only some words.\n'.repeat(12));
  const notAPicture = Buffer.alloc(3000, 0x41);
  writeFileSync(join(dir, 'BAD.TIL'), notASet);
  writeFileSync(join(dir, 'BAD.PCX'), notAPicture);
  writeFileSync(join(dir, 'HUGE.TIL'), Buffer.alloc(1024 * 1024 + 1));
  writeFileSync(join(dir, 'notes.txt'), 'words');
  writeFileSync(join(dir, 'SAMPLE.TIL'), notASet);

  const page = await openPage(session);
  assert.match(await upload(page, join(dir, 'HUGE.TIL')), /too large to be a tile set or picture \(over 1 MB\)/);
  assert.match(await upload(page, join(dir, 'notes.txt')), /only tile sets \(\.TIL\) and pictures \(\.PCX\)/);
  // A name that is there already is replaced only when the user says so.
  page.once('dialog', (d) => d.dismiss());
  assert.match(await upload(page, join(dir, 'SAMPLE.TIL')), /was not uploaded/);
  assert.equal(await diskFile(page, `${StartFolder}/HUGE.TIL`), null);
  assert.equal(await diskFile(page, `${StartFolder}/notes.txt`), null);
  assert.deepEqual(await diskFile(page, `${StartFolder}/SAMPLE.TIL`), sample);

  await upload(page, join(dir, 'BAD.TIL'));
  await upload(page, join(dir, 'BAD.PCX'));
  const folder = () => startFolder({ 'BAD.TIL': notASet, 'BAD.PCX': notAPicture });
  for (const name of ['read_bad.script', 'import_bad.script']) {
    const native = runNative(join(scripts, name), { folder: folder() });
    await page.reload();
    await settled(page);
    await replay(page, join(scripts, name));
    await samePixels(page, native);
  }
  assert.deepEqual(await diskFile(page, `${StartFolder}/BAD.TIL`), notASet);
  assert.deepEqual(await diskFile(page, `${StartFolder}/BAD.PCX`), notAPicture);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

// The browser's storage refusing what it is given, as IndexedDB does when
// the quota is used up or the storage has gone (Chromium's quota override
// does not stop writes this small, so the refusal is made at the API).
const refusals = {
  full: () => {
    IDBObjectStore.prototype.put = function() { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  },
  gone: () => {
    IDBDatabase.prototype.transaction = function() { throw new DOMException('The database connection is closing.', 'InvalidStateError'); };
  },
};

for (const [what, refuse] of Object.entries(refusals)) {
  test(`storage that is ${what} shows the disk error box when saving, and loses nothing stored`, async () => {
    const script = join(scripts, 'save_new_set.script');
    // The native program on a disk that takes no more: a file size limit.
    const native = runNative(script, { wrap: ['bash', '-c', 'trap "" XFSZ; exec prlimit --fsize=1 "$@"', 'bash'] });
    const page = await openPage(session);
    await page.evaluate(refuse);
    await replay(page, script);
    await samePixels(page, native);
    await pressKey(page, 27, 0);
    // An upload that cannot be stored changes nothing either, not even the
    // file it was to replace.
    const dir = temporaryDirectory('orvale-refused-');
    writeFileSync(join(dir, 'SAMPLE.TIL'), Buffer.alloc(800, 0x11));
    page.once('dialog', (d) => d.accept());
    assert.match(await upload(page, join(dir, 'SAMPLE.TIL')), /storage is full or unavailable/);
    assert.deepEqual(await diskFile(page, `${StartFolder}/SAMPLE.TIL`), sample);
    await settled(page);
    await reload(page);
    assert.equal(await diskFile(page, `${StartFolder}/NEWSET.TIL`), null);
    assert.deepEqual(await diskFile(page, `${StartFolder}/SAMPLE.TIL`), sample);
    await page.browserContext().close();
  });
}

test('without storage the page says files will not be kept, and the program still works', async () => {
  const page = await openPage(session, {
    beforeLoad: (p) => p.evaluateOnNewDocument(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }),
  });
  assert.equal(await page.$eval('#note', (n) => n.hidden), false);
  assert.match(await page.$eval('#note', (n) => n.textContent), /keeps no files/);
  const script = join(scripts, 'save_new_set.script');
  const native = runNative(script);
  await replay(page, script);
  await samePixels(page, native);
  assert.deepEqual(await diskFile(page, `${StartFolder}/NEWSET.TIL`), readFileSync(join(native.folder, 'NEWSET.TIL')));
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test('a sample that cannot be fetched is missing, as a missing file is natively, and the page says so', async () => {
  const page = await openPage(session, {
    beforeLoad: async (p) => {
      await p.setRequestInterception(true);
      p.on('request', (r) => (r.url().endsWith('/SAMPLE.TIL') ? r.respond({ status: 404 }) : r.continue()));
    },
  });
  assert.match(await page.$eval('#message', (m) => m.textContent), /samples could not be fetched/);
  const script = join(scripts, 'leave_title.script');
  const native = runNative(script, { folder: startFolder({}, SampleFiles.filter((n) => n !== 'SAMPLE.TIL')) });
  await replay(page, script);
  await samePixels(page, native);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
