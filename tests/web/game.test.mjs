// The game itself in the browser (build/web): it boots to the menu, real touches move
// between screens and steer a flight, a purchase survives a reload, it draws, and scripted
// cases answer exactly as aerolane-sim does on the desktop.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  DESIGN, GAME_DIR, REPO, canvasScreenshot, designToPage, dragDesign, isBuilt,
  newPhone, openGame, pageUrl, reloadGame, request, requestOk, servedPage, shown, tapDesign,
  tapDrawn, waitForAutomation,
} from './harness.mjs';
import { pictureStats } from './png.mjs';

const skip = isBuilt(GAME_DIR) ? false
  : 'build/web/aerolane.js does not exist: build the game\'s browser page first';
const SIM = process.env.AEROLANE_SIM ?? join(REPO, 'build', 'default', 'aerolane-sim');
const CLOCK = '2026-12-22 10:00:00';

// A node's position is local to its parent, y up from the parent's centre; a screen's
// buttons sit on the screen node, which is at the design screen's centre.
async function buttonPoint(page, path) {
  const node = await requestOk(page, { op: 'node', path });
  assert.ok(node.visible, `${path} is not visible`);
  return { x: DESIGN.width / 2 + node.x, y: DESIGN.height / 2 - node.y };
}

async function tapButton(page, path) {
  const p = await buttonPoint(page, path);
  await tapDesign(page, p.x, p.y);
  await requestOk(page, { op: 'seconds', s: 0.5 });
}

async function toMenu(page) {
  await requestOk(page, { op: 'seconds', s: 1.1 });
}

async function toFlight(page) {
  await toMenu(page);
  await requestOk(page, { op: 'call', target: 'UI_Menu.btnPress', args: [10] });
  await requestOk(page, { op: 'call', target: 'UI_Ready.btnFight', args: [] });
  await requestOk(page, { op: 'seconds', s: 3 });
}

