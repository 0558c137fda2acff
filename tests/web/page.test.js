// The browser build in Debian's Chromium, headless, with touch emulation:
// what a player on a phone gets. The page is driven frame by frame through
// its test hook (?manual), so every run sees the same frames, and compared
// with what the native build draws and traces for the same frames.
//
// Needs: BLASTMAZE_WEB (the built page, build/web), BLASTMAZE_BUILD (a
// native build with blastmaze and blastmaze-sim), and Chromium on PATH or
// in CHROMIUM.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const puppeteer = require('puppeteer-core');
const { PageServer } = require('./PageServer');

const ROOT = path.resolve(__dirname, '..', '..');
const WEB = process.env.BLASTMAZE_WEB || path.join(ROOT, 'build', 'web');
// Every wait is on the event itself; only a broken page waits this long, so
// a busy machine's slowness never fails a test.
const PATIENCE = { timeout: 60000 };
const BUILD = process.env.BLASTMAZE_BUILD || path.join(ROOT, 'build');
const DESIGN = { width: 800, height: 480 };
const SEED = 7;

// The menu frame and a frame of level 250 compared with the native ones
// (blastmaze --screenshot, blastmaze-sim --screenshot), and how close they
// must be:
// on average within 4 of 255 per channel, and at most 3 % of the pixels off
// by more than 48 in some channel (edges of scaled pictures and text
// rasterised by another library land a pixel apart).
const COMPARED_FRAME = 120;
const MEAN_TOLERANCE = 4;
const FAR_PIXEL_SHARE = 0.03;
const FAR_DIFFERENCE = 48;

// From the main menu to the level select, level 1 and a bomb that goes off
// next to a crate: design units, frame by frame, as blastmaze-sim reads them.
const PLAY_SCRIPT = [
  [130, 'down', 400, 240], [133, 'up', 400, 240],     // PLAY
  [200, 'down', 111, 362], [203, 'up', 111, 362],     // level 1
  [260, 'down', 710, 87], [263, 'up', 710, 87],       // the bomb button
];
const PLAY_FRAMES = 500;
const TRACED_EVENTS = new Set(['scene', 'bomb_laid', 'blast', 'blast_over', 'tile_broken', 'item_revealed',
  'item_destroyed', 'item_taken', 'bomb_eaten']);

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
    } catch (e) {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM');
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'blastmaze-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args: args,
    userDataDir: profile, protocolTimeout: 120000 });
  browser.profile = profile;
  return browser;
}

// What the page logged as an error, less Chromium's own notes on its
// software drawing.
function watchConsole(page) {
  const seen = { errors: [], lines: [] };
  page.on('console', (message) => {
    const text = message.text();
    seen.lines.push(text);
    if (message.type() === 'error') seen.errors.push(text);
  });
  page.on('pageerror', (error) => seen.errors.push(String(error)));
  return seen;
}

// The page's trace lines, as blastmaze-sim's JSON.
function traceOf(lines) {
  return lines.filter((line) => line.startsWith('trace ')).map((line) => JSON.parse(line.slice('trace '.length)));
}

// blastmaze-sim's events of the traced kinds over `frames` frames of a
// script; the scenes it takes down once the run is over are left out, as
// the page goes on.
function simulate(start, scriptLines, frames) {
  const scriptFile = path.join(os.tmpdir(), 'blastmaze-web-script-' + process.pid + '.txt');
  fs.writeFileSync(scriptFile, scriptLines.join('\n') + '\n');
  try {
    const output = execFileSync(path.join(BUILD, 'blastmaze-sim'), start.concat(['--seed', String(SEED),
      '--frames', String(frames), '--script', scriptFile, '--trace', '-', '--trace-every', '100000']),
    { encoding: 'utf8' });
    const events = output.trim().split('\n').map((line) => JSON.parse(line))
      .filter((line) => TRACED_EVENTS.has(line.event) && line.frame <= frames);
    while (events.length && events[events.length - 1].event === 'scene' && events[events.length - 1].scene === 'none') {
      events.pop();
    }
    return events;
  } finally {
    fs.rmSync(scriptFile, { force: true });
  }
}

