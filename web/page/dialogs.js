// The page's message boxes and progress panel: modal dialogs that answer with a promise.

const kAppName = 'Korvan Radio Programming Software';

export class Dialogs {
  constructor(doc, texts) {
    this.doc = doc;
    this.texts = texts;
    this.queue = Promise.resolve();
    this.box = doc.getElementById('box');
    this.box.addEventListener('cancel', (event) => event.preventDefault());
  }

  // Shows text with the buttons; resolves with the index of the one pressed. Boxes asked for
  // while one is open wait their turn.
  ask(text, buttons, caption = kAppName) {
    const shown = this.queue.then(() => this.show(text, buttons, caption));
    this.queue = shown.catch(() => {});
    return shown;
  }

  message(text, caption = kAppName) {
    return this.ask(text, [this.texts['确定']], caption).then(() => {});
  }

  show(text, buttons, caption) {
    const d = this.doc;
    d.getElementById('box-caption').textContent = caption || kAppName;
    d.getElementById('box-text').textContent = text;
    const row = d.getElementById('box-buttons');
    row.replaceChildren();
    const focused = d.activeElement;
    return new Promise((resolve) => {
      buttons.forEach((label, index) => {
        const button = d.createElement('button');
        button.type = 'button';
        button.textContent = label;
        button.addEventListener('click', () => {
          this.box.close();
          if (focused && focused.focus) focused.focus();
          resolve(index);
        });
        row.append(button);
      });
      this.box.showModal();
      row.firstChild.focus();
    });
  }
}

// The progress panel of an exchange; onCancel runs when Cancel is pressed.
export class ProgressView {
  constructor(doc, dialogs, texts, onCancel) {
    this.doc = doc;
    this.dialogs = dialogs;
    this.texts = texts;
    this.panel = doc.getElementById('progress');
    this.bar = doc.getElementById('progress-bar');
    this.panel.addEventListener('cancel', (event) => event.preventDefault());
    doc.getElementById('progress-cancel').onclick = onCancel;
  }

  begin(title) {
    this.stage(title);
    this.doc.getElementById('progress-status').textContent = '';
    if (!this.panel.open) this.panel.showModal();
  }

  end() {
    if (this.panel.open) this.panel.close();
  }

  status(text) { this.doc.getElementById('progress-status').textContent = text; }
  stage(title) {
    this.doc.getElementById('progress-title').textContent = title;
    this.progress(0, Number(this.bar.max));
  }
  progress(position, range) {
    this.bar.max = range;
    this.bar.value = position;
    this.doc.getElementById('progress-percent').textContent =
      `${position} / ${range} (${Math.round((100 * position) / range)}%)`;
  }
  message(text) { return this.dialogs.message(text); }
  ask(text, buttons, caption) { return this.dialogs.ask(text, buttons, caption); }
}
