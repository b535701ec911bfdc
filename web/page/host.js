// What the user sees of an exchange (Module.host): the progress panel, Cancel, and the
// message boxes the core asks for. The view is the page (or a test's script) that shows them.

// Sleeps shorter than this are finished by yielding turn after turn instead of a timer: a
// browser's timers fire late by several milliseconds, and the exchange's pauses are 1-2 ms.
const kTimerSlackMs = 5;

export function nextTurn() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(0);
  });
}

export async function preciseSleep(ms) {
  const end = performance.now() + ms;
  if (ms > kTimerSlackMs) await new Promise((resolve) => setTimeout(resolve, ms - kTimerSlackMs));
  while (performance.now() < end) await nextTurn();
}

export class PageHost {
  // view: { status(text), progress(position, range), stage(title), message(text) -> Promise,
  //         ask(text, buttons) -> Promise<index> }
  constructor(view, texts) {
    this.view = view;
    this.texts = texts;
    this.cancel = false;
  }

  requestCancel() {
    this.cancel = true;
  }

  status(text) { this.view.status(text); }
  progress(position, range) { this.view.progress(position, range); }
  stage(title) { this.view.stage(title); }
  cancelled() { return this.cancel; }
  turn() { return nextTurn(); }
  sleep(ms) { return preciseSleep(ms); }

  async askVersion(title, question, yes, no) {
    return (await this.view.ask(question, [yes, no], title)) === 0;
  }

  message(text) { return this.view.message(text); }

  async retry(text) {
    return (await this.view.ask(text, [this.texts['重试'], this.texts['取消']])) === 0;
  }
}
