// The 16-channel table: a grid operated by mouse or keyboard alone. Arrow keys, Home and End
// move; Enter, F2 or typing opens the cell's editor; Enter commits and moves on, Escape drops
// the edit, leaving the cell commits. What a commit does is the core's: the table only shows
// the row it gives back and the messages, in order.

const kFrequencyColumns = [1, 2];
const kToneColumns = [3, 4];
const kColumns = 9;
const kChannels = 16;

export class ChannelTable {
  // core: the page's core; dialogs: the message boxes
  constructor(doc, core, dialogs) {
    this.doc = doc;
    this.core = core;
    this.dialogs = dialogs;
    this.body = doc.getElementById('rows');
    this.row = 1;
    this.col = 1;
    this.editor = null;
    this.committing = false;
    this.body.addEventListener('keydown', (event) => this.onKey(event));
    this.body.addEventListener('click', (event) => {
      const cell = event.target.closest('td');
      if (cell && !this.editor) this.moveTo(Number(cell.dataset.row), Number(cell.dataset.col));
    });
    this.body.addEventListener('dblclick', (event) => {
      const cell = event.target.closest('td');
      if (cell && !this.editor) this.openEditor('');
    });
  }

  // Builds the titles and the cells in the reader's language.
  build(lists) {
    this.lists = lists;
    const d = this.doc;
    const titles = d.getElementById('columns');
    titles.replaceChildren(...lists.columns.map((title) => {
      const th = d.createElement('th');
      th.scope = 'col';
      th.textContent = this.core.tr('Channel', title);
      return th;
    }));
    d.getElementById('channels').setAttribute('aria-label', this.core.texts['频道表']);
    d.getElementById('tones').replaceChildren(...lists.tones.map((tone) => {
      const option = d.createElement('option');
      option.value = tone;
      return option;
    }));
    this.body.replaceChildren();
    for (let ch = 1; ch <= kChannels; ++ch) {
      const tr = d.createElement('tr');
      const th = d.createElement('th');
      th.scope = 'row';
      th.textContent = String(ch);
      tr.append(th);
      for (let col = 1; col < kColumns; ++col) {
        const td = d.createElement('td');
        td.dataset.row = ch;
        td.dataset.col = col;
        td.tabIndex = -1;
        td.setAttribute('role', 'gridcell');
        tr.append(td);
      }
      this.body.append(tr);
    }
    this.cell(this.row, this.col).tabIndex = 0;
  }

  cell(row, col) {
    return this.body.rows[row - 1].cells[col];
  }

  shown(col, text) {
    return col >= 5 && text ? this.core.tr('Channel', text) : text;
  }

  showRow(ch, texts) {
    for (let col = 1; col < kColumns; ++col) {
      const td = this.cell(ch, col);
      if (td !== (this.editor && this.editor.cell)) td.textContent = this.shown(col, texts[col]);
      td.dataset.value = texts[col];
    }
  }

  show(state) {
    state.rows.forEach((texts, i) => this.showRow(i + 1, texts));
  }

  moveTo(row, col, focus = true) {
    row = Math.min(Math.max(row, 1), kChannels);
    col = Math.min(Math.max(col, 1), kColumns - 1);
    this.cell(this.row, this.col).tabIndex = -1;
    this.row = row;
    this.col = col;
    const td = this.cell(row, col);
    td.tabIndex = 0;
    if (focus) td.focus();
  }

  onKey(event) {
    if (this.editor) return this.onEditorKey(event);
    const moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
    if (moves[event.key]) {
      event.preventDefault();
      this.moveTo(this.row + moves[event.key][0], this.col + moves[event.key][1]);
    } else if (event.key === 'Home' || event.key === 'End') {
      event.preventDefault();
      this.moveTo(this.row, event.key === 'Home' ? 1 : kColumns - 1);
    } else if (event.key === 'Enter' || event.key === 'F2') {
      event.preventDefault();
      this.openEditor('');
    } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      this.openEditor(event.key);
    }
  }

  openEditor(typed) {
    const td = this.cell(this.row, this.col);
    const col = this.col;
    const d = this.doc;
    let input;
    const label = `${this.core.tr('Channel', this.lists.columns[col])} ${this.row}`;
    if (col >= 5) {
      input = d.createElement('select');
      for (const item of this.lists.flags[col]) {
        const option = d.createElement('option');
        option.value = item;
        option.textContent = this.core.tr('Channel', item);
        input.append(option);
      }
      const items = this.lists.flags[col];
      const now = td.dataset.value || '';
      const typedItem = items.find((item) => typed && this.core.tr('Channel', item).toLowerCase().startsWith(typed.toLowerCase()));
      input.value = typedItem || (items.includes(now) ? now : items[0]);
    } else {
      input = d.createElement('input');
      if (kToneColumns.includes(col)) input.setAttribute('list', 'tones');
      input.value = typed || td.dataset.value || '';
    }
    input.setAttribute('aria-label', label);
    input.addEventListener('blur', () => {
      if (this.editor && this.editor.input === input && !this.committing) this.commit(false);
    });
    this.editor = { cell: td, input, col, row: this.row };
    td.replaceChildren(input);
    input.focus();
    if (input.select && !typed) input.select();
  }

  closeEditor(focus) {
    const { cell, row, col } = this.editor;
    this.editor = null;
    cell.replaceChildren();
    cell.textContent = this.shown(col, cell.dataset.value || '');
    if (focus) this.moveTo(row, col);
  }

  onEditorKey(event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      this.closeEditor(true);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      this.commit(true);
    } else if (event.key === 'Tab') {
      event.preventDefault();
      this.commit(false).then(() => this.moveTo(this.row, this.col + (event.shiftKey ? -1 : 1)));
    }
  }

  // Commits the open editor; enter: closed with Enter (then the next cell's editor opens).
  async commit(enter) {
    if (!this.editor || this.committing) return;
    this.committing = true;
    const { row, col, input } = this.editor;
    try {
      const result = this.core.commit(row, col, input.value, enter);
      for (const m of result.messages) await this.dialogs.message(m.text, m.caption || undefined);
      this.showRow(row, result.row);
      if (result.keepOpen) {
        input.value = '';
        input.focus();
        return;
      }
      this.closeEditor(true);
      if (enter && col < kColumns - 1) {
        this.moveTo(row, col + 1);
        this.openEditor('');
      }
    } finally {
      this.committing = false;
    }
  }

  // An open editor is committed before anything else reads the table (save, write).
  async settle() {
    if (this.editor) await this.commit(false);
  }
}
