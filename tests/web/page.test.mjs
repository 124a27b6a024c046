// The page around the program, as a web page should behave: it guards
// unsaved work, keeps the keyboard usable for the page's own controls,
// explains itself, says plainly when the browser cannot run the program,
// brings up a keyboard on a touch screen for a typed prompt, and scales the
// screen without dropping pixel rows.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { join } from 'node:path';

import { skipWithoutSite } from './site.mjs';

await skipWithoutSite();
const {
  assertSamePixels, openPage, pressKey, replay, runNative, settled, startBrowser, temporaryDirectory, writeScript,
} = await import('./browser.mjs');

const ScreenWidth = 640, ScreenHeight = 350;

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session.close(); });

// A cheap fingerprint of the screen, to tell whether the program reacted.
function screenPrint(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)
      .reduce((h, v, i) => (h * 31 + v * (i % 7 + 1)) >>> 0, 7);
  });
}

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);

async function key(page, key, code, modifiers = 0) {
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key, code, modifiers });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, modifiers });
}

// Reloads the page and says whether it asked first (the question is
// answered "stay").
async function reloadAsks(page) {
  page.watchingUnload = true;
  let asked = false;
  const onDialog = (d) => {
    if (d.type() !== 'beforeunload') return;
    asked = true;
    d.dismiss();
  };
  page.on('dialog', onDialog);
  const reloaded = page.reload({ timeout: 5000 }).then(() => true, () => false);
  const done = await reloaded;
  page.off('dialog', onDialog);
  page.watchingUnload = false;
  assert.equal(done, !asked, 'a page reloads exactly when it does not ask');
  if (done) await settled(page);
  return asked;
}

test('leaving the page asks first while the tile has unsaved changes, and only then', async () => {
  const page = await openPage(session);
  await pressKey(page, 32, 0);  // the editor
  await settled(page);
  assert.equal(await reloadAsks(page), false);
  await pressKey(page, 32, 0);  // the editor again, after the reload
  await pressKey(page, 32, 0);  // a dot plotted: unsaved
  await settled(page);
  const before = await screenPrint(page);
  assert.equal(await reloadAsks(page), true);
  assert.equal(await screenPrint(page), before, 'the page stayed, with the work');
  await replay(page, writeScript(temporaryDirectory('orvale-unsaved-'), 'save.script', ['key S', 'type KEPT', 'key Enter']));
  assert.equal(await reloadAsks(page), false);
  await page.browserContext().close();
});

test('Ctrl+S is the program\'s, not the browser\'s "Save page as"', async () => {
  const page = await openPage(session);
  await pressKey(page, 32, 0);
  await settled(page);
  await page.evaluate(() => {
    window.keptFromBrowser = [];
    document.addEventListener('keydown', (e) => window.keptFromBrowser.push([e.key, e.defaultPrevented]));
  });
  await key(page, 's', 'KeyS', 2);  // Ctrl
  await key(page, 'r', 'KeyR', 2);
  await settled(page);
  assert.deepEqual(await page.evaluate(() => window.keptFromBrowser), [['s', true], ['r', false]]);
  await page.browserContext().close();
});

test('the keyboard: Tab reaches the page\'s controls, the screen shows when it has the keys, and keys follow the focus', async () => {
  const page = await openPage(session);
  const title = await screenPrint(page);
  assert.match(await page.$eval('#focus-hint', (e) => e.textContent), /click it, or press Tab until it shows a yellow/);
  // Nothing has the focus yet: Tab goes through the page, and the program,
  // whose title any key would leave, gets none of it.
  await key(page, 'Tab', 'Tab');
  assert.equal(await focused(page), 'upload');
  let steps = 0;
  while ((await focused(page)) !== 'screen' && steps++ < 8) await key(page, 'Tab', 'Tab');
  assert.equal(await focused(page), 'screen');
  assert.equal(await screenPrint(page), title);
  const outline = await page.$eval('#screen', (c) => {
    const s = getComputedStyle(c);
    return { style: s.outlineStyle, width: parseFloat(s.outlineWidth), colour: s.outlineColor };
  });
  assert.notEqual(outline.style, 'none');
  assert.ok(outline.width >= 1);
  assert.notEqual(outline.colour, 'rgba(0, 0, 0, 0)', 'the frame shows');
  // On the screen, Tab is the program's: the title is left.
  await key(page, 'Tab', 'Tab');
  await settled(page);
  assert.equal(await focused(page), 'screen');
  const editor = await screenPrint(page);
  assert.notEqual(editor, title);
  // Esc, then Shift+Tab, leaves it for the control before it.
  await key(page, 'Escape', 'Escape');
  await key(page, 'Tab', 'Tab', 8);  // Shift
  await settled(page);
  assert.equal(await focused(page), 'whole-scale');
  // A page control keeps the keys (F1 would open the help) until the
  // screen is clicked.
  await page.click('#download');
  await key(page, 'F1', 'F1');
  await settled(page);
  assert.equal(await screenPrint(page), editor);
  const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  await page.mouse.click(box.left + box.width * 0.9, box.top + box.height * 0.95);
  await key(page, 'F1', 'F1');
  await settled(page);
  assert.equal(await focused(page), 'screen');
  assert.notEqual(await screenPrint(page), editor, 'F1 reached the program');
  await page.browserContext().close();
});

