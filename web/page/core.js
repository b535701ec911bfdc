// The core in WebAssembly: the document, its files, the cell rules and the exchanges with the
// radio. Every rule is the desktop's; this only carries values across.
import createCore from './mr415dk-core.js';

const kImageSize = 1024;
const kWorkFolder = '/work';
export const kBackupFolder = '/backups';

export async function loadCore(options = {}) {
  const module = await createCore(options);
  module.FS.mkdirTree(kWorkFolder);
  return new Core(module);
}

export class Core {
  constructor(module) {
    this.m = module;
    this.busy = false;
  }

  call(name, ret, types, args) {
    return this.m.ccall(name, ret, types, args);
  }

  // catalogue: { context: { source: translation } } of the reader's language ({} for the
  // program's own words).
  setWords(catalogue) {
    this.call('mr_page_words', 'number', ['string'], [JSON.stringify(catalogue)]);
    this.texts = JSON.parse(this.call('mr_page_texts', 'string', [], []));
  }

  tr(context, text) {
    return this.call('mr_page_tr', 'string', ['string', 'string'], [context, text]);
  }

  lists() {
    return JSON.parse(this.call('mr_page_lists', 'string', [], []));
  }

  state() {
    return JSON.parse(this.call('mr_page_state', 'string', [], []));
  }

  // { row, messages: [{ text, caption, icon }], keepOpen }
  commit(channel, column, text, enter) {
    return JSON.parse(this.call('mr_page_commit', 'string', ['number', 'number', 'string', 'number'],
                                [channel, column, text, enter ? 1 : 0]));
  }

  setHeader(field, value) {
    this.call('mr_page_header', null, ['string', 'string'], [field, String(value)]);
  }

  newDocument() {
    this.call('mr_page_new', null, [], []);
  }

  // '' or why the file cannot be opened.
  open(bytes, name = 'opened.sin') {
    const path = `${kWorkFolder}/${name.replace(/[^A-Za-z0-9._-]/g, '_')}`;
    this.m.FS.writeFile(path, bytes);
    try {
      return this.call('mr_page_open', 'string', ['string'], [path]);
    } finally {
      this.m.FS.unlink(path);
    }
  }

  // { error, bytes }: the form stored into the image and saved as a ".sin" file.
  save() {
    const path = `${kWorkFolder}/saved.sin`;
    const error = this.call('mr_page_save', 'string', ['string'], [path]);
    if (error) return { error, bytes: null };
    const bytes = this.m.FS.readFile(path);
    this.m.FS.unlink(path);
    return { error: '', bytes };
  }

  // The image's bytes as last stored.
  image() {
    const at = this.call('mr_page_image', 'number', [], []);
    return this.m.HEAPU8.slice(at, at + kImageSize);
  }

  // Reads the radio (write false) or writes it, on line with host. With backups, a write first
  // keeps the radio's memory as a ".sin" file under kBackupFolder (named in the result).
  async run(write, line, host, { backups = false } = {}) {
    if (this.busy) throw new Error('busy');
    this.busy = true;
    this.m.line = line;
    this.m.host = host;
    try {
      const result = await this.m.ccall('mr_page_run', 'string', ['number', 'string'],
                                        [write ? 1 : 0, backups ? kBackupFolder : ''], { async: true });
      const parsed = JSON.parse(result);
      if (parsed.backup) {
        parsed.backupBytes = this.m.FS.readFile(parsed.backup);
        this.m.FS.unlink(parsed.backup);
      }
      return parsed;
    } finally {
      this.busy = false;
    }
  }
}
