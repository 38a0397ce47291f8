// A phone's first visit (build/web): every file crosses the wire once and compressed, the page
// and the game speak the browser's language until the player picks another, a drag beside the
// picture steers, a sideways phone is asked to turn. Last, the first visit on a slow mobile
// link, measured (figures printed, not judged: docs/performance.md keeps them).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  DESIGN, GAME_DIR, isBuilt, launchBrowser, newPhone, openGame, pageUrl, requestOk,
  startServer, tapDesign, waitForOfflineReady,
} from './harness.mjs';

const skip = isBuilt(GAME_DIR) ? false
  : 'build/web/aerolane.js does not exist: build the game\'s browser page first';
const DOWNLOADS = ['/aerolane.js', '/aerolane.wasm', '/aerolane.data', '/aerolane-later.js',
  '/aerolane-later.data', '/aerolane-music.js', '/aerolane-music.data', '/aerolane-zh.js',
  '/aerolane-zh.data', '/aerolane-en.js', '/aerolane-en.data'];
// Where the menu's language button is on the design screen (origin top left).
const LANGUAGE_BUTTON = { x: 582, y: 158 };

async function buildFiles() {
  const sw = await readFile(join(GAME_DIR, 'sw.js'), 'utf8');
  return JSON.parse(/const BUILD = (\{[\s\S]*?\});/.exec(sw)[1]).files;
}

function counts(requests) {
  const got = {};
  for (const path of requests) got[path] = (got[path] ?? 0) + 1;
  return got;
}

async function toFlight(page) {
  await requestOk(page, { op: 'seconds', s: 1.1 });
  await requestOk(page, { op: 'call', target: 'UI_Menu.btnPress', args: [10] });
  await requestOk(page, { op: 'call', target: 'UI_Ready.btnFight', args: [] });
  // Past the plane's entry, which places it whatever a finger does.
  await requestOk(page, { op: 'seconds', s: 5 });
}

