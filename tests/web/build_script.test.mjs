// scripts/web.sh, as a user meets it: it says what it is doing while it
// builds, and a port already taken gets one line naming the option that
// picks another, not a stack trace.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { test } from 'node:test';

// Only the source tree is needed: no browser, so puppeteer is not loaded.
const env = { source: process.env.ORVALE_SOURCE_DIR };

// The script builds build-web/ of the source tree; only where the test
// command has built it already is this a check of seconds.
if (!existsSync(join(env.source, 'build-web/CMakeCache.txt'))) {
  console.log('build-web/ is not configured: run scripts/test.sh');
  process.exit(process.env.CI ? 1 : 77);
}

test('web.sh says what it builds, and names --port when the port is taken', async () => {
  const taken = createServer();
  await new Promise((done) => taken.listen(0, '127.0.0.1', done));
  const port = taken.address().port;
  const run = spawnSync('bash', [join(env.source, 'scripts/web.sh'), '--port', String(port)], {
    encoding: 'utf8', timeout: 600000, env: { ...process.env, JOBS: '2' },
  });
  taken.close();
  const out = run.stdout + run.stderr;
  assert.notEqual(run.status, 0);
  assert.match(run.stdout, /^== Checking for Emscripten and Node$/m);
  assert.match(run.stdout, /^== Building the web edition with Emscripten/m);
  assert.match(run.stdout, /^ {2}\[100%\] Built target site$/m);
  assert.match(run.stdout, /^== Serving it$/m);
  const portLines = out.split('\n').filter((line) => line.includes(String(port)));
  assert.deepEqual(portLines, [`Port ${port} is taken by another program: choose another with --port N, for example --port ${port + 1}.`]);
  assert.doesNotMatch(out, /^\s+at /m, 'no stack trace');
});
