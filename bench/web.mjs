// The web edition's figures, in one run: what crosses the wire on a first
// visit (served as web/serve.mjs serves it, compressed copies included);
// the time from navigation to the first frame on a first visit and on a
// repeat visit (the site kept by the service worker, drive C: in storage);
// the renderer's CPU while idle and while the pointer moves over the
// screen, beside a bare page holding only a canvas of the same size; and
// one import of SAMPLE.PCX. Prints one line of "name value" pairs;
// bench/web.sh puts them beside the native window's.
//
// Environment as for tests/web (ORVALE_WEB_SITE, ORVALE_SCRIPT_STEPS, ...).

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { setTimeout as sleep } from 'node:timers/promises';

import {
  cpuSeconds, env, openPage, openPageWithRenderer, pressKey, rendererIds, settled, startBrowser, temporaryDirectory,
} from '../tests/web/browser.mjs';
import { startServer } from '../web/serve.mjs';

const Runs = 7;
const Seconds = 10;
const MovesPerSecond = 50;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figures = {};

// What a server that compresses on the fly would send, for comparison.
const gzipped = (name) => gzipSync(readFileSync(join(env.site, name)), { level: 9 }).length;
figures.program_gzip_bytes = ['orvale.wasm', 'orvale.js', 'index.html', 'page.js', 'page.css'].map(gzipped)
  .reduce((a, b) => a + b, 0);

// A page of nothing but a canvas the size the site shows its screen at,
// with a pointer listener: the floor any page of this kind costs.
function bareSite() {
  const dir = join(temporaryDirectory('orvale-bare-'), 'site');
  mkdirSync(dir);
  writeFileSync(join(dir, 'index.html'), `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>bare</title></head>
<body style="margin:0;background:#000">
<canvas id="screen" width="640" height="350" tabindex="0"
  style="width:1300px;height:975px;image-rendering:pixelated;cursor:none"></canvas>
<script>
  const c = document.getElementById('screen');
  c.getContext('2d', {alpha: false});
  let last = [0, 0];
  c.addEventListener('pointermove', (e) => { last = [e.clientX, e.clientY]; });
</script></body></html>`);
  return dir;
}

// Renderer CPU (ms) of a page over `Seconds` without input, then over
// `Seconds` of the pointer sweeping across its screen.
async function cpuOf(session, page) {
  await sleep(1000);
  let before = await cpuSeconds(session, page.rendererIds);
  await sleep(Seconds * 1000);
  const idle = (await cpuSeconds(session, page.rendererIds) - before) * 1000;
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  before = await cpuSeconds(session, page.rendererIds);
  const start = Date.now();
  for (let i = 0; i < Seconds * MovesPerSecond; i++) {
    const phase = i % 100 < 50 ? i % 100 : 100 - (i % 100);
    await page.mouse.move(box.x + box.w * (0.05 + 0.9 * phase / 50), box.y + box.h * ((i % 37) / 37));
    await sleep(Math.max(0, start + (i + 1) * (1000 / MovesPerSecond) - Date.now()));
  }
  const moving = (await cpuSeconds(session, page.rendererIds) - before) * 1000;
  return [idle.toFixed(0), moving.toFixed(0)];
}

const session = await startBrowser();
const bare = await startServer(bareSite(), 0);
try {
  // First visits (a fresh profile each: samples fetched and stored, the
  // site kept by the service worker) and repeat visits (a reload, once the
  // worker serves the site). The bytes on the wire are a first visit's.
  const first = [], again = [];
  let wire = 0, files = 0;
  for (let i = 0; i < Runs; i++) {
    let sent = 0, decoded = 0;
    const page = await openPage(session, {
      beforeLoad: async (p) => {
        const cdp = await p.createCDPSession();
        await cdp.send('Network.enable');
        cdp.on('Network.loadingFinished', (e) => { sent += e.encodedDataLength; });
        cdp.on('Network.dataReceived', (e) => { decoded += e.dataLength; });
      },
    });
    first.push(await page.evaluate(() => Module.firstFrameAt));
    if (i === 0) [wire, files] = [sent, decoded];
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await settled(page);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameAt, { polling: 'raf' });
    again.push(await page.evaluate(() => Module.firstFrameAt));
    await page.browserContext().close();
  }
  figures.wire_bytes = wire;
  figures.decoded_bytes = files;
  figures.first_frame_ms = median(first).toFixed(0);
  figures.first_frame_again_ms = median(again).toFixed(0);

  // The bare page first, then the editor screen of ours.
  const context = await session.browser.createBrowserContext();
  const before = await rendererIds(session);
  const barePage = await context.newPage();
  await barePage.setViewport({ width: 1300, height: 1100 });
  await barePage.goto(`http://127.0.0.1:${bare.address().port}/`);
  barePage.rendererIds = (await rendererIds(session)).filter((id) => !before.includes(id));
  [figures.bare_idle_cpu_ms, figures.bare_moving_cpu_ms] = await cpuOf(session, barePage);
  await context.close();

  const page = await openPageWithRenderer(session);
  await pressKey(page, 32, 0);
  await settled(page);
  [figures.idle_cpu_ms, figures.moving_cpu_ms] = await cpuOf(session, page);
  await settled(page);

  // One import of SAMPLE.PCX: from the Enter that names the picture until
  // it is on the screen (taking in the storage, reading, decoding, drawing,
  // showing).
  const shown = [];
  for (let i = 0; i < Runs; i++) {
    await pressKey(page, 'P'.charCodeAt(0), 0);
    await settled(page);
    for (const c of 'SAMPLE.PCX') await pressKey(page, c.charCodeAt(0), 0);
    await settled(page);
    const t0 = await page.evaluate(() => {
      const start = performance.now();
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter' }));
      return start;
    });
    await settled(page);
    shown.push(await page.evaluate(() => Module.lastFrameAt) - t0);
    await pressKey(page, 27, 0);
    await settled(page);
  }
  figures.pcx_import_shown_ms = median(shown).toFixed(1);
  await page.browserContext().close();
} finally {
  bare.close();
  await session.close();
}
console.log(Object.entries(figures).map(([k, v]) => `${k} ${v}`).join(' '));
