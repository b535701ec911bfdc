// A whole round of work on the page, as a user does it with the keyboard: read the radio,
// edit cells (with refused values and their messages), change settings, write. The edits
// are given to the desktop core's editor rules too (mr415dk-edited-image), for the radio's
// memory to be compared with.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The image's bytes a write covers: 0x000..0x3D7.
export const kWriteEnd = 0x3d8;

export const kRoundEdits = [
  'cell:7:1:leave:433.125',
  'cell:8:1:leave:999',
  'cell:1:2:enter:145.125',
  'cell:1:2:enter:435.500',
  'cell:2:5:leave:是',
  'header:ptt:0',
  'setting:squelch:5',
];

// Answers the next message box with its button index; resolves with its caption and text.
export async function answerBox(page, button = 0) {
  await page.waitForSelector('#box[open]');
  const box = await page.evaluate(() => ({
    caption: document.getElementById('box-caption').textContent,
    text: document.getElementById('box-text').textContent,
  }));
  await page.click(`#box-buttons button:nth-child(${button + 1})`);
  await page.waitForSelector('#box:not([open])');
  return box;
}

// Connects the page to its demo radio and waits until it is connected.
export async function connectDemo(page) {
  await page.click('#demo');
  await page.waitForFunction(() => window.mrPage.portKind === 'demo');
}

async function focusCell(page, ch, col) {
  await page.click(`td[data-row="${ch}"][data-col="${col}"]`);
}

async function jobDone(page, kind) {
  const handle = await page.waitForFunction((k) => {
    const job = document.body.dataset.job;
    return job && job.startsWith(`${k}:`) ? job : null;
  }, { timeout: 120000 }, kind);
  return handle.jsonValue();
}

export async function readRadio(page) {
  await page.evaluate(() => { delete document.body.dataset.job; });
  await page.click('#read');
  return jobDone(page, 'read');
}

// Writes the radio; the check's findings (shown before the write) are answered "write all
// the same" and returned with the outcome.
export async function writeRadio(page) {
  await page.evaluate(() => { delete document.body.dataset.job; });
  await page.click('#write');
  const first = await page.waitForFunction(() => {
    if (document.getElementById('box').open) return 'box';
    return document.body.dataset.job || null;
  }, { timeout: 120000 });
  let findings = '';
  if ((await first.jsonValue()) === 'box') {
    findings = await page.$eval('#box-text', (p) => p.textContent);
    const labels = await page.$$eval('#box-buttons button', (buttons) => buttons.map((b) => b.textContent));
    await answerBox(page, labels.indexOf('仍然写频'));
  }
  const outcome = await jobDone(page, 'write');
  page.findings = findings;
  return outcome;
}

export function cellText(page, ch, col) {
  return page.$eval(`td[data-row="${ch}"][data-col="${col}"]`, (td) => td.textContent);
}

// The edits of kRoundEdits, made with the keyboard; returns the messages shown.
export async function editRound(page) {
  const messages = [];
  // A new channel: its first frequency brings the new channel's defaults.
  await focusCell(page, 7, 1);
  await page.keyboard.type('433.125');
  await page.keyboard.press('Tab');
  // Not a frequency of 60..600 MHz, the cell left: refused and emptied.
  await focusCell(page, 8, 1);
  await page.keyboard.type('999');
  await page.keyboard.press('Tab');
  messages.push(await answerBox(page));
  // Outside the band, Enter: refused, the editor stays for another try.
  await focusCell(page, 1, 2);
  await page.keyboard.type('145.125');
  await page.keyboard.press('Enter');
  messages.push(await answerBox(page));
  await page.keyboard.type('435.500');
  await page.keyboard.press('Enter');
  await page.waitForSelector('td[data-row="1"][data-col="3"] input');
  await page.keyboard.press('Escape');
  // A flag from its list.
  await focusCell(page, 2, 5);
  await page.keyboard.press('Enter');
  await page.select('td[data-row="2"][data-col="5"] select', '是');
  await page.keyboard.press('Tab');
  // A setting of the form, and one of a settings panel.
  await page.select('#ptt', '0');
  await page.click('#settings-0');
  await page.waitForSelector('#settings[open]');
  await page.select('#settings-fields select[name="squelch"]', '5');
  await page.click('#settings-ok');
  await page.waitForSelector('#settings:not([open])');
  return messages;
}

// The image the desktop core gives for kRoundEdits on before (the radio's memory before the
// write): the written range edited, the rest as the radio held it.
export function expectedMemory(before, binDir) {
  const dir = mkdtempSync(join(tmpdir(), 'mr415dk-round-'));
  try {
    writeFileSync(join(dir, 'before.sin'), before);
    execFileSync(join(binDir, 'mr415dk-edited-image'), [join(dir, 'before.sin'), join(dir, 'after.sin'), ...kRoundEdits]);
    const edited = readFileSync(join(dir, 'after.sin'));
    const expected = Buffer.from(before);
    edited.copy(expected, 0, 0, kWriteEnd);
    return expected;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export function assertSameBytes(actual, expected) {
  const a = Buffer.from(actual);
  const b = Buffer.from(expected);
  assert.equal(a.length, b.length);
  const diffs = [];
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) diffs.push(`0x${i.toString(16)}: ${a[i]} != ${b[i]}`);
  assert.deepEqual(diffs, [], 'the radio holds what the desktop core gives for the same edits');
}
