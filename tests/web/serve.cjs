// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static web server on 127.0.0.1, as the pages are put on one: each file
// with its type (WebAssembly as application/wasm), and, where asked, the
// caching headers of a common static host (fresh for ten minutes, then asked
// again with its ETag) and gzip for the browser that takes it.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const Types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
               '.css': 'text/css', '.wasm': 'application/wasm', '.json': 'application/json',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png',
               '.woff2': 'font/woff2'};
const Compressed = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.webmanifest']);
const FreshSeconds = 600;

// Serves the folder, which may be changed under it (a new build put in its
// place); stop() ends the server and every connection it holds. requests
// lists the paths asked for, in order.
function serve(folder, {caching = false, compress = false} = {}) {
  const connections = new Set();
  const requests = [];
  // Compressed once per file's bytes, as a server keeps its gzipped copies.
  const gzipped = new Map();
  const server = http.createServer((request, response) => {
    // A folder is its index.html.
    const name = decodeURIComponent(request.url.split('?')[0]).replace(/\/$/, '/index.html');
    requests.push(name);
    const file = path.join(folder, path.normalize(name));
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'});
        response.end();
        return;
      }
      const type = path.extname(file);
      const headers = {'Content-Type': Types[type] || 'application/octet-stream'};
      if (caching) {
        const tag = `"${require('crypto').createHash('sha1').update(bytes).digest('hex')}"`;
        Object.assign(headers, {'Cache-Control': `max-age=${FreshSeconds}`, 'ETag': tag,
                                'Last-Modified': fs.statSync(file).mtime.toUTCString()});
        if (request.headers['if-none-match'] === tag) {
          response.writeHead(304, headers);
          response.end();
          return;
        }
      }
      if (compress && Compressed.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const key = `${file} ${bytes.length} ${fs.statSync(file).mtimeMs}`;
        if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(bytes));
        bytes = gzipped.get(key);
        Object.assign(headers, {'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding'});
      }
      headers['Content-Length'] = bytes.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : bytes);
    });
  });
  server.on('connection', (socket) => {
    connections.add(socket);
    socket.on('close', () => connections.delete(socket));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    port: server.address().port,
    origin: `http://127.0.0.1:${server.address().port}`,
    requests,
    stop: () => new Promise((done) => {
      for (const socket of connections) socket.destroy();
      server.close(done);
    }),
  })));
}

module.exports = {serve};
