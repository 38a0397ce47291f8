// Flights watched again in the browser: a flight flown in the page plays to its end from the
// results, its plane's best is kept in the page's storage and plays from the records after a
// reload, and a flight recorded by the native build plays to the same end in the page.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  GAME_DIR, REPO, dragDesign, drawnCentre, isBuilt, newPhone, openGame, reloadGame, requestOk, servedPage,
  shown, tapDrawn,
} from './harness.mjs';

const SIM = process.env.AEROLANE_SIM ?? join(REPO, 'build', 'default', 'aerolane-sim');
const CLOCK = '2026-12-22 10:00:00';
const BEST_DIR = '/save/store.db.replays';
const skip = !isBuilt(GAME_DIR) ? 'build/web/aerolane.js does not exist: build the game\'s browser page first'
  : existsSync(SIM) ? false : `no aerolane-sim at ${SIM} (set AEROLANE_SIM)`;

// Runs frames a second at a time until `done` holds; false if it never does.
async function runUntil(page, done, seconds = 120) {
  for (let i = 0; i < seconds; ++i) {
    if (await done()) return true;
    await requestOk(page, { op: 'seconds', s: 1 });
  }
  return done();
}

async function field(page, name) {
  return (await requestOk(page, { op: 'get', field: name })).value;
}

async function text(page, path) {
  return (await requestOk(page, { op: 'node', path })).text;
}

const onResults = (page) => async () => (await shown(page)).includes('ui_result');

// A flight is being watched: the viewer's bar is drawn.
async function watching(page) {
  const { items } = await requestOk(page, { op: 'draw_list' });
  return items.some((i) => i.path.startsWith('root/replay_viewer/'));
}

// A finger held on a node where it is drawn: down, `frames` frames, up, and the two frames
// that take the lift in and act on it. A tap would put down and up in one frame, which hides
// what a player's longer press does.
async function holdDrawn(page, path, frames) {
  const p = await drawnCentre(page, path);
  await dragDesign(page, [p, p], () => requestOk(page, { op: 'frames', n: frames }));
  await requestOk(page, { op: 'frames', n: 2 });
}

// Watches the flight the last tap asked for to its end: what the results then show.
async function watchToTheEnd(page) {
  await requestOk(page, { op: 'frames', n: 2 });
  assert.ok((await shown(page)).includes('ui_game'), 'the watched flight did not start');
  assert.ok(await runUntil(page, onResults(page)), 'the watched flight never ended');
  // The distance counts up as the results arrive.
  await requestOk(page, { op: 'seconds', s: 1.5 });
  return {
    distance: await field(page, 'App.result_distance'),
    gold: await field(page, 'App.result_gold'),
    text: await text(page, 'App.ui_result/txt_distance'),
  };
}

async function toRecords(page) {
  await requestOk(page, { op: 'seconds', s: 1.1 });
  await tapDrawn(page, 'root/ui_menu/btn_set');
  await tapDrawn(page, 'root/ui_set/btn_records');
  assert.ok((await shown(page)).includes('ui_records'));
}

