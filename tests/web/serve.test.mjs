// The site as a server sends it: each file's compressed copy, made by the
// build, to a browser that takes gzip, so a first visit moves a fraction
// of the bytes; and the copies are the files, for any static host to serve.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const { env, openPage, startBrowser } = await import('./browser.mjs');

const Program = ['index.html', 'page.js', 'page.css', 'orvale.js', 'orvale.wasm'];

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

test('a first visit gets the page and the program compressed', async () => {
  const responses = new Map();
  const page = await openPage(session, {
    beforeLoad: async (p) => {
      const cdp = await p.createCDPSession();
      await cdp.send('Network.enable');
      const urls = new Map();
      cdp.on('Network.responseReceived', (e) => {
        urls.set(e.requestId, e.response.url);
        const name = new URL(e.response.url).pathname.slice(1) || 'index.html';
        responses.set(name, { encoding: e.response.headers['Content-Encoding'] || e.response.headers['content-encoding'] });
      });
      cdp.on('Network.loadingFinished', (e) => {
        const url = urls.get(e.requestId);
        if (!url) return;
        const name = new URL(url).pathname.slice(1) || 'index.html';
        responses.get(name).bytes = e.encodedDataLength;
      });
    },
  });
  let sent = 0, files = 0;
  for (const name of Program) {
    const response = responses.get(name);
    assert.ok(response, `${name} was fetched`);
    assert.equal(response.encoding, 'gzip', name);
    sent += response.bytes;
    files += readFileSync(join(env.site, name)).length;
  }
  console.log(`# ${sent} bytes crossed the wire for ${files} bytes of files`);
  assert.ok(sent < files / 2, `${sent} bytes sent for ${files}`);
  await page.browserContext().close();
});

test('every compressed copy in the site is its file', () => {
  const copies = readdirSync(env.site).filter((name) => name.endsWith('.gz'));
  for (const name of [...Program, 'orvale.webmanifest', 'sw.js', 'SAMPLE.TIL', 'SAMPLE.PCX', 'orvale.hlp']) {
    assert.ok(copies.includes(`${name}.gz`), `${name}.gz`);
  }
  for (const copy of copies) {
    const original = readFileSync(join(env.site, copy.slice(0, -3)));
    assert.deepEqual(gunzipSync(readFileSync(join(env.site, copy))), original, copy);
  }
});
