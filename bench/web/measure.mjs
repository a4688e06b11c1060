// Figures of the web edition beside a floor page (floor.html: a WebGL canvas of the picture's
// size only cleared, painted at the animation frame that the same 5 ms timer asks for), in
// headless Chromium with a software GPU (SwiftShader through ANGLE) and with the GPU disabled:
// the page's size, the time from navigation to the first clear of the canvas, and the CPU
// seconds per wall second of the whole browser 1 to 6 s after Go! (the ball rises and floats;
// the floor only clears). Each figure is the median of --runs N (default 3) runs, the pages
// and the floor taking turns, and is given as a ratio to the floor's.
//   node bench/web/measure.mjs [--runs N] [--page FILE]...
// More than one --page (say, a page built from another revision) are measured in the same run.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromiumPath, loadDriverOrSkip, pagePath } from '../../tests/web/browser.mjs';

const argument = (name) => process.argv.flatMap((a, i) => (a === name ? [process.argv[i + 1]] : []));
const runs = Number(argument('--runs')[0]) || 3;
const pages = argument('--page').map((file) => path.resolve(file));
if (pages.length === 0) pages.push(pagePath);
const floorPath = path.join(path.dirname(fileURLToPath(import.meta.url)), 'floor.html');
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
const driver = await loadDriverOrSkip();

const Gpus = {
  swiftshader: ['--use-angle=swiftshader'],
  'disable-gpu': ['--disable-gpu'],
};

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
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (root === null && command.includes(profile) && !command.includes('--type=')) root = pid;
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

// The renderer WebGL reports, to show which GPU the figures were taken on.
function rendererName() {
  const gl = document.createElement('canvas').getContext('webgl');
  if (!gl) return 'no WebGL';
  const info = gl.getExtension('WEBGL_debug_renderer_info');
  return gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
}

async function measure(file, gpuFlags, start) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-measure-'));
  const context = await driver.chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', ...gpuFlags],
    locale: 'en-US',
    viewport: { width: 1400, height: 900 },
  });
  try {
    await context.addInitScript(recordFirstClear);
    const page = await context.newPage();
    await page.goto(pathToFileURL(file).href);
    await page.waitForFunction(() => window.firstClear !== undefined);
    const firstFrame = await page.evaluate(() => window.firstClear);
    const renderer = await page.evaluate(rendererName);
    await start(page);
    await page.waitForTimeout(1000);
    const before = browserTicks(profile);
    const t0 = Date.now();
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const cpu = (browserTicks(profile) - before) / ticksPerSecond / ((Date.now() - t0) / 1000);
    return { firstFrame, cpu, renderer };
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const loads = () => os.loadavg().map((l) => l.toFixed(1)).join(' ');

console.log(`load average before: ${loads()}`);
for (const file of pages) console.log(`page size: ${fs.statSync(file).size} bytes (${file})`);
for (const [gpu, flags] of Object.entries(Gpus)) {
  const results = new Map([...pages.map((file) => [file, []]), ['floor', []]]);
  for (let i = 0; i < runs; i++) {
    for (const file of pages) {
      results.get(file).push(await measure(file, flags, (page) => page.click('#BitBtn1')));
    }
    results.get('floor').push(await measure(floorPath, flags, async () => {}));
  }
  const floor = results.get('floor');
  const floorFrame = median(floor.map((r) => r.firstFrame));
  const floorCpu = median(floor.map((r) => r.cpu));
  console.log(`\n--${gpu} (WebGL renderer: ${floor[0].renderer}), medians of ${runs} runs:`);
  console.log(`  floor: first frame ${floorFrame.toFixed(0)} ms, CPU ${floorCpu.toFixed(2)} s/s`);
  for (const file of pages) {
    const list = results.get(file);
    const frame = median(list.map((r) => r.firstFrame));
    const cpu = median(list.map((r) => r.cpu));
    console.log(`  ${file}: first frame ${frame.toFixed(0)} ms (x ${(frame / floorFrame).toFixed(2)}), ` +
                `CPU ${cpu.toFixed(2)} s/s (x ${(cpu / floorCpu).toFixed(2)})`);
  }
}
console.log(`\nload average after: ${loads()}`);
