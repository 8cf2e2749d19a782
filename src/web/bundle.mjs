// Makes the page one file: its style, the zip library, the worker's text
// (the module with its wasm, then worker.js) and the page's scripts go
// inline into page.html. Usage: node bundle.mjs MODULE.js NODE_MODULES OUTPUT.html
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [moduleScript, nodeModules, output] = process.argv.slice(2);
const here = new URL('.', import.meta.url).pathname;
const read = (path) => readFileSync(path, 'utf8');
const ours = (name) => read(join(here, name));

// Inline text that would end the script element early, or start a comment
// that swallows it, cannot be inlined as it is.
function inlined(name, text) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`${name} cannot be inlined: it holds </script or <!--`);
  return text;
}

// As a string literal with every "<" escaped, the worker's text is safe inline.
const workerText = `${read(moduleScript)}\n${ours('worker.js')}`;
const workerSource = `const workerSource = ${JSON.stringify(workerText).replace(/</g, '\\u003c')};`;

const scripts = [
  inlined('fflate', read(join(nodeModules, 'fflate/umd/index.js'))),
  workerSource,
  inlined('worker_client.js', ours('worker_client.js')),
  inlined('page_screen_greys.js', ours('page_screen_greys.js')),
  inlined('page.js', ours('page.js')),
].join('\n');

const page = ours('page.html')
  .replace('/*page.css*/', () => ours('page.css'))
  .replace('/*scripts*/', () => scripts);
writeFileSync(output, page);