describe('the game in the browser', { skip }, () => {
  const served = servedPage(GAME_DIR);

  async function freshGame(query = { store: 'memory', clock: CLOCK }) {
    const phone = await newPhone(served.browser);
    await openGame(phone.page, served.server.url, query);
    return phone;
  }

  test('boots to the main menu', async () => {
    const { context, page } = await freshGame();
    await toMenu(page);
    assert.deepEqual(await shown(page), ['ui_menu']);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  const screens = [
    { button: 'App.ui_menu/btn_start', opens: 'ui_ready', back: 'App.ui_ready/btn_back' },
    { button: 'App.ui_menu/btn_plane', opens: 'ui_plane', back: 'App.ui_plane/btn_back' },
    { button: 'App.ui_menu/btn_jsy', opens: 'ui_jsy', back: 'App.ui_jsy/btn_back' },
  ];
  test('taps open each screen from the menu and its back button returns', async () => {
    const { context, page } = await freshGame();
    await toMenu(page);
    for (const s of screens) {
      await tapButton(page, s.button);
      assert.deepEqual(await shown(page), [s.opens], `after tapping ${s.button}`);
      await tapButton(page, s.back);
      assert.deepEqual(await shown(page), ['ui_menu'], `after tapping ${s.back}`);
    }
    await context.close();
  });

  test('a drag on the field steers the plane by as much', async () => {
    const { context, page } = await freshGame();
    await toFlight(page);
    const before = await requestOk(page, { op: 'node', path: 'UI_Game.sp_role' });
    const path = [0, 1, 2, 3, 4, 5, 6].map((i) => ({ x: 320 + 25 * i, y: 900 }));
    await dragDesign(page, path, () => requestOk(page, { op: 'frames', n: 2 }));
    await requestOk(page, { op: 'frames', n: 2 });
    const after = await requestOk(page, { op: 'node', path: 'UI_Game.sp_role' });
    assert.ok(Math.abs(after.x - before.x - 150) <= 5, `plane x ${before.x} -> ${after.x}`);
    await context.close();
  });

  test('a plane bought with a tap is still owned after a reload', async () => {
    const { context, page } = await freshGame({ clock: CLOCK });
    await toMenu(page);
    await requestOk(page, { op: 'set', field: 'App.total_gold', value: 20000 });
    await requestOk(page, { op: 'call', target: 'UI_Menu.btnPress', args: [0] });
    await requestOk(page, { op: 'call', target: 'UI_Plane.btnPlane', args: [1] });
    await tapButton(page, 'App.ui_plane/btn_buy');
    assert.equal((await requestOk(page, { op: 'prefs' })).prefs.plane_open1, 1);
    await reloadGame(page);
    await toMenu(page);
    assert.deepEqual((await requestOk(page, { op: 'get', field: 'App.plane_open' })).value, [1, 1, 0, 0, 0]);
    await context.close();
  });

  // Two fingers on the canvas as a phone reports them; CDP's touches cannot lift one finger
  // of two.
  async function touch(page, type, changed, held) {
    const at = async (f) => ({ id: f.id, ...(await designToPage(page, f.x, f.y)) });
    const [c, h] = [await Promise.all(changed.map(at)), await Promise.all(held.map(at))];
    await page.evaluate(({ type, c, h }) => {
      const canvas = document.getElementById('canvas');
      const toTouch = (f) => new Touch({ identifier: f.id, target: canvas, clientX: f.x, clientY: f.y });
      canvas.dispatchEvent(new TouchEvent(type, {
        bubbles: true, cancelable: true, changedTouches: c.map(toTouch),
        touches: h.map(toTouch), targetTouches: h.map(toTouch),
      }));
    }, { type, c, h });
  }

  test('a second finger presses a button while the first keeps the pad', async () => {
    const { context, page } = await freshGame();
    await toFlight(page);
    const steering = { x: 320, y: 900, id: 1 };
    const pause = { ...(await buttonPoint(page, 'App.ui_game/btn_pause')), id: 2 };
    const plane = () => requestOk(page, { op: 'node', path: 'UI_Game.sp_role' });
    await touch(page, 'touchstart', [steering], [steering]);
    await requestOk(page, { op: 'frames', n: 2 });
    const before = await plane();
    await touch(page, 'touchstart', [pause], [steering, pause]);
    await requestOk(page, { op: 'frames', n: 2 });
    await touch(page, 'touchend', [pause], [steering]);
    await requestOk(page, { op: 'frames', n: 2 });
    const after = await plane();
    assert.equal((await requestOk(page, { op: 'node', path: 'UI_Game.pause_layer' })).visible, true);
    assert.ok(Math.abs(after.x - before.x) <= 5 && Math.abs(after.y - before.y) <= 5,
      `the plane went from ${before.x},${before.y} to ${after.x},${after.y}`);
    await context.close();
  });

  test('a hidden page pauses the flight', async () => {
    const { context, page } = await freshGame();
    await toFlight(page);
    const paused = async () => (await requestOk(page, { op: 'node', path: 'UI_Game.pause_layer' })).visible;
    assert.equal(await paused(), false);
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await requestOk(page, { op: 'frames', n: 2 });
    assert.equal(await paused(), true);
    await context.close();
  });

  // Web Locks, and the broadcast channel of a page that has none (plain http by a network
  // address).
  for (const locks of [true, false]) {
    test(`a second tab waits for the first and starts on its saves once it closes (${locks ? 'Web Locks' : 'no Web Locks'})`, async () => {
      const phone = await newPhone(served.browser);
      if (!locks) await phone.context.addInitScript(() => delete Navigator.prototype.locks);
      const { context, page } = phone;
      await openGame(page, served.server.url, { clock: CLOCK });
      assert.equal(await page.evaluate(() => 'locks' in navigator), locks);
      await requestOk(page, { op: 'prefs_set', key: 'web_tab', int: 7 });
      const second = await context.newPage();
      await second.goto(pageUrl(served.server.url, { clock: CLOCK }));
      await second.waitForFunction(() => document.getElementById('loading-text').textContent.includes('another tab'));
      assert.equal(await second.evaluate(() => 'aerolane' in window), false);
      assert.equal(await second.isVisible('#loading-bar'), false, 'waiting shows no bar that reads as done');
      await page.close({ runBeforeUnload: true });
      await waitForAutomation(second);
      assert.equal((await requestOk(second, { op: 'prefs' })).prefs.web_tab, 7);
      await context.close();
    });
  }

  test('progress leaves as a download and comes back through the file picker', async () => {
    const { context, page } = await freshGame({ clock: CLOCK });
    await toMenu(page);
    const gold = async () => (await requestOk(page, { op: 'get', field: 'App.total_gold' })).value;
    const before = await gold();
    await tapDrawn(page, 'root/ui_menu/btn_set');
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      tapDrawn(page, 'root/ui_set/btn_export'),
    ]);
    assert.equal(download.suggestedFilename(), 'aerolane-progress.json');
    const file = await download.path();
    await tapDrawn(page, 'root/ui_ts/btn_close');
    await requestOk(page, { op: 'set', field: 'App.total_gold', value: 7 });
    await requestOk(page, { op: 'prefs_set', key: 'total_gold', int: 7 });

    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      tapDrawn(page, 'root/ui_set/btn_import'),
    ]);
    await chooser.setFiles(file);
    // The import asks first, with what the file brings beside what the player has.
    await page.waitForFunction(async () =>
      JSON.parse(await window.aerolane.request('{"op":"draw_list"}')).items.some(
        (i) => i.path === 'root/ui_import/btn_ok'));
    await tapDrawn(page, 'root/ui_import/btn_ok');
    await page.waitForFunction(async () =>
      JSON.parse(await window.aerolane.request('{"op":"get","field":"App.total_gold"}')).value !== 7);
    assert.equal(await gold(), before);
    await reloadGame(page);
    assert.equal(await gold(), before);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a damaged store is moved aside and the game starts on a fresh one, saying so', async () => {
    const { context, page } = await freshGame({ clock: CLOCK });
    await requestOk(page, { op: 'prefs_set', key: 'web_damage', int: 1 });
    await page.evaluate(() => {
      for (const file of Module.FS.readdir('/save').filter((f) => f.startsWith('store.db'))) {
        Module.FS.writeFile(`/save/${file}`, 'this is not a database '.repeat(400));
      }
      return Module.aerolaneFlush();
    });
    await page.reload();
    await waitForAutomation(page);
    await toMenu(page);
    assert.deepEqual(await shown(page), ['ui_ts', 'ui_menu']);
    assert.equal((await requestOk(page, { op: 'prefs' })).prefs.web_damage, undefined);
    const files = await page.evaluate(() => Module.FS.readdir('/save'));
    assert.ok(files.some((f) => f.startsWith('store.db.damaged-')), files.join(' '));
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  for (const c of [{ name: 'menu', go: toMenu }, { name: 'flight', go: toFlight }]) {
    test(`the ${c.name} is drawn, not blank`, async () => {
      const { context, page } = await freshGame();
      await c.go(page);
      const picture = pictureStats(await canvasScreenshot(page));
      assert.ok(picture.colours > 100 && picture.dominantShare < 0.8, JSON.stringify(picture));
      await context.close();
    });
  }
});

