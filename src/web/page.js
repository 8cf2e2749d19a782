// The page: the window's controls and the command line's extra settings,
// passed to the worker as plain values; the worker's conversion does the
// work and words every failure. Several pictures at once become one zip of
// add-ins.
/* global WorkerClient, askedControls, fflate, workerSource */
'use strict';

const $ = (id) => document.getElementById(id);
const worker = new WorkerClient(workerSource);
const pictureControls = $('picture');
// Several pictures at once become this one archive.
const kArchive = 'add-ins.zip';
// Where the settings set once for all pictures are kept between visits.
const kKeptSettings = 'greyport.settings';
// Where the Screen Look and its colours are kept between visits.
const kKeptLook = 'greyport.screenLook';

// The one owner of the state of the picture on show and of the work under
// way; nothing else in the page keeps a copy of it.
const store = {
  // The picture on show as it was opened, {name, bytes, autoOrient}, to open
  // it again in a worker that replaces one that stopped; null for none.
  picture: null,
  // Where its add-in goes: its name with ".adn", or an add-in's own name.
  destination: '',
  // The values of the settings that no list, box or slider shows, by their
  // keys, as their options take them; set by their own controls.
  asked: {},
  // While an add-in is on show, {before, neutral}: the settings and the
  // upright rule in force before it (inForce), and those it opened with.
  // Its neutral settings are for it alone; null while none is on show.
  addin: null,
  // The steps the page started that are under way.
  steps: 0,
  // The gallery's request under way, and a change meanwhile that owes one
  // more.
  galleryAsked: false,
  galleryOwed: false,
  // A stopped worker's picture being opened again in the new one.
  recovering: false,
  // The preview's view last shown, to paint again when the look changes;
  // null while no picture is on show.
  screen: null,
  // The Screen Look's colours {colours, gaps, leastGapZoom} while it is on,
  // null while it is off.
  look: null,
};

const kCropFields = { x: 'cropx', y: 'cropy', width: 'cropwidth', height: 'cropheight' };

function checkedIn(group) {
  return document.querySelector(`#${group} input:checked`).value;
}

// The settings' controls by kind, filled in from what the conversion offers
// (start): the mode groups (radio buttons), the numbers (sliders), the
// flags (check boxes) and the settings asked for by controls of their own
// (askedControls), each {key, relayout}: whether a change lays the picture
// out again or only renders it.
const controls = { groups: [], numbers: [], flags: [], asked: [] };

function settings() {
  const values = {};
  for (const group of controls.groups) values[group.key] = checkedIn(group.key);
  for (const number of controls.numbers) values[number.key] = Number($(number.key).value);
  for (const flag of controls.flags) values[flag.key] = $(flag.key).checked;
  for (const asked of controls.asked) values[asked.key] = store.asked[asked.key];
  return values;
}

// The settings with the upright rule, as an add-in sets them aside.
function inForce() {
  return { settings: settings(), autoOrient: $('autoorient').checked };
}

// The worker's answer, or null when the worker stopped before it answered:
// it has been replaced (WorkerClient) and onStopped tells the user, so
// nothing of such an answer is used or kept.
async function answerTo(op, request, onProgress, transfer) {
  const answer = await worker.ask(op, request, onProgress, transfer);
  return answer.stopped === undefined ? answer : null;
}

function showSettings(values) {
  for (const group of controls.groups)
    document.querySelector(`#${group.key} input[value="${values[group.key]}"]`).checked = true;
  for (const number of controls.numbers) $(number.key).value = values[number.key];
  showTrackValues();
  for (const flag of controls.flags) $(flag.key).checked = values[flag.key];
  // An add-in opened brings none of the settings of the organiser's own.
  for (const asked of controls.asked)
    if (values[asked.key] !== undefined) {
      store.asked[asked.key] = values[asked.key];
      asked.control.show(values[asked.key]);
    }
  if (values.crop !== undefined)
    for (const [field, id] of Object.entries(kCropFields)) $(id).value = values.crop ? values.crop[field] : '';
  followAllowances();
}

