// The browser's side of the web backend: Web Audio, the saved files kept in
// the page's storage, fetch with a body cap, and the page around the canvas.
// The C++ side calls these by name; answers come back through the exported
// functions the backend names in its link options.

mergeInto(LibraryManager.library, {
  $BlastmazeWeb: {
    audio: null,
    buffers: {},      // full path -> AudioBuffer, once decoded
    decoding: {},     // full path -> Promise of the AudioBuffer
    music: { path: null, loop: false, source: null, startedAt: 0, offset: 0, paused: false, volume: 1, gain: null },
    effects: { volume: 1, gain: null, playing: {}, paused: false },
    storageLost: false,
    savedStamps: {},

    context: function () {
      var W = BlastmazeWeb;
      if (W.audio) return W.audio;
      var AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return null;
      W.audio = new AudioContextClass();
      Module['audioContext'] = W.audio;
      W.music.gain = W.audio.createGain();
      W.music.gain.gain.value = W.music.volume;
      W.music.gain.connect(W.audio.destination);
      W.effects.gain = W.audio.createGain();
      W.effects.gain.gain.value = W.effects.volume;
      W.effects.gain.connect(W.audio.destination);
      // Browsers keep a new context suspended until the player touches the
      // page or presses a key; the first such gesture lets the sound out.
      var unlock = function () {
        if (W.audio.state !== 'running') W.audio.resume();
      };
      ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (name) {
        window.addEventListener(name, unlock, { capture: true, passive: true });
      });
      // A hidden page hears no animation frames, so the game cannot pause
      // its music itself until it shows again: the sound stops with the page.
      var heard = false;
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) {
          heard = W.audio.state === 'running';
          if (heard) W.audio.suspend();
        } else if (heard) {
          W.audio.resume();
        }
      });
      return W.audio;
    },

    // The decoded sound of a content file; null while it decodes or when
    // it cannot be decoded (said once, in the log).
    buffer: function (path) {
      var W = BlastmazeWeb;
      if (W.buffers[path]) return W.buffers[path];
      if (!W.decoding[path]) {
        var context = W.context();
        if (!context) return null;
        var bytes;
        try {
          bytes = FS.readFile(path);
        } catch (e) {
          err('Cannot read sound ' + path);
          W.decoding[path] = Promise.resolve(null);
          return null;
        }
        var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
        W.decoding[path] = new Promise(function (resolve) {
          context.decodeAudioData(copy, function (decoded) {
            W.buffers[path] = decoded;
            resolve(decoded);
          }, function () {
            err('Cannot decode sound ' + path);
            resolve(null);
          });
        });
      }
      return null;
    },

    startMusic: function () {
      var W = BlastmazeWeb;
      var m = W.music;
      if (!m.path || m.paused || m.source) return;
      var buffer = W.buffer(m.path);
      var wanted = m.path;
      if (!buffer) {
        if (W.decoding[wanted]) W.decoding[wanted].then(function () { if (m.path === wanted) W.startMusic(); });
        return;
      }
      var source = W.audio.createBufferSource();
      source.buffer = buffer;
      source.loop = m.loop;
      source.connect(m.gain);
      var offset = m.loop ? m.offset % buffer.duration : m.offset;
      if (offset >= buffer.duration) return;
      source.onended = function () {
        if (m.source !== source) return;
        m.source = null;
        if (!m.loop && !m.paused) m.path = null;
      };
      source.start(0, offset);
      m.source = source;
      m.startedAt = W.audio.currentTime - offset;
    },

    stopMusicSource: function () {
      var m = BlastmazeWeb.music;
      if (!m.source) return;
      var source = m.source;
      m.source = null;
      try { source.stop(); } catch (e) { /* never started */ }
    },

    startEffect: function (id, record) {
      var W = BlastmazeWeb;
      var buffer = W.buffers[record.path];
      if (!buffer || W.effects.paused) return;
      var source = W.audio.createBufferSource();
      source.buffer = buffer;
      source.loop = record.loop;
      source.playbackRate.value = record.pitch;
      var gain = W.audio.createGain();
      gain.gain.value = record.gain;
      var last = gain;
      if (W.audio.createStereoPanner) {
        var panner = W.audio.createStereoPanner();
        panner.pan.value = Math.max(-1, Math.min(1, record.pan));
        gain.connect(panner);
        last = panner;
      }
      source.connect(gain);
      last.connect(W.effects.gain);
      source.onended = function () {
        if (record.source === source && !W.effects.paused) delete W.effects.playing[id];
      };
      record.source = source;
      record.startedAt = W.audio.currentTime - record.offset;
      source.start(0, record.offset % buffer.duration);
    },

    stopEffectSource: function (record) {
      if (!record.source) return;
      var source = record.source;
      record.source = null;
      try { source.stop(); } catch (e) { /* never started */ }
    },

    storageKey: function (path) { return 'blastmaze:' + path; },

    toBase64: function (bytes) {
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return btoa(text);
    },

    fromBase64: function (text) {
      var raw = atob(text);
      var bytes = new Uint8Array(raw.length);
      for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
      return bytes;
    },

    tellPage: function (kind, text) {
      if (Module['onPageNotice']) Module['onPageNotice'](kind, text);
    },

    loseStorage: function (why) {
      var W = BlastmazeWeb;
      if (W.storageLost) return;
      W.storageLost = true;
      err('The browser keeps no saved game here (' + why + '); progress will not be kept.');
      W.tellPage('storage', 'This browser window keeps no saved game: you can play, but progress will not be kept.');
    },
  },

  bm_audio_play_music__deps: ['$BlastmazeWeb'],
  bm_audio_play_music: function (path, loop) {
    var W = BlastmazeWeb;
    // The first music is the main menu's, asked for in the frame the menu
    // first shows: the page's time to its first menu.
    if (!Module['firstMusicAt']) Module['firstMusicAt'] = performance.now();
    if (!W.context()) return;
    W.stopMusicSource();
    W.music.path = UTF8ToString(path);
    W.music.loop = !!loop;
    W.music.offset = 0;
    W.music.paused = false;
    W.startMusic();
  },

  bm_audio_stop_music__deps: ['$BlastmazeWeb'],
  bm_audio_stop_music: function () {
    BlastmazeWeb.stopMusicSource();
    BlastmazeWeb.music.path = null;
  },

  bm_audio_pause_music__deps: ['$BlastmazeWeb'],
  bm_audio_pause_music: function () {
    var W = BlastmazeWeb;
    var m = W.music;
    if (!m.path || m.paused) return;
    if (m.source) m.offset = W.audio.currentTime - m.startedAt;
    m.paused = true;
    W.stopMusicSource();
  },

  bm_audio_resume_music__deps: ['$BlastmazeWeb'],
  bm_audio_resume_music: function () {
    var m = BlastmazeWeb.music;
    if (!m.paused) return;
    m.paused = false;
    BlastmazeWeb.startMusic();
  },

  bm_audio_music_volume__deps: ['$BlastmazeWeb'],
  bm_audio_music_volume: function (volume) {
    var m = BlastmazeWeb.music;
    m.volume = volume;
    if (m.gain) m.gain.gain.value = volume;
  },

  bm_audio_preload__deps: ['$BlastmazeWeb'],
  bm_audio_preload: function (path) {
    BlastmazeWeb.buffer(UTF8ToString(path));
  },

  bm_audio_play_effect__deps: ['$BlastmazeWeb'],
  bm_audio_play_effect: function (id, path, loop, pitch, pan, gain) {
    var W = BlastmazeWeb;
    if (!W.context()) return;
    var name = UTF8ToString(path);
    // An effect asked for before it has decoded is not heard: it would
    // come too late to belong to what made it.
    if (!W.buffer(name)) return;
    var record = { path: name, loop: !!loop, pitch: pitch > 0 ? pitch : 1, pan: pan, gain: gain,
                   source: null, startedAt: 0, offset: 0 };
    W.effects.playing[id] = record;
    W.startEffect(id, record);
  },

  bm_audio_stop_effect__deps: ['$BlastmazeWeb'],
  bm_audio_stop_effect: function (id) {
    var W = BlastmazeWeb;
    var record = W.effects.playing[id];
    if (!record) return;
    delete W.effects.playing[id];
    W.stopEffectSource(record);
  },

  bm_audio_stop_all_effects__deps: ['$BlastmazeWeb'],
  bm_audio_stop_all_effects: function () {
    var W = BlastmazeWeb;
    for (var id in W.effects.playing) W.stopEffectSource(W.effects.playing[id]);
    W.effects.playing = {};
  },

  bm_audio_pause_all_effects__deps: ['$BlastmazeWeb'],
  bm_audio_pause_all_effects: function () {
    var W = BlastmazeWeb;
    if (W.effects.paused || !W.audio) return;
    W.effects.paused = true;
    for (var id in W.effects.playing) {
      var record = W.effects.playing[id];
      if (!record.source) continue;
      record.offset = W.audio.currentTime - record.startedAt;
      W.stopEffectSource(record);
    }
  },

  bm_audio_resume_all_effects__deps: ['$BlastmazeWeb'],
  bm_audio_resume_all_effects: function () {
    var W = BlastmazeWeb;
    if (!W.effects.paused) return;
    W.effects.paused = false;
    for (var id in W.effects.playing) {
      var record = W.effects.playing[id];
      var buffer = W.buffers[record.path];
      if (!buffer || (!record.loop && record.offset >= buffer.duration)) {
        delete W.effects.playing[id];
        continue;
      }
      W.startEffect(id, record);
    }
  },

  bm_audio_effects_volume__deps: ['$BlastmazeWeb'],
  bm_audio_effects_volume: function (volume) {
    var e = BlastmazeWeb.effects;
    e.volume = volume;
    if (e.gain) e.gain.gain.value = volume;
  },

  // Puts the saved files back into `folder` before the store opens them.
  // 0: restored (or nothing saved yet); 1: the browser keeps no storage here;
  // 2: a saved file could not be read back and was left out.
  bm_storage_restore__deps: ['$BlastmazeWeb'],
  bm_storage_restore: function (folder, names) {
    var W = BlastmazeWeb;
    var dir = UTF8ToString(folder);
    var files = UTF8ToString(names).split('\n');
    var storage;
    try {
      storage = window.localStorage;
      storage.getItem(W.storageKey(dir));
    } catch (e) {
      W.loseStorage(String(e));
      return 1;
    }
    if (!storage) {
      W.loseStorage('no localStorage');
      return 1;
    }
    var result = 0;
    try { FS.mkdirTree(dir); } catch (e) { /* there already */ }
    files.forEach(function (name) {
      var path = dir + '/' + name;
      var text = storage.getItem(W.storageKey(path));
      if (text === null) return;
      var bytes;
      try {
        bytes = W.fromBase64(text);
      } catch (e) {
        // Kept as it was, beside the fresh one the game now starts.
        err('The saved ' + name + ' is not readable; it is kept aside and a fresh one starts');
        try { storage.setItem(W.storageKey(path) + '.unreadable-' + Date.now(), text); } catch (ignored) { /* full */ }
        result = 2;
        return;
      }
      FS.writeFile(path, bytes);
      W.savedStamps[path] = FS.stat(path).mtime.getTime() + ':' + bytes.length;
    });
    return result;
  },

  // Copies every file of `folder` that changed since the last call into the
  // page's storage. It runs at the end of each animation frame, before the
  // browser gets control back, so what the store flushed in a frame is kept
  // before the tab can close.
  bm_storage_sync__deps: ['$BlastmazeWeb'],
  bm_storage_sync: function (folder, names) {
    var W = BlastmazeWeb;
    if (W.storageLost) return;
    var dir = UTF8ToString(folder);
    UTF8ToString(names).split('\n').forEach(function (name) {
      if (W.storageLost) return;
      var path = dir + '/' + name;
      var stat;
      try { stat = FS.stat(path); } catch (e) { stat = null; }
      var key = W.storageKey(path);
      try {
        if (!stat) {
          if (W.savedStamps[path] !== undefined) {
            window.localStorage.removeItem(key);
            delete W.savedStamps[path];
          }
          return;
        }
        var stamp = stat.mtime.getTime() + ':' + stat.size;
        if (W.savedStamps[path] === stamp) return;
        window.localStorage.setItem(key, W.toBase64(FS.readFile(path)));
        W.savedStamps[path] = stamp;
      } catch (e) {
        W.loseStorage(String(e));
      }
    });
  },

  bm_storage_is_lost__deps: ['$BlastmazeWeb'],
  bm_storage_is_lost: function () {
    return BlastmazeWeb.storageLost ? 1 : 0;
  },

  // One GET through the browser's fetch. The body is read as it streams,
  // so a server that sends more than `maxBytes` is cut off there.
  // The scheme (without its colon), host, port and whether user info is
  // given, a line each, as the browser's URL parser reads them.
  bm_url_parts: function (url, parts, size) {
    var parsed;
    try {
      parsed = new URL(UTF8ToString(url));
    } catch (e) {
      return 0;
    }
    var text = [parsed.protocol.replace(/:$/, ''), parsed.hostname, parsed.port,
                (parsed.username || parsed.password) ? '1' : '0'].join('\n');
    if (lengthBytesUTF8(text) + 1 > size) return 0;
    stringToUTF8(text, parts, size);
    return 1;
  },

  bm_fetch: function (ticket, url, maxBytes, totalMs) {
    var address = UTF8ToString(url);
    var controller = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var timer = setTimeout(function () { if (controller) controller.abort(); }, totalMs);
    var finish = function (status, bytes, error, completed) {
      clearTimeout(timer);
      var length = bytes ? bytes.length : 0;
      var body = _malloc(Math.max(length, 1));
      if (bytes) HEAPU8.set(bytes, body);
      var errorText = allocateUTF8(error || '');
      Module['_blastmaze_web_fetch_finished'](ticket, status, body, length, errorText, completed ? 1 : 0);
      _free(body);
      _free(errorText);
    };
    var options = { method: 'GET', redirect: 'follow', credentials: 'omit' };
    if (controller) options.signal = controller.signal;
    fetch(address, options).then(function (response) {
      // The desktop follows a redirect only to the same host and never
      // from https down to http; the browser has followed it already, so
      // an answer from anywhere else is not used.
      var redirectedTo = response.url || address;
      if (response.redirected) {
        var from = new URL(address);
        var to = new URL(redirectedTo);
        var web = to.protocol === 'https:' || to.protocol === 'http:';
        var downgrade = from.protocol === 'https:' && to.protocol === 'http:';
        if (!web || downgrade || to.username || to.password || to.hostname !== from.hostname) {
          finish(0, null, 'redirected away from ' + from.hostname);
          return;
        }
      }
      var chunks = [];
      var received = 0;
      var reader = response.body ? response.body.getReader() : null;
      var done = function () {
        var bytes = new Uint8Array(received);
        var at = 0;
        chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
        finish(response.status, bytes, '', true);
      };
      if (!reader) {
        response.arrayBuffer().then(function (all) {
          if (all.byteLength > maxBytes) {
            finish(response.status, null, 'body larger than ' + maxBytes + ' bytes');
            return;
          }
          chunks.push(new Uint8Array(all));
          received = all.byteLength;
          done();
        }, function (e) { finish(0, null, String(e)); });
        return;
      }
      var pump = function () {
        reader.read().then(function (part) {
          if (part.done) { done(); return; }
          received += part.value.length;
          if (received > maxBytes) {
            reader.cancel();
            finish(response.status, null, 'body larger than ' + maxBytes + ' bytes');
            return;
          }
          chunks.push(part.value);
          pump();
        }, function (e) { finish(0, null, String(e)); });
      };
      pump();
    }, function (e) {
      finish(0, null, String(e));
    });
  },

  bm_page_notice__deps: ['$BlastmazeWeb'],
  bm_page_notice: function (kind, text) {
    BlastmazeWeb.tellPage(UTF8ToString(kind), UTF8ToString(text));
  },

  bm_page_exit: function () {
    if (Module['onExitRequested']) Module['onExitRequested']();
  },

  bm_open_link: function (url) {
    var link = UTF8ToString(url);
    // With noopener the browser gives no handle back, so a blocked pop-up
    // cannot be told from an opened one.
    window.open(link, '_blank', 'noopener,noreferrer');
  },

  bm_device_pixel_ratio: function () {
    return window.devicePixelRatio || 1;
  },
});
