// What a newcomer sees first: one line on what the page does, the prompt
// naming every kind of file the page opens, and, with a picture open, Title,
// Descrip and Save in view on a desktop's screen and on a phone's, wherever
// the page is scrolled, covering nothing at its end.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write } = require('./page_driver.cjs');

let browser;
let picture;
before(async () => {
  browser = await launch();
  picture = write(workFolder(), 'scene.bmp', sceneBmp(300, 170));
});
after(async () => browser.close());

test('the page says what it does and which files it opens', async () => {
  const page = await openPage(browser);
  assert.equal(await page.locator('h1 + .lead').count(), 1);
  assert.match(await page.textContent('.lead'), /^Turns a picture into a four-grey picture add-in/);
  assert.equal(await page.innerText('#prompt'), 'Drag+drop a BMP, GIF, JPG, PNG, WebP\nor add-in here');
  await page.close();
});

// The control at the middle of each box is the box itself, not the page
// beneath nor the bar above.
async function inView(page, ids, { width, height }) {
  for (const id of ids) {
    const box = await page.locator(`#${id}`).boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height,
              `#${id} at ${JSON.stringify(box)}`);
    const hit = await page.evaluate(([x, y]) => document.elementFromPoint(x, y).id,
                                    [box.x + box.width / 2, box.y + box.height / 2]);
    assert.equal(hit, id);
  }
}

for (const viewport of [{ width: 1280, height: 800 }, { width: 1366, height: 768 }, { width: 360, height: 640 }]) {
  test(`Title, Descrip and Save stay in view at ${viewport.width} x ${viewport.height}`, async () => {
    const page = await openPage(browser, viewport);
    await open(page, picture);
    assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight), 'the page is no taller than the window, so nothing shows the bar staying');
    await inView(page, ['titleedit', 'descripedit', 'savebutton'], viewport);
    await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    await inView(page, ['titleedit', 'descripedit', 'savebutton', 'cropheight', 'autolevelsbutton'], viewport);
    await page.close();
  });
}
