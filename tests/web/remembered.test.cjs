// The settings set once for all pictures (stretch, dither, resampling, their
// flags, turning upright) are kept in the browser's local storage from one
// visit to the next; the tone belongs to one picture and is not. Reset
// settings puts them back as at the first visit, one step Undo takes back.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write, set, settled } = require('./page_driver.cjs');

let browser;
let picture;
before(async () => {
  browser = await launch({ keepStorage: true });
  picture = write(workFolder(), 'scene.bmp', sceneBmp(300, 170));
});
after(async () => browser.close());

async function shownSettings(page) {
  return page.evaluate(() => {
    const checked = (group) => document.querySelector(`#${group} input:checked`).value;
    const $ = (id) => document.getElementById(id);
    return {
      stretch: checked('stretch'), dither: checked('dither'), resample: checked('resample'),
      linear: $('linear').checked, serpentine: $('serpentine').checked, brightness: $('brightness').value,
      autoorient: $('autoorient').checked,
    };
  });
}

const firstVisit = { stretch: 'fit4:5', dither: 'pattern', resample: 'nearest', linear: false, serpentine: false,
                     brightness: '128', autoorient: true };
const chosen = { stretch: 'full', dither: 'atkinson', resample: 'area', linear: true, serpentine: true,
                 brightness: '128', autoorient: false };

test('the settings set once are there at the next visit, the tone is not', async () => {
  const first = await openPage(browser);
  assert.deepEqual(await shownSettings(first), firstVisit);
  await set(first, { stretch: 'full', resample: 'area', linear: true, dither: 'atkinson', serpentine: true,
                     brightness: 150 });
  await first.setChecked('#autoorient', false);
  await settled(first);
  await first.close();

  const second = await openPage(browser);
  assert.deepEqual(await shownSettings(second), chosen);
  await second.close();
});

test('Reset settings puts them back as at the first visit, one step to undo, and that is kept', async () => {
  const page = await openPage(browser);
  await set(page, { dither: 'atkinson', stretch: 'full' });
  await open(page, picture);
  await set(page, { brightness: 150 });
  await page.click('#resetbutton');
  await settled(page);
  assert.deepEqual(await shownSettings(page), { ...firstVisit, brightness: '150' });
  await page.click('#undobutton');
  await settled(page);
  const undone = await shownSettings(page);
  assert.deepEqual([undone.dither, undone.stretch, undone.brightness], ['atkinson', 'full', '150']);
  await page.click('#redobutton');
  await settled(page);
  await page.close();

  const next = await openPage(browser);
  assert.deepEqual(await shownSettings(next), firstVisit);
  await next.close();
});

// What is kept, as the page reads it back at the next visit.
async function keptNow(page) {
  return page.evaluate(() => localStorage.getItem('greyport.settings'));
}

test('a worker that stops while the settings are worded leaves what was kept as it was', async () => {
  const first = await openPage(browser);
  await set(first, { dither: 'atkinson' });
  const kept = await keptNow(first);
  await first.close();

  const stopping = "requests.rememberedWords = () => { throw new WebAssembly.RuntimeError('unreachable'); };";
  const page = await openPage(browser, undefined, { workerExtra: stopping });
  await set(page, { stretch: 'full' });
  assert.match(await page.textContent('#message'), /^The conversion stopped/);
  assert.equal(await keptNow(page), kept);
  await page.close();

  const next = await openPage(browser);
  assert.deepEqual(await shownSettings(next), { ...firstVisit, dither: 'atkinson' });
  await next.close();
});

test('a kept value that cannot be read back is passed over, and the rest are read', async () => {
  const before = await openPage(browser);
  await before.evaluate(() => localStorage.setItem('greyport.settings',
                                                   JSON.stringify(['--dither', 7, '--stretch', 'full'])));
  await before.close();
  const visit = await openPage(browser);
  assert.deepEqual(await shownSettings(visit), { ...firstVisit, stretch: 'full' });
  await visit.close();
});
