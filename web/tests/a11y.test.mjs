// Accessibility: axe-core over every panel of the page, and the channel table used with the
// keyboard alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { pageDir, serve, launch, openPage } from './browser.js';
import { answerBox, cellText, connectDemo } from './round.js';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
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

// The serious and critical findings of axe-core on the page as it is now.
async function seriousFindings(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axePath });
  const results = await page.evaluate(() => window.axe.run(document));
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('no serious or critical axe finding on the form, the settings panels, a message box and the progress panel', async () => {
  const page = await openPage(chromium.browser, server.url);
  for (const language of ['zh_CN', 'en']) {
    await page.select('#language', language);
    await page.waitForFunction((l) => document.documentElement.lang === (l === 'en' ? 'en' : 'zh-CN'), {}, language);
    assert.deepEqual(await seriousFindings(page), [], `the form (${language})`);
  }
  // The settings panels.
  for (const panel of [0, 1, 2]) {
    await page.click(`#settings-${panel}`);
    await page.waitForSelector('#settings[open]');
    assert.deepEqual(await seriousFindings(page), [], `settings panel ${panel}`);
    await page.click('#settings-cancel');
    await page.waitForSelector('#settings:not([open])');
  }
  // A message box: Read with no radio connected.
  await page.click('#read');
  await page.waitForSelector('#box[open]');
  assert.deepEqual(await seriousFindings(page), [], 'the message box');
  await answerBox(page);
  // The progress panel while the demo radio is read.
  await connectDemo(page);
  await page.click('#read');
  await page.waitForSelector('#progress[open]');
  assert.deepEqual(await seriousFindings(page), [], 'the progress panel');
  await page.waitForSelector('body[data-job="read:ok"]', { timeout: 60000 });
  await page.close();
});

test('the channel table is operated with the keyboard alone', async () => {
  const page = await openPage(chromium.browser, server.url);
  // Tab reaches the table's current cell (the first channel's receive frequency).
  let onCell = false;
  for (let i = 0; i < 30 && !onCell; ++i) {
    await page.keyboard.press('Tab');
    onCell = await page.evaluate(() => document.activeElement.matches('td[data-row="1"][data-col="1"]'));
  }
  assert.ok(onCell, 'Tab reaches the table');
  // Down to channel 3, type a frequency of the new image's band, Enter: the next cell's editor opens.
  assert.equal(await page.$eval('#band', (band) => band.value), '0');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.type('145.5');
  await page.keyboard.press('Enter');
  await page.waitForSelector('td[data-row="3"][data-col="2"] input');
  await page.keyboard.press('Escape');
  assert.equal(await cellText(page, 3, 1), '145.50000');
  // End goes to the last column; Enter opens its list, the arrow picks, Enter commits.
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await page.waitForSelector('td[data-row="3"][data-col="8"] select');
  const before = await cellText(page, 3, 8);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForSelector('td[data-row="3"][data-col="8"] select', { hidden: true });
  assert.notEqual(await cellText(page, 3, 8), before);
  // A refused value's message is answered from the keyboard, the cell is emptied and the
  // keyboard is back in the table (Enter walks on to the next cell).
  await page.keyboard.press('Home');
  await page.keyboard.type('1000');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#box[open]');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#box:not([open])');
  assert.equal(await cellText(page, 3, 1), '');
  assert.ok(await page.evaluate(() => document.activeElement.closest('td[data-row="3"]') !== null));
  await page.close();
});
