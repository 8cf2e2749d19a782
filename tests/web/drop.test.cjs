// A picture dropped anywhere on the page opens, as on the window: on the
// preview, on an edit (which takes no file name as text), on the margin.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { settled } = require('./page_driver.cjs');

let browser;
before(async () => { browser = await launch(); });
after(async () => browser.close());

// A drag of files as the browser makes it from a file manager's.
async function drop(page, selector, files) {
  const transfer = await page.evaluateHandle((dropped) => {
    const data = new DataTransfer();
    for (const { name, bytes } of dropped) data.items.add(new File([new Uint8Array(bytes)], name));
    return data;
  }, files.map(({ name, bytes }) => ({ name, bytes: [...bytes] })));
  await page.dispatchEvent(selector, 'dragover', { dataTransfer: transfer });
  await page.dispatchEvent(selector, 'drop', { dataTransfer: transfer });
  await settled(page);
}

for (const target of ['#screen', '#descripedit', 'body']) {
  test(`a picture dropped on ${target} opens in place of the one before`, async () => {
    const page = await openPage(browser);
    await drop(page, 'body', [{ name: 'first.bmp', bytes: sceneBmp(120, 90) }]);
    await drop(page, target, [{ name: 'dropped.bmp', bytes: sceneBmp(90, 120) }]);
    assert.equal(await page.inputValue('#titleedit'), 'dropped');
    assert.equal(await page.inputValue('#descripedit'), 'Greyscale Picture');
    assert.equal(await page.isHidden('#prompt'), true);
    await page.close();
  });
}
