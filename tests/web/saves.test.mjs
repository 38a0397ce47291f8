// The page's saves when the browser's storage fails under the game: a full quota and site data
// cleared during play are failed commits (the progress stays in memory, the player is told once,
// each later change tries again, and nothing is lost once storage works again); bad address
// options and oversized automation lines are refused in words.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  GAME_DIR, isBuilt, newPhone, openGame, pageUrl, reloadGame, request, requestOk, servedPage,
  tapDrawn,
} from './harness.mjs';

const skip = isBuilt(GAME_DIR) ? false
  : 'build/web/aerolane.js does not exist: build the game\'s browser page first';
const CLOCK = '2026-12-22 10:00:00';
const FAILED = 'could not be written to the browser\'s storage';
const AGAIN = 'written to the browser\'s storage again';
// Stands for the kept replays: any file of the save folder has to come back.
const KEPT_FILE = '/save/kept-by-the-test';

async function gold(page) {
  return (await requestOk(page, { op: 'get', field: 'App.total_gold' })).value;
}

// One change to the store, answered (so the save queue moves) and its frames run.
async function earnOne(page) {
  await requestOk(page, { op: 'call', target: 'App.addMoney', args: [0, 1] });
  await requestOk(page, { op: 'seconds', s: 0.2 });
}

async function logLines(page, text) {
  const { lines } = await requestOk(page, { op: 'log' });
  return lines.filter((l) => l.includes(text)).length;
}

async function tipShown(page) {
  return (await requestOk(page, { op: 'node', path: 'App.ui_ts/txt_info' })).visible;
}

async function closeTip(page) {
  await requestOk(page, { op: 'call', target: 'App.btnTS_close', args: [] });
}

describe('saves when the browser\'s storage fails', { skip }, () => {
  const served = servedPage(GAME_DIR);
  const origin = () => new URL(served.server.url).origin;
  // Chromium holds a site's quota from when its storage is first used: a full quota is set
  // before the page opens or before the site's data is cleared.
  const fullQuota = (cdp) => cdp.send('Storage.overrideQuotaForOrigin', { origin: origin(), quotaSize: 1 });
  const quotaBack = (cdp) => cdp.send('Storage.overrideQuotaForOrigin', { origin: origin() });
  const clearSite = (cdp) => cdp.send('Storage.clearDataForOrigin',
    { origin: origin(), storageTypes: 'indexeddb' });

  // From the fault on: the player is told once, each change is answered and tried again, and
  // once storage works all of it is there after a reload, the rest of the save folder too.
  // `told`: the player was told before, at the first commit after the fault.
  async function failsThenSaves(page, cdp, { failing, told = false, mend, start }) {
    // The store grows: a full quota refuses growth.
    await requestOk(page, { op: 'prefs_set', key: 'filler', text: 'x'.repeat(200_000) });
    await earnOne(page);
    assert.equal(await tipShown(page), failing, 'the saves-failing tip');
    assert.equal(await logLines(page, FAILED), failing && !told ? 1 : 0);
    await closeTip(page);
    await earnOne(page);
    assert.equal(await tipShown(page), false, 'the tip comes once');
    assert.equal(await logLines(page, FAILED), 0, 'reported once');

    if (mend) await mend(cdp);
    await earnOne(page);
    assert.equal(await logLines(page, AGAIN), failing ? 1 : 0);
    await reloadGame(page);
    assert.equal(await gold(page), start + 3);
    assert.equal((await requestOk(page, { op: 'prefs' })).prefs.filler.length, 200_000);
    assert.ok(await page.evaluate((file) => Module.FS.analyzePath(file).exists, KEPT_FILE),
      'the rest of the save folder is written again');
    assert.deepEqual(page.errors, []);
  }

  async function withPhone(body) {
    const { context, page } = await newPhone(served.browser);
    const cdp = await context.newCDPSession(page);
    try {
      await body(page, cdp);
    } finally {
      await quotaBack(cdp);
      await context.close();
    }
  }

  async function boot(page) {
    await openGame(page, served.server.url, { clock: CLOCK });
    await requestOk(page, { op: 'seconds', s: 1.1 });
    await page.evaluate((file) => Module.FS.writeFile(file, 'a replay'), KEPT_FILE);
  }

  test('a full quota from the start: the progress stays and reaches storage once there is room', { timeout: 120_000 }, () =>
    withPhone(async (page, cdp) => {
      await fullQuota(cdp);
      await boot(page);
      // A write's answer comes between requests; the game shows it on its next frames.
      await requestOk(page, { op: 'seconds', s: 0.2 });
      assert.equal(await tipShown(page), true, 'told at the first commit');
      assert.equal(await logLines(page, FAILED), 1);
      await failsThenSaves(page, cdp,
        { failing: true, told: true, mend: quotaBack, start: await gold(page) });
    }));

  const cleared = [
    { name: 'the site\'s storage is cleared', fault: clearSite, failing: false },
    {
      name: 'the site\'s storage is cleared and its quota full',
      fault: async (cdp) => { await fullQuota(cdp); await clearSite(cdp); },
      failing: true,
      mend: quotaBack,
    },
  ];
  for (const c of cleared) {
    test(`${c.name} during play: the whole save folder is written again`, { timeout: 120_000 }, () =>
      withPhone(async (page, cdp) => {
        await boot(page);
        await earnOne(page);
        await page.evaluate(() => window.aerolane.saved());
        await c.fault(cdp);
        await failsThenSaves(page, cdp, { ...c, start: await gold(page) });
      }));
  }
});

