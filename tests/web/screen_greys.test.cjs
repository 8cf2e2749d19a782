// The screen's greys on the page: two patch numbers of the calibration
// add-in give the greys every dither but none, pattern and random aims at,
// the preview and the add-in as greyport-cli makes them with --greys; a pair
// out of order is refused in words; the greys are kept to the next visit,
// stay when an add-in is opened; the fields follow the range and default of
// the greys row the worker hands over; and the button downloads the
// calibration add-in greyport-cli writes. The grey beside each patch
// follows it and sets it when typed, greys too close are warned of, the
// finer and the check add-ins are those greyport-cli writes, and the Screen
// Look paints the preview in the panel's colours.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder, cliConvert, cliCalibration, downloaded } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write, set, settled, canvasGreys, pngGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
let folder;
let picture;
before(async () => {
  browser = await launch({ keepStorage: true });
  folder = workFolder();
  picture = write(folder, 'scene.bmp', sceneBmp(300, 170));
});
after(async () => browser.close());

async function choosePatches(page, level1, level2) {
  for (const [field, value] of [['level1patch', level1], ['level2patch', level2]]) {
    await page.fill(`#${field}`, String(value));
    await page.dispatchEvent(`#${field}`, 'change');
    await settled(page);
  }
}

async function shownGreys(page) {
  return {
    value: await page.textContent('#greysvalue'),
    patches: [await page.inputValue('#level1patch'), await page.inputValue('#level2patch')],
  };
}

test('two patch numbers give the greys the preview and the add-in are made for, as greyport-cli makes them', async () => {
  const page = await openPage(browser);
  assert.deepEqual(await shownGreys(page), { value: '85,170', patches: ['8', '8'] });
  await open(page, picture);
  await set(page, { dither: 'floyd-steinberg', stretch: 'fit' });
  await choosePatches(page, 11, 12);
  assert.equal(await page.textContent('#greysvalue'), '103,194');
  const cli = cliConvert(picture, ['--stretch', 'fit', '--dither', 'floyd-steinberg', '--greys', '103,194'],
                         { preview: true });
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, cli.preview)), 0);
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(saved.bytes.equals(cli.addin), 'the add-ins differ');

  // Patch 16 beside patch 12 gives 133,194; beside patch 1 (128) it is
  // refused, and the greys stay those of the pair before.
  await choosePatches(page, 16, 1);
  assert.equal(await page.textContent('#greysvalue'),
               'the grey of level 1 (133) must be darker than that of level 2 (128)');
  const before = cliConvert(picture, ['--stretch', 'fit', '--dither', 'floyd-steinberg', '--greys', '133,194']);
  const still = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(still.bytes.equals(before.addin), 'a refused pair changed the greys');
  await page.close();
});

test('the greys are there at the next visit, and stay when an add-in is opened', async () => {
  const first = await openPage(browser);
  await choosePatches(first, 5, 10);
  await first.close();

  const page = await openPage(browser);
  assert.deepEqual(await shownGreys(page), { value: '67,182', patches: ['5', '10'] });
  const addin = write(folder, 'scene.adn', cliConvert(picture, ['--dither', 'bayer4']).addin);
  await open(page, addin);
  assert.deepEqual(await shownGreys(page), { value: '67,182', patches: ['5', '10'] });
  const greys = new Set(await canvasGreys(page, 'screen'));
  assert.ok(greys.has(67) && greys.has(182) && !greys.has(85), [...greys].join(' '));
  await page.click('#resetbutton');
  await settled(page);
  assert.deepEqual(await shownGreys(page), { value: '85,170', patches: ['8', '8'] });
  await page.close();
});

// The worker hands the page a greys row of another range and default, as
// if the row were written so.
const kChangedGreysRow = `
const rowsAsWritten = requests.controls;
requests.controls = () => {
  const answer = rowsAsWritten();
  Object.assign(answer.controls.asked.find((row) => row.key === 'greys'), { lowest: 60, highest: 200 });
  answer.controls.defaults.greys = '97,158';
  return answer;
};`;

test('the greys fields follow the range and the default of the greys row', async () => {
  // Nothing kept from the pages before.
  const fresh = await launch();
  try {
    const page = await openPage(fresh, undefined, { workerExtra: kChangedGreysRow });
    // Patch N is grey 85 + 6 (N - 8) on the top half, 170 + 6 (N - 8) on the
    // bottom half: 4 the first at least 60, 13 the last at most 200. The
    // greys beside them hold to the row's range itself.
    const limits = async (field) => [await page.getAttribute(field, 'min'), await page.getAttribute(field, 'max')];
    assert.deepEqual([await limits('#level1patch'), await limits('#level2patch')], [['4', '16'], ['1', '13']]);
    assert.deepEqual([await limits('#level1grey'), await limits('#level2grey')], [['60', '200'], ['60', '200']]);
    assert.deepEqual(await shownGreys(page), { value: '97,158', patches: ['10', '6'] });
  } finally {
    await fresh.close();
  }
});

