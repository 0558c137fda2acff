// A static server on 127.0.0.1 for the page's tests: the built page, the
// remote notice files the game asks for, the native build's reference
// frames, and a switch that cuts the game's data file off halfway.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

class PageServer {
  // `folders` maps a URL prefix ('/', '/native/') to a folder; `notices`
  // maps the notice file names to their bodies.
  constructor(folders, notices) {
    this.folders = folders;
    this.notices = notices;
    this.cutDataOff = false;
    this.requests = [];
  }

  start() {
    this.server = http.createServer((request, response) => this.answer(request, response));
    return new Promise((resolve) => this.server.listen(0, '127.0.0.1', () => {
      this.origin = 'http://127.0.0.1:' + this.server.address().port;
      resolve(this.origin);
    }));
  }

  stop() {
    return new Promise((resolve) => this.server.close(resolve));
  }

  answer(request, response) {
    const url = new URL(request.url, 'http://127.0.0.1');
    this.requests.push(url.pathname);
    // The game fetches its notices from another origin in real play.
    response.setHeader('Access-Control-Allow-Origin', '*');
    if (url.pathname.startsWith('/notices/')) {
      const name = url.pathname.slice('/notices/'.length);
      const body = this.notices[name];
      if (body === undefined) return this.refuse(response);
      response.writeHead(200, { 'Content-Type': TYPES['.txt'] });
      response.end(body);
      return;
    }
    const file = this.fileFor(url.pathname);
    if (!file) return this.refuse(response);
    const bytes = fs.readFileSync(file);
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                      'Content-Length': bytes.length, 'Cache-Control': 'no-store' };
    response.writeHead(200, headers);
    if (this.cutDataOff && file.endsWith('.data')) {
      // Half the promised bytes, then the connection drops.
      response.write(bytes.subarray(0, bytes.length >> 1), () => response.destroy());
      return;
    }
    response.end(bytes);
  }

  fileFor(pathname) {
    const prefixes = Object.keys(this.folders).sort((a, b) => b.length - a.length);
    for (const prefix of prefixes) {
      if (!pathname.startsWith(prefix)) continue;
      let relative = decodeURIComponent(pathname.slice(prefix.length)) || 'index.html';
      if (relative.endsWith('/')) relative += 'index.html';
      const root = path.resolve(this.folders[prefix]);
      const file = path.resolve(root, relative);
      if (!file.startsWith(root + path.sep)) return null;
      return fs.existsSync(file) && fs.statSync(file).isFile() ? file : null;
    }
    return null;
  }

  refuse(response) {
    response.writeHead(404, { 'Content-Type': TYPES['.txt'] });
    response.end('not here');
  }
}

module.exports = { PageServer };