describe('address options and automation lines the page refuses', { skip }, () => {
  const served = servedPage(GAME_DIR);

  const badOptions = [
    { query: { clock: 'garbage' }, says: ['clock', 'garbage'] },
    { query: { seed: 'abc' }, says: ['seed', 'abc'] },
    { query: { seed: '-1' }, says: ['seed', '-1'] },
    { query: { seed: '4294967296' }, says: ['seed', '4294967296'] },
    { query: { seed: '' }, says: ['seed'] },
  ];
  for (const c of badOptions) {
    test(`?${new URLSearchParams(c.query)} says what is wrong instead of a blank page`, async () => {
      const { context, page } = await newPhone(served.browser);
      await page.goto(pageUrl(served.server.url, { store: 'memory', ...c.query }));
      await page.waitForSelector('#loading.failed', { timeout: 60_000 });
      const text = await page.locator('#loading-text').textContent();
      for (const word of c.says) assert.ok(text.includes(word), `"${text}" names ${word}`);
      await context.close();
    });
  }

  test('the largest seed starts the game', async () => {
    const { context, page } = await newPhone(served.browser);
    await openGame(page, served.server.url, { store: 'memory', seed: '4294967295' });
    await requestOk(page, { op: 'seconds', s: 1.1 });
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a line past the stated length is refused, and the page goes on', async () => {
    const { context, page } = await newPhone(served.browser);
    await openGame(page, served.server.url, { store: 'memory', clock: CLOCK });
    const limit = await page.evaluate(() => window.aerolane.MAX_LINE);
    assert.ok(Number.isInteger(limit), 'the page states its limit');
    const line = (length) => {
      const body = '{"op":"state"}';
      return body + ' '.repeat(length - body.length);
    };
    assert.equal((await request(page, line(limit))).ok, true, 'a line at the limit is read');
    const refused = await request(page, '{"op":"prefs_set","key":"k","text":"' + 'x'.repeat(2_000_000) + '"}');
    assert.equal(refused.ok, false);
    assert.match(refused.error, new RegExp(`${limit}`));
    assert.equal((await request(page, line(limit + 1))).ok, false);
    await requestOk(page, { op: 'seconds', s: 1.1 });
    assert.equal((await requestOk(page, { op: 'prefs' })).prefs.k, undefined);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a lone surrogate is refused as malformed text and swallows nothing', async () => {
    const { context, page } = await newPhone(served.browser);
    await openGame(page, served.server.url, { store: 'memory', clock: CLOCK });
    for (const text of ['\uD800x', 'x\uDC00', '\uD800']) {
      const answer = await request(page, '{"op":"prefs_set","key":"k","text":"' + text + '"}');
      assert.equal(answer.ok, false, JSON.stringify(text));
      assert.match(answer.error, /malformed/);
    }
    await requestOk(page, { op: 'prefs_set', key: 'k', text: '\uD83D\uDE80' });
    assert.equal((await requestOk(page, { op: 'prefs' })).prefs.k, '\uD83D\uDE80', 'a whole pair is kept');
    await context.close();
  });
});

describe('a picked file the import refuses', { skip }, () => {
  const served = servedPage(GAME_DIR);
  const longName = 'progress of the old phone, kept before the move to the new one, 2026-12-22.json';
  const cases = [
    { name: 'old phone.json', bytes: 'not json', shows: ['old phone.json'] },
    { name: longName, bytes: '{"format":"something else"}', shows: [longName.slice(0, 17), longName.slice(-6)] },
    {
      name: longName,
      english: true,
      bytes: '{"format":"something else"}',
      shows: ['Import failed', longName.slice(0, 17), longName.slice(-6)],
    },
  ];
  for (const c of cases) {
    test(`is named as the player picked it, in a message that fits its popup: ${c.name.length} characters${c.english ? ', in English' : ''}`, async () => {
      const { context, page } = await newPhone(served.browser);
      await openGame(page, served.server.url, { clock: CLOCK });
      await requestOk(page, { op: 'seconds', s: 1.1 });
      if (c.english) await requestOk(page, { op: 'call', target: 'UI_Options.btnLanguage', args: [] });
      await tapDrawn(page, 'root/ui_menu/btn_set');
      const [chooser] = await Promise.all([
        page.waitForEvent('filechooser'),
        tapDrawn(page, 'root/ui_set/btn_import'),
      ]);
      await chooser.setFiles({ name: c.name, mimeType: 'application/json', buffer: Buffer.from(c.bytes) });
      await page.waitForFunction(async () => JSON.parse(await window.aerolane.request(
        '{"op":"node","path":"App.ui_ts/txt_info"}')).visible);
      const { text } = await requestOk(page, { op: 'node', path: 'App.ui_ts/txt_info' });
      for (const part of c.shows) assert.ok(text.includes(part), `"${text}" shows ${part}`);
      assert.ok(!text.includes('/'), `"${text}" names no folder of the page`);

      await requestOk(page, { op: 'seconds', s: 0.1 });
      const { items } = await requestOk(page, { op: 'draw_list' });
      const rect = (path) => items.find((i) => i.path === `root/ui_ts/${path}`).rect;
      const [x, y, w, h] = rect('txt_info');
      const [px, py, pw] = rect('panel');
      const buttonTop = rect('btn_close')[1];
      assert.ok(x >= px && x + w <= px + pw && y >= py, `the text ${[x, y, w, h]} is inside the panel ${rect('panel')}`);
      assert.ok(y + h <= buttonTop, `the text ends at ${y + h}, above the button at ${buttonTop}`);
      assert.deepEqual(await page.evaluate(() => Module.FS.readdir('/tmp/picked')), ['.', '..']);
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }
});
