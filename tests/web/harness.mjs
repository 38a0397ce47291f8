// Helpers of the browser tests: the local server, headless Chromium with touch, the page in
// automation mode, and touches placed on the design screen.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const REPO = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const GAME_DIR = join(REPO, 'build', 'web');
export const SMOKE_DIR = join(REPO, 'build', 'web-smoke');
export const DESIGN = { width: 640, height: 1136 };
// Device pixels cost time in headless Chromium's software WebGL; tests about density say so.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1 };

const STARTUP_MS = 60_000;

export function isBuilt(dir) {
  return existsSync(join(dir, 'aerolane.js'));
}

// The page the shell tests run on: AEROLANE_WEB_DIR, else the game's, else the toolchain
// check's; null when none is built.
export function shellDir() {
  const candidates = [process.env.AEROLANE_WEB_DIR, GAME_DIR, SMOKE_DIR].filter(Boolean);
  return candidates.find(isBuilt) ?? null;
}

export function skipUnlessBuilt(dir, how) {
  return dir && isBuilt(dir) ? false : `no page built (${how})`;
}

// tools/web/serve.py on a free port, or on the given one (the same origin again, for the
// worker and IndexedDB); stop() ends it. With `log`, requests lists the path (without the
// query) of every request the server answered.
export async function startServer(dir, { port = 0, log = false } = {}) {
  const args = [join(REPO, 'tools', 'web', 'serve.py'), dir, '--port', String(port)];
  if (log) args.push('--verbose');
  const child = spawn('/usr/bin/python3', args, { stdio: ['ignore', 'pipe', log ? 'pipe' : 'inherit'] });
  const requests = [];
  if (log) {
    let rest = '';
    child.stderr.on('data', (chunk) => {
      const lines = (rest + chunk).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const m = /"[A-Z]+ ([^ ?"]+)[^"]*"/.exec(line);
        if (m) requests.push(decodeURIComponent(m[1]));
      }
    });
  }
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('\n')) resolve(out.split('\n')[0].trim());
    });
    child.once('exit', (code) => reject(new Error(`serve.py ended (${code}) before serving`)));
  });
  const stop = () => new Promise((resolve) => {
    if (child.exitCode !== null) return resolve();
    child.once('exit', resolve);
    child.kill();
  });
  return { url, stop, requests };
}

export function launchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true });
}

// A fresh profile (no worker, no IndexedDB) shaped like a phone unless told otherwise;
// the page's errors are collected in page.errors.
export async function newPhone(browser, options = {}) {
  const context = await browser.newContext({
    ...PHONE,
    hasTouch: true,
    isMobile: true,
    timezoneId: Intl.DateTimeFormat().resolvedOptions().timeZone,
    ...options,
  });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  return { context, page };
}

export function pageUrl(base, query = {}) {
  const url = new URL(base);
  for (const [key, value] of Object.entries({ automation: '1', ...query })) {
    url.searchParams.set(key, value);
  }
  return url.href;
}

export async function waitForAutomation(page) {
  await page.waitForFunction(() => window.aerolane, null, { timeout: STARTUP_MS });
}

// Opens the page in automation mode and waits until it answers requests.
export async function openGame(page, base, query) {
  await page.goto(pageUrl(base, query));
  await waitForAutomation(page);
}

// One aerolane-sim request (an object or a line); the parsed answer.
export async function request(page, req) {
  const line = typeof req === 'string' ? req : JSON.stringify(req);
  return JSON.parse(await page.evaluate((l) => window.aerolane.request(l), line));
}

export async function requestOk(page, req) {
  const answer = await request(page, req);
  if (!answer.ok) throw new Error(`${JSON.stringify(req)} failed: ${answer.error}`);
  return answer;
}

// The screens shown now (App's screen fields).
export async function shown(page) {
  return (await requestOk(page, { op: 'state' })).shown;
}

// Where the game draws a node now, in design pixels: the centre of the sprite drawn last at
// `path` (from the scene root, as draw_list names it).
export async function drawnCentre(page, path) {
  const { items } = await requestOk(page, { op: 'draw_list' });
  const drawn = items.filter((i) => i.path === path && i.kind === 'sprite' && !i.covered).at(-1);
  if (!drawn) throw new Error(`${path} is not drawn`);
  const [x, y, w, h] = drawn.rect;
  return { x: x + w / 2, y: y + h / 2 };
}

// Taps a node where it is drawn, then runs the frames that read the touch.
export async function tapDrawn(page, path) {
  const p = await drawnCentre(page, path);
  await tapDesign(page, p.x, p.y);
  await requestOk(page, { op: 'seconds', s: 0.5 });
}

export async function reloadGame(page) {
  await page.evaluate(() => window.aerolane.saved());
  await page.reload();
  await waitForAutomation(page);
}

// Where a point of the design screen (origin top left, y down) is on the page.
export async function designToPage(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return {
    x: box.x + (x * box.width) / DESIGN.width,
    y: box.y + (y * box.height) / DESIGN.height,
  };
}

export async function tapDesign(page, x, y) {
  const point = await designToPage(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// A one-finger drag through design-screen points; between(i) runs after each move (in
// automation mode the game reads touches only on the frames it is asked to run).
export async function dragDesign(page, points, between = async () => {}) {
  const cdp = await page.context().newCDPSession(page);
  const at = async (p) => [await designToPage(page, p.x, p.y)];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: await at(points[0]) });
  await between(0);
  for (let i = 1; i < points.length; ++i) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: await at(points[i]) });
    await between(i);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

export async function canvasScreenshot(page) {
  return page.locator('#canvas').screenshot();
}

// Waits until the service worker controls the page, i.e. its cache holds the whole build.
export async function waitForOfflineReady(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
    { timeout: STARTUP_MS });
  return page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('aerolane-')));
}

// A browser and a server of `dir` for the tests of the calling describe block, made before its
// first test and closed after its last; the tests read them from the returned object.
export function servedPage(dir) {
  const served = {};
  before(async () => {
    served.browser = await launchBrowser();
    served.server = await startServer(dir);
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.stop();
  });
  return served;
}
