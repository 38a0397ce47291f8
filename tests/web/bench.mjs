// The page's figures for docs/performance.md, in headless Chromium on this machine (not a test:
// nothing here passes or fails): time from navigation to the menu on a first visit and from the
// worker's cache, computed and as a player waits for it, the game's frame time in a busy flight,
// the first pickups' frames of a page's first flight, and memory after 20 flights.
//
//   npm run bench        (build/web built, from tests/web)
import { GAME_DIR, isBuilt, launchBrowser, newPhone, pageUrl, requestOk, startServer, waitForAutomation,
  waitForOfflineReady } from './harness.mjs';

if (!isBuilt(GAME_DIR)) {
  console.error('build/web is not built: make web');
  process.exit(1);
}

const FLIGHT = [
  { op: 'call', target: 'UI_Menu.btnPress', args: [10] },
  { op: 'call', target: 'UI_Ready.btnFight', args: [] },
];
const LEAVE = [
  { op: 'call', target: 'UI_Game.btnPause', args: [0] },
  { op: 'call', target: 'UI_Game.btnPause', args: [1] },
  { op: 'seconds', s: 1 },
  { op: 'call', target: 'UI_Result.btnResult', args: [2] },
  { op: 'seconds', s: 0.5 },
];

function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))];
  return { median: at(0.5), p99: at(0.99) };
}

async function run(page, lines) {
  for (const line of lines) await requestOk(page, line);
}

// Navigation to the game's first frame (the page loaded, the data unpacked, the game booted
// on its logo), and to the menu: the logo's 1.1 s, which a player waits out in real time, run
// here as fast as the page computes its frames.
async function timeToMenu(page, url, how) {
  const start = Date.now();
  await how(url);
  await waitForAutomation(page);
  const booted = Date.now() - start;
  await requestOk(page, { op: 'seconds', s: 1.1 });
  const shown = (await requestOk(page, { op: 'state' })).shown;
  if (shown[0] !== 'ui_menu') throw new Error(`not the menu: ${shown}`);
  return { booted, menu: Date.now() - start };
}

// The menu as a player sees it: the page without automation, its frames paced by the display
// and the logo's second waited out. After each frame the page reads one pixel of the canvas,
// where the logo's dark blue gives way to the blue of the menu's sky; the time from navigation
// to that frame.
const LOGO_BLUE = [5, 13, 31];
const MENU_BLUE = [17, 53, 84];
async function watchForMenu(page) {
  await page.addInitScript(([logo, menu]) => {
    const near = (p, rgb) => rgb.every((v, i) => Math.abs(p[i] - v) <= 4);
    let sawLogo = false;
    const sample = () => {
      if (window.menuShownAt) return;
      // The game's own context (asking the canvas for one before the game would make it).
      const gl = typeof GL !== 'undefined' && GL.currentContext && GL.currentContext.GLctx;
      if (!gl) return;
      const canvas = gl.canvas;
      const p = new Uint8Array(4);
      const x = Math.round(canvas.width * 20 / 640);
      gl.readPixels(x, canvas.height - 1 - x, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, p);
      if (near(p, logo)) sawLogo = true;
      else if (sawLogo && near(p, menu)) window.menuShownAt = performance.now();
    };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (frame) => raf((t) => { frame(t); sample(); });
  }, [LOGO_BLUE, MENU_BLUE]);
}

async function playerMenu(page, how) {
  await how();
  await page.waitForFunction(() => window.menuShownAt, null, { timeout: 60_000 });
  return Math.round(await page.evaluate(() => window.menuShownAt));
}

// The plane cannot be hurt and the distance stays where the waves are fastest, with a meteor
// strike every two seconds: the flight stays as busy as it gets.
const BUSY = [
  { op: 'set', field: 'UI_Game.role_is_invincible', value: true },
  { op: 'set', field: 'UI_Game.role_invincible_time', value: 0 },
  { op: 'set', field: 'UI_Game.role_invincible_max_time', value: 1e9 },
  { op: 'set', field: 'UI_Game.role_move_distance', value: 26000 },
];

// Each frame on its own request, timed on the page around the game's frame (update and draw).
async function flightFrames(page, frames) {
  return page.evaluate(async ({ n, busy }) => {
    const times = [];
    for (let i = 0; i < n; ++i) {
      if (i % 120 === 0) {
        for (const line of busy) await window.aerolane.request(JSON.stringify(line));
        await window.aerolane.request('{"op":"call","target":"UI_Game.initYS","args":[2]}');
      }
      // The finger weaves across the field, as a player's does.
      const x = 320 + 200 * Math.sin(i / 40);
      const phase = i === 0 ? 'down' : 'move';
      await window.aerolane.request(JSON.stringify({ op: 'pointer', phase, x, y: 900 }));
      const t0 = performance.now();
      await window.aerolane.request('{"op":"frames","n":1}');
      times.push(performance.now() - t0);
    }
    return times;
  }, { n: frames, busy: BUSY });
}