describe('flights watched again in the browser', { skip }, () => {
  const served = servedPage(GAME_DIR);

  test('a flight is watched again to its end, and its plane\'s best after a reload', async () => {
    const { context, page } = await newPhone(served.browser);
    await openGame(page, served.server.url, { clock: CLOCK, seed: '5' });
    await requestOk(page, { op: 'seconds', s: 1.1 });
    await tapDrawn(page, 'root/ui_menu/btn_start');
    await tapDrawn(page, 'root/ui_ready/btn_fight');
    await requestOk(page, { op: 'seconds', s: 3 });
    const path = [0, 1, 2, 3, 4, 5, 6, 5, 4, 3].map((i) => ({ x: 320 + 30 * i, y: 900 }));
    await dragDesign(page, path, () => requestOk(page, { op: 'frames', n: 6 }));
    await requestOk(page, { op: 'seconds', s: 2 });
    await tapDrawn(page, 'root/ui_game/btn_pause');
    await tapDrawn(page, 'root/ui_game/pause_layer/btn_quit');
    assert.ok(await onResults(page)(), 'the flight did not reach its results');
    const flown = { distance: await field(page, 'App.result_distance') };
    assert.ok(flown.distance > 0);
    assert.ok(await runUntil(page, async () =>
      (await requestOk(page, { op: 'node', path: 'App.ui_result/btn_watch' })).visible, 10));
    flown.text = await text(page, 'App.ui_result/txt_distance');

    await tapDrawn(page, 'root/ui_result/btn_watch');
    const watched = await watchToTheEnd(page);
    assert.equal(watched.text, flown.text);
    assert.equal(watched.distance, flown.distance);
    // The end stays a moment, then the player's game is back on its results as they stood.
    assert.ok(await runUntil(page, async () => !(await watching(page)), 10));
    assert.deepEqual(await shown(page), ['ui_result']);
    assert.equal(await text(page, 'App.ui_result/txt_distance'), flown.text);
    assert.deepEqual(await page.evaluate((dir) => Module.FS.readdir(dir), BEST_DIR),
      ['.', '..', 'best0.replay']);

    await reloadGame(page);
    await toRecords(page);
    await tapDrawn(page, 'root/ui_records/row_best0/btn_watch');
    const best = await watchToTheEnd(page);
    assert.equal(best.text, flown.text);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('presses held over frames play back here and natively; replays save as downloads and open from a picked file', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'aerolane-web-held-'));
    try {
      const { context, page } = await newPhone(served.browser);
      await openGame(page, served.server.url, { clock: CLOCK, seed: '9' });
      // Three start sprints, saved as a purchase saves them.
      await requestOk(page, { op: 'call', target: 'App.addItem', args: [2, 3] });
      await requestOk(page, { op: 'seconds', s: 1.1 });
      await tapDrawn(page, 'root/ui_menu/btn_start');
      await holdDrawn(page, 'root/ui_ready/btn_fight', 4);
      assert.ok((await shown(page)).includes('ui_game'), 'Take Off held over frames did not start the flight');
      await requestOk(page, { op: 'frames', n: 10 });
      await holdDrawn(page, 'root/ui_game/btn_start', 3);
      assert.equal((await requestOk(page, { op: 'node', path: 'App.ui_game/btn_start' })).visible, false,
        'the start sprint held over frames was not taken');
      await requestOk(page, { op: 'seconds', s: 2 });
      await tapDrawn(page, 'root/ui_game/btn_pause');
      await tapDrawn(page, 'root/ui_game/pause_layer/btn_quit');
      assert.ok(await onResults(page)(), 'the flight did not reach its results');
      const flown = await field(page, 'App.result_distance');
      assert.ok(flown > 0);
      assert.ok(await runUntil(page, async () =>
        (await requestOk(page, { op: 'node', path: 'App.ui_result/btn_watch' })).visible, 10));
      const bytes = await page.evaluate((f) => [...Module.FS.readFile(f)], `${BEST_DIR}/best0.replay`);
      await tapDrawn(page, 'root/ui_result/btn_watch');
      assert.ok((await shown(page)).includes('ui_game'), 'the watch did not start at the take-off');
      // The viewer's bar answers the player's own finger: to the end at once.
      await tapDrawn(page, 'root/replay_viewer/btn_skip');
      assert.ok(await onResults(page)(), 'the viewer did not skip to the end');
      assert.equal(await field(page, 'App.result_distance'), flown);
      const file = join(dir, 'best0.replay');
      writeFileSync(file, Buffer.from(bytes));
      const replayed = spawnSync(SIM, ['replay', file], { encoding: 'utf8' });
      assert.equal(replayed.status, 0, replayed.stdout + replayed.stderr);

      // Back on the results, then the records: Save replay is a download the native build plays.
      assert.ok(await runUntil(page, async () => !(await watching(page)), 10));
      await tapDrawn(page, 'root/ui_result/btn_menu');
      await toRecords(page);
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        tapDrawn(page, 'root/ui_records/row_best0/btn_save'),
      ]);
      assert.match(download.suggestedFilename(), new RegExp(`^aerolane-plane1-${flown}m-2026-12-22\\.replay$`));
      const saved = join(dir, download.suggestedFilename());
      await download.saveAs(saved);
      const savedPlayed = spawnSync(SIM, ['replay', saved], { encoding: 'utf8' });
      assert.equal(savedPlayed.status, 0, savedPlayed.stdout + savedPlayed.stderr);

      // Open replay: a file the native build recorded, picked, plays to its end and comes back
      // to the records.
      const flights = spawnSync(SIM, ['autopilot', '--flights', '1', '--seed', '5', '--plane', '0',
        '--max-seconds', '8', '--replays', join(dir, 'native'), '--jobs', '1'], { encoding: 'utf8' });
      assert.equal(flights.status, 0, flights.stderr);
      const [nativeName] = readdirSync(join(dir, 'native'));
      const nativePlayed = spawnSync(SIM, ['replay', join(dir, 'native', nativeName)], { encoding: 'utf8' });
      const native = Object.fromEntries(nativePlayed.stdout.trim().split('\n').map((l) => l.split(' ')));
      await tapDrawn(page, 'root/ui_ts/btn_close');
      const [chooser] = await Promise.all([
        page.waitForEvent('filechooser'),
        tapDrawn(page, 'root/ui_records/btn_open'),
      ]);
      await chooser.setFiles(join(dir, 'native', nativeName));
      assert.ok(await runUntil(page, async () => (await shown(page)).includes('ui_game'), 5),
        'the picked replay did not play');
      const picked = await watchToTheEnd(page);
      assert.equal(picked.distance, Number(native.distance));
      assert.ok(await runUntil(page, async () => !(await watching(page)), 10));
      assert.ok((await shown(page)).includes('ui_records'));
      assert.deepEqual(page.errors, []);
      await context.close();
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  // The autopilot's flight 0 of seed 5 dies between 9 and 10 s of game time.
  const nativeFlights = [
    { ended: 'by a death', maxSeconds: '10', death: 'enemy' },
    { ended: 'by the time limit', maxSeconds: '8', death: 'time limit' },
  ];
  for (const c of nativeFlights) {
    test(`a flight aerolane-sim recorded, ended ${c.ended}, plays to the same end in the page`, async () => {
      const dir = mkdtempSync(join(tmpdir(), 'aerolane-web-replays-'));
      try {
        const flights = spawnSync(SIM, ['autopilot', '--flights', '1', '--seed', '5', '--plane', '0',
          '--max-seconds', c.maxSeconds, '--replays', dir, '--jobs', '1'], { encoding: 'utf8' });
        assert.equal(flights.status, 0, flights.stderr);
        assert.deepEqual(JSON.parse(flights.stdout).deaths, { [c.death]: 1 });
        const [name] = readdirSync(dir);
        const file = join(dir, name);
        const replayed = spawnSync(SIM, ['replay', file], { encoding: 'utf8' });
        assert.equal(replayed.status, 0, replayed.stdout + replayed.stderr);
        const native = Object.fromEntries(replayed.stdout.trim().split('\n').map((l) => l.split(' ')));

        const { context, page } = await newPhone(served.browser);
        await openGame(page, served.server.url, { clock: CLOCK });
        // Where the page keeps plane 0's best flight.
        await page.evaluate(({ dir, bytes }) => {
          Module.FS.mkdir(dir);
          Module.FS.writeFile(`${dir}/best0.replay`, new Uint8Array(bytes));
          return Module.aerolaneFlush();
        }, { dir: BEST_DIR, bytes: [...readFileSync(file)] });
        await reloadGame(page);
        await toRecords(page);
        await tapDrawn(page, 'root/ui_records/row_best0/btn_watch');
        const watched = await watchToTheEnd(page);
        assert.equal(watched.distance, Number(native.distance));
        assert.equal(watched.gold, Number(native.gold));
        assert.deepEqual(page.errors, []);
        await context.close();
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    });
  }
});