// How far the page's canvas is from a PNG the native build drew: the mean
// difference per channel and the share of pixels far off in some channel.
function differenceFromNative(page, reference) {
  return page.evaluate(async (source, farDifference) => {
    const native = new Image();
    native.src = source;
    await native.decode();
    const read = (picture) => {
      const shot = document.createElement('canvas');
      shot.width = 800;
      shot.height = 480;
      const context = shot.getContext('2d');
      context.drawImage(picture, 0, 0, 800, 480);
      return context.getImageData(0, 0, 800, 480).data;
    };
    const web = read(document.getElementById('canvas'));
    const wanted = read(native);
    let total = 0;
    let far = 0;
    for (let i = 0; i < web.length; i += 4) {
      let largest = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(web[i + c] - wanted[i + c]);
        total += d;
        largest = Math.max(largest, d);
      }
      if (largest > farDifference) ++far;
    }
    return { mean: total / ((web.length / 4) * 3), farShare: far / (web.length / 4) };
  }, reference, FAR_DIFFERENCE);
}

function assertLooksNative(what, difference) {
  console.log(what + ' frame against the native one: mean difference ' + difference.mean.toFixed(2) + ' of 255, ' +
    (100 * difference.farShare).toFixed(2) + ' % of pixels off by more than ' + FAR_DIFFERENCE);
  assert.ok(difference.mean <= MEAN_TOLERANCE, what + ': mean difference ' + difference.mean);
  assert.ok(difference.farShare <= FAR_PIXEL_SHARE, what + ': share of far pixels ' + difference.farShare);
}

