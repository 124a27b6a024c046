// What the browser tests need before they start: the built site (scripts/
// test.sh and scripts/web.sh build it) and puppeteer-core, pinned in
// package-lock.json (the web_npm_pieces test installs it with npm ci).
// Without either the tests are skipped (exit status 77), except under CI,
// where that fails. Each test file awaits this before it loads browser.mjs,
// which is what imports puppeteer-core.

import { existsSync } from 'node:fs';
import { join } from 'node:path';

function skip(reason) {
  console.log(`skipped: ${reason}`);
  process.exit(process.env.CI ? 1 : 77);
}

export async function skipWithoutSite() {
  const site = process.env.ORVALE_WEB_SITE;
  if (!site || !existsSync(join(site, 'orvale.wasm'))) {
    skip(`the web edition is not built (${site}/orvale.wasm): run scripts/web.sh --build-only`);
  }
  try {
    await import('puppeteer-core');
  } catch (error) {
    if (error.code !== 'ERR_MODULE_NOT_FOUND') throw error;
    skip('puppeteer-core is not installed: run npm ci in tests/web');
  }
}
