// The crop turns with the picture, and undo and redo walk back and forth
// through the edits and the settings: each step shows what greyport-cli
// makes with the edits and settings then in effect.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder, cliConvert, downloaded } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write, set, setCrop, cropShown, settled, canvasGreys, pngGreys, pixelsApart } =
  require('./page_driver.cjs');

let browser;
let picture;
before(async () => {
  browser = await launch();
  picture = write(workFolder(), 'scene.bmp', sceneBmp(300, 170));
});
after(async () => browser.close());

async function showsCli(page, args) {
  const cli = cliConvert(picture, args, { preview: true });
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, cli.preview)), 0, args.join(' '));
  return cli;
}

test('the crop turns with the picture; Ctrl+Z, Ctrl+Shift+Z and the buttons undo and redo', async () => {
  const page = await openPage(browser);
  await open(page, picture);
  assert.ok(await page.isDisabled('#undobutton'));
  await set(page, { dither: 'none' });
  await setCrop(page, [10, 20, 100, 50]);
  await showsCli(page, ['--dither', 'none', '--crop', '10,20,100,50']);
  await page.click('#rotatebutton');
  await settled(page);
  // A quarter turn counter-clockwise of 300 x 170: (x, y) goes to (y, 299 - x).
  assert.deepEqual(await cropShown(page), ['20', '190', '50', '100']);
  await showsCli(page, ['--dither', 'none', '--rotate', '1', '--crop', '20,190,50,100']);

  await page.focus('#rotatebutton');
  await page.keyboard.press('Control+Z');
  await settled(page);
  assert.deepEqual(await cropShown(page), ['10', '20', '100', '50']);
  await showsCli(page, ['--dither', 'none', '--crop', '10,20,100,50']);
  // Each crop field left was a step, and the dither before them.
  for (let step = 0; step < 5; ++step) await page.keyboard.press('Control+Z');
  await settled(page);
  assert.deepEqual(await cropShown(page), ['', '', '', '']);
  assert.equal(await page.inputValue('#dither input:checked'), 'pattern');
  assert.ok(await page.isDisabled('#undobutton'));
  await showsCli(page, []);

  await page.click('#redobutton');
  await settled(page);
  for (let step = 0; step < 5; ++step) await page.keyboard.press('Control+Shift+Z');
  await settled(page);
  assert.ok(await page.isDisabled('#redobutton'));
  const cli = await showsCli(page, ['--dither', 'none', '--rotate', '1', '--crop', '20,190,50,100']);
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(saved.bytes.equals(cli.addin), 'the add-ins differ');
  await page.close();
});

test('a new step after undoing drops the steps undone, and Ctrl+Z in a text box is the box\'s own', async () => {
  const page = await openPage(browser);
  await open(page, picture);
  await page.click('#fliphbutton');
  await settled(page);
  await page.click('#undobutton');
  await settled(page);
  await page.click('#flipvbutton');
  await settled(page);
  assert.ok(await page.isDisabled('#redobutton'));
  await page.fill('#titleedit', 'Flipped');
  await page.focus('#titleedit');
  await page.keyboard.press('Control+Z');
  await settled(page);
  await showsCli(page, ['--flip', 'v']);
  await page.close();
});

test('the wheel on the preview zooms the crop about its centre', async () => {
  const page = await openPage(browser);
  await open(page, picture);
  await page.hover('#screen');
  await page.mouse.wheel(0, -100);
  await settled(page);
  // 4/5 of 300 x 170 each way, rounded down, centred: 240 x 136 at 30, 17.
  assert.deepEqual(await cropShown(page), ['30', '17', '240', '136']);
  await showsCli(page, ['--crop', '30,17,240,136']);
  await page.close();
});

test('a drag in the preview moves the crop as in the window, one step to undo', async () => {
  const page = await openPage(browser);
  const small = write(workFolder(), 'small.bmp', sceneBmp(150, 90));
  await open(page, small);
  await page.hover('#screen');
  await page.mouse.wheel(0, -100);
  await settled(page);
  assert.deepEqual(await cropShown(page), ['15', '9', '120', '72']);
  // The preview is twice the organiser's size: 40 x 20 page pixels are 20 x
  // 10 of its screen, where To fit 4:5 lays 120 x 72 out 240 x 114, so the
  // picture shown moves by 10 x 6 of its pixels.
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.move(box.x + 200, box.y + 100);
  await page.mouse.down();
  await page.mouse.move(box.x + 220, box.y + 110);
  await page.mouse.move(box.x + 240, box.y + 120);
  await page.mouse.up();
  await settled(page);
  assert.deepEqual(await cropShown(page), ['5', '3', '120', '72']);
  const cli = cliConvert(small, ['--crop', '5,3,120,72'], { preview: true });
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, cli.preview)), 0);
  await page.click('#undobutton');
  await settled(page);
  assert.deepEqual(await cropShown(page), ['15', '9', '120', '72']);
  await page.close();
});

test('the sliders show their values as numbers, the values undone too', async () => {
  const page = await openPage(browser);
  await open(page, picture);
  await set(page, { brightness: 150, contrast: 90 });
  assert.deepEqual([await page.textContent('#brightnessvalue'), await page.textContent('#contrastvalue')],
                   ['150', '90']);
  await page.click('#undobutton');
  await settled(page);
  assert.deepEqual([await page.textContent('#brightnessvalue'), await page.textContent('#contrastvalue')],
                   ['150', '128']);
  await page.close();
});