// The settings set once for all pictures, as the conversion words them,
// kept for the next visit. An add-in opens with the settings that give back
// its own picture, which are not the user's choice: while it is on show
// nothing is kept. A browser that keeps nothing for pages opened from disk,
// or refuses storage, only forgets them.
const keepSettings = busyWith(async () => {
  if (store.addin) return;
  const answer = await answerTo('rememberedWords', inForce());
  if (!answer || store.addin) return;
  const { words } = answer;
  try {
    localStorage.setItem(kKeptSettings, JSON.stringify(words));
  } catch {
    // Nothing to keep them in.
  }
});

// The words kept. One that is no string (not kept by this page) becomes an
// empty word in its place, which its option's row refuses and passes over,
// so that the words after it still read as they were kept.
function keptWords() {
  try {
    const words = JSON.parse(localStorage.getItem(kKeptSettings) || '[]');
    return Array.isArray(words) ? words.map((word) => (typeof word === 'string' ? word : '')) : [];
  } catch {
    return [];
  }
}

function showRemembered({ settings: values, autoOrient }) {
  showSettings(values);
  $('autoorient').checked = autoOrient;
}

// The sliders' values as numbers beside them.
function showTrackValues() {
  for (const number of controls.numbers) $(`${number.key}value`).value = $(number.key).value;
}

// The crop fields as the conversion takes them: a number each, null where empty.
function cropFields() {
  const fields = {};
  for (const [field, id] of Object.entries(kCropFields))
    fields[field] = $(id).value === '' ? null : Number($(id).value);
  return fields;
}

function texts() {
  return { title: $('titleedit').value, description: $('descripedit').value, destination: store.destination };
}

// A group of radio buttons for a list of modes, under the list's caption,
// the window's default checked; the lists come before the sliders, in the
// order of their rows.
function buildChoices(list, checked) {
  const group = list.key;
  const fieldset = Object.assign(document.createElement('fieldset'), { id: group, className: 'choices' });
  const legend = document.createElement('legend');
  legend.textContent = list.caption;
  fieldset.append(legend);
  $('tracks').before(fieldset);
  controls.groups.push(list);
  for (const mode of list.modes) {
    const label = document.createElement('label');
    const radio = document.createElement('input');
    Object.assign(radio, { type: 'radio', name: group, value: mode.name, checked: mode.name === checked });
    radio.dataset.allows = mode.allows.join(' ');
    label.append(radio, ' ', mode.caption);
    fieldset.append(label);
  }
}

// A check box for each flag, beside the modes that decide whether it means
// anything.
function buildFlags(flags) {
  for (const flag of flags) {
    const label = document.createElement('label');
    const box = Object.assign(document.createElement('input'), { type: 'checkbox', id: flag.key });
    label.append(box, ' ', flag.caption);
    $('flags').append(label);
    controls.flags.push(flag);
  }
}

// A flag means something only under the modes whose row allows it;
// elsewhere it is off, as the command line refuses it.
function followAllowances() {
  for (const flag of controls.flags) {
    const chosen = document.querySelector(`input[name=${flag.allowedBy}]:checked`);
    const allowed = chosen !== null && chosen.dataset.allows.split(' ').includes(flag.key);
    $(flag.key).disabled = !allowed;
    if (!allowed) $(flag.key).checked = false;
  }
}

