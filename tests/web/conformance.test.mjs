// The page as accessibility checkers see it: the W3C's Nu HTML checker (npm vnu-jar, on Java)
// finds no error in the built file. Run by ctest (label "web"); skipped without the page.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, it } from 'node:test';

import { pagePath, SkipStatus } from './browser.mjs';

const require = createRequire(import.meta.url);

// The checker's jar, or null when npm ci has not installed it.
function vnuJar() {
  try {
    return path.join(path.dirname(require.resolve('vnu-jar/package.json')), 'build/dist/vnu.jar');
  } catch {
    return null;
  }
}

const jar = vnuJar();
const missing = [];
if (!pagePath || !fs.existsSync(pagePath)) missing.push(`the page (run scripts/build-web.sh)`);
if (jar === null) missing.push('vnu-jar (run npm ci)');
try {
  execFileSync('java', ['-version'], { stdio: 'ignore' });
} catch {
  missing.push('java (Debian default-jre-headless)');
}
if (missing.length > 0) {
  console.log(`skipped: missing ${missing.join(', ')}`);
  process.exit(process.env.BUOYANCY_WEB_REQUIRED ? 1 : SkipStatus);
}

describe('the Nu HTML checker', () => {
  it('finds no error in the built page', () => {
    // --exit-zero-always: the findings are read from the report (on stderr), so that a failure
    // names them.
    const run = spawnSync('java', [
      '-jar', jar, '--errors-only', '--format', 'json', '--exit-zero-always', pagePath,
    ], { encoding: 'utf8', maxBuffer: 1 << 26 });
    assert.equal(run.status, 0, run.stderr);
    const report = JSON.parse(run.stderr);
    const errors = (report.messages || []).filter((m) => m.type !== 'info')
        .map((m) => `line ${m.lastLine}: ${m.message}`);
    assert.deepEqual(errors, []);
  });
});
