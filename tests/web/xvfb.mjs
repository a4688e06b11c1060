// A private Xvfb for the browsers that need a display to draw WebGL (Firefox, WebKitGTK).
// Xvfb picks a free display itself (-displayfd), so parallel runs never share one.
import { spawn } from 'node:child_process';
import fs from 'node:fs';

export const XvfbPath = '/usr/bin/Xvfb';

// Starts Xvfb; resolves to { display: ':N', stop() }.
export function startXvfb() {
  return new Promise((resolve, reject) => {
    const child = spawn(XvfbPath, ['-displayfd', '3', '-screen', '0', '1400x1000x24',
                                   '-nolisten', 'tcp', '-noreset'],
                        { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let number = '';
    let log = '';
    child.stderr.on('data', (data) => { log += data; });
    child.stdio[3].on('data', (data) => {
      number += data;
      if (!number.includes('\n')) return;
      const display = `:${number.trim()}`;
      process.on('exit', () => child.kill());
      resolve({
        display,
        stop() {
          child.kill();
          return new Promise((done) => (child.exitCode !== null ? done() : child.on('exit', done)));
        },
      });
    });
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${log}`)));
  });
}

export const hasXvfb = () => fs.existsSync(XvfbPath);
