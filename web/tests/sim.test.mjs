// The page against mr415dk-sim through a loopback WebSocket bridge.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pageDir, serve, launch, openPage } from './browser.js';
import { startSim, startBridge, bridgeSerial } from './simbridge.js';
import { readRadio, writeRadio, editRound, expectedMemory, assertSameBytes, answerBox } from './round.js';

const binDir = process.env.MR_BIN_DIR || 'build/bin';
const sample = new URL('../../src/resources/demo/sample.sin', import.meta.url).pathname;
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

// A page whose cable leads to a software radio started with args.
async function withRadio(args, body) {
  return withRadioAndBridge(args, (page, sim) => body(page, sim));
}

async function withRadioAndBridge(args, body) {
  const sim = await startSim(binDir, args);
  const bridge = await startBridge(sim.device);
  const page = await chromium.browser.newPage();
  try {
    await page.evaluateOnNewDocument(bridgeSerial, bridge.url);
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready="true"]');
    await page.click('#connect');
    await page.waitForFunction(() => window.mrPage.portKind === 'serial');
    await body(page, sim, bridge);
  } finally {
    await page.close();
    await bridge.close();
    await sim.stop();
  }
}

test('a round of work against the software radio leaves the desktop core\'s bytes in it', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'mr415dk-sim-'));
  const file = join(dir, 'radio.sin');
  copyFileSync(sample, file);
  try {
    await withRadio(['--load', file, '--save'], async (page, sim) => {
      assert.equal(await readRadio(page), 'read:ok');
      const before = readFileSync(sample);
      await editRound(page);
      assert.equal(await writeRadio(page), 'write:ok');
      assert.equal(await sim.stop(), 0, sim.errors());
      assertSameBytes(readFileSync(file), expectedMemory(before, binDir));
    });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a silent radio and a wrong acknowledgement show the desktop\'s messages', async () => {
  await withRadio(['--fault', 'silent'], async (page) => {
    await page.click('#read');
    const box = await answerBox(page, 1);  // Cancel
    assert.equal(box.text, '通讯错误，请检查连接线是否接触良好或对讲机电源是否开启');
    await page.waitForSelector('body[data-job^="read:"]');
    assert.notEqual(await page.evaluate(() => document.body.dataset.job), 'read:ok');
  });
  await withRadio(['--fault', 'wrong-ack:3'], async (page) => {
    await page.click('#read');
    assert.equal((await answerBox(page)).text, 'Error had happen,please try again');
    await page.waitForSelector('body[data-job="read:failed"]');
  });
});

test('a cable pulled in the middle of a read ends in the desktop\'s message, and the page reads again', async () => {
  await withRadioAndBridge([], async (page, sim, bridge) => {
    await page.click('#read');
    await page.waitForFunction(() => Number(document.getElementById('progress-bar').value) >= 10);
    bridge.dropClient();
    // The read stops at the block request or at its acknowledgement, whichever the cable
    // was pulled in, with that step's message.
    assert.ok(['未收到足够字节', 'Error had happen,please try again'].includes((await answerBox(page)).text));
    await page.waitForSelector('body[data-job="read:failed"]');
    // Plugged in again: the same port opens anew and the read goes through.
    assert.equal(await readRadio(page), 'read:ok');
  });
});
