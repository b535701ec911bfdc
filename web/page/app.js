// The page: the form over the core, the radio on a Web Serial cable or the demo radio, files
// opened and saved in the browser, backups in the browser's storage.
import { loadCore } from './core.js';
import { PortLine } from './line.js';
import { PageHost } from './host.js';
import { createDemoPort } from './demo.js';
import { Dialogs, ProgressView } from './dialogs.js';
import { ChannelTable } from './table.js';
import { SettingsPanels } from './settings.js';
import { backupBytes, keepBackup, listBackups } from './backups.js';

// The usual programming cable adapters: WCH CH340, Prolific PL2303, Silicon Labs CP210x, FTDI.
const kCableFilters = [0x1a86, 0x067b, 0x10c4, 0x0403].map((usbVendorId) => ({ usbVendorId }));
const kLanguageKey = 'mr415dk.language';

const d = document;
const page = {
  core: null,
  port: null,        // the radio's port: a Web Serial port or the demo radio
  portKind: '',      // 'serial' or 'demo'
  language: 'zh_CN',
  writing: false,
};
window.mrPage = page;  // for the browser tests and the console

function t(text) {
  return (page.core && page.core.texts && page.core.texts[text]) || text;
}

async function loadCatalogue(language) {
  const response = await fetch(`words-${language}.json`);
  if (!response.ok) throw new Error(`words-${language}.json: ${response.status}`);
  return response.json();
}

function byId(id) {
  return d.getElementById(id);
}

function fillSelect(select, items, context) {
  select.replaceChildren(...items.map((item, index) => {
    const option = d.createElement('option');
    option.value = String(index);
    option.textContent = context ? page.core.tr(context, item) : item;
    return option;
  }));
}

function showState() {
  const state = page.core.state();
  page.table.show(state);
  byId('model').value = String(state.header.model);
  byId('band').value = String(state.header.band);
  byId('ptt').value = String(state.header.ptt);
  byId('commandWord').value = state.header.commandWord;
  byId('ani').value = state.header.ani;
}

function showConnection() {
  const words = { serial: '已连接：USB 串口线', demo: '已连接：演示对讲机（页面内的软件对讲机）' };
  byId('connection').textContent = t(words[page.portKind] || '未连接');
}

function showBackups() {
  const list = byId('backup-list');
  const entries = listBackups().reverse();
  if (!entries.length) {
    const li = d.createElement('li');
    li.textContent = t('没有备份');
    list.replaceChildren(li);
    return;
  }
  list.replaceChildren(...entries.map((entry) => {
    const li = d.createElement('li');
    const button = d.createElement('button');
    button.type = 'button';
    button.textContent = t('恢复');
    button.setAttribute('aria-label', `${t('恢复')} ${entry.time}`);
    button.onclick = async () => {
      const error = page.core.open(backupBytes(entry), 'backup.sin');
      if (error) return page.dialogs.message(error);
      showState();
      return page.dialogs.message(t('备份已载入：检查后可写入对讲机。'));
    };
    li.append(`${entry.time.replace('T', ' ').slice(0, 19)} `, button);
    return li;
  }));
}

// Every text of the page in the chosen language.
async function applyLanguage(language) {
  const catalogue = await loadCatalogue(language);
  page.language = language;
  page.core.setWords(catalogue);
  d.documentElement.lang = language === 'en' ? 'en' : 'zh-CN';
  d.title = t('Korvan写频软件');
  byId('title').textContent = `MR-415DK ${t('Korvan写频软件')}`;
  for (const el of d.querySelectorAll('[data-t]')) el.textContent = t(el.dataset.t);
  const lists = page.core.lists();
  fillSelect(byId('model'), lists.models);
  fillSelect(byId('band'), lists.bands);
  fillSelect(byId('ptt'), lists.ptt, 'Settings');
  page.table.build(lists);
  showState();
  showConnection();
  showBackups();
  if (!('serial' in navigator)) showNotice(t('此浏览器不能连接写频线（不支持 Web Serial）。请使用 Chrome、Edge 或 Opera 的桌面版；在本浏览器中仍可打开、编辑和保存文件，也可试用演示对讲机。'));
}

function showNotice(text) {
  const notice = byId('notice');
  notice.textContent = text;
  notice.hidden = !text;
}

function setBusy(busy) {
  for (const id of ['connect', 'demo', 'read', 'write', 'new', 'open', 'save', 'import-csv', 'export-csv', 'undo', 'redo', 'language', 'settings-0', 'settings-1', 'settings-2']) {
    byId(id).disabled = busy;
  }
}

