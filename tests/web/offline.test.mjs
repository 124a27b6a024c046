// The page as an app: after one visit it starts with the network gone, the
// browser finds it installable, and its favicon and app icons are the
// icons the build makes from the sample tile.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const { env, openPage, pressKey, settled, startBrowser } = await import('./browser.mjs');

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

test('after the first visit the page starts without the network, with its files', async () => {
  const page = await openPage(session);
  // The browser has kept the site once the service worker is in charge.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await settled(page);
  assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true);
  await page.setOfflineMode(true);
  const offline = await page.reload();
  await settled(page);
  assert.equal(offline.fromServiceWorker(), true);
  await pressKey(page, 32, 0);
  await settled(page);
  // The help file is there to be read, from drive C:.
  await pressKey(page, 0, 59);  // F1
  await settled(page);
  assert.deepEqual(page.errors, []);
  assert.equal(await page.evaluate(() => Module.orvaleDisk.read('/C/ORVALE/orvale.hlp').length), 11868);
  await page.setOfflineMode(false);
  await page.browserContext().close();
});

test('the browser finds the page installable, with the icons made from the sample tile', async () => {
  // In the browser's own profile: a private context is never installable.
  const page = await openPage(session, { shared: true });
  await page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual((await page.cdp.send('Page.getAppManifest')).errors, []);
  const { installabilityErrors } = await page.cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = JSON.parse(readFileSync(join(env.site, 'orvale.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Orvale');
  const icons = [...manifest.icons.map((i) => [i.src, Number(i.sizes.split('x')[0])])];
  const favicon = await page.$eval('link[rel=icon]', (l) => l.getAttribute('href'));
  icons.push([favicon, 32]);
  // Each is a PNG of its size whose pixels are mostly the tile's (the
  // rest a clear margin).
  for (const [src, size] of icons) {
    const icon = await page.evaluate(async (s) => {
      const response = await fetch(s);
      const image = await createImageBitmap(await response.blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      let opaque = 0;
      for (let i = 3; i < pixels.length; i += 4) if (pixels[i] === 255) opaque++;
      return { type: response.headers.get('content-type'), width: image.width, height: image.height, opaque };
    }, src);
    assert.equal(icon.type, 'image/png', src);
    assert.deepEqual([icon.width, icon.height], [size, size], src);
    assert.ok(icon.opaque > size * size / 2, `${src}: ${icon.opaque} opaque pixels`);
  }
  await page.close();
});
