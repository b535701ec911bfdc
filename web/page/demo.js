// The demo radio: the software radio built into the page, behind the same port interface as a
// Web Serial port, so the page drives it exactly as it drives a radio on a cable.
import createDemoRadio from './mr415dk-demo.js';

// A radio drops a frame cut short after the line has been quiet this long.
const kLineQuietMs = 1000;

export async function createDemoPort() {
  const module = await createDemoRadio();
  module._mr_demo_start(0x16);
  return new DemoPort(module);
}

export class DemoPort {
  constructor(module) {
    this.module = module;
    this.isOpen = false;
    this.lastDue = 0;
  }

  getInfo() {
    return {};
  }

  // The radio's 1024 bytes of memory.
  memory() {
    const at = this.module._mr_demo_memory();
    return this.module.HEAPU8.slice(at, at + 1024);
  }

  async open() {
    if (this.isOpen) throw new DOMException('The port is already open.', 'InvalidStateError');
    this.isOpen = true;
    this.readable = new ReadableStream({
      start: (controller) => { this.controller = controller; },
      cancel: () => { this.controller = null; },
    });
    this.writable = new WritableStream({ write: (chunk) => this.feed(chunk) });
  }

  feed(chunk) {
    const m = this.module;
    const at = m._malloc(chunk.length);
    m.HEAPU8.set(chunk, at);
    const count = m._mr_demo_feed(at, chunk.length);
    m._free(at);
    clearTimeout(this.quietTimer);
    this.quietTimer = setTimeout(() => m._mr_demo_quiet(), kLineQuietMs);
    if (!count) return;
    const answerAt = m._mr_demo_answer();
    const answer = m.HEAPU8.slice(answerAt, answerAt + count);
    // Answers leave in the order they were given, each after the radio's turnaround.
    const due = Math.max(performance.now() + m._mr_demo_delay(), this.lastDue);
    this.lastDue = due;
    const deliver = () => { if (this.controller) this.controller.enqueue(answer); };
    const wait = due - performance.now();
    if (wait <= 0) queueMicrotask(deliver);
    else setTimeout(deliver, wait);
  }

  async close() {
    clearTimeout(this.quietTimer);
    if (this.controller) {
      try { this.controller.close(); } catch (error) { /* already closed by the reader */ }
    }
    this.controller = null;
    this.isOpen = false;
  }
}
