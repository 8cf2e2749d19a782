// The page in a real browser, held against greyport-cli: the same picture
// and settings give the same preview and the same add-in bytes, for every
// picture type but JPEG (whose float IDCT differs without SIMD) across the
// settings, and an add-in opened again gives back its own bytes.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { launch, openPage, workFolder, cliConvert, downloaded } = require('./browser.cjs');
const { sceneBmp, sceneGif, sceneEncoded, photoJpeg, orientedJpeg } = require('./fixtures.cjs');
const { open, write, set, setCrop, cropShown, settled, canvasGreys, pngGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
let folder;
const pictures = {};
before(async () => {
  browser = await launch();
  folder = workFolder();
  const page = await openPage(browser);
  pictures.bmp = write(folder, 'scene.bmp', sceneBmp(300, 170));
  pictures.gif = write(folder, 'tall.gif', sceneGif(150, 260));
  pictures.png = write(folder, 'wide.png', await sceneEncoded(page, 'image/png', 400, 120));
  pictures.webp = write(folder, 'photo.webp', await sceneEncoded(page, 'image/webp', 200, 200));
  // An add-in made by the command-line tool from the BMP.
  const made = cliConvert(pictures.bmp, ['--stretch', 'fit', '--dither', 'bayer4', '--title', 'Scene', '--description',
                                         'A scene in four greys']);
  pictures.adn = write(folder, 'scene.adn', made.addin);
  await page.close();
});
after(async () => browser.close());

// The command line's options for a case: its settings, then its edits
// (rotations counter-clockwise, as many Rotate clicks; 3 is one click of
// Rotate clockwise), its crop and auto levels.
function cliArgs({ settings, invert = false, rotations = 0, flip, crop, autoLevels = false }) {
  const args = [];
  for (const [name, value] of Object.entries(settings)) {
    if (value === true) args.push(`--${name}`);
    else if (value !== false) args.push(`--${name}`, String(value));
  }
  if (invert) args.push('--invert');
  if (rotations) args.push('--rotate', String(rotations));
  if (flip) args.push('--flip', flip);
  if (crop) args.push('--crop', crop.join(','));
  if (autoLevels) args.push('--auto-levels');
  return args;
}

async function click(page, button) {
  await page.click(`#${button}`);
  await settled(page);
}

// A case's edits, crop and settings made on the page as a user would, in
// the command line's order: the crop is in the pixels of the edited picture.
async function makeOnPage(page, { settings, invert, rotations = 0, flip, crop, autoLevels }) {
  if (invert) await click(page, 'invertbutton');
  if (rotations === 3) await click(page, 'rotateclockwisebutton');
  else for (let turn = 0; turn < rotations; ++turn) await click(page, 'rotatebutton');
  if (flip) await click(page, `flip${flip}button`);
  if (crop) await setCrop(page, crop);
  await set(page, settings);
  if (autoLevels) await click(page, 'autolevelsbutton');
}

const cases = [
  { picture: 'bmp', settings: { stretch: 'fit', dither: 'none', brightness: 140, contrast: 100 } },
  { picture: 'bmp', settings: { stretch: 'none', dither: 'blue-noise', contrast: 0 } },
  { picture: 'gif', settings: { stretch: 'full', dither: 'pattern', brightness: 100, contrast: 160 }, invert: true },
  { picture: 'gif', settings: { stretch: '4:5', dither: 'bayer8', resample: 'area' }, rotations: 1 },
  { picture: 'png', settings: { stretch: 'fit4:5', dither: 'floyd-steinberg', serpentine: true, resample: 'area' } },
  { picture: 'png', settings: { stretch: 'fit', dither: 'sierra-lite', brightness: 256 }, invert: true, rotations: 3 },
  { picture: 'webp', settings: { stretch: 'fit4:5', dither: 'atkinson', resample: 'area', linear: true } },
  { picture: 'webp', settings: { stretch: 'full', dither: 'jarvis', contrast: 200 }, rotations: 2 },
  { picture: 'bmp', settings: { stretch: 'fill', dither: 'pattern' } },
  { picture: 'gif', settings: { stretch: 'fill', dither: 'floyd-steinberg' }, rotations: 3 },
  { picture: 'bmp', settings: { stretch: 'fit', dither: 'bayer4' }, crop: [40, 30, 200, 100] },
  { picture: 'png', settings: { stretch: 'fit4:5', dither: 'none' }, autoLevels: true },
  { picture: 'webp', settings: { stretch: 'fit', dither: 'pattern', brightness: 90 }, flip: 'h' },
  { picture: 'gif', settings: { stretch: 'none', dither: 'random' }, flip: 'v' },
  { picture: 'bmp', settings: { stretch: 'fill', dither: 'atkinson', resample: 'area' }, invert: true, rotations: 3,
    flip: 'h', crop: [10, 50, 120, 200], autoLevels: true },
  // The search's sums run to many digits: the page's build must find the
  // same levels as the native one.
  { picture: 'png', settings: { stretch: 'full', dither: 'dbs', resample: 'area' } },
  { picture: 'webp', settings: { stretch: 'fit', dither: 'dbs', brightness: 150, contrast: 90 }, rotations: 1 },
];

for (const testCase of cases) {
  test(`${testCase.picture} ${cliArgs(testCase).join(' ')}: the preview and the add-in are greyport-cli's`, async () => {
    const page = await openPage(browser);
    await open(page, pictures[testCase.picture]);
    await makeOnPage(page, testCase);
    assert.equal(await page.textContent('#message'), '');
    const cli = cliConvert(pictures[testCase.picture], cliArgs(testCase), { preview: true });
    assert.equal(pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, cli.preview)), 0);
    const saved = await downloaded(page, () => page.click('#savebutton'));
    assert.ok(saved.bytes.equals(cli.addin), 'the add-ins differ');
    await page.close();
  });
}

