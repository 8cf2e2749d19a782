// How far add-ins made from JPEGs in the page are from greyport-cli's: the
// page's libjpeg-turbo is plain C, whose float IDCT differs from the SIMD
// one in a few pixels. Over a set of photographs (sizes, qualities,
// sampling) and settings, counts the add-ins that differ and the screen
// pixels that do. Run by bench/web/run.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { launch, openPage, workFolder, cliConvert, downloaded } = require('../../tests/web/browser.cjs');
const { photoJpeg } = require('../../tests/web/fixtures.cjs');
const { open, set, canvasGreys, pngGreys, pixelsApart } = require('../../tests/web/page_driver.cjs');

const photos = [
  [640, 480, 75, '2x2'], [1024, 768, 90, '1x1'], [1600, 1200, 95, '2x2'], [2048, 1536, 85, '1x1'],
  [3000, 2000, 90, '2x2'], [4000, 3000, 80, '2x2'], [4608, 3456, 95, '1x1'], [6000, 4000, 90, '2x2'],
];
const settings = [
  { stretch: 'fit4:5', dither: 'pattern', resample: 'nearest' },
  { stretch: 'none', dither: 'none', resample: 'nearest' },
  { stretch: 'fit', dither: 'none', resample: 'area' },
  // Error diffusion carries a grey that is one off on to its neighbours.
  { stretch: 'fit', dither: 'floyd-steinberg', resample: 'area' },
];

async function main() {
  const folder = workFolder();
  const context = await launch();
  let addins = 0;
  let differing = 0;
  let pixels = 0;
  try {
    const page = await openPage(context);
    for (const [width, height, quality, sampling] of photos) {
      const picture = path.join(folder, `photo-${width}x${height}-q${quality}-${sampling}.jpg`);
      fs.writeFileSync(picture, photoJpeg(width, height, { quality, sampling, seed: width * height }));
      await open(page, picture);
      for (const chosen of settings) {
        await set(page, chosen);
        const args = Object.entries(chosen).flatMap(([name, value]) => [`--${name}`, value]);
        const cli = cliConvert(picture, args, { preview: true });
        // The preview is at twice the size: four canvas pixels a screen pixel.
        const apart = pixelsApart(await canvasGreys(page, 'screen'), await pngGreys(page, cli.preview)) / 4;
        const saved = await downloaded(page, () => page.click('#savebutton'));
        const same = saved.bytes.equals(cli.addin);
        ++addins;
        if (!same) ++differing;
        pixels += apart;
        console.log(`${path.basename(picture)} ${args.join(' ')}: ${same ? 'same' : `differs in ${apart} pixels`}`);
      }
    }
  } finally {
    await context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
  console.log(`${differing} of ${addins} add-ins differ, in ${pixels} of ${addins * 240 * 120} screen pixels`);
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