// The frames of a page's first flight, each timed on the page around the game's frame, and
// those in which a pickup was taken (the flight's gold went up): a sound decoded on its first
// play showed as one long frame at the first pickup.
async function pickupFrames(page, pickups) {
  return page.evaluate(async (most) => {
    const gold = async () => JSON.parse(await window.aerolane.request(
      '{"op":"get","field":"UI_Game.game_get_gold"}')).value;
    const all = [], taken = [];
    let had = await gold();
    for (let i = 0; i < 3600 && taken.length < most; ++i) {
      const t0 = performance.now();
      await window.aerolane.request('{"op":"frames","n":1}');
      const t = performance.now() - t0;
      all.push(t);
      const now = await gold();
      if (now > had) taken.push(t);
      had = now;
    }
    return { all, taken };
  }, pickups);
}

const browser = await launchBrowser();
const server = await startServer(GAME_DIR);
try {
  const { context, page } = await newPhone(browser);
  const url = pageUrl(server.url, { store: 'memory' });
  const first = await timeToMenu(page, url, (u) => page.goto(u));
  await waitForOfflineReady(page);
  const cached = [];
  for (let i = 0; i < 3; ++i) cached.push(await timeToMenu(page, url, () => page.reload()));
  const median = (key) => spread(cached.map((c) => c[key])).median;
  console.log(`first frame: first visit ${first.booted} ms, cached ${median('booted')} ms (median of 3)`);
  console.log(`menu (logo computed, not waited): first visit ${first.menu} ms, cached ${median('menu')} ms`);

  {
    const { context: played, page: player } = await newPhone(browser);
    await watchForMenu(player);
    const url = `${server.url}?store=memory`;
    const first = await playerMenu(player, () => player.goto(url));
    await waitForOfflineReady(player);
    const cached = [];
    for (let i = 0; i < 3; ++i) cached.push(await playerMenu(player, () => player.reload()));
    console.log(`menu as a player sees it (logo waited): first visit ${first} ms, cached ${spread(cached).median} ms (median of 3: ${cached.join(', ')})`);
    await played.close();
  }

  await run(page, FLIGHT);
  await requestOk(page, { op: 'seconds', s: 2 });
  const frames = spread(await flightFrames(page, 900));
  const state = await requestOk(page, { op: 'state' });
  console.log(`busy flight, 900 frames: median ${frames.median.toFixed(2)} ms, p99 ${frames.p99.toFixed(2)} ms;`,
    `at the end: dead_state ${state.UI_Game.dead_state}, live nodes by tag ${JSON.stringify(state.counts)}`);
  await run(page, LEAVE);

  {
    const { context: fresh, page: flier } = await newPhone(browser);
    await flier.goto(url);
    await waitForAutomation(flier);
    await requestOk(flier, { op: 'seconds', s: 1.1 });
    await run(flier, FLIGHT);
    const { all, taken } = await pickupFrames(flier, 8);
    const later = spread(taken.slice(1));
    console.log(`first flight of a page: the first pickup's frame ${taken[0]?.toFixed(2)} ms, the next`,
      `${taken.length - 1} pickups' median ${later.median?.toFixed(2)} ms, max ${Math.max(...taken.slice(1)).toFixed(2)} ms;`,
      `every frame: median ${spread(all).median.toFixed(2)} ms, p99 ${spread(all).p99.toFixed(2)} ms (${all.length} frames)`);
    await fresh.close();
  }

  const memory = async () => page.evaluate(() => ({
    wasm: Module.HEAP8.length, js: performance.memory.usedJSHeapSize,
  }));
  const before = await memory();
  for (let i = 0; i < 20; ++i) {
    await run(page, FLIGHT);
    await requestOk(page, { op: 'seconds', s: 15 });
    await run(page, LEAVE);
  }
  const after = await memory();
  const mb = (b) => (b / 1048576).toFixed(1);
  console.log(`memory: wasm ${mb(before.wasm)} -> ${mb(after.wasm)} MB, JS heap ${mb(before.js)} -> ${mb(after.js)} MB after 20 flights`);
  await context.close();
} finally {
  await browser.close();
  await server.stop();
}
