// The page in a real browser, held against greyport-cli: the same picture
// and settings give the same preview and the same add-in bytes.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, workFolder, cliConvert, downloaded } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write, set, canvasGreys, pngGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
let folder;
before(async () => {
  browser = await launch();
  folder = workFolder();
});
after(async () => browser.close());

test('a dropped BMP previews and saves as greyport-cli converts it', async () => {
  const page = await openPage(browser);
  const picture = write(folder, 'scene.bmp', sceneBmp(300, 170));
  await open(page, picture);
  await set(page, { stretch: 'fit', dither: 'none', brightness: 140, contrast: 100 });
  const cli = cliConvert(picture, ['--stretch', 'fit', '--dither', 'none', '--brightness', '140',
                                   '--contrast', '100'], { preview: true });
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, cli.preview)), 0);
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.equal(saved.name, 'scene.adn');
  assert.ok(saved.bytes.equals(cli.addin), 'the add-ins differ');
});
