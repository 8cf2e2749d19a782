// Pictures made in code for the browser tests: a scene of greys, edges and
// a gradient that every stretch, dither and tone setting changes, written as
// BMP and GIF here and as PNG, WebP and JPEG by the browser's own encoders.
'use strict';

const { execFileSync } = require('node:child_process');

// Grey of a pixel of a width x height scene: a diagonal gradient with a dark
// disc and a white bar, so that layout, tone and dither all show.
function sceneGrey(x, y, width, height) {
  const dx = x - width / 3;
  const dy = y - height / 2;
  if (dx * dx + dy * dy < (height / 4) ** 2) return 30;
  if (x > (width * 2) / 3 && x < (width * 3) / 4) return 250;
  return Math.floor((255 * (x + y)) / (width + height));
}

// A 24-bit bottom-up BMP of the scene, colour so that the greys are matched.
function sceneBmp(width, height) {
  const stride = Math.ceil((width * 3) / 4) * 4;
  const bytes = Buffer.alloc(54 + stride * height);
  bytes.write('BM', 0, 'latin1');
  bytes.writeUInt32LE(bytes.length, 2);
  bytes.writeUInt32LE(54, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(width, 18);
  bytes.writeInt32LE(height, 22);
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(24, 28);
  bytes.writeUInt32LE(stride * height, 34);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const grey = sceneGrey(x, y, width, height);
      const at = 54 + (height - 1 - y) * stride + x * 3;
      bytes[at] = grey;                       // blue
      bytes[at + 1] = Math.min(255, grey + 20);  // green
      bytes[at + 2] = Math.max(0, grey - 20);    // red
    }
  return bytes;
}

// A GIF of the scene with a 256-grey palette. Its LZW data never lets the
// table grow past 9-bit codes: a clear code comes after every 254 pixels.
function sceneGif(width, height) {
  const head = Buffer.alloc(13 + 768 + 10);
  head.write('GIF89a', 0, 'latin1');
  head.writeUInt16LE(width, 6);
  head.writeUInt16LE(height, 8);
  head[10] = 0xf7;  // global table of 256 entries
  for (let i = 0; i < 256; ++i) head.fill(i, 13 + i * 3, 16 + i * 3);
  const image = 13 + 768;
  head[image] = 0x2c;
  head.writeUInt16LE(width, image + 5);
  head.writeUInt16LE(height, image + 7);

  const codes = [256];
  let sinceClear = 0;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      if (sinceClear === 254) {
        codes.push(256);
        sinceClear = 0;
      }
      codes.push(sceneGrey(x, y, width, height));
      ++sinceClear;
    }
  codes.push(257);
  const packed = [];
  let bits = 0;
  let count = 0;
  for (const code of codes) {
    bits |= code << count;
    count += 9;
    while (count >= 8) {
      packed.push(bits & 0xff);
      bits >>>= 8;
      count -= 8;
    }
  }
  if (count > 0) packed.push(bits & 0xff);
  const blocks = [8];
  for (let i = 0; i < packed.length; i += 255) {
    const block = packed.slice(i, i + 255);
    blocks.push(block.length, ...block);
  }
  blocks.push(0, 0x3b);
  return Buffer.concat([head, Buffer.from(blocks)]);
}

// The scene encoded by the page's browser: type is "image/png",
// "image/webp" or "image/jpeg".
async function sceneEncoded(page, type, width, height) {
  const encoded = await page.evaluate(async ({ type, width, height, sceneSource }) => {
    const scene = new Function(`return ${sceneSource}`)();
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) {
        const grey = scene(x, y, width, height);
        image.data.set([Math.max(0, grey - 20), Math.min(255, grey + 20), grey, 255], (y * width + x) * 4);
      }
    context.putImageData(image, 0, 0);
    const blob = await canvas.convertToBlob({ type, quality: 0.9 });
    return [...new Uint8Array(await blob.arrayBuffer())];
  }, { type, width, height, sceneSource: sceneGrey.toString() });
  return Buffer.from(encoded);
}

// Something like a photograph as a binary PPM: colour gradients, bands,
// rings and grain, so that the JPEG coder has real work.
function photoPpm(width, height, seed = 12345) {
  const head = Buffer.from(`P6\n${width} ${height}\n255\n`, 'latin1');
  const pixels = Buffer.alloc(width * height * 3);
  let noise = seed >>> 0;
  const clamp = (v) => Math.max(0, Math.min(255, v));
  for (let y = 0, at = 0; y < height; ++y)
    for (let x = 0; x < width; ++x, at += 3) {
      noise = (Math.imul(noise, 1664525) + 1013904223) >>> 0;
      const grain = (noise >>> 28) - 8;
      const band = (((x / 37 | 0) + (y / 53 | 0)) & 3) * 24;
      const dx = x - width / 2;
      const dy = y - height / 2;
      const ring = Math.floor((dx * dx + dy * dy) / 9000) % 64;
      pixels[at] = clamp(Math.floor((x * 200) / width) + band + grain + 20);
      pixels[at + 1] = clamp(Math.floor((y * 180) / height) + ring + grain + 10);
      pixels[at + 2] = clamp(230 - Math.floor(((x + y) * 150) / (width + height)) + grain);
    }
  return Buffer.concat([head, pixels]);
}

// The photograph as a JPEG by libjpeg-turbo's cjpeg: quality 0-100,
// sampling "1x1" or "2x2" (4:4:4 or 4:2:0).
function photoJpeg(width, height, { quality = 90, sampling = '2x2', seed = 12345 } = {}) {
  return execFileSync('cjpeg', ['-quality', String(quality), '-sample', sampling], {
    input: photoPpm(width, height, seed), maxBuffer: 1 << 30,
  });
}

// A JPEG whose EXIF orientation tag says how to turn it upright (6: a
// quarter clockwise, as a phone held upright stores its photo): an APP1
// segment of one big-endian directory with the one tag, behind the start
// of the image.
function orientedJpeg(jpeg, orientation) {
  const tiff = Buffer.from([0x4d, 0x4d, 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, orientation, 0, 0,
                            0, 0, 0, 0]);
  const body = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff]);
  const length = Buffer.from([(body.length + 2) >> 8, (body.length + 2) & 0xff]);
  return Buffer.concat([jpeg.subarray(0, 2), Buffer.from([0xff, 0xe1]), length, body, jpeg.subarray(2)]);
}

module.exports = { sceneBmp, sceneGif, sceneEncoded, photoJpeg, orientedJpeg };
