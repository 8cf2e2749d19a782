// Compare dithers on the page: every dither's tile is the preview
// greyport-cli makes with that dither and the same settings, a tile chosen
// sets its dither as one step to undo, the tiles follow the settings, and
// looking at them leaves the random dither's add-in as it would have been.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder, cliConvert, downloaded } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write, set, setCrop, settled, canvasGreys, pngGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
let picture;
before(async () => {
  browser = await launch();
  picture = write(workFolder(), 'scene.bmp', sceneBmp(300, 170));
});
after(async () => browser.close());

async function openGallery(page) {
  await page.click('#gallerybutton');
  await settled(page);
}

// Each tile as the page shows it: {dither, caption, greys, pressed, serpentine
// (whether the dither takes serpentine rows)}.
async function tiles(page) {
  return page.$$eval('#gallery button', (buttons) => buttons.map((button) => {
    const canvas = button.querySelector('canvas');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const radio = document.querySelector(`#dither input[value="${button.dataset.dither}"]`);
    return {
      dither: button.dataset.dither,
      caption: button.textContent,
      greys: [...data.filter((_, i) => i % 4 === 0)],
      pressed: button.getAttribute('aria-pressed') === 'true',
      serpentine: radio.dataset.allows.split(' ').includes('serpentine'),
    };
  }));
}

// Settings away from the defaults in every way the gallery keeps: a crop, a
// stretch that cuts, area sampling in linear light, a tone.
const kSettings = ['--stretch', 'fill', '--resample', 'area', '--linear', '--contrast', '100', '--crop', '20,10,240,140'];

function cliArgs(dither, { serpentine = false, brightness = 150 } = {}) {
  return [...kSettings, '--brightness', String(brightness), '--dither', dither, ...(serpentine ? ['--serpentine'] : [])];
}

async function setUp(page) {
  await open(page, picture);
  await setCrop(page, [20, 10, 240, 140]);
  await set(page, { stretch: 'fill', resample: 'area', linear: true, brightness: 150, contrast: 100,
                    dither: 'floyd-steinberg', serpentine: true });
}

test('every tile but random is greyport-cli\'s preview with that dither and the same settings', async () => {
  const page = await openPage(browser, { width: 1000, height: 800 });
  await setUp(page);
  await openGallery(page);
  const shown = await tiles(page);
  const radios = await page.$$eval('#dither input', (inputs) =>
    inputs.map((input) => [input.value, input.parentElement.textContent.trim()]));
  assert.deepEqual(shown.map((tile) => [tile.dither, tile.caption]), radios);
  assert.deepEqual(shown.filter((tile) => tile.pressed).map((tile) => tile.dither), ['floyd-steinberg']);
  for (const tile of shown) {
    if (tile.dither === 'random') continue;
    const cli = cliConvert(picture, cliArgs(tile.dither, tile), { preview: true, previewScale: 1 });
    assert.equal(pixelsApart(tile.greys, await pngGreys(page, cli.preview)), 0, tile.dither);
  }
  await page.close();
});

test('a tile chosen sets its dither, one step that Undo takes back; the tiles follow the settings', async () => {
  const page = await openPage(browser);
  await setUp(page);
  await openGallery(page);
  await page.click('#gallery button[data-dither="atkinson"]');
  await settled(page);
  assert.equal(await page.inputValue('#dither input:checked'), 'atkinson');
  assert.ok(await page.isChecked('#serpentine'));
  const atkinson = cliConvert(picture, cliArgs('atkinson', { serpentine: true }), { preview: true });
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, atkinson.preview)), 0);
  assert.deepEqual((await tiles(page)).filter((tile) => tile.pressed).map((tile) => tile.dither), ['atkinson']);

  await page.click('#undobutton');
  await settled(page);
  assert.equal(await page.inputValue('#dither input:checked'), 'floyd-steinberg');

  await set(page, { brightness: 90 });
  const bayer = (await tiles(page)).find((tile) => tile.dither === 'bayer4');
  const cli = cliConvert(picture, cliArgs('bayer4', { brightness: 90 }), { preview: true, previewScale: 1 });
  assert.equal(pixelsApart(bayer.greys, await pngGreys(page, cli.preview)), 0);

  await page.click('#gallerybutton');
  assert.ok(await page.isHidden('#gallery'));
  await page.close();
});

// The same steps with and without the gallery open give the same add-in
// under the random dither, which draws new numbers at every render.
test('the gallery leaves the random dither\'s add-in as it would have been', async () => {
  const saved = [];
  for (const looking of [false, true]) {
    const page = await openPage(browser);
    await open(page, picture);
    await set(page, { dither: 'random' });
    if (looking) await openGallery(page);
    await set(page, { brightness: 140 });
    saved.push((await downloaded(page, () => page.click('#savebutton'))).bytes);
    await page.close();
  }
  assert.ok(saved[0].equals(saved[1]), 'the add-ins differ');
});
