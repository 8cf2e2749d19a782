// Every control reachable by keyboard and named for screen readers, and the
// page usable at 200 % zoom and on a phone's narrow screen.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder, downloaded } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write, settled, canvasGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
let picture;
before(async () => {
  browser = await launch();
  picture = write(workFolder(), 'scene.bmp', sceneBmp(300, 170));
});
after(async () => browser.close());

test('every control has the name a screen reader reads', async () => {
  const page = await openPage(browser);
  const named = [
    ['img', 'Preview'], ['img', 'Icon'], ['button', 'Open…'], ['checkbox', 'Turn photos upright'],
    ['group', 'Stretch'], ['group', 'Sampling'], ['group', 'Dither'], ['radio', 'To fit 4:5'], ['radio', 'Floyd–Steinberg'],
    ['radio', 'Area'], ['slider', 'Brightness'],
    ['slider', 'Contrast'], ['checkbox', 'Linear light'], ['checkbox', 'Serpentine'], ['group', 'Screen greys'],
    ['spinbutton', 'Top half patch'], ['spinbutton', 'Bottom half patch'], ['button', 'Calibration add-in'],
    ['button', 'Finer, around the patches chosen'], ['button', 'Check add-in of these greys'],
    ['checkbox', 'Screen Look'],
    ['button', 'Invert'],
    ['button', 'Rotate'], ['button', 'Rotate clockwise'], ['button', 'Flip horizontally'],
    ['button', 'Flip vertically'], ['button', 'Auto levels'], ['button', 'Undo'], ['button', 'Redo'], ['group', 'Crop'],
    ['spinbutton', 'X'], ['spinbutton', 'Y'], ['spinbutton', 'Width'], ['spinbutton', 'Height'],
    ['textbox', 'Title'], ['textbox', 'Description'], ['button', 'Save'],
  ];
  for (const [role, name] of named)
    assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} "${name}"`);
  await page.close();
});

test('Serpentine and linear light are offered only where the dither and the sampling allow them', async () => {
  const page = await openPage(browser);
  assert.ok(await page.isDisabled('#serpentine'), 'serpentine with pattern');
  assert.ok(await page.isDisabled('#linear'), 'linear light with nearest');
  await page.check('#dither input[value="floyd-steinberg"]');
  await page.check('#resample input[value="area"]');
  assert.ok(await page.isEnabled('#serpentine') && await page.isEnabled('#linear'));
  await page.check('#serpentine');
  await page.check('#dither input[value="bayer4"]');
  assert.ok(await page.isDisabled('#serpentine') && !(await page.isChecked('#serpentine')));
  await page.close();
});

test('Tab reaches every control, and keys alone open, change and save a picture', async () => {
  const page = await openPage(browser);
  await open(page, picture);
  // Linear light and serpentine take part once the sampling and dither
  // allow them, Undo and Redo once there is a step each way.
  await page.check('#resample input[value="area"]');
  await page.check('#dither input[value="floyd-steinberg"]');
  await page.click('#rotatebutton');
  await settled(page);
  await page.click('#undobutton');
  await settled(page);
  const reached = new Set();
  for (let press = 0; press < 40; ++press) {
    await page.keyboard.press('Tab');
    reached.add(await page.evaluate(() => document.activeElement.id || document.activeElement.name));
  }
  for (const control of ['picker', 'autoorient', 'stretch', 'dither', 'brightness', 'contrast', 'resample', 'linear',
                         'serpentine', 'level1patch', 'level1grey', 'level2patch', 'level2grey', 'calibrationbutton',
                         'finerbutton', 'checkbutton', 'screenlook', 'looktint', 'lookink', 'invertbutton', 'rotatebutton',
                         'rotateclockwisebutton', 'fliphbutton',
                         'flipvbutton', 'autolevelsbutton', 'undobutton', 'redobutton', 'cropx', 'cropy', 'cropwidth',
                         'cropheight', 'titleedit', 'descripedit', 'savebutton'])
    assert.ok(reached.has(control), `${control} is not reached`);

  // The crop is written from the keyboard and taken as the field is left.
  const uncropped = await canvasGreys(page, 'screen');
  await page.focus('#cropwidth');
  await page.keyboard.type('150');
  await page.keyboard.press('Tab');
  await settled(page);
  assert.equal(await page.textContent('#message'), '');
  assert.ok(pixelsApart(await canvasGreys(page, 'screen'), uncropped) > 0, 'the crop did not show');

  const before = await canvasGreys(page, 'screen');
  await page.focus('#dither input:checked');
  await page.keyboard.press('ArrowDown');
  await settled(page);
  assert.equal(await page.inputValue('#dither input:checked'), 'atkinson');
  assert.ok(pixelsApart(await canvasGreys(page, 'screen'), before) > 0, 'the preview did not change');
  await page.focus('#brightness');
  await page.keyboard.press('ArrowRight');
  await settled(page);
  assert.equal(await page.inputValue('#brightness'), '129');
  const saved = await downloaded(page, () => page.keyboard.press('Control+S'));
  assert.equal(saved.name, 'scene.adn');
  await page.close();
});

// 200 % zoom of a 1280 x 800 window shows a 640 x 400 page; a phone 360 wide.
for (const viewport of [{ width: 640, height: 400 }, { width: 360, height: 740 }]) {
  test(`at ${viewport.width} x ${viewport.height} nothing runs off the side`, async () => {
    const page = await openPage(browser, viewport);
    await open(page, picture);
    const widest = await page.evaluate(() => Math.max(
      document.documentElement.scrollWidth,
      ...[...document.querySelectorAll('input, button, canvas, label, fieldset')].map((e) => e.getBoundingClientRect().right)));
    assert.ok(widest <= viewport.width, `${widest} px wide`);
    await page.close();
  });
}
