// Serves the built site on this machine only (127.0.0.1), as any static
// host should serve it: the types browsers insist on (application/wasm for
// streaming compilation, the manifest's own), each file's compressed copy
// (FILE.gz, made by the build) to a browser that takes gzip, and validators
// so that a repeat visit revalidates instead of downloading again.
//
//   node web/serve.mjs SITE_DIRECTORY [--port N]    (default port 8080; 0 picks one)
//
// As a module: startServer(directory, port) resolves to the server once it
// listens; server.address().port is the port.

import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

export const DefaultPort = 8080;

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The file to send for a request: its gzip copy when there is one and the
// browser takes gzip.
async function chooseFile(file, acceptEncoding) {
  if (/\bgzip\b/.test(acceptEncoding || '')) {
    try {
      return { path: file + '.gz', info: await stat(file + '.gz'), encoding: 'gzip' };
    } catch {
      // no compressed copy: the file itself
    }
  }
  return { path: file, info: await stat(file), encoding: null };
}

export function startServer(directory, port = DefaultPort) {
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
      const chosen = await chooseFile(file, request.headers['accept-encoding']);
      if (!chosen.info.isFile()) throw new Error('not a file');
      const tag = `"${chosen.info.size.toString(36)}-${Math.floor(chosen.info.mtimeMs).toString(36)}${chosen.encoding ? '-gz' : ''}"`;
      const headers = {
        'Content-Type': Types[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'ETag': tag,
        'Vary': 'Accept-Encoding',
      };
      if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(chosen.path);
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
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

function usage() {
  console.error('usage: node web/serve.mjs SITE_DIRECTORY [--port N]');
  process.exit(64);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  let directory = null;
  let port = DefaultPort;
  for (let i = 0; i < args.length; i++) {
    const portGiven = args[i] === '--port' ? args[++i] : args[i].startsWith('--port=') ? args[i].slice(7) : null;
    if (portGiven !== null) {
      if (!/^\d+$/.test(portGiven || '') || Number(portGiven) > 65535) usage();
      port = Number(portGiven);
    } else if (directory === null && !args[i].startsWith('-')) {
      directory = args[i];
    } else if (/^\d+$/.test(args[i])) {
      port = Number(args[i]);  // the port alone, as earlier versions took it
    } else {
      usage();
    }
  }
  if (directory === null) usage();
  try {
    const server = await startServer(directory, port);
    console.log(`Orvale is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
  } catch (error) {
    if (error.code === 'EADDRINUSE') {
      console.error(`Port ${port} is taken by another program: choose another with --port N, for example --port ${port + 1}.`);
    } else {
      console.error(`Cannot serve on port ${port}: ${error.message}`);
    }
    process.exit(1);
  }
}
