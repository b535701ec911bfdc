// The line to the radio as the core sees it (Module.line): a serial port - Web Serial's, the
// demo radio's, or a test's relay - with what it received queued until the core takes it. The
// core keeps the time-out rules; this only hands bytes on and says when more have come.

const kLineSettings = { baudRate: 9600, dataBits: 8, stopBits: 1, parity: 'none', flowControl: 'none' };

export class PortLine {
  constructor(port) {
    this.port = port;
    this.chunks = [];
    this.failed = false;
    this.waiters = [];
    this.reader = null;
    this.writer = null;
    this.reading = null;
  }

  // '' once open, else why it could not be opened (the port held by another tab or program).
  async open() {
    this.chunks = [];
    this.failed = false;
    try {
      await this.port.open(kLineSettings);
    } catch (error) {
      return (error && error.message) || String(error);
    }
    try {
      this.reader = this.port.readable.getReader();
      this.writer = this.port.writable.getWriter();
    } catch (error) {
      // A stream still locked by an earlier reader: let the port go, so the next try starts clean.
      await this.port.close().catch(() => {});
      return (error && error.message) || String(error);
    }
    this.reading = this.readLoop();
    return '';
  }

  async readLoop() {
    try {
      for (;;) {
        const { value, done } = await this.reader.read();
        if (done) break;
        if (value && value.length) {
          this.chunks.push(value);
          this.wake();
        }
      }
    } catch (error) {
      this.failed = true;  // the cable pulled, the device gone
    }
    if (!this.closing) this.failed = true;
    this.wake();
  }

  wake() {
    const waiters = this.waiters;
    this.waiters = [];
    for (const wake of waiters) wake();
  }

  // Copies up to count queued bytes into heap at at; -1 once the port failed and nothing is left.
  take(heap, at, count) {
    let n = 0;
    while (n < count && this.chunks.length) {
      const chunk = this.chunks[0];
      const part = Math.min(count - n, chunk.length);
      heap.set(chunk.subarray(0, part), at + n);
      n += part;
      if (part === chunk.length) this.chunks.shift();
      else this.chunks[0] = chunk.subarray(part);
    }
    if (n === 0 && this.failed) return -1;
    return n;
  }

  // Resolves when bytes arrive, the port fails, or ms have passed.
  wait(ms) {
    if (this.chunks.length || this.failed) return Promise.resolve();
    return new Promise((resolve) => {
      const timer = setTimeout(done, Math.max(0, ms));
      function done() {
        clearTimeout(timer);
        resolve();
      }
      this.waiters.push(done);
    });
  }

  // True when the bytes have been handed to the port within ms.
  async write(bytes, ms) {
    if (this.failed || !this.writer) return false;
    let timer;
    const late = new Promise((resolve) => { timer = setTimeout(() => resolve(false), ms); });
    try {
      return await Promise.race([this.writer.write(bytes).then(() => true, () => false), late]);
    } finally {
      clearTimeout(timer);
    }
  }

  // What was received and not yet taken is dropped.
  clear() {
    this.chunks = [];
  }

  async close() {
    this.closing = true;
    try {
      if (this.reader) await this.reader.cancel().catch(() => {});
      if (this.reading) await this.reading;
      if (this.reader) this.reader.releaseLock();
      if (this.writer) {
        await this.writer.close().catch(() => {});
        this.writer.releaseLock();
      }
    } catch (error) {
      // A port that vanished has nothing left to release.
    }
    this.reader = this.writer = this.reading = null;
    await this.port.close().catch(() => {});
    this.closing = false;
  }
}
