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
  assertSamePixels, diskFile, download, env, openPage, pressKey, replay, runNative, SampleFiles, settled,
  startBrowser, startFolder, temporaryDirectory, upload, writeScript,
} = await import('./browser.mjs');

const scripts = join(env.source, 'tests/web/scripts');
const StartFolder = '/C/ORVALE';
const sample = readFileSync(join(env.source, 'data/SAMPLE.TIL'));

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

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
  await assertSamePixels(page, native);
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
  await assertSamePixels(page, native);
  assert.deepEqual(await download(page, `${StartFolder}/UPLOAD.TIL`, dir + '/downloads'), uploaded);
  assert.deepEqual(await download(page, `${StartFolder}/SAMPLE.TIL`, dir + '/downloads'), sample);
  await page.browserContext().close();
});

// A PCX header for 16 colours in four planes of 1 bit, lines of `bytesPerLine`.
function pcxHeader({ bitsPerPixel = 1, bytesPerLine = 80 } = {}) {
  const header = Buffer.alloc(128);
  header.set([10, 5, 1, bitsPerPixel]);
  header[65] = bitsPerPixel === 1 ? 4 : 1;
  header.writeUInt16LE(bytesPerLine, 66);
  return header;
}

test('uploads that are no tile set or picture are refused with the reason, and nothing is stored', async () => {
  const dir = temporaryDirectory('orvale-refused-');
  const refused = [
    ['HUGE.TIL', Buffer.alloc(1024 * 1024 + 1), /too large to be a tile set or picture \(over 1 MB\)/],
    ['notes.txt', Buffer.from('words'), /only tile sets \(\.TIL\) and pictures \(\.PCX\)/],
    ['EMPTY.TIL', Buffer.alloc(0), /EMPTY\.TIL was not uploaded: it is empty\./],
    ['WORDS.TIL', Buffer.from('This is not a tile set, only some words.\n'.repeat(12)),
      /WORDS\.TIL was not uploaded: it is text, not a tile set\./],
    ['SHORT.TIL', Buffer.alloc(500, 0x5A), /SHORT\.TIL was not uploaded: it holds no whole tile \(500 bytes\)\./],
    ['SHEET.TIL', readFileSync(join(env.source, 'data/SAMPLE.PCX')),
      /SHEET\.TIL was not uploaded: it is a PCX picture, not a tile set\./],
    ['EMPTY.PCX', Buffer.alloc(0), /EMPTY\.PCX was not uploaded: it is empty\./],
    ['LETTERS.PCX', Buffer.alloc(3000, 0x41), /LETTERS\.PCX was not uploaded: it is not a PCX picture\./],
    ['TILES.PCX', sample, /TILES\.PCX was not uploaded: it is not a PCX picture\./],
    ['DEEP.PCX', Buffer.concat([pcxHeader({ bitsPerPixel: 8 }), Buffer.alloc(2000, 0x11)]),
      /DEEP\.PCX was not uploaded: it has 256 colours or more; only 16-colour pictures can be imported\./],
  ];
  for (const [name, bytes] of refused) writeFileSync(join(dir, name), bytes);
  writeFileSync(join(dir, 'SAMPLE.TIL'), Buffer.alloc(800, 0x11));

  const page = await openPage(session);
  for (const [name, , message] of refused) {
    assert.match(await upload(page, join(dir, name)), message);
    assert.equal(await diskFile(page, `${StartFolder}/${name}`), null, name);
  }
  // A name that is there already is replaced only when the user says so.
  page.once('dialog', (d) => d.dismiss());
  assert.match(await upload(page, join(dir, 'SAMPLE.TIL')), /was not uploaded/);
  assert.deepEqual(await diskFile(page, `${StartFolder}/SAMPLE.TIL`), sample);
  await reload(page);
  for (const [name] of refused) assert.equal(await diskFile(page, `${StartFolder}/${name}`), null, name);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test('an upload is named as the program lists it, and the program reads it by that name', async () => {
  const dir = temporaryDirectory('orvale-long-name-');
  const records = [];
  for (let i = 0; i < 42; i++) records.push(sample.subarray(i * 800, (i + 1) * 800));
  const set = Buffer.concat(records.slice(20).concat(records.slice(0, 20)));
  writeFileSync(join(dir, 'my tile set.til'), set);

  const page = await openPage(session);
  const message = await upload(page, join(dir, 'my tile set.til'));
  const listed = /^my tile set\.til uploaded to C:\\ORVALE as ([A-Z0-9]{1,6}~1\.TIL)\.$/.exec(message);
  assert.ok(listed, message);
  // The native program, given the same host name, lists and reads it under
  // that name too.
  const script = writeScript(dir, 'read_listed.script', ['key Space', 'key R', `type ${listed[1]}`, 'key Enter']);
  const native = runNative(script, { folder: startFolder({ 'my tile set.til': set }) });
  await replay(page, script);
  await assertSamePixels(page, native);
  await page.browserContext().close();
});

test('odd files that pass the checks are handled as the native program handles them', async () => {
  const dir = temporaryDirectory('orvale-odd-');
  // A set with a part record after its one tile, and a picture cut short.
  const partSet = Buffer.concat([sample.subarray(800, 1600), Buffer.alloc(200, 0x77)]);
  const cutPicture = readFileSync(join(env.source, 'data/SAMPLE.PCX')).subarray(0, 3000);
  writeFileSync(join(dir, 'BAD.TIL'), partSet);
  writeFileSync(join(dir, 'BAD.PCX'), cutPicture);

  const page = await openPage(session);
  assert.match(await upload(page, join(dir, 'BAD.TIL')), /^BAD\.TIL uploaded to C:\\ORVALE\.$/);
  assert.match(await upload(page, join(dir, 'BAD.PCX')), /^BAD\.PCX uploaded to C:\\ORVALE\.$/);
  const folder = () => startFolder({ 'BAD.TIL': partSet, 'BAD.PCX': cutPicture });
  for (const name of ['read_bad.script', 'import_bad.script']) {
    const native = runNative(join(scripts, name), { folder: folder() });
    await reload(page);
    await replay(page, join(scripts, name));
    await assertSamePixels(page, native);
  }
  assert.deepEqual(await diskFile(page, `${StartFolder}/BAD.TIL`), partSet);
  assert.deepEqual(await diskFile(page, `${StartFolder}/BAD.PCX`), cutPicture);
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
    await assertSamePixels(page, native);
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
  await assertSamePixels(page, native);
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
  await assertSamePixels(page, native);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
