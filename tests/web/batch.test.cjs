// Several pictures dropped at once become one zip of add-ins, each as
// greyport-cli converts the picture alone (the random dither included, as
// each starts afresh); a picture that fails is told by name and left out, a
// picture of damaged data is told as the tool tells it, and the last
// picture converted is shown.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { unzipSync } = require('fflate');
const { launch, openPage, workFolder, cliConvert, downloaded } = require('./browser.cjs');
const { sceneBmp, sceneGif, sceneEncoded, photoJpeg } = require('./fixtures.cjs');
const { write, set, settled, canvasGreys, pngGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
before(async () => { browser = await launch(); });
after(async () => browser.close());

test('a batch zips the add-ins of the pictures and names the one that failed and the one of damaged data', async () => {
  const folder = workFolder();
  const page = await openPage(browser);
  const pictures = [
    write(folder, 'scene.bmp', sceneBmp(300, 170)),
    write(folder, 'tall.gif', sceneGif(150, 260)),
    write(folder, 'broken.png', Buffer.from([1, 2, 3])),
    write(folder, 'cut.jpg', photoJpeg(200, 300).subarray(0, 8000)),
    write(folder, 'wide.png', await sceneEncoded(page, 'image/png', 400, 120)),
  ];
  await set(page, { stretch: 'fit', dither: 'random', brightness: 150 });
  const zip = await downloaded(page, async () => {
    await page.setInputFiles('#picker', pictures);
    await settled(page);
  });
  assert.equal(zip.name, 'add-ins.zip');
  const addins = unzipSync(new Uint8Array(zip.bytes));
  assert.deepEqual(Object.keys(addins).sort(), ['cut.adn', 'scene.adn', 'tall.adn', 'wide.adn']);
  for (const picture of [pictures[0], pictures[1], pictures[3], pictures[4]]) {
    const name = picture.replace(/^.*\//, '').replace(/\.[a-z]+$/, '.adn');
    const cli = cliConvert(picture, ['--stretch', 'fit', '--dither', 'random', '--brightness', '150']);
    assert.ok(Buffer.from(addins[name]).equals(cli.addin), `${name} differs`);
  }
  assert.match(await page.textContent('#summary'), new RegExp(
    '^4 add-ins in add-ins\\.zip, 1 converted with damaged data; 1 picture failed: broken\\.png \u2014 PNG error: ' +
    'end of stream\\.\ncut\\.jpg: warning: damaged data from row \\d+ of 300 on; the rows before it are kept$'));
  // The last picture converted is on show, as opened alone.
  assert.equal(await page.inputValue('#titleedit'), 'wide');
  const wide = cliConvert(pictures[4], ['--stretch', 'fit', '--dither', 'random', '--brightness', '150'],
                          { preview: true });
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, wide.preview)), 0);
  await page.close();
});

test('a batch whose pictures would make add-ins of one name is refused before any work, as the tool refuses it', async () => {
  const folder = workFolder();
  const page = await openPage(browser);
  const pictures = [
    write(folder, 'scene.bmp', sceneBmp(300, 170)),
    write(folder, 'scene.gif', sceneGif(150, 260)),
  ];
  let zips = 0;
  page.on('download', () => { zips += 1; });
  await page.setInputFiles('#picker', pictures);
  await settled(page);
  assert.equal(await page.textContent('#message'), 'scene.bmp and scene.gif would both write scene.adn.');
  assert.equal(zips, 0);
  await page.close();
});
