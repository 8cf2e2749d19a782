// The page's side of the worker: requests with ids, answers as promises,
// progress to a callback. Slider moves come faster than a render may take,
// so a render asked for while one runs waits, and only the newest one of
// those that waited runs.
//
// Every request ends. A worker that stops (its module aborted or trapped,
// an error escaped it, a message could not be read) is replaced by a new
// one at once; each request it still owed is answered {stopped: reason},
// and onStopped hears the reason, to say it and to open the picture again.
'use strict';

class WorkerClient {
  constructor(source) {
    // A worker made from a URL of its own text works from file:// too.
    this.url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.nextId = 1;
    this.waiting = new Map();
    this.queuedRender = null;
    this.rendering = false;
    this.onStopped = () => {};
    this.start();
  }

  start() {
    this.worker = new Worker(this.url);
    this.worker.onmessage = ({ data }) => this.answered(data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.stopped(event.message || 'the worker failed');
    };
    this.worker.onmessageerror = () => this.stopped('an answer could not be read');
  }

  ask(op, request = {}, onProgress = () => {}, transfer = []) {
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.waiting.set(id, { resolve, onProgress });
      this.worker.postMessage({ id, op, ...request }, transfer);
    });
  }

  answered(data) {
    if (data.stopped !== undefined) {
      this.stopped(data.stopped);
      return;
    }
    const asked = this.waiting.get(data.id);
    if (!asked) return;
    if (data.progress) {
      asked.onProgress(data.progress);
      return;
    }
    this.waiting.delete(data.id);
    asked.resolve(data);
  }

  stopped(reason) {
    this.worker.terminate();
    const owed = [...this.waiting.values()];
    this.waiting.clear();
    this.start();
    for (const asked of owed) asked.resolve({ stopped: reason });
    this.onStopped(reason);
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
