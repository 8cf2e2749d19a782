// Every request to the worker ends, in what it asked for or in words: a
// request that throws is told and the page goes on; a worker whose module
// aborts is replaced, the picture opened again and the loss told; and a
// picture given in the moment the page loads waits for the module.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launch, openPage, fileUrl, workFolder, cliConvert, downloaded } = require('./browser.cjs');
const { sceneBmp } = require('./fixtures.cjs');
const { open, write, settled, canvasGreys, pixelsApart } = require('./page_driver.cjs');

let browser;
let folder;
before(async () => {
  browser = await launch();
  folder = workFolder();
});
after(async () => browser.close());

// Requests of the tests' own, in the worker's scope: Auto Levels throws in
// the worker's script, or stops the module as an abort or a trap does, with
// the WebAssembly.RuntimeError the module throws then. (Freeing an address
// malloc never gave traps only where the memory there happens to fail
// malloc's check, which changes with the build.)
const throwing = "requests.autoLevels = () => { throw new Error('thrown on purpose'); };";
const aborting = "requests.autoLevels = () => { throw new WebAssembly.RuntimeError('unreachable'); };";

test('a request that throws is told in words, and the page goes on', async () => {
  const page = await openPage(browser, undefined, { workerExtra: throwing });
  await open(page, write(folder, 'scene.bmp', sceneBmp(300, 170)));
  const preview = await canvasGreys(page, 'screen');
  await page.click('#autolevelsbutton');
  await settled(page);
  assert.equal(await page.textContent('#message'), 'thrown on purpose.');
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), preview), 0);
  await page.click('#invertbutton');
  await settled(page);
  assert.equal(await page.isHidden('#message'), true);
  assert.ok(pixelsApart(await canvasGreys(page, 'screen'), preview) > 0, 'the invert did not show');
  await page.close();
});

test('a worker whose module stops is replaced, the picture opened again and its edits told lost', async () => {
  const page = await openPage(browser, undefined, { workerExtra: aborting });
  await open(page, write(folder, 'scene.bmp', sceneBmp(300, 170)));
  const opened = { preview: await canvasGreys(page, 'screen'),
                   addin: (await downloaded(page, () => page.click('#savebutton'))).bytes };
  await page.click('#invertbutton');
  await settled(page);
  await page.click('#autolevelsbutton');
  await settled(page);
  assert.match(await page.textContent('#message'),
               /^The conversion stopped \(.+\) and was started again: the picture was opened again without its edits, crop and undo steps\.$/);
  assert.equal(pixelsApart(await canvasGreys(page, 'screen'), opened.preview), 0);
  assert.equal(await page.isDisabled('#undobutton'), true);
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.equal(saved.name, 'scene.adn');
  assert.ok(saved.bytes.equals(opened.addin), 'the add-in is not that of the picture opened');
  await page.close();
});

test('a picture given in the moment the page loads opens once the module is ready', async () => {
  const picture = write(folder, 'early.bmp', sceneBmp(300, 170));
  const page = await browser.newPage();
  await page.goto(fileUrl(), { waitUntil: 'commit' });
  // The module takes far longer to start than the page to show its picker.
  await page.setInputFiles('#picker', picture);
  await page.waitForSelector('body[data-ready="true"]');
  await settled(page);
  assert.equal(await page.inputValue('#titleedit'), 'early');
  assert.equal(await page.isEnabled('#savebutton'), true);
  assert.equal(await page.isHidden('#prompt'), true);
  await page.close();
});

// The screen's greys two patch numbers give are used only as the worker
// answered them: one that stopped before it did changes nothing.
test('a worker that stops while giving the greys of two patches leaves the greys as they were', async () => {
  const stopping = "requests.greysOfPatches = () => { throw new WebAssembly.RuntimeError('unreachable'); };";
  const page = await openPage(browser, undefined, { workerExtra: stopping });
  const picture = write(folder, 'scene.bmp', sceneBmp(300, 170));
  await open(page, picture);
  await page.check('#dither input[value="floyd-steinberg"]');
  await settled(page);
  await page.fill('#level1patch', '11');
  await page.dispatchEvent('#level1patch', 'change');
  await settled(page);
  assert.equal(await page.textContent('#greysvalue'), '85,170');
  const saved = await downloaded(page, () => page.click('#savebutton'));
  assert.ok(saved.bytes.equals(cliConvert(picture, ['--dither', 'floyd-steinberg']).addin), 'the greys changed');
  await page.close();
});
