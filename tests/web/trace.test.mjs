// buoyancy-trace.js under node refuses --plot clearly: the web edition has no charts.
// (Its rows are compared with the desktop tool's by tests/cross/same_trace.sh.)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { it } from 'node:test';

const script = process.env.BUOYANCY_TRACE_JS;

it('--plot ends with status 2, says that there are no charts and writes nothing', () => {
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-trace-js-'));
  const chart = path.join(directory, 'run.png');
  const run = spawnSync(process.execPath, [script, '--plot', chart], { encoding: 'utf8' });
  assert.equal(run.status, 2);
  assert.equal(run.stdout, '');
  assert.match(run.stderr, /--plot: this build of buoyancy-trace has no charts/);
  assert.equal(fs.existsSync(chart), false);
  fs.rmSync(directory, { recursive: true });
});
