// Times of the browser page in headless Chromium, beside greyport-cli on the
// same machine: the page's size, opening it until it answers, a picture
// from drop to preview against greyport-cli converting it (the two run in
// turn round by round, the first alternating; a 24-megapixel JPEG made
// here, or PICTURE=photo.jpg), a slider move to the painted preview for
// every dither, and the gallery of every dither. Figures are medians with
// the least and the most beside them. Run by bench/web/run.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch, workFolder } = require('../../tests/web/browser.cjs');
const { photoJpeg } = require('../../tests/web/fixtures.cjs');

const root = path.resolve(__dirname, '../..');
const pagePath = path.join(root, 'build/web/greyport.html');
const cliPath = process.env.GREYPORT_CLI || path.join(root, 'build/release/src/cli/greyport-cli');
const kRounds = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;
// "median (least-most)" of the values, each written by format.
const spread = (values, format = ms) =>
  `${format(median(values))} (${format(Math.min(...values))}-${format(Math.max(...values))})`;

// Times in the page's own clock: when it became ready, when a picture was
// dropped (its file chosen), and when the page stopped being busy.
function watchPage() {
  window.benchTimes = { busyEnded: [] };
  new MutationObserver(() => {
    if (document.body && document.body.dataset.ready && !window.benchTimes.ready) window.benchTimes.ready = performance.now();
    const main = document.getElementById('window');
    if (main && main.getAttribute('aria-busy') === 'false') window.benchTimes.busyEnded.push(performance.now());
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready', 'aria-busy'] });
  document.addEventListener('change', (event) => {
    if (event.target.id === 'picker') window.benchTimes.dropped = performance.now();
  }, true);
}

async function freshPage(context) {
  const page = await context.newPage();
  await page.addInitScript(watchPage);
  await page.goto(`file://${pagePath}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

async function settled(page) {
  await page.waitForSelector('#window[aria-busy="false"]', { state: 'attached' });
}

function timeCli(picture) {
  const start = process.hrtime.bigint();
  execFileSync(cliPath, ['convert', picture, '-o', `${picture}.adn`, '-q', '-j', '1'], { stdio: 'ignore' });
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// From the chosen file's change event to the first frame after the preview
// was painted.
async function timeDrop(context, picture) {
  const page = await freshPage(context);
  await page.setInputFiles('#picker', picture);
  await settled(page);
  const time = await page.evaluate(() => new Promise((answer) => requestAnimationFrame(() => {
    answer(window.benchTimes.busyEnded.at(-1) - window.benchTimes.dropped);
  })));
  await page.close();
  return time;
}

// The page's drop and the CLI's convert in turn, the first alternating
// round by round, after one of each to warm up.
async function timeDropAndCli(context, picture) {
  const drops = [], clis = [], ratios = [];
  timeCli(picture);
  await timeDrop(context, picture);
  for (let round = 0; round < kRounds; ++round) {
    let drop, cli;
    if (round % 2 === 0) {
      cli = timeCli(picture);
      drop = await timeDrop(context, picture);
    } else {
      drop = await timeDrop(context, picture);
      cli = timeCli(picture);
    }
    drops.push(drop);
    clis.push(cli);
    ratios.push(drop / cli);
  }
  return { drops, clis, ratios };
}

// One brightness step after another, each from the input event to the
// first frame after the preview's canvas was repainted.
async function timeSliderMoves(page, dither) {
  await page.check(`#dither input[value="${dither}"]`);
  await settled(page);
  return page.evaluate(async (moves) => {
    const slider = document.getElementById('brightness');
    const main = document.getElementById('window');
    const times = [];
    for (let move = 0; move < moves; ++move) {
      const repainted = new Promise((answer) => {
        const watch = new MutationObserver(() => {
          if (main.getAttribute('aria-busy') !== 'false') return;
          watch.disconnect();
          requestAnimationFrame(() => answer(performance.now()));
        });
        watch.observe(main, { attributes: true, attributeFilter: ['aria-busy'] });
      });
      const start = performance.now();
      slider.value = String(100 + move * 5);
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      times.push((await repainted) - start);
    }
    return times;
  }, 20);
}

// From Compare dithers clicked to every tile painted (the first frame after
// the page stopped being busy), the gallery closed again between rounds.
async function timeGallery(page) {
  const times = [];
  for (let round = 0; round < kRounds; ++round) {
    const start = await page.evaluate(() => {
      const clicked = performance.now();
      document.getElementById('gallerybutton').click();
      return clicked;
    });
    await settled(page);
    const painted = await page.evaluate(() => new Promise((answer) => requestAnimationFrame(() => {
      answer(window.benchTimes.busyEnded.at(-1));
    })));
    times.push(painted - start);
    await page.click('#gallerybutton');
  }
  return times;
}

async function main() {
  const html = fs.readFileSync(pagePath);
  console.log(`page: ${html.length} bytes, ${zlib.gzipSync(html, { level: 9 }).length} gzipped`);

  const folder = workFolder();
  const picture = path.join(folder, process.env.PICTURE ? path.basename(process.env.PICTURE) : 'photo24.jpg');
  if (process.env.PICTURE) fs.copyFileSync(process.env.PICTURE, picture);
  else fs.writeFileSync(picture, photoJpeg(6000, 4000));
  const named = process.env.PICTURE ? path.basename(process.env.PICTURE) : 'a 24-megapixel JPEG (6000 x 4000)';
  const load = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
  console.log(`load average at the start: ${load()}; figures: median (least-most) of ${kRounds} rounds`);
  const context = await launch();
  try {
    const opened = [];
    for (let round = 0; round < kRounds; ++round) {
      const page = await freshPage(context);
      opened.push(await page.evaluate(() => window.benchTimes.ready));
      await page.close();
    }
    console.log(`opening the page to answering: ${spread(opened)}`);

    const { drops, clis, ratios } = await timeDropAndCli(context, picture);
    console.log(`${named}: page drop to preview ${spread(drops)}, greyport-cli convert ${spread(clis)}, ` +
                `ratio ${spread(ratios, (r) => r.toFixed(2))}`);

    const page = await freshPage(context);
    await page.setInputFiles('#picker', picture);
    await settled(page);
    const dithers = await page.evaluate(() => [...document.querySelectorAll('#dither input')].map((i) => i.value));
    console.log('slider move to the painted preview (median (least-worst) of 20 moves):');
    for (const dither of dithers) console.log(`  ${dither.padEnd(16)} ${spread(await timeSliderMoves(page, dither))}`);
    console.log(`Compare dithers, every dither's tile painted: ${spread(await timeGallery(page))}`);
    console.log(`load average at the end: ${load()}`);
  } finally {
    await context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
