// The site must have been built (scripts/test.sh builds it). Without it the
// tests are skipped (exit status 77), except under CI, where that fails.

import { existsSync } from 'node:fs';
import { join } from 'node:path';

export function skipWithoutSite() {
  const site = process.env.ORVALE_WEB_SITE;
  if (site && existsSync(join(site, 'orvale.wasm'))) return;
  console.log(`the web edition is not built (${site}/orvale.wasm): run scripts/test.sh`);
  process.exit(process.env.CI ? 1 : 77);
}
