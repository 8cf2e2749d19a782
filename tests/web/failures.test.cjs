// A file the conversion cannot take shows the window's text for it in the
// page and changes nothing: the preview, the texts and the add-in stay.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder, downloaded } = require('./browser.cjs');
const { sceneBmp, photoJpeg } = require('./fixtures.cjs');
const { open, write, settled, setCrop, cropShown, canvasGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
let folder;
before(async () => {
  browser = await launch();
  folder = workFolder();
});
after(async () => browser.close());

const cases = [
  { name: 'broken.png', bytes: Buffer.from([1, 2, 3]), message: 'PNG error: end of stream.' },
  { name: 'cut.bmp', bytes: sceneBmp(40, 30).subarray(0, 20), message: 'Stream read error.' },
  { name: 'notes.txt', bytes: Buffer.from('hello\n'), message: "Sorry, I don't know what to do with a .txt file." },
];

for (const { name, bytes, message } of cases) {
  test(`${name} shows "${message}" and leaves the picture as it was`, async () => {
    const page = await openPage(browser);
    await open(page, write(folder, 'scene.bmp', sceneBmp(300, 170)));
    const before = { preview: await canvasGreys(page, 'screen'), title: await page.inputValue('#titleedit'),
                     addin: (await downloaded(page, () => page.click('#savebutton'))).bytes };
    await open(page, write(folder, name, bytes));
    assert.equal(await page.textContent('#message'), message);
    assert.equal(pixelsApart(await canvasGreys(page, 'screen'), before.preview), 0);
    assert.equal(await page.inputValue('#titleedit'), before.title);
    const saved = await downloaded(page, () => page.click('#savebutton'));
    assert.equal(saved.name, 'scene.adn');
    assert.ok(saved.bytes.equals(before.addin), 'the add-in changed');
    await page.close();
  });
}

// A file cut short opens as far as it was read, and the message line tells
// where its data broke.
test('a cut picture opens and its message line tells where the data broke', async () => {
  const page = await openPage(browser);
  const whole = photoJpeg(200, 300);
  await open(page, write(folder, 'cut.jpg', whole.subarray(0, whole.length / 2)));
  assert.match(await page.textContent('#message'), /^cut\.jpg: damaged data from row \d+ of 300 on$/);
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.equal(saved.name, 'cut.adn');
  await page.close();
});

test('a crop not inside the picture shows why and changes nothing', async () => {
  const page = await openPage(browser);
  await open(page, write(folder, 'scene.bmp', sceneBmp(300, 170)));
  await setCrop(page, ['', '', 120, 100]);
  const before = { preview: await canvasGreys(page, 'screen'),
                   addin: (await downloaded(page, () => page.click('#savebutton'))).bytes };
  await page.fill('#cropx', '200');
  await page.dispatchEvent('#cropx', 'change');
  await settled(page);
  assert.equal(await page.textContent('#message'), 'Crop 200,0,120,100 is not inside the picture (300 x 170 pixels)');
  assert.deepEqual(await cropShown(page), ['0', '0', '120', '100']);
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), before.preview), 0);
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(saved.bytes.equals(before.addin), 'the add-in changed');
  await page.close();
});
