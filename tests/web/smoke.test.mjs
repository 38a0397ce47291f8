// The toolchain check's page (tools/web/smoke): each library the game links works in the
// browser, and touches land where the design screen draws.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  SMOKE_DIR, canvasScreenshot, dragDesign, newPhone, openGame, requestOk,
  skipUnlessBuilt, servedPage, tapDesign,
} from './harness.mjs';
import { pictureStats } from './png.mjs';

const skip = skipUnlessBuilt(SMOKE_DIR, 'tools/web/smoke/build.sh builds it');

describe('toolchain check', { skip }, () => {
  const served = servedPage(SMOKE_DIR);

  test('draws the PNG and the subset font\'s text', async () => {
    const { context, page } = await newPhone(served.browser);
    await openGame(page, served.server.url);
    const state = await requestOk(page, { op: 'frames', n: 2 }).then(() => requestOk(page, { op: 'state' }));
    assert.deepEqual(state.image, [420, 420]);
    assert.ok(state.text[0] > 300 && state.text[1] > 40, `text ${state.text}`);
    const picture = pictureStats(await canvasScreenshot(page));
    assert.ok(picture.colours > 50 && picture.dominantShare < 0.9, JSON.stringify(picture));
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('plays OGG music and sounds, audible once the player touches the page', async () => {
    const { context, page } = await newPhone(served.browser);
    await openGame(page, served.server.url);
    await tapDesign(page, 320, 568);
    await requestOk(page, { op: 'sounds' });
    await requestOk(page, { op: 'frames', n: 30 });
    const state = await requestOk(page, { op: 'state' });
    assert.equal(state.music, true);
    assert.ok(state.sound_bytes > 0);
    assert.ok(state.mixed_peak > 1000, `loudest sample ${state.mixed_peak}`);
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
    await context.close();
  });

  // A touch's design-screen position, whatever the letterbox; one CSS pixel is the error
  // allowed, so a tolerance of one design pixel per CSS pixel.
  const layouts = [
    { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 },
    { viewport: { width: 1024, height: 600 }, deviceScaleFactor: 1 },
  ];
  const points = [{ x: 20, y: 30 }, { x: 320, y: 568 }, { x: 600, y: 1100 }];
  for (const layout of layouts) {
    test(`touches land on the design screen in ${layout.viewport.width}x${layout.viewport.height}`, async () => {
      const { context, page } = await newPhone(served.browser, layout);
      await openGame(page, served.server.url);
      const slack = Math.ceil(640 / (await page.locator('#canvas').boundingBox()).width);
      const touched = async () => (await requestOk(page, { op: 'state' })).touch;
      const near = (got, want) => assert.ok(Math.abs(got[0] - want.x) <= slack && Math.abs(got[1] - want.y) <= slack,
        `touch at ${got}, wanted ${want.x},${want.y}`);
      for (const p of points) {
        await tapDesign(page, p.x, p.y);
        await requestOk(page, { op: 'frames', n: 2 });
        near(await touched(), p);
      }
      await dragDesign(page, points, () => requestOk(page, { op: 'frames', n: 2 }));
      near(await touched(), points.at(-1));
      await context.close();
    });
  }
});