// A slider for each number under its caption, with its value beside it,
// its range and its starting value; the picker's file types, the caption
// and tips of the upright box and Reset settings, and the texts' lengths:
// all as the conversion gives them.
function buildLimits(offered) {
  for (const [number, range] of Object.entries(offered.ranges)) {
    const label = document.createElement('label');
    const value = Object.assign(document.createElement('output'), { id: `${number}value`, htmlFor: number });
    const slider = Object.assign(document.createElement('input'), {
      id: number, type: 'range', step: 1, title: range.help, min: range.lowest, max: range.highest,
    });
    slider.setAttribute('aria-label', range.caption);
    slider.value = offered.defaults[number];
    label.append(range.caption, ' ', value, slider);
    $('tracks').append(label);
    controls.numbers.push({ key: number, relayout: range.relayout });
  }
  $('autoorientcaption').textContent = offered.upright.caption;
  $('autoorient').parentElement.title = offered.upright.help;
  $('resetbutton').title = offered.resetTip;
  $('picker').accept = offered.extensions.join(',');
  $('titleedit').maxLength = offered.lengths.title;
  $('descripedit').maxLength = offered.lengths.description;
  showTrackValues();
}

// The page is busy while any step it started is under way; assistive tools
// (and the tests) read that from aria-busy.
function busyWith(step) {
  return (...args) => {
    $('window').setAttribute('aria-busy', String(++store.steps > 0));
    return Promise.resolve(step(...args)).finally(() => {
      $('window').setAttribute('aria-busy', String(--store.steps > 0));
    });
  };
}

function showMessage(text) {
  $('message').textContent = text;
  $('message').hidden = !text;
}

function showBusy(text) {
  $('busybar').hidden = text === null;
  $('busytext').textContent = text || '';
}

// Each grey pixel becomes a 2 x 2 square on the preview's canvas; the
// icon's canvas has the icon's own size. In a look ({colours, gaps,
// leastGapZoom} of the Screen Look) each grey is its colour, and from the
// look's least zoom up the last column and row of each square its gap's.
function paint(canvas, view, scale, look = null) {
  const context = canvas.getContext('2d');
  const image = context.createImageData(view.width * scale, view.height * scale);
  const out = new Uint32Array(image.data.buffer);
  const gapped = look && scale >= look.leastGapZoom;
  for (let y = 0; y < image.height; ++y)
    for (let x = 0; x < image.width; ++x) {
      const grey = view.greys[Math.floor(y / scale) * view.width + Math.floor(x / scale)];
      if (!look) out[y * image.width + x] = 0xff000000 | (grey << 16) | (grey << 8) | grey;
      else if (gapped && (x % scale === scale - 1 || y % scale === scale - 1)) out[y * image.width + x] = look.gaps[grey];
      else out[y * image.width + x] = look.colours[grey];
    }
  context.putImageData(image, 0, 0);
}

function paintScreen() {
  if (store.screen) paint($('screen'), store.screen, 2, store.look);
}

// The look as its toggle and colour fields say, painted at once and kept.
// The add-in never depends on it.
const showScreenLook = busyWith(async () => {
  const colour = (id) => $(id).value.slice(1);
  const look = { on: $('screenlook').checked, tint: colour('looktint'), ink: colour('lookink') };
  const answer = look.on ? await answerTo('screenLook', look) : null;
  store.look = answer && answer.refusal === undefined ? answer : null;
  paintScreen();
  try {
    localStorage.setItem(kKeptLook, JSON.stringify(look));
  } catch {
    // Not kept: the page forgets it, as it forgets the settings.
  }
});

// The look of the last visit, or off in the default colours.
function recallScreenLook(defaults) {
  let kept = {};
  try {
    kept = JSON.parse(localStorage.getItem(kKeptLook)) || {};
  } catch {
    kept = {};
  }
  const hex = /^[0-9a-fA-F]{6}$/;
  $('screenlook').checked = kept.on === true;
  $('looktint').value = `#${hex.test(kept.tint) ? kept.tint : defaults.tint}`;
  $('lookink').value = `#${hex.test(kept.ink) ? kept.ink : defaults.ink}`;
  return showScreenLook();
}

// The Screen Look's toggle and colour fields, captioned as the conversion
// gives them, as at the last visit.
async function buildScreenLook() {
  const offered = await answerTo('calibration');
  if (!offered) return;
  $('screenlookcaption').textContent = offered.lookCaption;
  $('screenlook').parentElement.title = offered.lookTip;
  $('looktintcaption').textContent = offered.tintCaption;
  $('lookinkcaption').textContent = offered.inkCaption;
  await recallScreenLook(offered);
}

