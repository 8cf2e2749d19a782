// The page's side of the worker: requests with ids, answers as promises,
// progress to a callback. Slider moves come faster than a render may take,
// so a render asked for while one runs waits, and only the newest one of
// those that waited runs.
'use strict';

class WorkerClient {
  constructor(source) {
    // A worker made from a URL of its own text works from file:// too.
    const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.worker = new Worker(url);
    this.nextId = 1;
    this.waiting = new Map();
    this.worker.onmessage = ({ data }) => this.answered(data);
    this.queuedRender = null;
    this.rendering = false;
  }

  ask(op, request = {}, onProgress = () => {}, transfer = []) {
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.waiting.set(id, { resolve, onProgress });
      this.worker.postMessage({ id, op, ...request }, transfer);
    });
  }

  answered(data) {
    const asked = this.waiting.get(data.id);
    if (data.progress) {
      asked.onProgress(data.progress);
      return;
    }
    this.waiting.delete(data.id);
    asked.resolve(data);
  }

  // Resolves with the answer, or with null for a render overtaken by a newer one.
  async render(op, settings) {
    if (this.rendering) {
      const queued = this.queuedRender;
      if (queued) queued.resolve(null);
      // A new layout asked for while waiting is still owed.
      const kept = queued && queued.op === 'fullRender' ? 'fullRender' : op;
      return new Promise((resolve) => { this.queuedRender = { op: kept, settings, resolve }; });
    }
    this.rendering = true;
    try {
      return await this.ask(op, { settings });
    } finally {
      this.rendering = false;
      const next = this.queuedRender;
      this.queuedRender = null;
      if (next) this.render(next.op, next.settings).then(next.resolve);
    }
  }
}