test('the calibration button downloads the add-in greyport-cli writes', async () => {
  const page = await openPage(browser);
  const saved = await downloaded(page, () => page.click('#calibrationbutton'));
  assert.equal(saved.name, 'greys.adn');
  assert.ok(saved.bytes.equals(cliCalibration(folder)), 'the calibration add-ins differ');
  await page.close();
});

// Numbers typed into fields as a user does, each taken as the field is
// left: the browser's own change, waited for before the next field.
async function enter(page, fields) {
  for (const [field, value] of Object.entries(fields)) {
    await page.fill(`#${field}`, String(value));
    await page.locator(`#${field}`).blur();
    await settled(page);
  }
}

async function chooseGreys(page, level1, level2) {
  await enter(page, { level1grey: level1, level2grey: level2 });
}

test('the greys beside the patches follow them, and greys typed set the nearest patches', async () => {
  const page = await openPage(browser);
  await open(page, picture);
  await set(page, { dither: 'floyd-steinberg', stretch: 'fit' });
  await enter(page, { level1patch: 11, level2patch: 12 });
  assert.deepEqual([await page.inputValue('#level1grey'), await page.inputValue('#level2grey')], ['103', '194']);
  await chooseGreys(page, 101, 196);
  assert.deepEqual(await shownGreys(page), { value: '101,196', patches: ['11', '12'] });
  const cli = cliConvert(picture, ['--stretch', 'fit', '--dither', 'floyd-steinberg', '--greys', '101,196']);
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(saved.bytes.equals(cli.addin), 'the add-ins differ');
  await page.close();
});

const kTooClose = "Warning: the screen's greys lie too close: levels 1 and 2 (85 and 100) are 15 greys apart, " +
                  'fewer than 24, so no dither can make four distinct greys of them.';

test('greys too close are taken with a warning that names the levels, told again for the greys kept', async () => {
  const page = await openPage(browser);
  assert.equal(await page.textContent('#greyswarning'), '');
  await chooseGreys(page, 85, 100);
  assert.equal(await page.textContent('#greysvalue'), '85,100');
  assert.equal(await page.textContent('#greyswarning'), kTooClose);
  await chooseGreys(page, 85, 170);
  assert.equal(await page.textContent('#greyswarning'), '');
  await enter(page, { level2grey: 100 });
  await page.close();

  // Kept to the next visit, the greys bring their warning; Reset settings
  // takes both away.
  const again = await openPage(browser);
  assert.equal(await again.textContent('#greyswarning'), kTooClose);
  await again.click('#resetbutton');
  await settled(again);
  assert.deepEqual([await again.textContent('#greysvalue'), await again.textContent('#greyswarning')], ['85,170', '']);
  await again.close();
});

test('the finer and the check buttons download the add-ins greyport-cli writes for the greys chosen', async () => {
  const page = await openPage(browser);
  await enter(page, { level1patch: 11, level2patch: 12 });
  for (const [button, name, options] of [['#finerbutton', 'greys-fine.adn', ['--fine', '103,194']],
                                         ['#checkbutton', 'greys-check.adn', ['--check', '103,194']]]) {
    assert.equal(await page.textContent(button),
                 button === '#finerbutton' ? 'Finer, around the patches chosen' : 'Check add-in of these greys');
    const saved = await downloaded(page, () => page.click(button));
    assert.equal(saved.name, name);
    assert.ok(saved.bytes.equals(cliCalibration(folder, options)), `${name} differs`);
  }
  await page.close();
});

// The panel's colour of a grey: ink and ground mixed by it, rounded.
function lookColour(grey, tint, ink) {
  return [0, 1, 2].map((c) => Math.floor((ink[c] * (255 - grey) + tint[c] * grey + 127) / 255));
}

async function canvasColours(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return [...canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data];
  });
}

test('the Screen Look paints each grey in the panel\'s colours, is kept, and leaves the add-in as it was', async () => {
  const page = await openPage(browser);
  await open(page, picture);
  await set(page, { dither: 'floyd-steinberg' });
  assert.equal(await page.isChecked('#screenlook'), false);
  const plainAddin = await downloaded(page, () => page.click('#savebutton'));
  const greys = await canvasGreys(page, 'screen');
  await page.fill('#looktint', '#c8d2b4');
  await page.fill('#lookink', '#141e28');
  await page.check('#screenlook');
  await settled(page);
  const colours = await canvasColours(page);
  let differ = 0;
  for (let i = 0; i < greys.length; ++i) {
    const expected = lookColour(greys[i], [200, 210, 180], [20, 30, 40]);
    if (expected.some((value, c) => colours[4 * i + c] !== value)) ++differ;
  }
  assert.equal(differ, 0, `${differ} pixels differ from the panel's colours`);
  const lookAddin = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(lookAddin.bytes.equals(plainAddin.bytes), 'the look changed the add-in');
  await page.close();

  const again = await openPage(browser);
  assert.equal(await again.isChecked('#screenlook'), true);
  assert.equal(await again.inputValue('#looktint'), '#c8d2b4');
  await again.uncheck('#screenlook');
  await settled(again);
  await again.close();
});