describe('a phone\'s first visit', { skip }, () => {
  let browser, server;
  before(async () => {
    browser = await launchBrowser();
    server = await startServer(GAME_DIR, { log: true });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('fetches each file once, compressed, and a reload fetches none of them', async () => {
    const { context, page } = await newPhone(browser);
    const encodings = {};
    page.on('response', (r) => {
      encodings[new URL(r.url()).pathname] = r.headers()['content-encoding'];
    });
    server.requests.length = 0;
    await openGame(page, server.url);
    const [cache] = await waitForOfflineReady(page);
    const cached = await page.evaluate(async (name) => {
      const keys = await (await caches.open(name)).keys();
      return keys.map((k) => new URL(k.url).pathname.slice(1)).sort();
    }, cache);
    assert.deepEqual(cached, (await buildFiles()).sort(), 'the worker holds the whole build');
    // The flights' music came behind the menu, into the game's files.
    assert.ok(await page.evaluate(() => Module.FS.analyzePath('/assets/audio/game0.ogg').exists));
    const first = counts(server.requests);
    for (const path of DOWNLOADS) {
      assert.equal(first[path], 1, `${path} requested ${first[path]} times`);
      assert.match(encodings[path] ?? '', /^(br|gzip)$/, `${path} sent uncompressed`);
    }
    // The browser asks for the worker itself, and for the tab's icon past every cache.
    const browserOwn = { '/sw.js': 2, '/icons/icon-192.png': 2 };
    for (const [path, n] of Object.entries(first)) {
      assert.ok(n <= (browserOwn[path] ?? 1), `${path} requested ${n} times`);
    }

    server.requests.length = 0;
    await page.reload();
    await page.waitForFunction(() => window.aerolane, null, { timeout: 60_000 });
    const again = server.requests.filter((p) => !(p in browserOwn));
    assert.deepEqual(again, [], 'the worker answers a reload from its cache');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  // The browser's language on a first run; the player's choice afterwards, in the game and in
  // the page's own words.
  const languages = [{ locale: 'en-US', language: 'en', other: 'zh' },
    { locale: 'zh-CN', language: 'zh', other: 'en' }];
  // The loading screen's line in each language: downloading, or starting once it has all.
  const LOADING = { en: ['Loading', 'Starting…'], zh: ['加载中', '正在启动…'] };
  const speaks = async (page, language) => {
    const line = await page.textContent('#loading-text');
    assert.ok(LOADING[language].includes(line), `"${line}" is not ${language}`);
  };
  for (const c of languages) {
    test(`a ${c.locale} browser starts in ${c.language}, and the player's choice stays`, async () => {
      const { context, page } = await newPhone(browser, { locale: c.locale });
      const told = () => page.waitForFunction(() => localStorage.getItem('aerolane-language'),
        null, { timeout: 60_000 });
      await page.goto(server.url, { waitUntil: 'domcontentloaded' });
      await speaks(page, c.language);
      await told();
      assert.equal(await page.evaluate(() => localStorage.getItem('aerolane-language')), c.language);
      assert.equal(await page.evaluate(() => document.documentElement.lang),
        c.language === 'zh' ? 'zh-CN' : 'en');
      assert.equal(await page.title(), c.language === 'zh' ? '空战先锋' : 'Aerolane');

      // The store the page plays on says so too, and the menu's button switches.
      await page.evaluate(() => Module.aerolaneSaved());
      await openGame(page, server.url, {});
      const { prefs } = await requestOk(page, { op: 'prefs' });
      assert.equal(prefs.opt_language, c.language);
      await requestOk(page, { op: 'seconds', s: 1.1 });
      await tapDesign(page, LANGUAGE_BUTTON.x, LANGUAGE_BUTTON.y);
      await requestOk(page, { op: 'seconds', s: 0.3 });
      assert.equal((await requestOk(page, { op: 'prefs' })).prefs.opt_language, c.other);
      await page.evaluate(() => window.aerolane.saved());

      await page.goto(server.url);
      await page.waitForFunction((want) => localStorage.getItem('aerolane-language') === want,
        c.other, { timeout: 60_000 });
      await page.reload({ waitUntil: 'domcontentloaded' });
      await speaks(page, c.other);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

  // Each language's words come in a package of their own, the other language's behind the menu.
  test('a switch to a language whose words are on their way waits under the bar', async () => {
    const { context, page } = await newPhone(browser, { locale: 'en-US' });
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/aerolane-zh.data*', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('aerolane-menu').length > 0,
      null, { timeout: 60_000 });
    const logo = () => page.evaluate(() => Module.FS.analyzePath('/assets/sprites/png/ui/logo.png').exists);
    assert.equal(await logo(), false, 'the Chinese words wait behind the menu');
    await page.waitForTimeout(1500);
    await tapDesign(page, LANGUAGE_BUTTON.x, LANGUAGE_BUTTON.y);
    await page.waitForSelector('#loading', { state: 'visible' });
    assert.equal(await page.isVisible('#loading-bar'), true, 'the bar, not a notice');
    await speaks(page, 'zh');
    release();
    await page.waitForSelector('#loading', { state: 'hidden', timeout: 60_000 });
    assert.equal(await logo(), true);
    assert.equal(await page.evaluate(() => localStorage.getItem('aerolane-language')), 'zh');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a landscape tablet steers from the side bands', async () => {
    const { context, page } = await newPhone(browser, {
      viewport: { width: 1180, height: 820 }, deviceScaleFactor: 1,
    });
    await openGame(page, server.url, { store: 'memory' });
    assert.equal(await page.isVisible('#turn'), false, 'a tablet plays as it is');
    await toFlight(page);
    const box = await page.locator('#canvas').boundingBox();
    assert.ok(box.x > 300, `the picture fills the height: ${JSON.stringify(box)}`);
    const plane = () => requestOk(page, { op: 'node', path: 'UI_Game.sp_role' });
    const cdp = await context.newCDPSession(page);
    // Chrome hands moves to the page with its next animation frame.
    const touch = async (params) => {
      await cdp.send('Input.dispatchTouchEvent', params);
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      await requestOk(page, { op: 'frames', n: 2 });
    };
    // Right from the left band, back left from the right one (the field has walls).
    for (const [startX, step] of [[40, 20], [box.x + box.width + 60, -20]]) {
      const before = await plane();
      const y = 600;
      await touch({ type: 'touchStart', touchPoints: [{ x: startX, y }] });
      for (let i = 1; i <= 5; ++i) {
        await touch({ type: 'touchMove', touchPoints: [{ x: startX + step * i, y: y - 10 * i }] });
      }
      await touch({ type: 'touchEnd', touchPoints: [] });
      const moved = await plane();
      const perPixel = DESIGN.width / box.width;
      assert.ok(Math.abs(moved.x - before.x - 5 * step * perPixel) <= 3,
        `from x ${startX}: plane x ${before.x} -> ${moved.x}, wanted ${5 * step * perPixel} more`);
      assert.ok(Math.abs(moved.y - before.y - 50 * perPixel) <= 3, // the design's y points up
        `from x ${startX}: plane y ${before.y} -> ${moved.y}`);
    }
    await cdp.detach();
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a sideways phone is asked to turn; upright it plays', async () => {
    const { context, page } = await newPhone(browser, { viewport: { width: 844, height: 390 } });
    await openGame(page, server.url, { store: 'memory' });
    assert.equal(await page.isVisible('#turn'), true);
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForSelector('#turn', { state: 'hidden' });
    await context.close();
  });

  test('the update banner keeps clear of the menu\'s buttons', async () => {
    const { context, page } = await newPhone(browser);
    await openGame(page, server.url, { store: 'memory' });
    await requestOk(page, { op: 'seconds', s: 1.1 });
    await page.evaluate(() => { document.getElementById('update').hidden = false; });
    const banner = await page.locator('#update > div').boundingBox();
    const canvas = await page.locator('#canvas').boundingBox();
    const { items } = await requestOk(page, { op: 'draw_list' });
    for (const button of ['btn_start', 'btn_plane', 'btn_jsy']) {
      const drawn = items.find((i) => i.path === `root/ui_menu/${button}` && i.kind === 'sprite');
      assert.ok(drawn, `${button} is drawn`);
      const top = canvas.y + (drawn.rect[1] * canvas.height) / DESIGN.height;
      assert.ok(banner.y + banner.height <= top, `the banner ends at ${banner.y + banner.height}, ${button} starts at ${top}`);
    }
    await context.close();
  });

  test('the flights\' art lost on the way is asked for again, the game playing on', async () => {
    const { context, page } = await newPhone(browser);
    let refused = 0;
    await page.route('**/aerolane-later.data*', (route) => {
      if (refused++ === 0) return route.abort('connectionreset');
      return route.continue();
    });
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('aerolane-later').length > 0,
      null, { timeout: 60_000 });
    assert.equal(refused, 2, 'asked once, refused, asked again');
    assert.equal(await page.evaluate(() => document.getElementById('loading').className), 'overlay');
    assert.ok(await page.evaluate(() => Module.FS.analyzePath('/assets/audio/game0.ogg').exists));
    await context.close();
  });

  // 400 ms latency, 1.6 Mbit/s down, a CPU four times slower: the figures of
  // docs/performance.md. Printed, not asserted: timings are measured, never tested.
  test('measures a first visit on a slow mobile link', async () => {
    const { context, page } = await newPhone(browser);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 400, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    let wire = 0;
    cdp.on('Network.loadingFinished', (e) => { wire += e.encodedDataLength; });
    await page.goto(server.url);
    await page.waitForFunction(() => performance.getEntriesByName('aerolane-menu').length > 0,
      null, { timeout: 180_000, polling: 500 });
    const menuBytes = wire;
    const marks = await page.evaluate(() => {
      const at = (name) => Math.round(performance.getEntriesByName(name)[0]?.startTime ?? -1);
      return {
        firstContentfulPaint: at('first-contentful-paint'),
        progressShown: at('aerolane-progress'),
        downloaded: at('aerolane-downloaded'),
        menu: at('aerolane-menu'),
      };
    });
    // Behind the menu: the flights' enemies and music.
    await page.waitForFunction(() => performance.getEntriesByName('aerolane-later').length > 0,
      null, { timeout: 180_000, polling: 500 });
    marks.flightArt = await page.evaluate(() => Math.round(performance.getEntriesByName('aerolane-later')[0].startTime));
    const figures = { ...marks, wireBytesByTheMenu: menuBytes, wireBytes: wire };
    console.log(`slow link first visit: ${JSON.stringify(figures)}`);
    assert.ok(marks.menu > 0);
    await cdp.detach();
    await context.close();
  });
});