// Shows what a step of the worker gave back: the new views, or its failure,
// and what can be undone. The settings in effect are shown after the steps
// that choose them (withSettings); a layout for a control's change leaves
// them, as a slider may have moved on meanwhile.
function shown(answer, withSettings = false) {
  if (!answer || answer.stopped !== undefined) return;
  if (answer.canUndo !== undefined) {
    $('undobutton').disabled = !answer.canUndo;
    $('redobutton').disabled = !answer.canRedo;
  }
  if (answer.settings && (withSettings || answer.failure)) {
    showSettings(answer.settings);
    keepSettings();
  }
  if (answer.failure) {
    showMessage(answer.failure);
    return;
  }
  if (!answer.screen) return;
  store.screen = answer.screen;
  paintScreen();
  paint($('ico'), answer.ico, 1);
  refreshGallery();
}

// A tile of the gallery: the picture under one dither at the organiser's
// own size, named by the dither's caption; choosing it sets the dither as
// its radio button does, a step to undo.
function galleryTile({ dither, caption, width, height }) {
  const button = Object.assign(document.createElement('button'), { type: 'button' });
  button.dataset.dither = dither;
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  const name = document.createElement('span');
  name.textContent = caption;
  button.append(canvas, name);
  button.addEventListener('click', () => document.querySelector(`#dither input[value="${dither}"]`).click());
  return button;
}

function showGallery(tiles) {
  const gallery = $('gallery');
  if (gallery.childElementCount !== tiles.length) gallery.replaceChildren(...tiles.map(galleryTile));
  const chosen = checkedIn('dither');
  tiles.forEach((tile, i) => {
    paint(gallery.children[i].querySelector('canvas'), tile, 1);
    gallery.children[i].setAttribute('aria-pressed', String(tile.dither === chosen));
  });
}

// While the gallery is open it follows every change the preview shows. The
// worker makes it from the picture as laid out, with the settings of the
// moment; one request at a time, and a change meanwhile asks once more
// when it is answered, so the last tiles shown are those of the newest
// settings.
const refreshGallery = busyWith(async () => {
  if ($('gallery').hidden || pictureControls.disabled) return;
  if (store.galleryAsked) {
    store.galleryOwed = true;
    return;
  }
  store.galleryAsked = true;
  try {
    do {
      store.galleryOwed = false;
      const answer = await answerTo('gallery', { settings: settings() });
      if (!answer) break;
      if (answer.failure) showMessage(answer.failure);
      else if (answer.tiles && !$('gallery').hidden) showGallery(answer.tiles);
    } while (store.galleryOwed);
  } finally {
    store.galleryAsked = false;
  }
});

function showGalleryOpen(open) {
  $('gallery').hidden = !open;
  $('gallerybutton').setAttribute('aria-expanded', String(open));
  if (open) refreshGallery();
}

// The settings the picture after an add-in opens with: each the user
// changed while the add-in was on show as changed, every other (the upright
// rule too) as it was before the add-in.
function afterAddin({ before, neutral }) {
  const now = inForce();
  const settings = {};
  for (const [key, value] of Object.entries(now.settings))
    settings[key] = value === neutral.settings[key] ? before.settings[key] : value;
  return { settings, autoOrient: now.autoOrient === neutral.autoOrient ? before.autoOrient : now.autoOrient };
}

