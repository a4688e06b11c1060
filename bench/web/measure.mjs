// Figures of the web edition beside a floor page that only clears a WebGL canvas on the same
// 5 ms timer, both in headless Chromium: the page's size, the time from navigation to the
// first frame drawn, and the CPU seconds per wall second of the whole browser while the ball
// moves and floats (after Go!) and while the floor clears. Medians of --runs N (default 5).
//   node bench/web/measure.mjs [--runs N]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { loadDriverOrSkip, openPage, pagePath, startBrowser } from '../../tests/web/browser.mjs';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 5;
const floorPath = path.join(path.dirname(fileURLToPath(import.meta.url)), 'floor.html');
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
const driver = await loadDriverOrSkip();

// CPU ticks used so far by the browser started with `profile` and all its descendants.
function browserTicks(profile) {
  const parents = new Map();
  const ticks = new Map();
  let root = null;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(pid, fields[1]);
      ticks.set(pid, Number(fields[11]) + Number(fields[12]));
      if (root === null && fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profile) &&
          !fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=')) {
        root = pid;
      }
    } catch { /* the process ended meanwhile */ }
  }
  let total = 0;
  for (const [pid, used] of ticks) {
    for (let p = pid; p && p !== '0'; p = parents.get(p)) {
      if (p === root) {
        total += used;
        break;
      }
    }
  }
  return total;
}

// Instruments the first clear of a WebGL canvas: the first frame drawn.
function recordFirstClear() {
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function(mask) {
    if (window.firstClear === undefined) window.firstClear = performance.now();
    return clear.call(this, mask);
  };
}

async function measure(file, start) {
  const browser = await startBrowser(driver, 'en-US');
  const profile = browser.profile;
  await browser.context.addInitScript(recordFirstClear);
  const page = await browser.context.newPage();
  await page.goto(`file://${file}`);
  await page.waitForFunction(() => window.firstClear !== undefined);
  const firstFrame = await page.evaluate(() => window.firstClear);
  await start(page);
  await page.waitForTimeout(1000);
  const before = browserTicks(profile);
  const t0 = Date.now();
  await new Promise((resolve) => setTimeout(resolve, 5000));
  const cpu = (browserTicks(profile) - before) / ticksPerSecond / ((Date.now() - t0) / 1000);
  await browser.close();
  return { firstFrame, cpu };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = { page: [], floor: [] };
for (let i = 0; i < runs; i++) {
  results.page.push(await measure(pagePath, (page) => page.click('#BitBtn1')));
  results.floor.push(await measure(floorPath, async () => {}));
}
console.log(`page size: ${fs.statSync(pagePath).size} bytes (${pagePath})`);
for (const [name, list] of Object.entries(results)) {
  console.log(`${name}: first frame ${median(list.map((r) => r.firstFrame)).toFixed(0)} ms ` +
              `after navigation, CPU ${median(list.map((r) => r.cpu)).toFixed(2)} s/s ` +
              `(medians of ${runs})`);
}