test('an add-in opened again shows neutral settings, no crop, and saves as its own bytes', async () => {
  const page = await openPage(browser);
  await open(page, pictures.bmp);
  await setCrop(page, [10, 20, 100, 50]);
  await set(page, { stretch: 'full', dither: 'atkinson', brightness: 60, contrast: 200, resample: 'area',
                    linear: true, serpentine: true });
  await open(page, pictures.adn);
  assert.deepEqual(await cropShown(page), ['', '', '', '']);
  // The settings' controls; turning upright is about opening, not the add-in.
  const checked = await page.evaluate(() => [...document.querySelectorAll('#controls input:checked')]
    .map((input) => input.value));
  assert.deepEqual(checked, ['none', 'nearest', 'none']);
  assert.equal(await page.inputValue('#brightness'), '128');
  assert.equal(await page.inputValue('#contrast'), '128');
  assert.equal(await page.inputValue('#titleedit'), 'Scene');
  assert.equal(await page.inputValue('#descripedit'), 'A scene in four greys');
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.equal(saved.name, 'scene.adn');
  assert.ok(saved.bytes.equals(fs.readFileSync(pictures.adn)), 'the add-in changed');
  await page.close();
});

test('the title and description keep the window\'s rules: 8 and 32 characters, no control characters', async () => {
  const page = await openPage(browser);
  await open(page, pictures.bmp);
  await page.fill('#titleedit', '');
  await page.locator('#titleedit').pressSequentially('Holidays2026');
  await page.fill('#descripedit', 'Tab\there, and €uro');
  const cli = cliConvert(pictures.bmp, ['--title', 'Holidays', '--description', 'Tabhere, and €uro']);
  assert.equal(await page.inputValue('#titleedit'), 'Holidays');
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(saved.bytes.equals(cli.addin), 'the add-ins differ');
  await page.close();
});

test('a text the add-in cannot store is refused in words on saving, and nothing is saved', async () => {
  const page = await openPage(browser);
  await open(page, pictures.bmp);
  await page.fill('#titleedit', 'Sun \u2600');
  let saved = false;
  page.on('download', () => { saved = true; });
  await page.click('#savebutton');
  await settled(page);
  assert.equal(await page.textContent('#message'),
               "the add-in's texts cannot hold characters the organiser lacks (U+2600 found)");
  assert.ok(!saved, 'an add-in was saved');
  await page.close();
});

// An add-in's neutral settings are for it alone: the photo opened next
// takes the settings from before the add-in, upright too, but for the one
// changed while the add-in was on show, and looks as it does opened with
// those settings on a page that never saw the add-in.
test('the picture after an add-in opens with the settings before it, and those changed meanwhile', async () => {
  const photo = write(folder, 'portrait.jpg', orientedJpeg(photoJpeg(300, 170), 6));
  const before = { stretch: 'full', dither: 'atkinson', resample: 'area' };
  const fresh = await openPage(browser);
  await set(fresh, { ...before, brightness: 150 });
  await open(fresh, photo);
  const expected = await canvasGreys(fresh, 'screen');
  await fresh.close();

  const page = await openPage(browser);
  await set(page, before);
  await open(page, pictures.adn);
  await set(page, { brightness: 150 });
  await open(page, photo);
  const checked = await page.evaluate(() => [...document.querySelectorAll('#controls input:checked')]
    .map((input) => input.value));
  assert.deepEqual(checked, ['full', 'area', 'atkinson']);
  assert.equal(await page.inputValue('#brightness'), '150');
  assert.equal(await page.isChecked('#autoorient'), true);
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), expected), 0);
  await page.close();
});