async function connectCable() {
  if (!('serial' in navigator)) return;
  let port;
  try {
    const known = await navigator.serial.getPorts();
    port = known.length === 1 ? known[0] : await navigator.serial.requestPort({ filters: kCableFilters });
  } catch (error) {
    // The chooser was closed without a choice (or the page may not ask): nothing changes.
    return page.dialogs.message(t('没有选择串口：请再点“连接对讲机”，在列表中选择写频线。'));
  }
  page.port = port;
  page.portKind = 'serial';
  showConnection();
}

async function connectDemo() {
  page.port = await createDemoPort();
  page.portKind = 'demo';
  showConnection();
}

// The check before a write; true when the write goes ahead (nothing found, or the user
// chose to write all the same).
async function checkBeforeWrite() {
  const check = JSON.parse(page.core.call('mr_page_check', 'string', [], []));
  if (!check.lines.length) return true;
  const text = [t('写频前的检查发现：'), ...check.lines.map((line) => line.replace(/\t/g, '  '))];
  if (check.errors) text.push(t('其中有错误：这样写入的对讲机违反规定或与其硬件不符。'));
  // With errors, Cancel comes first and is the default.
  const buttons = check.errors ? [t('取消'), t('仍然写频')] : [t('仍然写频'), t('取消')];
  const answer = await page.dialogs.ask(text.join('\n'), buttons);
  return buttons[answer] === t('仍然写频');
}

// Runs a read (write false) or a write with the progress panel; a write keeps a backup.
async function runJob(write) {
  await page.table.settle();
  if (!page.port) return page.dialogs.message(t('请先连接对讲机，或选用演示对讲机。'));
  if (write && !(await checkBeforeWrite())) {
    d.body.dataset.job = 'write:declined';
    return { outcome: 'declined', message: '' };
  }
  const progress = new ProgressView(d, page.dialogs, page.core.texts, () => host.requestCancel());
  const host = new PageHost(progress, page.core.texts);
  setBusy(true);
  page.writing = write;
  progress.begin(t(write ? '写频' : '读频'));
  let result;
  try {
    result = await page.core.run(write, new PortLine(page.port), host, { backups: write });
  } catch (error) {
    result = { outcome: 'failed', message: t('页面出错：%1。请刷新页面后再试。').replace('%1', String(error)) };
  } finally {
    page.writing = false;
    progress.end();
    setBusy(false);
  }
  if (result.backupBytes) {
    keepBackup(result.backupBytes, result.backup.split('/').pop());
    showBackups();
  }
  if (!write && result.outcome === 'ok') showState();
  page.lastResult = result;
  d.body.dataset.job = `${write ? 'write' : 'read'}:${result.outcome}`;
  d.dispatchEvent(new CustomEvent('mr-job', { detail: result }));
  if (result.outcome === 'ok') showNotice('');
  return result;
}

function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const a = d.createElement('a');
  a.href = url;
  a.download = name;
  d.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function saveFile() {
  await page.table.settle();
  const { error, bytes } = page.core.save();
  if (error) return page.dialogs.message(error);
  if (window.showSaveFilePicker) {
    try {
      const handle = await window.showSaveFilePicker({
        suggestedName: 'MR-415DK.sin',
        types: [{ description: 'Channel Data (*.sin)', accept: { 'application/octet-stream': ['.sin'] } }],
      });
      const writable = await handle.createWritable();
      await writable.write(bytes);
      await writable.close();
      return;
    } catch (e) {
      if (e && e.name === 'AbortError') return;
      // Pickers refused (an embedded page, a policy): the download still works.
    }
  }
  download(bytes, 'MR-415DK.sin');
}

async function importCsv(file) {
  await page.table.settle();
  const result = JSON.parse(page.core.call('mr_page_import_csv', 'string', ['string'], [await file.text()]));
  if (result.error) return page.dialogs.message(result.error);
  showState();
  const lines = [t('已导入 %1 个频道。').replace('%1', String(result.taken)), ...result.problems, ...result.notes];
  return page.dialogs.message(lines.join('\n'));
}

async function exportCsv() {
  await page.table.settle();
  const result = JSON.parse(page.core.call('mr_page_export_csv', 'string', [], []));
  download(new TextEncoder().encode(result.text), 'MR-415DK.csv');
  if (result.leftOut.length) await page.dialogs.message([t('以下频道未导出：'), ...result.leftOut].join('\n'));
}