async function openPicture(file) {
  showMessage('');
  showBusy(file.name);
  const bytes = await file.arrayBuffer();
  const next = store.addin ? afterAddin(store.addin) : null;
  const autoOrient = next ? next.autoOrient : $('autoorient').checked;
  const kept = { name: file.name, bytes: bytes.slice(0), autoOrient };
  const answer = await answerTo('open', { name: file.name, bytes, autoOrient, texts: texts() }, () => {}, [bytes]);
  showBusy(null);
  if (!answer) return;
  if (answer.opened.kind !== 'opened') {
    showMessage(answer.opened.message);
    return;
  }
  store.picture = kept;
  store.destination = answer.texts.destination;
  if (answer.opened.damage) showMessage(answer.opened.damage);
  if (next) showRemembered(next);
  store.addin = null;
  if (answer.opened.settings) {
    const before = inForce();
    showSettings(answer.opened.settings);
    store.addin = { before, neutral: inForce() };
  }
  shown(await answerTo('fullRender', { settings: settings() }), true);
  $('titleedit').value = answer.texts.title;
  $('descripedit').value = answer.texts.description;
  $('prompt').hidden = true;
  pictureControls.disabled = false;
  $('savebar').disabled = false;
}

function download(bytes, name, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

function baseName(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

// Every picture as the command-line tool converts it with these settings;
// the add-ins go into one zip, the last picture converted is opened to show,
// and the conversion words what the batch made, what failed and which
// pictures were of damaged data.
async function convertBatch(files) {
  showMessage('');
  showBusy(`0 / ${files.length}`);
  const loaded = await Promise.all(files.map(async (file) => ({ name: file.name, bytes: await file.arrayBuffer() })));
  const answer = await answerTo('batch', { files: loaded, ...inForce(), archive: kArchive },
                                ({ done, total }) => showBusy(`${done} / ${total}`),
                                loaded.map((file) => file.bytes));
  showBusy(null);
  if (!answer) return;
  if (answer.refused) return showMessage(answer.refused);
  const entries = {};
  for (const one of answer.converted)
    if (!one.failure) entries[baseName(one.destination)] = [one.addin, { level: 0 }];
  if (Object.keys(entries).length) download(fflate.zipSync(entries), kArchive, 'application/zip');
  const last = answer.converted.findLastIndex((one) => !one.failure);
  if (last >= 0) await openPicture(files[last]);
  $('summary').textContent = answer.summary;
  return null;
}

// Pictures given before the page has started wait for it: the list is
// taken at once, as the picker empties its own.
let pageStarted;
const started = new Promise((resolve) => { pageStarted = resolve; });
const take = busyWith(async (fileList) => {
  const files = [...fileList];
  $('summary').textContent = '';
  await started;
  if (files.length === 1) return openPicture(files[0]);
  if (files.length > 1) return convertBatch(files);
  return null;
});

// The picture on show opened again in a new worker, as it was first opened,
// with the controls' settings; false when that did not work.
async function reopen({ name, bytes, autoOrient }) {
  const answer = await answerTo('open', { name, bytes: bytes.slice(0), autoOrient, texts: texts() });
  if (answer?.opened.kind !== 'opened') return false;
  const rendered = await answerTo('fullRender', { settings: settings() });
  if (!rendered || rendered.failure) return false;
  shown(rendered, true);
  return true;
}

function showNoPicture() {
  store.picture = null;
  store.addin = null;
  store.screen = null;
  pictureControls.disabled = true;
  $('prompt').hidden = false;
  showGalleryOpen(false);
  for (const canvas of [$('screen'), $('ico')]) canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
}

// A worker stopped and a new one took its place (WorkerClient): the
// picture on show is opened again in it, and the page says why the worker
// stopped and what became of the picture. Should the new worker stop too
// meanwhile, it is not started over again, and the reason is told as it
// came.
worker.onStopped = busyWith(async (reason) => {
  if (store.recovering) return;
  store.recovering = true;
  let picture = 'none';
  if (store.picture) picture = (await reopen(store.picture)) ? 'reopened' : 'lost';
  if (picture === 'lost') showNoPicture();
  const answer = await answerTo('stoppedText', { reason, picture });
  showBusy(null);
  showMessage(answer?.text ?? reason);
  store.recovering = false;
});

async function save() {
  const answer = await answerTo('assemble', { texts: texts() });
  if (!answer) return;
  if (answer.failure) showMessage(answer.failure);
  else download(answer.addin, baseName(store.destination), 'application/x-organiser-addin');
}

// A value its own control chose: rendered with, kept and a step to undo.
async function chosen(row, value) {
  store.asked[row.key] = value;
  await keepSettings();
  if (pictureControls.disabled) return;
  shown(await worker.render(row.relayout ? 'fullRender' : 'render', settings()));
  shown(await worker.ask('record', { settings: settings() }));
}

// Each setting that no list, box or slider shows, made by its own control
// (askedControls) at its starting value.
async function buildAsked(offered) {
  const side = { answerTo, busyWith, chosen, valueOf: (row) => store.asked[row.key], download };
  for (const row of offered.asked) {
    if (!Object.hasOwn(askedControls, row.key)) throw new Error(`the page has no control for ${row.key}`);
    controls.asked.push({ ...row, control: await askedControls[row.key](row, side) });
    store.asked[row.key] = offered.defaults[row.key];
    controls.asked.at(-1).control.show(store.asked[row.key]);
  }
}

// A step that may take long (an edit, or undoing or redoing one) tells its
// progress on its button.
async function step(button, op, request = {}) {
  showMessage('');
  const caption = button.textContent;
  const answer = await worker.ask(op, { settings: settings(), ...request }, ({ caption: progress }) => {
    button.textContent = progress;
  });
  button.textContent = caption;
  shown(answer, true);
}

async function askShown(op, request, withSettings = true) {
  showMessage('');
  shown(await worker.ask(op, request), withSettings);
}

// Typing in an edit box keeps Ctrl+Z for the box's own undo.
function typingIn(target) {
  return target.matches('input[type=text], input[type=number]');
}

// The window's control characters rule: none reach the add-in's texts.
function withoutControlCharacters(event) {
  const edit = event.target;
  const kept = edit.value.replace(/[\u0000-\u001f]/g, '');
  if (kept !== edit.value) edit.value = kept;
}

// A drag in the preview moves the crop as in the window: the picture follows
// the pointer, by the organiser's screen pixels it has gone since the press.
// Moves on the way are shown as the worker keeps up with them; the end is
// one step to undo.
function attachCropDrag() {
  const screen = $('screen');
  let from = null;
  let moving = false;
  const dragged = (event) => ({
    dx: Math.trunc(((event.offsetX - from.x) * screen.width) / 2 / screen.clientWidth),
    dy: Math.trunc(((event.offsetY - from.y) * screen.height) / 2 / screen.clientHeight),
    settings: settings(),
  });
  screen.addEventListener('pointerdown', (event) => {
    if (pictureControls.disabled || event.button !== 0) return;
    screen.setPointerCapture(event.pointerId);
    from = { x: event.offsetX, y: event.offsetY };
  });
  screen.addEventListener('pointermove', (event) => {
    if (!from || moving) return;
    moving = true;
    worker.ask('dragCrop', { ...dragged(event), ended: false }).then((answer) => {
      moving = false;
      shown(answer);
    });
  });
  const end = busyWith((event) => {
    if (!from) return null;
    const request = { ...dragged(event), ended: true };
    from = null;
    return askShown('dragCrop', request);
  });
  screen.addEventListener('pointerup', end);
  screen.addEventListener('pointercancel', end);
}

function attachHandlers() {
  // Without a picture on show a setting only waits for the next one.
  const rendering = (op) => busyWith(() => {
    if (pictureControls.disabled) return null;
    return worker.render(op, settings()).then(shown);
  });
  const layOut = rendering('fullRender');
  const render = rendering('render');
  for (const group of controls.groups) $(group.key).addEventListener('change', followAllowances);
  const all = [...controls.groups, ...controls.flags];
  for (const control of all) $(control.key).addEventListener('change', control.relayout ? layOut : render);
  for (const number of controls.numbers) $(number.key).addEventListener('input', number.relayout ? layOut : render);
  $('controls').addEventListener('input', showTrackValues);
  // A slider let go of is a step to undo, its moves on the way are not; a
  // new tone is one too.
  const record = busyWith(() => {
    if (pictureControls.disabled) return null;
    return worker.ask('record', { settings: settings() }).then((answer) => shown(answer));
  });
  const tones = [...all, ...controls.numbers].filter((control) => !control.relayout);
  for (const control of tones) $(control.key).addEventListener('change', record);
  const edits = [['invertbutton', 'invert'], ['rotatebutton', 'rotate'], ['rotateclockwisebutton', 'rotate-clockwise'],
                 ['fliphbutton', 'flip-h'], ['flipvbutton', 'flip-v']];
  for (const [button, name] of edits)
    $(button).addEventListener('click', busyWith(() => step($(button), 'edit', { edit: name })));
  $('undobutton').addEventListener('click', busyWith(() => step($('undobutton'), 'undo')));
  $('redobutton').addEventListener('click', busyWith(() => step($('redobutton'), 'redo')));
  $('autolevelsbutton').addEventListener('click', busyWith(() => askShown('autoLevels', { settings: settings() })));
  $('gallerybutton').addEventListener('click', () => showGalleryOpen($('gallery').hidden));
  // Reset settings puts the settings set once for all pictures back as at
  // the first visit, the picture's tone and crop kept: one step to undo.
  $('resetbutton').addEventListener('click', busyWith(async () => {
    const reset = await answerTo('resetSettings', inForce());
    if (!reset) return;
    showRemembered(reset);
    followAllowances();
    await keepSettings();
    if (pictureControls.disabled) return;
    shown(await worker.render('fullRender', settings()));
    shown(await worker.ask('record', { settings: settings() }));
  }));
  // A control changed by hand is kept at once.
  $('controls').addEventListener('change', keepSettings);
  $('autoorient').addEventListener('change', keepSettings);
  // Fields left empty stay so, meaning the rest of the picture, so that the
  // crop can be written a field at a time.
  $('crop').addEventListener('change', busyWith(() => askShown('crop', { fields: cropFields(), settings: settings() }, false)));
  $('screen').addEventListener('wheel', (event) => {
    if (pictureControls.disabled) return;
    event.preventDefault();
    busyWith(() => askShown('zoomCrop', { steps: event.deltaY < 0 ? 1 : -1, settings: settings() }))();
  }, { passive: false });
  attachCropDrag();
  $('savebutton').addEventListener('click', busyWith(save));
  for (const field of ['screenlook', 'looktint', 'lookink']) $(field).addEventListener('change', showScreenLook);
  $('titleedit').addEventListener('input', withoutControlCharacters);
  $('descripedit').addEventListener('input', withoutControlCharacters);
  document.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    if (key === 'o') $('picker').click();
    else if (key === 's' && !pictureControls.disabled) $('savebutton').click();
    else if (key === 'z' && !typingIn(event.target)) $(event.shiftKey ? 'redobutton' : 'undobutton').click();
    else return;
    event.preventDefault();
  });
}

// Pictures are taken from the moment the page shows: chosen, or dropped
// anywhere on the page, as on the window.
function attachOpeners() {
  $('picker').addEventListener('change', (event) => {
    take(event.target.files);
    event.target.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    take(event.dataTransfer.files);
  });
  // Chosen before this script ran.
  if ($('picker').files.length) {
    take($('picker').files);
    $('picker').value = '';
  }
}

async function start() {
  // A worker that stopped before it could answer is asked once more, in
  // its place.
  const first = await worker.ask('controls');
  const { controls: offered } = first.controls ? first : await worker.ask('controls');
  if (!offered) return;
  for (const list of offered.lists) buildChoices(list, offered.defaults[list.key]);
  buildFlags(offered.flags);
  buildLimits(offered);
  await buildAsked(offered);
  await buildScreenLook();
  const remembered = await answerTo('rememberedSettings', { words: keptWords(), settings: offered.defaults });
  if (remembered) showRemembered(remembered);
  followAllowances();
  attachHandlers();
  pageStarted();
  document.body.dataset.ready = 'true';
}

attachOpeners();
start();
