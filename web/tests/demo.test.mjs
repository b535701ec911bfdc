// The page against the demo radio built into it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pageDir, serve, launch, openPage } from './browser.js';
import { readRadio, writeRadio, editRound, expectedMemory, assertSameBytes, cellText, answerBox, connectDemo } from './round.js';

const binDir = process.env.MR_BIN_DIR || 'build/bin';
let server;
let chromium;

before(async () => {
  server = await serve(pageDir());
  chromium = await launch();
});

after(async () => {
  await chromium.close();
  await server.close();
});

test('a round of work against the demo radio leaves the desktop core\'s bytes in the radio', async () => {
  const page = await openPage(chromium.browser, server.url);
  await connectDemo(page);
  assert.equal(await readRadio(page), 'read:ok');
  assert.equal(await cellText(page, 1, 1), '435.12500');
  const before = await page.evaluate(() => Array.from(window.mrPage.port.memory()));

  const messages = await editRound(page);
  assert.deepEqual(messages, [
    { caption: 'Korvan Radio Programming Software', text: '输入数据错误，请按正确的格式及大小重新输入' },
    { caption: 'Prompt', text: 'Out of range!' },
  ]);
  assert.equal(await cellText(page, 7, 1), '433.12500');
  assert.equal(await cellText(page, 8, 1), '');
  assert.equal(await cellText(page, 1, 2), '435.50000');

  assert.equal(await writeRadio(page), 'write:ok');
  // The check before the write warned of channel 6's transmit-only tone; written all the same.
  assert.match(page.findings, /^写频前的检查发现：\n警告\s+频道 6，发射信令/);
  const after = await page.evaluate(() => Array.from(window.mrPage.port.memory()));
  assertSameBytes(after, expectedMemory(Uint8Array.from(before), binDir));
  // The radio's memory as it was before the write is kept in the browser for restoring.
  const kept = await page.$$eval('#backup-list button', (buttons) => buttons.length);
  assert.equal(kept, 1);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a write the check finds errors in stops at its question, Cancel first, and leaves the radio alone', async () => {
  const page = await openPage(chromium.browser, server.url);
  await connectDemo(page);
  assert.equal(await readRadio(page), 'read:ok');
  const before = await page.evaluate(() => Array.from(window.mrPage.port.memory()));
  await page.select('#band', '0');  // 136-174 MHz: every channel of the demo is outside it
  await page.click('#write');
  await page.waitForSelector('#box[open]');
  const box = await answerBox(page);  // the first button, and the default
  assert.match(box.text, /^写频前的检查发现：\n错误\s+频道 1，接收频率\(MHz\)/);
  assert.match(box.text, /其中有错误/);
  await page.waitForSelector('body[data-job="write:declined"]');
  assert.deepEqual(await page.evaluate(() => Array.from(window.mrPage.port.memory())), before);
  await page.close();
});

test('a CHIRP CSV list is taken with the cell checks: a good row in, a bad one named', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'mr415dk-csv-'));
  const file = join(dir, 'list.csv');
  writeFileSync(file, [
    'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Power',
    '9,,145.500000,,0.000000,,88.5,88.5,023,NN,FM,12.50,,5.0W',
    '10,,999.000000,,0.000000,,88.5,88.5,023,NN,FM,12.50,,5.0W',
  ].join('\r\n') + '\r\n');
  try {
    const page = await openPage(chromium.browser, server.url);
    const input = await page.$('#csv-file');
    await input.uploadFile(file);
    const box = await answerBox(page);
    const lines = box.text.split('\n');
    assert.equal(lines[0], '已导入 1 个频道。');
    assert.ok(lines.some((line) => line.includes('999')), box.text);
    assert.equal(await cellText(page, 9, 1), '145.50000');
    assert.equal(await cellText(page, 10, 1), '');
    await page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// Fires a copy or paste on the focused element, as the browser does for Ctrl+C and Ctrl+V;
// resolves with what the page put on the clipboard.
function clipboard(page, type, text = '') {
  return page.evaluate((kind, pasted) => {
    const data = new DataTransfer();
    if (pasted) data.setData('text/plain', pasted);
    document.activeElement.dispatchEvent(new ClipboardEvent(kind, { clipboardData: data, bubbles: true, cancelable: true }));
    return data.getData('text/plain');
  }, type, text);
}

test('undo and redo of edits; channels copied and pasted with the cell checks', async () => {
  const page = await openPage(chromium.browser, server.url);
  await page.click('td[data-row="1"][data-col="1"]');
  await page.keyboard.type('145.5');
  await page.keyboard.press('Tab');
  assert.equal(await cellText(page, 1, 1), '145.50000');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  assert.equal(await cellText(page, 1, 1), '');
  await page.keyboard.press('y');
  await page.keyboard.up('Control');
  assert.equal(await cellText(page, 1, 1), '145.50000');

  await page.click('td[data-row="1"][data-col="1"]');
  const copied = await clipboard(page, 'copy');
  assert.match(copied, /145\.50000/);
  await page.click('td[data-row="3"][data-col="1"]');
  await clipboard(page, 'paste', copied);
  assert.equal(await cellText(page, 3, 1), '145.50000');
  assert.equal(await cellText(page, 3, 6), await cellText(page, 1, 6));
  // A row that fails the checks is named and its channel keeps what it had.
  await page.click('td[data-row="4"][data-col="1"]');
  const pasting = clipboard(page, 'paste', copied.replace(/145\.50000/g, '999'));
  const box = await answerBox(page);
  await pasting;
  assert.match(box.text, /^以下行未粘贴：\n.+/);
  assert.equal(await cellText(page, 4, 1), '');
  // The paste is one step: undone whole.
  await page.click('#undo');
  assert.equal(await cellText(page, 3, 1), '');
  assert.equal(await cellText(page, 1, 1), '145.50000');
  await page.close();
});
