// The page's worker: the conversion runs here, away from the page, so the
// page keeps answering during long imports and rotations. One conversion
// holds the picture on show; each picture of a batch gets a fresh one. Every
// request carries an id, and its answer (and any progress on the way) the same.
/* global GreyportCore */
'use strict';

let core;
let shown;
const ready = GreyportCore().then((module) => {
  core = module;
  shown = new core.PageConversion();
});

function views(conversion) {
  return { screen: conversion.screen(), ico: conversion.ico() };
}

// The step's outcome (its failure, or the settings in effect), with the
// views after it when it worked.
function after(outcome, conversion = shown) {
  return outcome.failure ? outcome : { ...outcome, ...views(conversion) };
}

function setTexts(conversion, texts) {
  conversion.setTexts(texts.title, texts.description, texts.destination);
}

const requests = {
  controls: () => ({ controls: core.controls() }),
  rememberedWords: ({ settings, autoOrient }) => ({ words: core.rememberedWords(settings, autoOrient) }),
  rememberedSettings: ({ words, settings }) => core.rememberedSettings(words, settings),
  resetSettings: ({ settings, autoOrient }) => core.resetSettings(settings, autoOrient),
  calibration: () => core.calibration(),
  greysOfPatches: ({ level1, level2 }) => core.greysOfPatches(level1, level2),
  patchesOfGreys: ({ greys }) => core.patchesOfGreys(greys),
  greysOfFields: ({ level1, level2 }) => core.greysOfFields(level1, level2),
  calibrationAddin: ({ kind, greys }) => core.calibrationAddin(kind, greys),
  screenLook: ({ tint, ink }) => core.screenLook(tint, ink),
  patchesWithin: ({ lowest, highest }) => core.patchesWithin(lowest, highest),
  // The words for a stop of a worker before this one.
  stoppedText: ({ reason, picture }) => ({ text: core.stoppedText(reason, picture) }),
  open({ name, bytes, autoOrient, texts }) {
    // A description the user has written is kept unless the file brings its own.
    setTexts(shown, texts);
    const opened = shown.open(name, new Uint8Array(bytes), autoOrient);
    return { opened, texts: shown.texts() };
  },
  fullRender: ({ settings }) => after(shown.fullRender(settings)),
  render: ({ settings }) => after(shown.render(settings)),
  record: ({ settings }) => shown.record(settings),
  crop: ({ fields, settings }) => after(shown.crop(fields, settings)),
  zoomCrop: ({ steps, settings }) => after(shown.zoomCrop(steps, settings)),
  dragCrop: ({ dx, dy, settings, ended }) => after(shown.dragCrop(dx, dy, settings, ended)),
  autoLevels: ({ settings }) => after(shown.autoLevels(settings)),
  edit: ({ edit, settings }, progress) => after(shown.edit(edit, settings, (text) => progress({ caption: text }))),
  undo: (request, progress) => after(shown.undo((text) => progress({ caption: text }))),
  redo: (request, progress) => after(shown.redo((text) => progress({ caption: text }))),
  gallery: ({ settings }) => shown.gallery(settings),
  assemble({ texts }) {
    setTexts(shown, texts);
    return shown.assemble();
  },
  batch({ files, settings, autoOrient, archive }, progress) {
    const refused = core.batchClash(files.map((file) => file.name));
    if (refused) return { refused, converted: [] };
    const converted = [];
    for (const file of files) {
      // As the command-line tool converts it, with the texts its name proposes.
      converted.push(core.convert(file.name, new Uint8Array(file.bytes), settings, autoOrient));
      progress({ done: converted.length, total: files.length });
    }
    return { converted, summary: core.batchSummary(converted, archive) };
  },
};

// Pixels and add-ins go back without a copy.
function buffersOf(answer) {
  const buffers = [];
  for (const view of [answer.screen, answer.ico, ...(answer.tiles || [])]) if (view) buffers.push(view.greys.buffer);
  if (answer.addin) buffers.push(answer.addin.buffer);
  for (const one of answer.converted || []) if (one.addin) buffers.push(one.addin.buffer);
  return buffers;
}

// What an exception thrown by a request means. A WebAssembly error (an
// abort, a trap) leaves the module unusable: the worker has stopped, and the
// page replaces it. Any other exception is a fault of the page's own script,
// told in its own words; the module goes on.
function answerFor(error) {
  const reason = error instanceof Error ? error.message : String(error);
  if (!core || error instanceof WebAssembly.RuntimeError) return { stopped: reason };
  return { failure: core.failureText(reason) };
}

// Every request is answered, with what it asked for or why it failed.
self.onmessage = async ({ data }) => {
  const progress = (news) => self.postMessage({ id: data.id, progress: news });
  let answer;
  try {
    await ready;
    const request = Object.hasOwn(requests, data.op) ? requests[data.op] : null;
    if (!request) throw new Error(`the page asked for a request the worker does not know: ${data.op}`);
    // A request that gives nothing back still ends.
    answer = request(data, progress) ?? {};
  } catch (error) {
    answer = answerFor(error);
  }
  self.postMessage({ id: data.id, ...answer }, buffersOf(answer));
};

// A request that could not be read cannot be answered by its id: the page
// hears that the worker has stopped, and replaces it.
self.onmessageerror = () => self.postMessage({ stopped: 'a request could not be read' });