test('the page says what Orvale is, how to start, and where the files live', async () => {
  const page = await openPage(session);
  const text = await page.$eval('#about', (e) => e.innerText);
  for (const words of [/tile set editor/, /F1/, /F3/, /mouse, or the keyboard alone/, /kept in this browser/,
    /Upload/, /Download/, /works offline/, /install/]) {
    assert.match(text, words);
  }
  await page.browserContext().close();
});

test('without WebAssembly the page says so, and offers no "Start again"', async () => {
  const page = await session.browser.createBrowserContext().then((c) => c.newPage());
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(`${session.origin}/`);
  await page.waitForSelector('#ended', { visible: true });
  assert.match(await page.$eval('#ended-text', (e) => e.textContent), /This browser cannot run Orvale: it has no WebAssembly/);
  assert.equal(await page.$eval('#start-again', (b) => b.hidden), true);
  assert.equal(await page.$eval('#screen', (c) => c.hidden), true);
  await page.browserContext().close();
});

test('on a touch screen a typed prompt gets a focused field, and what the on-screen keyboard types reaches it', async () => {
  // The Text tool, a tap on the canvas, two letters and Enter. (The prompt
  // reads no mouse, so the script lets go of the button after it.)
  const script = writeScript(temporaryDirectory('orvale-touch-'), 'text.script',
    ['key Space', 'click 222 262', 'move 150 120', 'press left', 'type HI', 'key Enter', 'release']);
  const native = runNative(script);
  const page = await openPage(session);
  await page.cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  // A tap; the program takes it up, unless a prompt waits for keys.
  const tap = async (x, y, { prompts = false } = {}) => {
    const r = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
    const point = { x: r.left + (x + 0.5) * r.width / ScreenWidth, y: r.top + (y + 0.5) * r.height / ScreenHeight };
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    if (!prompts) await settled(page);
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    if (!prompts) await settled(page);
  };
  await tap(320, 300);  // leaves the title
  await tap(222, 262);
  assert.equal(await focused(page), 'screen');
  await tap(150, 120, { prompts: true });
  await page.waitForFunction(() => document.activeElement.id === 'typing', { timeout: 10000 });
  assert.equal(await page.$eval('#typing', (t) => t.hidden), false);
  // As an on-screen keyboard types; the prompt takes the letters as they
  // come, and the program is settled only once the prompt is over.
  await page.cdp.send('Input.insertText', { text: 'HI' });
  await key(page, 'Enter', 'Enter');
  await settled(page);
  assert.equal(await page.$eval('#typing', (t) => t.hidden), true);
  assert.equal(await focused(page), 'screen');
  await assertSamePixels(page, native);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test('whole-number scaling keeps every pixel the same size; a small window shows the screen 1:1 and scrolls', async () => {
  const page = await openPage(session);
  const size = () => page.$eval('#screen', (c) => [c.getBoundingClientRect().width, c.getBoundingClientRect().height]);
  await page.click('#whole-scale');
  const [width, height] = await size();
  assert.ok(width >= 2 * ScreenWidth, `${width} wide in a 1300-pixel window`);
  assert.equal(width % ScreenWidth, 0);
  assert.equal(height % ScreenHeight, 0);
  // The choice is kept for the next visit.
  await page.reload();
  await settled(page);
  assert.equal(await page.$eval('#whole-scale', (c) => c.checked), true);
  assert.deepEqual(await size(), [width, height]);
  for (const whole of [true, false]) {
    if (!whole) await page.click('#whole-scale');
    await page.setViewport({ width: 500, height: 300 });
    // The page fits the screen on the resize event, which a busy browser
    // may hand over a little after the new size.
    await page.waitForFunction((w, h) => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return r.width === w && r.height === h;
    }, { timeout: 5000 }, ScreenWidth, ScreenHeight).catch(() => {});
    assert.deepEqual(await size(), [ScreenWidth, ScreenHeight]);
    const scrolls = await page.evaluate(() => {
      const e = document.scrollingElement;
      return e.scrollWidth > e.clientWidth && e.scrollHeight > e.clientHeight;
    });
    assert.equal(scrolls, true);
    await page.setViewport({ width: 1300, height: 1100 });
    await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width > 640,
                               { timeout: 5000 }).catch(() => {});
  }
  await page.browserContext().close();
});