describe('the browser build', () => {
  let server;
  let origin;
  let browser;
  let nativeFrames;

  before(async () => {
    nativeFrames = fs.mkdtempSync(path.join(os.tmpdir(), 'blastmaze-native-'));
    execFileSync(path.join(BUILD, 'blastmaze'), ['--screenshot', path.join(nativeFrames, 'menu.png'),
      '--frames', String(COMPARED_FRAME)], { stdio: 'inherit' });
    execFileSync(path.join(BUILD, 'blastmaze-sim'), ['--level', '250', '--seed', String(SEED), '--frames',
      String(COMPARED_FRAME), '--screenshot', path.join(nativeFrames, 'level250.png')], { stdio: 'inherit' });
    server = new PageServer({ '/': WEB, '/native/': nativeFrames },
      { 'LinkGame.txt': 'https://example.org/more-games', 'EnableDownload.txt': 'true',
        'Image_Game.jpg': fs.readFileSync(path.join(BUILD, 'content', 'Images', 'LoadingImage.jpg')),
        'checkUpdateGame.txt': 'false' });
    origin = await server.start();
    browser = await launch();
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) await server.stop();
    fs.rmSync(nativeFrames, { recursive: true, force: true });
    if (browser) fs.rmSync(browser.profile, { recursive: true, force: true });
  });

  // The page with its options, once the game has started (or the page has
  // said why it cannot).
    // Each in a browser context of its own, so that no test sees another's
  // saved game.
  async function open(options, prepare) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: DESIGN.width, height: DESIGN.height, hasTouch: true, isMobile: true });
    const seen = watchConsole(page);
    if (prepare) await prepare(page);
    const wanted = Object.assign({ 'notice-url': origin + '/notices/', nosw: '' }, options);
    for (const name of Object.keys(wanted)) if (wanted[name] === null) delete wanted[name];
    const query = new URLSearchParams(wanted);
    await page.goto(origin + '/?' + query.toString().replace(/=(&|$)/g, '$1'), { waitUntil: 'load' });
    return { page, seen };
  }

  async function started(page) {
    await page.waitForFunction(() => window.blastmaze && window.blastmaze.notices.some((n) => n.kind === 'started'),
      PATIENCE);
  }

  // Touches in design units, each applied just before the step of its frame.
  async function play(page, script, frames) {
    let frame = 0;
    for (const [at, kind, x, y] of script) {
      await page.evaluate((n) => window.blastmaze.step(n, false), at - 1 - frame);
      frame = at - 1;
      const point = { x: x, y: DESIGN.height - y };
      if (kind === 'down') await page.touchscreen.touchStart(point.x, point.y);
      if (kind === 'up') await page.touchscreen.touchEnd();
    }
    await page.evaluate((n) => window.blastmaze.step(n, false), frames - frame);
  }

  test('loads with no console error, shows its loading screen, then the menu as the native build draws it',
    async () => {
      const { page, seen } = await open({ manual: '', seed: String(SEED) });
      await started(page);
      await page.evaluate(() => window.blastmaze.step(1, true));
      const loading = await page.evaluate(() => {
        const shot = document.createElement('canvas');
        shot.width = 800;
        shot.height = 480;
        const context = shot.getContext('2d');
        context.drawImage(document.getElementById('canvas'), 0, 0);
        const pixels = context.getImageData(0, 0, 800, 480).data;
        let lit = 0;
        for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 60) ++lit;
        return lit / (pixels.length / 4);
      });
      assert.ok(loading > 0.5, 'the loading screen is drawn, not a black canvas (' + loading + ' lit)');
      await page.evaluate((n) => window.blastmaze.step(n, true), COMPARED_FRAME - 1);
      const difference = await differenceFromNative(page, origin + '/native/menu.png');
      assertLooksNative('menu', difference);
      assert.deepEqual(seen.errors, []);
      await page.browserContext().close();
    });

  test('runs on its own animation frames to the menu, and says how long that took', async () => {
    const { page, seen } = await open({});
    await started(page);
    // The menu starts its music in the frame it first appears.
    await page.waitForFunction(() => window.blastmaze.firstMenuMusicAt() !== null, PATIENCE);
    const shown = await page.evaluate(() => window.blastmaze.firstMenuMusicAt());
    console.log('first menu frame ' + Math.round(shown) + ' ms after the page was opened');
    assert.deepEqual(seen.errors, []);
    await page.browserContext().close();
  });

  test('taps reach level 1, where a bomb is laid and goes off as blastmaze-sim traces it', async () => {
    const { page, seen } = await open({ manual: '', trace: '', seed: String(SEED) });
    await started(page);
    await play(page, PLAY_SCRIPT, PLAY_FRAMES);
    const traced = (lines) => lines.filter((line) => TRACED_EVENTS.has(line.event) && line.frame <= PLAY_FRAMES);
    const web = traced(traceOf(seen.lines));
    const sim = simulate(['--start', 'menu'],
      PLAY_SCRIPT.map(([at, kind, x, y]) => `${at} touch ${kind} 1 ${x} ${y}`), PLAY_FRAMES);

    const notices = traceOf(seen.lines).filter((line) => line.event.startsWith('notice_'))
      .map(({ frame, ...notice }) => notice);
    assert.deepEqual(notices.sort((a, b) => a.event.localeCompare(b.event)),
      [{ event: 'notice_link', link: 'https://example.org/more-games' },
        { event: 'notice_picture', width: 800, height: 480 }], 'the notices came through fetch');
    const names = web.map((line) => line.event);
    for (const wanted of ['bomb_laid', 'blast', 'blast_over']) assert.ok(names.includes(wanted), 'no ' + wanted);
    assert.deepEqual(web.filter((line) => line.event === 'scene').map((line) => line.scene),
      ['menu', 'level_select', 'level']);
    assert.deepEqual(web, sim);
    assert.deepEqual(seen.errors, []);
    await page.browserContext().close();
  });

  test('two fingers at once: one steers on the pad while the other lays a bomb, as blastmaze-sim plays it',
    async () => {
      const { page, seen } = await open({ manual: '', trace: '', level: '1', seed: String(SEED) });
      await started(page);
      // Chromium's touch input: a start lists every finger down, an end the
      // fingers that lift.
      const session = await page.createCDPSession();
      const pad = { x: 165, y: DESIGN.height - 110, id: 1 };
      const bomb = { x: 710, y: DESIGN.height - 87, id: 2 };
      const fingers = [[20, 'touchStart', [pad]], [40, 'touchStart', [pad, bomb]], [43, 'touchEnd', [bomb]],
        [80, 'touchEnd', []]];
      let frame = 0;
      for (const [at, type, points] of fingers) {
        await page.evaluate((n) => window.blastmaze.step(n, false), at - 1 - frame);
        frame = at - 1;
        await session.send('Input.dispatchTouchEvent', { type: type, touchPoints: points });
      }
      await page.evaluate((n) => window.blastmaze.step(n, false), 300 - frame);
      const web = traceOf(seen.lines).filter((line) => TRACED_EVENTS.has(line.event) && line.event !== 'scene');
      const sim = simulate(['--level', '1'], ['20 touch down 1 165 110', '40 touch down 2 710 87',
        '43 touch up 2 710 87', '80 touch up 1 165 110'], 300).filter((line) => line.event !== 'scene');
      assert.ok(web.some((line) => line.event === 'bomb_laid' && line.col === 2), 'laid a cell to the right');
      assert.deepEqual(web, sim);
      await page.browserContext().close();
    });

  test('the mouse, the keys and a gamepad each reach the game', async () => {
    const cases = [
      { name: 'the mouse as a finger on PLAY', options: {}, at: 130, wanted: { event: 'scene', scene: 'level_select' },
        press: (page) => page.mouse.down(), release: (page) => page.mouse.up(),
        aim: (page) => page.mouse.move(400, DESIGN.height - 240) },
      { name: 'Space', options: { level: '1' }, at: 40, wanted: { event: 'bomb_laid' },
        press: (page) => page.keyboard.down('Space'), release: (page) => page.keyboard.up('Space') },
      { name: "a gamepad's A button", options: { level: '1' }, at: 40, wanted: { event: 'bomb_laid' },
        press: (page) => page.evaluate(() => { window.testPad.buttons[0] = { pressed: true, value: 1 }; }),
        release: (page) => page.evaluate(() => { window.testPad.buttons[0] = { pressed: false, value: 0 }; }) },
    ];
    for (const c of cases) {
      const { page, seen } = await open(Object.assign({ manual: '', trace: '', seed: String(SEED) }, c.options),
        (p) => p.evaluateOnNewDocument(() => {
          const button = () => ({ pressed: false, value: 0 });
          window.testPad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
            axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, button) };
          navigator.getGamepads = () => [window.testPad, null, null, null];
        }));
      await started(page);
      await page.evaluate((n) => window.blastmaze.step(n, false), c.at - 1);
      if (c.aim) await c.aim(page);
      await c.press(page);
      await page.evaluate(() => window.blastmaze.step(3, false));
      await c.release(page);
      await page.evaluate(() => window.blastmaze.step(10, false));
      const events = traceOf(seen.lines);
      assert.ok(events.some((line) => Object.keys(c.wanted).every((key) => line[key] === c.wanted[key])),
        c.name + ': ' + JSON.stringify(events));
      await page.browserContext().close();
    }
  });

  test('the more-games picture opens its link in a new tab, and only an http or https one', async () => {
    const original = server.notices['LinkGame.txt'];
    // The link, what the page opens, and what the page says of a refusal.
    const cases = [['https://example.org/more-games', ['https://example.org/more-games'], null],
      ['javascript:alert(1)', [], /more-games link ignored/]];
    try {
      for (const [link, opened, said] of cases) {
        server.notices['LinkGame.txt'] = link;
        const { page, seen } = await open({ manual: '', trace: '', level: '1', seed: String(SEED) },
          (p) => p.evaluateOnNewDocument(() => {
            window.opened = [];
            window.open = (url) => { window.opened.push(url); return null; };
          }));
        await started(page);
        const tap = async (x, y) => {
          await page.touchscreen.touchStart(x, DESIGN.height - y);
          await page.evaluate(() => window.blastmaze.step(3, false));
          await page.touchscreen.touchEnd();
          await page.evaluate(() => window.blastmaze.step(30, false));
        };
        await page.evaluate(() => window.blastmaze.step(60, false));
        // The first pause starts the notice downloads; the picture shows
        // in a pause popup opened once it is there.
        await tap(760, 452);
        for (let wait = 0; wait < 600 && !traceOf(seen.lines).some((l) => l.event === 'notice_picture'); ++wait) {
          await page.evaluate(() => window.blastmaze.step(1, false));
        }
        // Escape closes the popup once its opening animation is over.
        await page.evaluate(() => window.blastmaze.step(60, false));
        await page.keyboard.press('Escape');
        await page.evaluate(() => window.blastmaze.step(60, false));
        await tap(760, 452);
        await tap(400, 390);
        assert.deepEqual(await page.evaluate(() => window.opened), opened, link);
        if (said) assert.ok(seen.lines.some((line) => said.test(line)), link + ': ' + said);
        await page.browserContext().close();
      }
    } finally {
      server.notices['LinkGame.txt'] = original;
    }
  });

  test('the rating dialog comes after six game overs and its answers reach the game', async () => {
    // The answer's button, and the stored keys it leaves: later resets the
    // count of game overs, no thanks switches the question off for good.
    const cases = [['later', 400, { game_over_counter: 0, is_enable_show_rate_game: 0 }],
      ['no thanks', 567, { game_over_counter: 6, is_enable_show_rate_game: 1 }]];
    for (const [answer, x, wanted] of cases) {
      const { page } = await open({ manual: '', set: 'game_over_counter=6' });
      await started(page);
      await play(page, [[130, 'down', 400, 240], [133, 'up', 400, 240], [220, 'down', x, 157], [223, 'up', x, 157]],
        260);
      const stored = await page.evaluate((keys) => Object.fromEntries(keys.map((key) => [key,
        window.blastmaze.stored(key)])), Object.keys(wanted));
      assert.deepEqual(stored, wanted, answer);
      await page.browserContext().close();
    }
  });

  test('the leaderboard button keeps its board in browser storage', async () => {
    const { page } = await open({ manual: '' });
    await started(page);
    await play(page, [[120, 'down', 80, 310], [123, 'up', 80, 310]], 140);
    const board = await page.evaluate(() => localStorage.getItem('blastmaze:/save/leaderboard.txt'));
    assert.ok(board, 'no leaderboard kept');
    assert.match(atob(board), /^0 \d{4}-\d\d-\d\d$/m);
    await page.browserContext().close();
  });

  test('a purchase in the store is still there after a reload', async () => {
    const { page } = await open({ manual: '', set: 'gold_quantity=500' });
    await started(page);
    await play(page, [[130, 'down', 400, 240], [133, 'up', 400, 240], [200, 'down', 650, 440], [203, 'up', 650, 440],
      [260, 'down', 600, 124], [263, 'up', 600, 124]], 300);
    const bought = await page.evaluate(() => [window.blastmaze.stored('bomb_quantity'),
      window.blastmaze.stored('gold_quantity')]);
    assert.deepEqual(bought, [2, 490]);
    await page.goto(origin + '/?manual&nosw&notice-url=' + encodeURIComponent(origin + '/notices/'));
    await started(page);
    const kept = await page.evaluate(() => [window.blastmaze.stored('bomb_quantity'),
      window.blastmaze.stored('gold_quantity'), window.blastmaze.storageKept()]);
    assert.deepEqual(kept, [2, 490, true]);
    await page.browserContext().close();
  });

  test('level 250 looks as the native build draws it, and 600 of its frames report the page frame times',
    async () => {
      const { page } = await open({ manual: '', level: '250', seed: String(SEED) });
      await started(page);
      await page.evaluate((n) => window.blastmaze.step(n, true), COMPARED_FRAME);
      assertLooksNative('level 250', await differenceFromNative(page, origin + '/native/level250.png'));
      const times = await page.evaluate(() => {
        const spent = [];
        for (let i = 0; i < 600; ++i) {
          const start = performance.now();
          window.blastmaze.step(1, true);
          spent.push(performance.now() - start);
        }
        return spent;
      });
      assert.equal(times.length, 600);
      const sorted = times.slice().sort((a, b) => a - b);
      const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))].toFixed(2);
      console.log('level 250, 600 frames (step and draw, ms): median ' + at(0.5) + ', 95th percentile ' + at(0.95) +
        ', slowest ' + sorted[sorted.length - 1].toFixed(2));
      assert.ok(sorted.every((time) => Number.isFinite(time) && time >= 0));
      await page.browserContext().close();
    });

  test('a damaged saved game is a warning and a fresh store, and the old one is kept aside', async () => {
    for (const damage of ['VGhpcyBpcyBubyBkYXRhYmFzZSBhdCBhbGwu', '%% not even base64 %%']) {
      const { page } = await open({ manual: '' }, (p) => p.evaluateOnNewDocument((value) => {
        if (!sessionStorage.getItem('damaged')) localStorage.setItem('blastmaze:/save/save.db', value);
        sessionStorage.setItem('damaged', 'yes');
      }, damage));
      await started(page);
      await page.evaluate(() => window.blastmaze.step(60, false));
      const notice = await page.$eval('#notice', (element) => element.textContent);
      assert.match(notice, /could not be read/, damage);
      const keys = await page.evaluate(() => Object.keys(localStorage));
      const aside = keys.filter((key) => /^blastmaze:\/save\/save\.db\.(damaged|unreadable)-/.test(key));
      assert.equal(aside.length, 1, keys.join(', '));
      assert.ok(keys.includes('blastmaze:/save/save.db'), 'a fresh store is kept');
      assert.equal(await page.evaluate(() => window.blastmaze.storageKept()), true);
      await page.browserContext().close();
    }
  });

  test('with storage refused or full the game plays and says progress will not be kept', async () => {
    const cases = {
      refused: () => Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('refused', 'SecurityError'); },
      }),
      full: () => {
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
      },
    };
    for (const [name, refuse] of Object.entries(cases)) {
      const { page, seen } = await open({ manual: '', set: 'gold_quantity=5' }, (p) => p.evaluateOnNewDocument(refuse));
      await started(page);
      await page.evaluate(() => window.blastmaze.step(60, false));
      const notice = await page.$eval('#notice', (element) => [element.classList.contains('shown'), element.textContent]);
      assert.equal(notice[0], true, name);
      assert.match(notice[1], /progress will not be kept/, name);
      assert.equal(await page.evaluate(() => window.blastmaze.storageKept()), false, name);
      assert.equal(await page.evaluate(() => window.blastmaze.stored('gold_quantity')), 5, name + ': plays on');
      assert.deepEqual(seen.errors, [], name);
      await page.browserContext().close();
    }
  });

  test('a download cut off halfway shows a message and a retry that then starts the game', async () => {
    server.cutDataOff = true;
    const { page } = await open({ manual: '' });
    await page.waitForSelector('#failed.shown', PATIENCE);
    server.cutDataOff = false;
    await page.click('#retry');
    await started(page);
    assert.equal(await page.$eval('#failed', (element) => element.classList.contains('shown')), false);
    await page.browserContext().close();
  });

  test('the browser back navigation is the back key: on the menu it asks to exit, and yes thanks the player',
    async () => {
      const { page, seen } = await open({ manual: '' });
      await started(page);
      await page.evaluate(() => window.blastmaze.step(120, false));
      await page.evaluate(() => history.back());
      await page.waitForFunction(() => window.blastmaze.backPresses === 1, PATIENCE);
      await play(page, [[60, 'down', 520, 201], [63, 'up', 520, 201]], 120);
      await page.waitForSelector('#goodbye.shown', PATIENCE);
      assert.deepEqual(seen.errors, []);
      await page.browserContext().close();
    });

  test('hiding the page sends the game to the background and showing it brings it back', async () => {
    const { page } = await open({ manual: '', level: '1', seed: String(SEED) });
    await started(page);
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const frames = (n) => page.evaluate((count) => window.blastmaze.step(count, false), n);
    const before = await frames(30);
    await setHidden(true);
    const hidden = await frames(30);
    assert.equal(await page.evaluate(() => window.blastmaze.animating()), false);
    assert.ok(hidden - before <= 1, 'at most the step that hears of it: ' + before + ' then ' + hidden);
    await setHidden(false);
    const shown = await frames(30);
    assert.equal(await page.evaluate(() => window.blastmaze.animating()), true);
    assert.ok(shown - hidden >= 28, 'the game runs again: ' + hidden + ' then ' + shown);
    await page.browserContext().close();
  });

  test('keeps the canvas between 5:3 and 16:9 with bars, and asks to turn a portrait screen', async () => {
    const { page } = await open({ manual: '' });
    await started(page);
    const cases = [
      { width: 1000, height: 400, canvas: [711, 400, 144, 0], turn: false },   // longer than 16:9
      { width: 900, height: 600, canvas: [900, 540, 0, 30], turn: false },     // squarer than 5:3
      { width: 800, height: 450, canvas: [800, 450, 0, 0], turn: false },      // 16:9 itself
      { width: 400, height: 800, canvas: [400, 240, 0, 280], turn: true },     // portrait
    ];
    for (const c of cases) {
      await page.setViewport({ width: c.width, height: c.height, hasTouch: true, isMobile: true });
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
      const laid = await page.evaluate(() => {
        const style = document.getElementById('canvas').style;
        return [style.width, style.height, style.left, style.top].map((value) => parseInt(value, 10));
      });
      assert.deepEqual(laid, c.canvas, c.width + 'x' + c.height);
      const turn = await page.$eval('#turn', (element) => getComputedStyle(element).display !== 'none');
      assert.equal(turn, c.turn, c.width + 'x' + c.height);
    }
    await page.browserContext().close();
  });

  // Headless Chromium lets sound out at once; a phone's browser holds a
  // new audio context until the player's first gesture, as this one now does.
  test('asks for fullscreen and landscape on the first tap, once', async () => {
    const { page } = await open({ manual: '' }, (p) => p.evaluateOnNewDocument(() => {
      window.fullscreenAsked = 0;
      Element.prototype.requestFullscreen = function () {
        window.fullscreenAsked += 1;
        return Promise.resolve();
      };
    }));
    await started(page);
    assert.equal(await page.evaluate(() => window.fullscreenAsked), 0);
    await page.touchscreen.tap(700, 440);
    await page.touchscreen.tap(700, 440);
    assert.equal(await page.evaluate(() => window.fullscreenAsked), 1);
    await page.browserContext().close();
  });

  test('is silent until the first touch, then lets its sound out', async () => {
    const { page } = await open({}, (p) => p.evaluateOnNewDocument(() => {
      const Unlocked = window.AudioContext;
      window.AudioContext = class extends Unlocked {
        constructor(...options) {
          super(...options);
          this.suspend();
        }
      };
    }));
    await started(page);
    await page.waitForFunction(() => window.blastmaze.firstMenuMusicAt() !== null, PATIENCE);
    await page.waitForFunction(() => window.blastmaze.audioState() === 'suspended', PATIENCE);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await page.evaluate(() => window.blastmaze.audioState()), 'suspended');
    await page.touchscreen.tap(700, 440);
    await page.waitForFunction(() => window.blastmaze.audioState() === 'running', PATIENCE);
    await page.browserContext().close();
  });

  test('plays offline once the service worker has kept its files', async () => {
    const { page } = await open({ manual: '', nosw: null });
    await started(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, PATIENCE);
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await started(page);
    assert.ok(await page.evaluate(() => window.blastmaze.step(10, false)) >= 10);
    await page.setOfflineMode(false);
    await page.browserContext().close();
  });

  test('without WebGL the page says so instead of showing a blank canvas', async () => {
    const { page } = await open({ manual: '' }, (p) => p.evaluateOnNewDocument(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : original.call(this, kind, ...rest);
      };
    }));
    await page.waitForSelector('#no-webgl.shown', PATIENCE);
    await page.browserContext().close();
  });
});