// The same requests on the page and in aerolane-sim, same seed, clock and empty store.
const cases = [
  {
    name: 'the menu after boot',
    lines: [{ op: 'seconds', s: 1.1 }, { op: 'state' },
      { op: 'node', path: 'UI_Menu.btn_video_box/txt_count' },
      { op: 'call', target: 'App.addMoney', args: [0, -500] }, { op: 'prefs' }],
  },
  {
    name: 'buying the second plane',
    lines: [{ op: 'seconds', s: 1.1 }, { op: 'set', field: 'App.total_gold', value: 20000 },
      { op: 'call', target: 'UI_Menu.btnPress', args: [0] },
      { op: 'call', target: 'UI_Plane.btnPlane', args: [1] },
      { op: 'call', target: 'UI_Plane.btnBuy', args: [] },
      { op: 'get', field: 'App.plane_open' }, { op: 'prefs' }],
  },
  {
    name: 'a seeded flight with a drag',
    lines: [{ op: 'seconds', s: 1.1 }, { op: 'call', target: 'UI_Menu.btnPress', args: [10] },
      { op: 'call', target: 'UI_Ready.btnFight', args: [] }, { op: 'seconds', s: 3 },
      { op: 'pointer', phase: 'down', x: 320, y: 900 }, { op: 'frames', n: 2 },
      { op: 'pointer', phase: 'move', x: 420, y: 900 }, { op: 'frames', n: 2 },
      { op: 'pointer', phase: 'up', x: 420, y: 900 }, { op: 'seconds', s: 5 },
      { op: 'state' }, { op: 'find', tag: 'enemy' }, { op: 'sounds' }],
  },
  {
    name: 'a relaunch on the same store',
    lines: [{ op: 'seconds', s: 1.1 }, { op: 'call', target: 'App.addMoney', args: [0, 700] },
      { op: 'relaunch' }, { op: 'seconds', s: 1.1 }, { op: 'state' }, { op: 'prefs' }],
  },
  {
    // The day's challenge reseeds the game from the date: the same flight on every platform.
    name: "today's challenge",
    lines: [{ op: 'seconds', s: 1.1 }, { op: 'seed', value: 99 },
      { op: 'call', target: 'UI_Menu.btnChallenge', args: [] },
      { op: 'call', target: 'UI_Challenge.btnFly', args: [] }, { op: 'seconds', s: 3 },
      { op: 'pointer', phase: 'down', x: 320, y: 900 }, { op: 'frames', n: 2 },
      { op: 'pointer', phase: 'move', x: 220, y: 900 }, { op: 'frames', n: 2 },
      { op: 'pointer', phase: 'up', x: 220, y: 900 }, { op: 'seconds', s: 5 },
      { op: 'state' }, { op: 'find', tag: 'enemy' }, { op: 'prefs' }],
  },
  { name: 'bad requests', lines: ['not json', { op: 'no_such_op' }, { op: 'get', field: 'App.nope' }] },
];

// Where the tables were read from differs by platform and says nothing of the game.
function comparable(answer) {
  if (answer.App) delete answer.App.filepath;
  return answer;
}

function simAnswers(lines) {
  const run = spawnSync(SIM, ['script', '--seed', '1', '--clock', CLOCK, '--store', ':memory:'],
    { input: lines.join('\n') + '\n', encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout.trim().split('\n').map((l) => comparable(JSON.parse(l)));
}

const simSkip = skip || (existsSync(SIM) ? false : `no aerolane-sim at ${SIM} (set AEROLANE_SIM)`);
describe('scripted cases answer as aerolane-sim does', { skip: simSkip }, () => {
  const served = servedPage(GAME_DIR);

  for (const c of cases) {
    test(c.name, async () => {
      const lines = c.lines.map((l) => (typeof l === 'string' ? l : JSON.stringify(l)));
      const { context, page } = await newPhone(served.browser);
      await openGame(page, served.server.url, { seed: '1', clock: CLOCK, store: 'memory' });
      const onPage = [];
      for (const line of lines) onPage.push(comparable(await request(page, line)));
      assert.deepEqual(onPage, simAnswers(lines));
      await context.close();
    });
  }
});
