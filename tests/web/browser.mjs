// Driving the web edition in Debian's headless Chromium: the site served
// from 127.0.0.1, script steps (parsed by the scripted driver's own parser,
// through script_steps) replayed as real browser input, the canvas read
// back as colour indices, and the native program's snapshot of the same
// script to compare with.
//
// Environment: ORVALE_WEB_SITE (the built site), ORVALE_BINARY (the native
// program), ORVALE_SCRIPT_STEPS (tests/web/script_steps), ORVALE_SOURCE_DIR.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startServer } from '../../web/serve.mjs';
import { readIndexedPng } from './png.mjs';

export const env = {
  site: process.env.ORVALE_WEB_SITE,
  orvale: process.env.ORVALE_BINARY,
  scriptSteps: process.env.ORVALE_SCRIPT_STEPS,
  source: process.env.ORVALE_SOURCE_DIR,
};

export const ScreenWidth = 640;
export const ScreenHeight = 350;
const StepTimeoutMs = 15000;
export const SampleFiles = ['SAMPLE.TIL', 'SAMPLE.PCX', 'orvale.hlp'];

export function temporaryDirectory(prefix) {
  return mkdtempSync(join(tmpdir(), prefix));
}

// Chromium and the server, for one test file. A fresh profile each time.
export async function startBrowser() {
  const profile = temporaryDirectory('orvale-chromium-');
  const server = await startServer(env.site, 0);
  const { default: puppeteer } = await import('puppeteer-core');
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`,
    ],
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    browser,
    origin,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page in a context of its own (its own storage, so a first visit), or
// with `shared` a tab of the browser's one profile, at the editor's title
// screen with the program waiting for input.
export async function openPage(session, { beforeLoad, shared = false } = {}) {
  const context = shared ? session.browser.defaultBrowserContext() : await session.browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  // Leaving a page with unsaved work asks; tests that reload mean it,
  // unless they watch the question themselves.
  page.on('dialog', (d) => {
    if (d.type() === 'beforeunload' && !page.watchingUnload) d.accept();
  });
  await page.setViewport({ width: 1300, height: 1100 });
  if (beforeLoad) await beforeLoad(page);
  await page.goto(`${session.origin}/`);
  await settled(page);
  page.cdp = await page.createCDPSession();
  page.position = { x: 0, y: 0 };
  page.buttons = 0;
  return page;
}

// Waits until the program has taken up all input and waits with its
// latest screen shown.
export async function settled(page) {
  await page.waitForFunction(() => window.Module && Module.orvaleSettled && Module.orvaleSettled(), {
    timeout: StepTimeoutMs,
    polling: 10,
  });
}

export function stepsOf(scriptPath) {
  const out = execFileSync(env.scriptSteps, [scriptPath], { encoding: 'utf8' });
  return out.split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// Extended keys (0, scan) as a browser's key events name them.
const LetterScan = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44];
const Alt = 1, Ctrl = 2;
const ExtendedKeys = new Map([
  [71, ['Home', 'Home']], [72, ['ArrowUp', 'ArrowUp']], [73, ['PageUp', 'PageUp']],
  [75, ['ArrowLeft', 'ArrowLeft']], [76, ['Clear', 'Numpad5']], [77, ['ArrowRight', 'ArrowRight']],
  [79, ['End', 'End']], [80, ['ArrowDown', 'ArrowDown']], [81, ['PageDown', 'PageDown']],
  [115, ['ArrowLeft', 'ArrowLeft', Ctrl]], [116, ['ArrowRight', 'ArrowRight', Ctrl]],
  [119, ['Home', 'Home', Ctrl]], [117, ['End', 'End', Ctrl]],
  [132, ['PageUp', 'PageUp', Ctrl]], [118, ['PageDown', 'PageDown', Ctrl]],
]);
for (let f = 1; f <= 10; f++) ExtendedKeys.set(58 + f, [`F${f}`, `F${f}`]);
LetterScan.forEach((scan, i) => {
  const letter = String.fromCharCode(97 + i);
  ExtendedKeys.set(scan, [letter, `Key${letter.toUpperCase()}`, Alt]);
});
const NamedCharacters = new Map([
  [13, ['Enter', 'Enter', '\r']], [27, ['Escape', 'Escape']], [8, ['Backspace', 'Backspace']],
  [9, ['Tab', 'Tab']], [32, [' ', 'Space', ' ']],
]);

function keyEvent(character, scan) {
  if (character === 0) {
    const named = ExtendedKeys.get(scan);
    if (!named) throw new Error(`no browser key gives extended key ${scan}`);
    return { key: named[0], code: named[1], modifiers: named[2] || 0 };
  }
  const named = NamedCharacters.get(character);
  if (named) return { key: named[0], code: named[1], text: named[2] };
  const c = String.fromCharCode(character);
  const code = /[a-z]/i.test(c) ? `Key${c.toUpperCase()}` : /[0-9]/.test(c) ? `Digit${c}` : '';
  return { key: c, code, text: c };
}

export async function pressKey(page, character, scan) {
  const e = keyEvent(character, scan);
  await page.cdp.send('Input.dispatchKeyEvent', {
    type: e.text ? 'keyDown' : 'rawKeyDown', key: e.key, code: e.code, text: e.text,
    modifiers: e.modifiers || 0, location: e.code.startsWith('Numpad') ? 3 : 0,
  });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: e.key, code: e.code, modifiers: e.modifiers || 0 });
}

// The page point that shows screen pixel (x, y): its middle.
async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return {
    x: r.left + (Math.min(Math.max(x, 0), ScreenWidth - 1) + 0.5) * r.width / ScreenWidth,
    y: r.top + (Math.min(Math.max(y, 0), ScreenHeight - 1) + 0.5) * r.height / ScreenHeight,
  };
}

const ButtonNames = [[1, 'left'], [2, 'right'], [4, 'middle']];

// A mouse event at the page's pointer position, with its buttons.
export async function mouseEvent(page, type, button) {
  const p = await pagePoint(page, page.position.x, page.position.y);
  await page.cdp.send('Input.dispatchMouseEvent', {
    type, x: p.x, y: p.y, button: button || 'none', buttons: page.buttons, clickCount: type === 'mouseMoved' ? 0 : 1,
  });
}

async function setButtons(page, buttons) {
  for (const [bit, name] of ButtonNames) {
    if ((page.buttons & bit) && !(buttons & bit)) {
      page.buttons &= ~bit;
      await mouseEvent(page, 'mouseReleased', name);
    }
  }
  for (const [bit, name] of ButtonNames) {
    if (!(page.buttons & bit) && (buttons & bit)) {
      page.buttons |= bit;
      await mouseEvent(page, 'mousePressed', name);
    }
  }
}

// One step of a script, then the wait until the program has taken it up.
export async function replayStep(page, step) {
  switch (step.kind) {
    case 'key': await pressKey(page, step.character, step.scan); break;
    case 'move':
      page.position = { x: step.x, y: step.y };
      await mouseEvent(page, 'mouseMoved');
      break;
    // A press where the pointer is not yet: the press itself carries the
    // new position, as a click at a new place does.
    case 'moveAndButtons':
      page.position = { x: step.x, y: step.y };
      await setButtons(page, step.buttons);
      break;
    case 'buttons': await setButtons(page, step.buttons); break;
    case 'wait': case 'snap': break;
    default: throw new Error(`unknown step ${step.kind}`);
  }
  await settled(page);
}

export async function replay(page, scriptPath) {
  for (const step of stepsOf(scriptPath)) await replayStep(page, step);
}

// The canvas as colour indices of `palette` (-1 for a colour it lacks).
export async function screenIndices(page, palette) {
  const base64 = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  const rgba = Buffer.from(base64, 'base64');
  const index = new Map(palette.map((c, i) => [c.join(','), i]).reverse());
  const out = new Int16Array(ScreenWidth * ScreenHeight);
  for (let i = 0; i < out.length; i++) {
    const key = `${rgba[i * 4]},${rgba[i * 4 + 1]},${rgba[i * 4 + 2]}`;
    out[i] = index.has(key) ? index.get(key) : -1;
  }
  return out;
}

// Pixels of the page that differ from the snapshot (as colours: two
// indices of one colour look the same), with the first few for the report.
export function differences(indices, snapshot) {
  const colour = (i) => (i < 0 ? 'none' : snapshot.palette[i].join(','));
  let count = 0;
  const first = [];
  for (let i = 0; i < indices.length; i++) {
    if (colour(indices[i]) === colour(snapshot.pixels[i])) continue;
    if (first.length < 5) first.push(`(${i % ScreenWidth},${Math.floor(i / ScreenWidth)}) page ${indices[i]} native ${snapshot.pixels[i]}`);
    count++;
  }
  return { count, first };
}

// Fails unless the page shows what the native program's snapshot shows.
export async function assertSamePixels(page, native) {
  const diff = differences(await screenIndices(page, native.snapshot.palette), native.snapshot);
  assert.equal(diff.count, 0, `${diff.count} pixels differ, first: ${diff.first.join('; ')}`);
}

// A drive C: laid out as the page's is (its root a folder of its own,
// ORVALE_DRIVE_ROOT): the start folder C:\ORVALE with the samples, and any
// further files given as {name: bytes}. Returns the start folder.
export function startFolder(extra = {}, samples = SampleFiles) {
  const dir = join(temporaryDirectory('orvale-native-'), 'ORVALE');
  mkdirSync(dir);
  for (const name of samples) cpSync(join(env.source, 'data', name), join(dir, name));
  for (const [name, bytes] of Object.entries(extra)) writeFileSync(join(dir, name), bytes);
  return dir;
}

// The scripted driver hands over the next step at the first poll after the
// last was taken up; a page waits until the program is idle, after the
// passes it makes of its own (the main loop showing the pointer where a
// drag let go of it). The native run gets the same passes: a few polls
// without input after every step.
const PollsAfterEachStep = 8;

function withIdlePolls(scriptPath) {
  const lines = readFileSync(scriptPath, 'utf8').split('\n');
  const out = [];
  for (const line of lines) {
    out.push(line);
    const word = line.trim().split(' ')[0];
    if (word && !word.startsWith('#') && word !== 'wait' && word !== 'snap') out.push(`wait ${PollsAfterEachStep}`);
  }
  const path = join(temporaryDirectory('orvale-script-'), 'native.script');
  writeFileSync(path, out.join('\n'));
  return path;
}

// The native program on the same script, started as the page starts it
// (in the samples' folder, with SAMPLE.TIL), with a prefix for its command
// (e.g. a file size limit). Returns the snapshot and the folder.
export function runNative(scriptPath, { folder = startFolder(), wrap = [] } = {}) {
  // The snapshot comes through a pipe: no file size limit applies there.
  const command = ['bash', '-c', 'set -o pipefail; "$@" | cat', 'bash',
                   ...wrap, env.orvale, '--script', withIdlePolls(scriptPath), '--snapshot', '/dev/stdout', 'SAMPLE.TIL'];
  const run = spawnSync(command[0], command.slice(1), {
    cwd: folder, timeout: 60000, maxBuffer: 1 << 24,
    env: { ...process.env, ORVALE_DRIVE_ROOT: join(folder, '..') },
  });
  if (run.status !== 2 && run.status !== 0) throw new Error(`native run ended with ${run.status}: ${run.stderr}`);
  return { snapshot: readIndexedPng(run.stdout), folder };
}

// The bytes of a file of the page's drive C:.
export async function diskFile(page, path) {
  const base64 = await page.evaluate((p) => {
    let bytes;
    try {
      bytes = Module.orvaleDisk.read(p);
    } catch (e) {
      return null;
    }
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, path);
  return base64 === null ? null : Buffer.from(base64, 'base64');
}

export function writeScript(dir, name, lines) {
  const path = join(dir, name);
  writeFileSync(path, lines.join('\n') + '\n');
  return path;
}

export function fileBytes(path) {
  return readFileSync(path);
}

// Uploads files through the page's upload button (its file input) and
// returns the page's message about the last of them.
export async function upload(page, ...paths) {
  await page.evaluate(() => { document.getElementById('message').textContent = ''; });
  const input = await page.$('#upload-file');
  await input.uploadFile(...paths);
  const name = paths[paths.length - 1].split('/').pop();
  await page.waitForFunction((n) => document.getElementById('message').textContent.startsWith(n), { timeout: 10000 }, name);
  return page.$eval('#message', (m) => m.textContent);
}

// Downloads a file of drive C: through the page's list and button; returns
// the bytes that arrive in the download folder.
export async function download(page, diskPath, folder) {
  const cdp = await page.browser().target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: folder, browserContextId: page.browserContext().id, eventsEnabled: true,
  });
  const done = new Promise((resolve, reject) => {
    cdp.on('Browser.downloadProgress', (e) => {
      if (e.state === 'completed') resolve();
      if (e.state === 'canceled') reject(new Error('download canceled'));
    });
  });
  await page.focus('#download-file');  // the list is filled when it gets the focus
  await page.select('#download-file', diskPath);
  await page.click('#download');
  await done;
  return readFileSync(join(folder, diskPath.split('/').pop()));
}

async function processes(session) {
  const cdp = await session.browser.target().createCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  return processInfo;
}

export async function rendererIds(session) {
  return (await processes(session)).filter((p) => p.type === 'renderer').map((p) => p.id);
}

// CPU time so far, in seconds, of the renderer processes with these ids.
export async function cpuSeconds(session, ids) {
  return (await processes(session)).filter((p) => ids.includes(p.id)).reduce((sum, p) => sum + p.cpuTime, 0);
}

// A page as openPage makes it, with the renderer processes that came with
// it (a page in a context of its own gets a renderer of its own).
export async function openPageWithRenderer(session, options) {
  const before = await rendererIds(session);
  const page = await openPage(session, options);
  page.rendererIds = (await rendererIds(session)).filter((id) => !before.includes(id));
  return page;
}
