// The web edition's figures: the download (gzip, as a server that
// compresses sends it), the time from navigation to the first frame and to
// the editor screen, the page's renderer CPU while idle and while the mouse
// moves over the screen, and one import of SAMPLE.PCX. Prints one line of
// "name value" pairs; bench/web.sh puts them beside the native window's.
//
// Environment as for tests/web (ORVALE_WEB_SITE, ORVALE_SCRIPT_STEPS, ...).

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { setTimeout as sleep } from 'node:timers/promises';

import {
  cpuSeconds, env, openPage, openPageWithRenderer, pressKey, settled, startBrowser,
} from '../tests/web/browser.mjs';

const Runs = 5;
const Seconds = 10;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figures = {};

const gzipped = (name) => gzipSync(readFileSync(join(env.site, name)), { level: 9 }).length;
figures.wasm_gzip_bytes = gzipped('orvale.wasm');
figures.js_gzip_bytes = gzipped('orvale.js');
figures.page_gzip_bytes = ['index.html', 'page.js', 'page.css'].map(gzipped).reduce((a, b) => a + b, 0);

const session = await startBrowser();
try {
  // First visit (samples fetched and stored) and a later one (a reload).
  const first = [], again = [], editor = [];
  for (let i = 0; i < Runs; i++) {
    const page = await openPage(session);
    first.push(await page.evaluate(() => Module.firstFrameAt));
    await pressKey(page, 32, 0);
    await settled(page);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameAt, { polling: 'raf' });
    again.push(await page.evaluate(() => Module.firstFrameAt));
    // The editor screen: the title left by a key as soon as it shows.
    await pressKey(page, 32, 0);
    await settled(page);
    editor.push(await page.evaluate(() => Module.lastFrameAt));
    await page.browserContext().close();
  }
  figures.first_frame_ms = median(first).toFixed(0);
  figures.first_frame_again_ms = median(again).toFixed(0);
  figures.editor_screen_ms = median(editor).toFixed(0);

  const page = await openPageWithRenderer(session);
  await pressKey(page, 32, 0);
  await settled(page);
  await sleep(1000);
  let before = await cpuSeconds(session, page.rendererIds);
  await sleep(Seconds * 1000);
  figures.idle_cpu_ms = ((await cpuSeconds(session, page.rendererIds) - before) * 1000).toFixed(0);

  // The pointer sweeps over the screen and back, 50 moves a second.
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  before = await cpuSeconds(session, page.rendererIds);
  const start = Date.now();
  for (let i = 0; i < Seconds * 50; i++) {
    const phase = i % 100 < 50 ? i % 100 : 100 - (i % 100);
    await page.mouse.move(box.x + box.w * (0.05 + 0.9 * phase / 50), box.y + box.h * ((i % 37) / 37));
    await sleep(Math.max(0, start + (i + 1) * 20 - Date.now()));
  }
  figures.moving_cpu_ms = ((await cpuSeconds(session, page.rendererIds) - before) * 1000).toFixed(0);
  await page.mouse.move(box.x + 5, box.y + box.h - 5);
  await settled(page);

  // One import of SAMPLE.PCX: the work the program does for the Enter that
  // names the picture (reading, decoding, drawing), until it waits again,
  // and until the picture is on the screen.
  const imports = [], shown = [];
  for (let i = 0; i < Runs; i++) {
    await pressKey(page, 'P'.charCodeAt(0), 0);
    await settled(page);
    for (const c of 'SAMPLE.PCX') await pressKey(page, c.charCodeAt(0), 0);
    await settled(page);
    const [t0, work] = await page.evaluate(() => {
      const start = performance.now();
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter' }));
      return [start, performance.now() - start];
    });
    await settled(page);
    imports.push(work);
    shown.push(await page.evaluate(() => Module.lastFrameAt) - t0);
    await pressKey(page, 27, 0);
    await settled(page);
  }
  figures.pcx_import_ms = median(imports).toFixed(1);
  figures.pcx_import_shown_ms = median(shown).toFixed(1);
  await page.browserContext().close();
} finally {
  await session.close();
}
console.log(Object.entries(figures).map(([k, v]) => `${k} ${v}`).join(' '));
