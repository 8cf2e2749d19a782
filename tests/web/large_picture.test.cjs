// A 24-megapixel photograph converts in the worker while the page keeps
// answering: it paints frames and reads its own state in the middle of the
// import.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder } = require('./browser.cjs');
const { photoJpeg } = require('./fixtures.cjs');
const { write, settled } = require('./page_driver.cjs');

let browser;
before(async () => { browser = await launch(); });
after(async () => browser.close());

test('a 24-megapixel JPEG opens without the page freezing', async () => {
  const picture = write(workFolder(), 'big.jpg', photoJpeg(6000, 4000));
  const page = await openPage(browser);
  await page.setInputFiles('#picker', picture);
  // Frames painted while the import runs: a page frozen by it would paint
  // none between the start and the end.
  const frames = await page.evaluate(() => new Promise((answer) => {
    let painted = 0;
    const frame = () => {
      if (document.getElementById('window').getAttribute('aria-busy') !== 'true') answer(painted);
      else {
        ++painted;
        requestAnimationFrame(frame);
      }
    };
    requestAnimationFrame(frame);
  }));
  assert.ok(frames >= 5, `${frames} frames painted`);
  await settled(page);
  assert.equal(await page.isHidden('#message'), true);
  assert.equal(await page.inputValue('#titleedit'), 'big');
  await page.close();
});
