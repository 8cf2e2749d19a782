// Debian's Chromium driven headless by playwright-core, with the page opened
// from disk as a user opens the file, and greyport-cli to hold it against.
'use strict';

const { chromium } = require('playwright-core');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '../..');
const pagePath = process.env.GREYPORT_PAGE || path.join(root, 'build/web/greyport.html');
const cliPath = process.env.GREYPORT_CLI || path.join(root, 'build/dev/src/cli/greyport-cli');

// As root, without a sandbox, with nothing reaching out to the network and
// a new empty profile. Each test opens its own page in the one context;
// each page starts with nothing kept from the pages before it (the
// settings the page remembers), unless keepStorage.
async function launch({ keepStorage = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'greyport-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.GREYPORT_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    acceptDownloads: true,
  });
  if (!keepStorage) await context.addInitScript(() => localStorage.clear());
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return context;
}

// A fresh page with the module ready. workerExtra: script the page's
// worker runs after its own, as a test's own requests.
async function openPage(context, viewport = { width: 1000, height: 800 }, { workerExtra = '' } = {}) {
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  if (workerExtra) await page.addInitScript(withWorkerExtra, workerExtra);
  await page.goto(`file://${pagePath}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// Runs in the page before its scripts: the worker is made from a URL of its
// text, so the text gets the extra script at its end, in the worker's scope.
function withWorkerExtra(extra) {
  const urlOf = URL.createObjectURL;
  URL.createObjectURL = (blob) =>
    urlOf(blob.type === 'text/javascript' ? new Blob([blob, `\n${extra}\n`], { type: blob.type }) : blob);
}

function fileUrl() {
  return `file://${pagePath}`;
}

function workFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'greyport-web-test-'));
}

// greyport-cli convert on one picture: the add-in's bytes and, when asked,
// the PNG of its screen at twice the size (or previewScale). Each run writes
// into a folder of its own, as the tool replaces no PNG it finds.
function cliConvert(picture, args, { preview = false, previewScale = 2 } = {}) {
  const out = path.join(fs.mkdtempSync(path.join(path.dirname(picture), `cli-${path.basename(picture)}-`)), 'out.adn');
  execFileSync(cliPath, ['convert', picture, '-o', out, '-q', ...args,
                         ...(preview ? ['--preview', '--preview-scale', String(previewScale)] : [])],
               { env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' }, stdio: ['ignore', 'pipe', 'pipe'] });
  return {
    addin: fs.readFileSync(out),
    preview: preview ? fs.readFileSync(out.replace(/\.adn$/, '.png')) : null,
  };
}

// greyport-cli calibration: the calibration add-in's bytes.
function cliCalibration(folder, options = []) {
  const out = path.join(fs.mkdtempSync(path.join(folder, 'cli-calibration-')), 'greys.adn');
  execFileSync(cliPath, ['calibration', '-o', out, ...options],
               { env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' }, stdio: ['ignore', 'pipe', 'pipe'] });
  return fs.readFileSync(out);
}

// The bytes of the file the page downloads while action runs.
async function downloaded(page, action) {
  const [download] = await Promise.all([page.waitForEvent('download'), action()]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
}

module.exports = { launch, openPage, fileUrl, workFolder, cliConvert, cliCalibration, downloaded };
