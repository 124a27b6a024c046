// Serves the built site on this machine only (127.0.0.1), with the types
// browsers insist on (application/wasm for streaming compilation).
//
//   node web/serve.mjs SITE_DIRECTORY [PORT]     (default port 8080; 0 picks one)
//
// As a module: startServer(directory, port) resolves to the server once it
// listens; server.address().port is the port.

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
};

export function startServer(directory, port = 8080) {
  const root = resolve(directory);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    // Nothing outside the site is served, whatever the request says.
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': Types[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [directory, port] = process.argv.slice(2);
  if (!directory) {
    console.error('usage: node web/serve.mjs SITE_DIRECTORY [PORT]');
    process.exit(64);
  }
  const server = await startServer(directory, port === undefined ? 8080 : Number(port));
  console.log(`Orvale is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
