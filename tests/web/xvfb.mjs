// A private Xvfb for the browsers that need a display to draw WebGL (Firefox, WebKitGTK),
// started the one way every script and test starts one (scripts/xvfb.sh).
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const XvfbPath = '/usr/bin/Xvfb';
const xvfbScript = path.resolve(path.dirname(fileURLToPath(import.meta.url)),
                                '../../scripts/xvfb.sh');

function running(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

// Starts Xvfb; resolves to { display: ':N', stop() }.
export function startXvfb() {
  const script = `. '${xvfbScript}' && launch_xvfb && echo "$XVFB_DISPLAY $XVFB_PID"`;
  return new Promise((resolve, reject) => {
    execFile('bash', ['-c', script], { env: { ...process.env, XVFB_SCREEN: '1400x1000x24' } },
             (error, stdout, stderr) => {
               if (error) {
                 reject(new Error(`Xvfb did not start: ${stderr}`));
                 return;
               }
               const [display, pidText] = stdout.trim().split(' ');
               const pid = Number(pidText);
               const kill = () => { if (running(pid)) process.kill(pid); };
               process.on('exit', kill);
               resolve({
                 display,
                 async stop() {
                   kill();
                   for (let i = 0; i < 50 && running(pid); i++) {
                     await new Promise((done) => setTimeout(done, 100));
                   }
                 },
               });
             });
  });
}

export const hasXvfb = () => fs.existsSync(XvfbPath);
