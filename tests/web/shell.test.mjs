// The page around the program, on whichever page is built (the game's, else the toolchain
// check's): it loads, fits the design screen into any viewport, keeps gestures for the
// game, starts offline from its worker, keeps saves across reloads and updates whole.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  DESIGN, REPO, launchBrowser, newPhone, openGame, reloadGame, request, requestOk,
  shellDir, startServer, waitForAutomation, waitForOfflineReady,
} from './harness.mjs';

const dir = shellDir();
const skip = dir ? false : 'no page built: tools/web/smoke/build.sh builds the toolchain check\'s';

describe('page shell', { skip }, () => {
  let browser, server;
  before(async () => {
    browser = await launchBrowser();
    server = await startServer(dir);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('loads with its title, manifest and served types, and hides the loading bar', async () => {
    const { context, page } = await newPhone(browser);
    const types = {};
    page.on('response', (r) => { types[new URL(r.url()).pathname] = r.headers()['content-type']; });
    await openGame(page, server.url);
    assert.equal(await page.title(), 'Aerolane');
    await page.waitForSelector('#loading', { state: 'hidden' });
    assert.equal(types['/aerolane.wasm'], 'application/wasm');
    const manifest = await (await fetch(new URL('manifest.webmanifest', server.url))).json();
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    assert.deepEqual(manifest.icons.map((i) => i.sizes), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const png = Buffer.from(await (await fetch(new URL(icon.src, server.url))).arrayBuffer());
      assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  // The canvas is the largest design-proportioned box, centred, one backing pixel per device
  // pixel; it follows a live resize.
  const viewports = [
    { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
    { name: 'tablet landscape', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 },
    { name: 'odd density', viewport: { width: 360, height: 740 }, deviceScaleFactor: 2.625 },
  ];
  const resizedTo = { width: 844, height: 390 };

  async function assertLetterboxed(page, view, ratio) {
    const got = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const r = canvas.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, pixels: [canvas.width, canvas.height] };
    });
    const scale = Math.min(view.width / DESIGN.width, view.height / DESIGN.height);
    const close = (a, b, what) => assert.ok(Math.abs(a - b) <= 1, `${what}: ${a} vs ${b}`);
    close(got.width, DESIGN.width * scale, 'width');
    close(got.height, DESIGN.height * scale, 'height');
    close(got.x, (view.width - got.width) / 2, 'left margin');
    close(got.y, (view.height - got.height) / 2, 'top margin');
    close(got.pixels[0], got.width * ratio, 'backing width');
    close(got.pixels[1], got.height * ratio, 'backing height');
  }

  for (const c of viewports) {
    test(`letterboxes the design screen: ${c.name}, then resized`, async () => {
      const { context, page } = await newPhone(browser, { viewport: c.viewport, deviceScaleFactor: c.deviceScaleFactor });
      await openGame(page, server.url);
      await assertLetterboxed(page, c.viewport, c.deviceScaleFactor);
      await page.setViewportSize(resizedTo);
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      await assertLetterboxed(page, resizedTo, c.deviceScaleFactor);
      await context.close();
    });
  }

  // Zoom stays the reader's beside the picture (two fingers); the canvas keeps every touch.
  test('keeps touches for the game: no scroll, selection or context menu', async () => {
    const { context, page } = await newPhone(browser);
    await openGame(page, server.url);
    const got = await page.evaluate(() => {
      window.scrollTo(0, 200);
      const style = getComputedStyle(document.body);
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      return {
        scrolled: window.scrollY,
        touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
        userSelect: style.userSelect,
        menuShown: document.getElementById('canvas').dispatchEvent(menu),
        pageTouchAction: style.touchAction,
        zoomable: !/user-scalable=no|maximum-scale/.test(document.querySelector('meta[name=viewport]').content),
      };
    });
    assert.deepEqual(got, {
      scrolled: 0, touchAction: 'none', userSelect: 'none', menuShown: false,
      pageTouchAction: 'pinch-zoom', zoomable: true,
    });
    await context.close();
  });

  // Saves live in IndexedDB unless the page is told to keep them in memory.
  for (const c of [{ query: {}, kept: true }, { query: { store: 'memory' }, kept: false }]) {
    test(`a saved key ${c.kept ? 'survives' : 'is gone after'} a reload with ${JSON.stringify(c.query)}`, async () => {
      const { context, page } = await newPhone(browser);
      await openGame(page, server.url, c.query);
      await requestOk(page, { op: 'prefs_set', key: 'web_check', int: 42 });
      await reloadGame(page);
      const { prefs } = await requestOk(page, { op: 'prefs' });
      assert.equal(prefs.web_check, c.kept ? 42 : undefined);
      await context.close();
    });
  }

  test('answers in order, frames once they have run', async () => {
    const { context, page } = await newPhone(browser);
    await openGame(page, server.url);
    const answers = await page.evaluate((lines) => Promise.all(lines.map((l) => window.aerolane.request(l))),
      [{ op: 'frames', n: 1 }, { op: 'prefs' }, { op: 'frames', n: 10 }].map((r) => JSON.stringify(r)));
    const [first, prefs, second] = answers.map((a) => JSON.parse(a));
    assert.ok(prefs.ok && 'prefs' in prefs);
    assert.ok(second.frame - first.frame >= 10, `${first.frame} then ${second.frame}`);
    await context.close();
  });

  test('answers a request it cannot read with an error and goes on', async () => {
    const { context, page } = await newPhone(browser);
    await openGame(page, server.url);
    const answers = [await request(page, 'not json'), await request(page, { op: 'prefs' })];
    assert.deepEqual(answers.map((a) => a.ok), [false, true]);
    assert.match(answers[0].error, /./);
    await context.close();
  });
});

describe('offline and updates', { skip }, () => {
  let browser, build, server;
  before(async () => {
    browser = await launchBrowser();
    build = await mkdtemp(join(tmpdir(), 'aerolane-web-'));
    await cp(dir, build, { recursive: true });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    if (build) await rm(build, { recursive: true, force: true });
  });

  const TINY = { viewport: { width: 180, height: 320 }, deviceScaleFactor: 1 };
  const versionOf = async () => /"version": "(\w+)"/.exec(await readFile(join(build, 'sw.js'), 'utf8'))[1];

  test('starts with the server gone, and a new build replaces the old one on restart', async () => {
    server = await startServer(build);
    const port = Number(new URL(server.url).port);
    // Small: at phone sizes headless Chromium's software WebGL keeps the browser so busy
    // that a worker's update check waits up to a minute.
    const { context, page } = await newPhone(browser, TINY);
    await openGame(page, server.url);
    const first = await versionOf();
    assert.deepEqual(await waitForOfflineReady(page), [`aerolane-${first}`]);

    // Offline: the same address, every file from the worker's cache.
    await server.stop();
    await page.reload();
    await waitForAutomation(page);
    await requestOk(page, { op: 'prefs' });

    // A new build on the same address: the page offers a restart and, until the player
    // takes it, the old build's cache stays whole.
    const index = join(build, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8')) + '\n');
    execFileSync('/usr/bin/python3', [join(REPO, 'tools', 'web', 'make-sw-manifest.py'), build]);
    const second = await versionOf();
    assert.notEqual(second, first);
    server = await startServer(build, { port });
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForSelector('#update', { state: 'visible' });
    const kept = await page.evaluate(async () => (await caches.keys()).sort());
    assert.deepEqual(kept, [`aerolane-${first}`, `aerolane-${second}`].sort());

    await Promise.all([page.waitForEvent('load'), page.tap('#update-restart')]);
    await waitForAutomation(page);
    assert.deepEqual(await waitForOfflineReady(page), [`aerolane-${second}`]);
    assert.equal(await page.isVisible('#update'), false);
    await context.close();
  });
});
