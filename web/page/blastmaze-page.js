// The page around the game: it downloads the program and its content with
// a progress bar (and a retry button when that fails), keeps the canvas
// between 5:3 and 16:9 with bars beyond, asks for landscape, fullscreen and
// the first sound on the first tap, catches the browser's back navigation
// for the game, and shows what the game tells the player about the page.
(function () {
  'use strict';

  const MIN_ASPECT = 5 / 3;
  const MAX_ASPECT = 16 / 9;
  const PROGRAM_FILES = ['blastmaze.wasm', 'blastmaze.data'];

  const canvas = document.getElementById('canvas');
  const query = new URLSearchParams(window.location.search);

  function show(id, shown) {
    document.getElementById(id).classList.toggle('shown', shown);
  }

  // A line over the game that a tap puts away, or time does.
  const NOTICE_SECONDS = 12;
  let noticeTimer = null;
  function notify(text) {
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.classList.add('shown');
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => notice.classList.remove('shown'), NOTICE_SECONDS * 1000);
  }
  document.getElementById('notice').addEventListener('click', (event) => event.currentTarget.classList.remove('shown'));

  // Stretched by the game to whatever it is given, the board would squash
  // on a long phone: beyond 16:9 or short of 5:3 the rest is black bars.
  function layOut() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    let canvasWidth = width;
    let canvasHeight = height;
    if (width / height > MAX_ASPECT) canvasWidth = Math.round(height * MAX_ASPECT);
    if (width / height < MIN_ASPECT) canvasHeight = Math.round(width / MIN_ASPECT);
    canvas.style.width = canvasWidth + 'px';
    canvas.style.height = canvasHeight + 'px';
    canvas.style.left = Math.floor((width - canvasWidth) / 2) + 'px';
    canvas.style.top = Math.floor((height - canvasHeight) / 2) + 'px';
  }
  window.addEventListener('resize', layOut);
  window.addEventListener('orientationchange', layOut);
  layOut();
  document.getElementById('turn').classList.add('wanted');

  // Fullscreen and landscape only come from a gesture, where the browser
  // allows them at all.
  function enterFullscreen() {
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    Promise.resolve(request.call(root, { navigationUI: 'hide' }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  }
  if (!query.has('windowed')) {
    window.addEventListener('touchend', enterFullscreen, { once: true, passive: true });
  }
  document.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('gesturestart', (event) => event.preventDefault());
  document.addEventListener('dblclick', (event) => event.preventDefault());

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl') || probe.getContext('experimental-webgl'));
    } catch (e) {
      return false;
    }
  }

  // Options of the address (?level=12&seed=7&manual&trace&notice-url=...)
  // reach the game as its arguments.
  function gameArguments() {
    const args = [];
    for (const name of ['level', 'seed', 'notice-url']) {
      if (query.has(name)) args.push('--' + name, query.get(name));
    }
    for (const value of query.getAll('set')) args.push('--set', value);
    for (const name of ['manual', 'trace']) {
      if (query.has(name)) args.push('--' + name);
    }
    return args;
  }

  function fetchWithProgress(name, onProgress) {
    return fetch(name, { cache: 'no-cache' }).then((response) => {
      if (!response.ok) throw new Error(name + ': HTTP status ' + response.status);
      const total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      const reader = response.body.getReader();
      const chunks = [];
      let received = 0;
      const pump = () => reader.read().then((part) => {
        if (part.done) {
          if (total && received !== total) throw new Error(name + ': cut off after ' + received + ' bytes');
          const bytes = new Uint8Array(received);
          let at = 0;
          for (const chunk of chunks) { bytes.set(chunk, at); at += chunk.length; }
          return bytes.buffer;
        }
        chunks.push(part.value);
        received += part.value.length;
        onProgress(received, total);
        return pump();
      });
      return pump();
    });
  }

  function download() {
    const bar = document.querySelector('#progress div');
    const done = {};
    const totals = {};
    const update = () => {
      let received = 0;
      let total = 0;
      for (const name of PROGRAM_FILES) { received += done[name] || 0; total += totals[name] || 0; }
      if (total > 0) bar.style.width = Math.min(100, (100 * received) / total).toFixed(1) + '%';
    };
    return Promise.all(PROGRAM_FILES.map((name) => fetchWithProgress(name, (received, total) => {
      done[name] = received;
      totals[name] = total;
      update();
    })));
  }

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error(source + ' did not load'));
      document.body.appendChild(script);
    });
  }

  // The page's tests and tools talk to the game through this.
  const hooks = {
    started: null,
    step: (frames, finish) => window.Module._blastmaze_web_step(frames, finish ? 1 : 0),
    storageKept: () => window.Module._blastmaze_web_storage_kept() === 1,
    stored: (key) => {
      const length = window.Module.lengthBytesUTF8(key) + 1;
      const text = window.Module._malloc(length);
      window.Module.stringToUTF8(key, text, length);
      const value = window.Module._blastmaze_web_stored(text);
      window.Module._free(text);
      return value;
    },
    notices: [],
    firstMenuMusicAt: () => window.Module.firstMusicAt || null,
    audioState: () => (window.Module.audioContext ? window.Module.audioContext.state : 'none'),
    animating: () => window.Module._blastmaze_web_animating() === 1,
    backPresses: 0,
  };
  window.blastmaze = hooks;

  // Back navigation stays on the page: it is the game's back key.
  function catchBackNavigation() {
    history.pushState({ blastmaze: true }, '');
    window.addEventListener('popstate', () => {
      history.pushState({ blastmaze: true }, '');
      if (!window.Module || !window.Module._blastmaze_web_back) return;
      window.Module._blastmaze_web_back();
      hooks.backPresses += 1;
    });
  }

  function start(buffers) {
    let resolveStarted;
    hooks.started = new Promise((resolve) => { resolveStarted = resolve; });
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      wasmBinary: buffers[0],
      getPreloadedPackage: (name) => (name.endsWith('blastmaze.data') ? buffers[1] : null),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onPageNotice: (kind, text) => {
        hooks.notices.push({ kind: kind, text: text });
        if (kind === 'started') {
          show('loading', false);
          resolveStarted();
        } else if (kind === 'webgl') {
          show('loading', false);
          show('no-webgl', true);
        } else if (text) {
          notify(text);
        }
      },
      onExitRequested: () => show('goodbye', true),
      onAbort: (what) => {
        show('loading', false);
        document.getElementById('failed-text').textContent = 'The game stopped: ' + what;
        show('failed', true);
      },
    };
    return loadScript('blastmaze.js');
  }

  function run() {
    show('failed', false);
    show('loading', true);
    document.getElementById('loading-text').textContent = 'Loading the game…';
    download().then(start).catch((error) => {
      show('loading', false);
      document.getElementById('failed-text').textContent =
        'Its files could not be downloaded (' + error.message + '). Check the connection and try again.';
      show('failed', true);
    });
  }

  document.getElementById('retry').addEventListener('click', run);
  document.getElementById('again').addEventListener('click', () => window.location.reload());

  if (!hasWebGL()) {
    show('loading', false);
    show('no-webgl', true);
    return;
  }
  if ('serviceWorker' in navigator && !query.has('nosw')) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
  catchBackNavigation();
  run();
})();