async function openFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const error = page.core.open(bytes, file.name);
  if (error) return page.dialogs.message(error);
  showState();
}

function undoRedo(name) {
  if (page.table.editor || page.core.busy) return;
  if (page.core.call(name, 'number', [], [])) showState();
}

// Copy puts the current channel on the clipboard as a spreadsheet row; paste takes rows from
// the current channel on, each value checked as typing it would be.
function onCopy(event) {
  if (page.table.editor || !event.target.closest('#rows')) return;
  const text = page.core.call('mr_page_copy', 'string', ['number', 'number'], [page.table.row, page.table.row]);
  event.clipboardData.setData('text/plain', text);
  event.preventDefault();
}

async function onPaste(event) {
  if (page.table.editor || !event.target.closest('#rows') || page.core.busy) return;
  event.preventDefault();
  const text = event.clipboardData.getData('text/plain');
  const result = JSON.parse(page.core.call('mr_page_paste', 'string', ['number', 'string'], [page.table.row, text]));
  showState();
  if (result.error) await page.dialogs.message(result.error);
  else if (result.problems.length) await page.dialogs.message([t('以下行未粘贴：'), ...result.problems].join('\n'));
}

function wire() {
  byId('undo').onclick = () => undoRedo('mr_page_undo');
  byId('redo').onclick = () => undoRedo('mr_page_redo');
  d.addEventListener('keydown', (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.target.matches('input, select, textarea')) return;
    const key = event.key.toLowerCase();
    if (key === 'z' && !event.shiftKey) undoRedo('mr_page_undo');
    else if (key === 'y' || (key === 'z' && event.shiftKey)) undoRedo('mr_page_redo');
    else return;
    event.preventDefault();
  });
  d.addEventListener('copy', onCopy);
  d.addEventListener('paste', onPaste);
  byId('connect').onclick = connectCable;
  byId('demo').onclick = connectDemo;
  byId('read').onclick = () => runJob(false);
  byId('write').onclick = () => runJob(true);
  byId('new').onclick = () => { page.core.newDocument(); showState(); };
  byId('open').onclick = () => byId('file').click();
  byId('file').onchange = async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) await openFile(file);
  };
  byId('save').onclick = saveFile;
  byId('export-csv').onclick = exportCsv;
  byId('import-csv').onclick = () => byId('csv-file').click();
  byId('csv-file').onchange = async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) await importCsv(file);
  };
  for (const panel of [0, 1, 2]) byId(`settings-${panel}`).onclick = () => page.settings.open(panel);
  byId('language').onchange = async (event) => {
    localStorage.setItem(kLanguageKey, event.target.value);
    await applyLanguage(event.target.value);
  };
  for (const id of ['model', 'band', 'ptt']) byId(id).onchange = (event) => page.core.setHeader(id, event.target.value);
  for (const id of ['commandWord', 'ani']) byId(id).onchange = (event) => page.core.setHeader(id, event.target.value);
  byId('form').onsubmit = (event) => event.preventDefault();
  window.addEventListener('beforeunload', (event) => {
    if (!page.writing) return;
    event.preventDefault();
    event.returnValue = t('正在写频：关闭或刷新页面会使对讲机的设置不完整。');
  });
  if ('serial' in navigator) {
    navigator.serial.addEventListener('disconnect', (event) => {
      if (event.target === page.port) {
        page.port = null;
        page.portKind = '';
        showConnection();
        if (!page.core.busy) page.dialogs.message(t('串口已断开（写频线被拔出？）：请插好后再连接。'));
      }
    });
  }
}

async function start() {
  page.core = await loadCore({
    onAbort: (what) => showNotice(t('页面出错：%1。请刷新页面后再试。').replace('%1', String(what))),
  });
  page.core.texts = {};
  page.dialogs = new Dialogs(d, new Proxy({}, { get: (_, key) => t(key) }));
  page.table = new ChannelTable(d, page.core, page.dialogs);
  page.settings = new SettingsPanels(d, page.core, t);
  page.run = runJob;
  page.openBytes = (bytes) => { const e = page.core.open(bytes); showState(); return e; };
  page.connectDemo = connectDemo;
  wire();
  const saved = localStorage.getItem(kLanguageKey);
  const language = saved === 'en' || saved === 'zh_CN' ? saved : 'zh_CN';
  byId('language').value = language;
  await applyLanguage(language);
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  d.body.dataset.ready = 'true';
  d.dispatchEvent(new Event('mr-ready'));
}

start().catch((error) => showNotice(`${error}`));
