// The page's figures: its files' compressed size, the navigation to a usable channel table in
// headless Chromium, and a whole read of mr415dk-sim --pace (true 9600 baud) through the
// WebSocket bridge against the same read by mr415dk-cli. Not a test: it prints figures.
//   node bench/web_bench.mjs [--runs N]   (MR_PAGE_DIR, MR_BIN_DIR as for web/tests)
import { gzipSync } from 'node:zlib';
import { readdirSync, readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pageDir, serve, launch } from '../web/tests/browser.js';
import { startSim, startBridge, bridgeSerial } from '../web/tests/simbridge.js';

const kSizeGoal = 1024 * 1024;
const kNavigationGoalMs = 1000;
const kReadGoal = 1.02;
const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 3;
const binDir = process.env.MR_BIN_DIR || 'build/bin';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const dir = pageDir();
let compressed = 0;
for (const name of readdirSync(dir)) compressed += gzipSync(readFileSync(join(dir, name)), { level: 9 }).length;
console.log(`page files, gzip -9: ${(compressed / 1024).toFixed(0)} KiB (goal < ${kSizeGoal / 1024} KiB) ${compressed < kSizeGoal ? 'ok' : 'MISSED'}`);

const server = await serve(dir);
const chromium = await launch();
try {
  // Navigation start to the table filled and the page answering (each run a new tab; the
  // browser's cache warm after the first, as for a returning user).
  const times = [];
  for (let i = 0; i <= runs; ++i) {
    const page = await chromium.browser.newPage();
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready="true"]');
    const ms = await page.evaluate(() => performance.now());
    if (i > 0) times.push(ms);
    else console.log(`navigation to a usable table, first visit: ${ms.toFixed(0)} ms`);
    await page.close();
  }
  const nav = median(times);
  console.log(`navigation to a usable table, median of ${runs}: ${nav.toFixed(0)} ms (goal < ${kNavigationGoalMs} ms) ${nav < kNavigationGoalMs ? 'ok' : 'MISSED'}`);

  // Reads at true line speed: the desktop's command line, then the page through the bridge.
  const sim = await startSim(binDir, ['--pace']);
  const work = mkdtempSync(join(tmpdir(), 'mr415dk-bench-'));
  try {
    const desktop = [];
    for (let i = 0; i < runs; ++i) {
      const start = process.hrtime.bigint();
      execFileSync(join(binDir, 'mr415dk-cli'), ['read', '--port', sim.device, '--yes', '-o', join(work, 'r.sin')], { stdio: 'ignore' });
      desktop.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    const bridge = await startBridge(sim.device);
    const page = await chromium.browser.newPage();
    await page.evaluateOnNewDocument(bridgeSerial, bridge.url);
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready="true"]');
    await page.click('#connect');
    await page.waitForFunction(() => window.mrPage.portKind === 'serial');
    const web = [];
    for (let i = 0; i < runs; ++i) {
      const result = await page.evaluate(() => window.mrPage.run(false));
      if (result.outcome !== 'ok') throw new Error(`page read: ${result.outcome} ${result.message}`);
      web.push(result.durationMs);
    }
    await page.close();
    await bridge.close();
    const d = median(desktop);
    const w = median(web);
    console.log(`read at 9600 baud, median of ${runs}: desktop (mr415dk-cli, whole process) ${d.toFixed(0)} ms, ` +
                `page through the bridge ${w.toFixed(0)} ms: ${(w / d).toFixed(3)} x (goal <= ${kReadGoal}) ${w / d <= kReadGoal ? 'ok' : 'MISSED'}`);
  } finally {
    rmSync(work, { recursive: true, force: true });
    await sim.stop();
  }
} finally {
  await chromium.close();
  await server.close();
}
