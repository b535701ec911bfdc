// The page against the demo radio built into it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { pageDir, serve, launch, openPage } from './browser.js';
import { readRadio, writeRadio, editRound, expectedMemory, assertSameBytes, cellText } from './round.js';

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
  await page.click('#demo');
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
  const after = await page.evaluate(() => Array.from(window.mrPage.port.memory()));
  assertSameBytes(after, expectedMemory(Uint8Array.from(before), binDir));
  // The radio's memory as it was before the write is kept in the browser for restoring.
  const kept = await page.$$eval('#backup-list button', (buttons) => buttons.length);
  assert.equal(kept, 1);
  assert.deepEqual(page.problems, []);
  await page.close();
});
