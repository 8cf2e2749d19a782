// The page's controls as a user works them, each step waited for until the
// page is no longer busy.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

async function settled(page) {
  await page.waitForSelector('#window[aria-busy="false"]', { state: 'attached' });
}

async function open(page, ...files) {
  await page.setInputFiles('#picker', files);
  await settled(page);
}

function write(folder, name, bytes) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, bytes);
  return file;
}

// Settings by the command line's names: {stretch, dither, resample,
// brightness, contrast, linear, serpentine}; those left out stay.
async function set(page, settings) {
  for (const group of ['stretch', 'dither', 'resample'])
    if (settings[group]) await page.check(`#${group} input[value="${settings[group]}"]`);
  for (const track of ['brightness', 'contrast'])
    if (settings[track] !== undefined) await page.fill(`#${track}`, String(settings[track]));
  for (const flag of ['linear', 'serpentine'])
    if (settings[flag] !== undefined) await page.setChecked(`#${flag}`, settings[flag]);
  await settled(page);
}

// The crop's four fields [x, y, width, height], numbers or '' for empty,
// each taken as a user leaves the field.
async function setCrop(page, crop) {
  for (const [i, field] of ['cropx', 'cropy', 'cropwidth', 'cropheight'].entries()) {
    await page.fill(`#${field}`, String(crop[i]));
    await page.dispatchEvent(`#${field}`, 'change');
    await settled(page);
  }
}

async function cropShown(page) {
  return Promise.all(['cropx', 'cropy', 'cropwidth', 'cropheight'].map((field) => page.inputValue(`#${field}`)));
}

// The greys of a canvas, one a pixel, row by row.
async function canvasGreys(page, id) {
  return page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return [...data.filter((_, i) => i % 4 === 0)];
  }, id);
}

// The greys of a PNG file as the same browser decodes it.
async function pngGreys(page, png) {
  return page.evaluate(async (bytes) => {
    const picture = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const { data } = context.getImageData(0, 0, picture.width, picture.height);
    return [...data.filter((_, i) => i % 4 === 0)];
  }, [...png]);
}

// How many pixels of two lists of greys differ; a length apart counts all.
function pixelsApart(one, other) {
  if (one.length !== other.length) return Math.max(one.length, other.length);
  return one.reduce((count, grey, i) => count + (grey !== other[i]), 0);
}

module.exports = { settled, open, write, set, setCrop, cropShown, canvasGreys, pngGreys, pixelsApart };
