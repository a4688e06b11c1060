// The page as accessibility checkers see it: the W3C's Nu HTML checker (npm vnu-jar, on Java)
// finds no error in the built file, and axe-core, in Chromium, finds every text readable
// against its background in each state the page can be in, and nothing against WCAG 2.2 AA or
// its best practices at each size and in each language, with the run data view closed and open. Run by ctest (label "web");
// skipped without the page.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { loadDriverOrSkip, openPage, pagePath, SkipStatus, startBrowser } from './browser.mjs';

const require = createRequire(import.meta.url);

const driver = await loadDriverOrSkip();

// A file of an npm package, or null when npm ci has not installed it.
function packageFile(name, file) {
  try {
    return path.join(path.dirname(require.resolve(`${name}/package.json`)), file);
  } catch {
    return null;
  }
}

const vnuJar = packageFile('vnu-jar', 'build/dist/vnu.jar');
const axeScript = packageFile('axe-core', 'axe.min.js');
const missing = [];
if (vnuJar === null) missing.push('vnu-jar (run npm ci)');
if (axeScript === null) missing.push('axe-core (run npm ci)');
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
      '-jar', vnuJar, '--errors-only', '--format', 'json', '--exit-zero-always', pagePath,
    ], { encoding: 'utf8', maxBuffer: 1 << 26 });
    assert.equal(run.status, 0, run.stderr);
    const report = JSON.parse(run.stderr);
    const errors = (report.messages || []).filter((m) => m.type !== 'info')
        .map((m) => `line ${m.lastLine}: ${m.message}`);
    assert.deepEqual(errors, []);
  });
});

// What axe's rule `rule` finds in the page as it is now: "rule: element: summary" each. Run
// over the whole document, axe 4 passes over the note in the picture's place without WebGL
// (it finds the note's contrast only when asked about the note itself): the note is asked
// about on its own too when it is shown.
async function axeFindings(page, runOnly) {
  await page.addScriptTag({ path: axeScript });
  const result = await page.evaluate(async (only) => {
    const options = { runOnly: only };
    const note = document.getElementById('noPicture');
    const contexts = [document, ...(note.hidden ? [] : [note])];
    const runs = [];
    for (const context of contexts) runs.push(await axe.run(context, options));
    return runs.flatMap((run) => run.violations);
  }, runOnly);
  return result.flatMap((violation) => violation.nodes.map((node) =>
    `${violation.id}: ${node.target.join(' ')}: ${node.failureSummary}`));
}

const ContrastOnly = { type: 'rule', values: ['color-contrast'] };
// What schools check against: WCAG 2.2 AA and axe's best practices, no rule left out.
const WcagAndBestPractice = {
  type: 'tag',
  values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
};

// Each state the page can be in, reached from a freshly opened page.
const States = [
  ['at desktop size', async () => {}],
  ['with a box open', async (page) => {
    await page.fill('#Edit2', '0.7');
    await page.click('#BitBtn1');
    await page.locator('#messageBox[open]').waitFor({ timeout: 5000 });
  }],
  ['with the error box open', async (page) => {
    await page.fill('#Edit3', 'abc');
    await page.click('#BitBtn1');
    await page.locator('#messageIcon:not([hidden])').waitFor({ timeout: 5000 });
  }],
  ['after Exit', async (page) => {
    await page.click('#BitBtn3');
    await page.locator('#ended').waitFor({ state: 'visible', timeout: 2000 });
  }],
  ['with the run data open during a run', async (page) => {
    await openRunData(page);
    await page.click('#BitBtn1');
    await page.waitForFunction(() => document.querySelectorAll('#runRowsBody tr').length === 5,
                               null, { timeout: 5000 });
  }],
  ['with the run data open and the link shown to copy by hand', async (page) => {
    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
    });
    await openRunData(page);
    await page.click('#copyLink');
    await page.locator('#linkBox:not([hidden])').waitFor({ timeout: 2000 });
  }],
];

// Opens the run data view and waits for its chart.
async function openRunData(page) {
  await page.click('#runDataTitle');
  await page.locator('#runChart canvas').waitFor({ timeout: 2000 });
}

for (const [browserName, args] of [['a browser', []],
                                   ['a browser without WebGL', ['--disable-webgl']]]) {
  describe(`axe's colour contrast, in ${browserName}`, () => {
    let browser;
    before(async () => { browser = await startBrowser(driver, 'en-US', args); });
    after(async () => { await browser?.close(); });

    for (const [state, reach] of States) {
      it(`every text reads against its background ${state}`, async () => {
        const page = await openPage(browser);
        await reach(page);
        assert.deepEqual(await axeFindings(page, ContrastOnly), []);
        assert.deepEqual(page.buoyancyErrors, []);
        await page.close();
      });
    }
  });
}

// Every state at desktop size; the page as it starts on a phone, a tablet, a landscape phone
// and in each language.
const Screens = [['at desktop size', { width: 1400, height: 900 }],
                 ['on a phone', { width: 390, height: 844 }],
                 ['on a tablet', { width: 768, height: 1024 }],
                 ['on a landscape phone', { width: 568, height: 320 }]];
describe("axe's WCAG 2.2 AA and best-practice rules, in a browser", () => {
  let browser;
  before(async () => { browser = await startBrowser(driver, 'en-US'); });
  after(async () => { await browser?.close(); });

  // Each screen and language as the page starts, and with the run data open.
  const startAndOpen = (name, query, size) => [
    [name, query, size, async () => {}],
    [`${name}, the run data open`, query, size, openRunData],
  ];
  const cases = [
    ...States.map(([state, reach]) => [state, '', null, reach]),
    ...Screens.slice(1).flatMap(([screen, size]) => startAndOpen(screen, '', size)),
    ...['original', 'en', 'de'].flatMap((code) =>
      startAndOpen(`in the language ${code}`, `?lang=${code}`, null)),
    // The flowing layout at desktop size: WCAG 1.4.12's text spacing and larger text.
    ['with a text-spacing style', '', null, async (page) => {
      await page.addStyleTag({ content: '* { line-height: 1.5 !important; font-size: ' +
        'max(16px, 1em) !important; letter-spacing: 0.12em !important; word-spacing: 0.16em ' +
        '!important; } p { margin-bottom: 2em !important; }' });
      await page.waitForFunction(() => document.documentElement.classList.contains('flowing'));
    }],
  ];
  for (const [name, query, size, reach] of cases) {
    it(`finds nothing ${name}`, async () => {
      const page = await openPage(browser, query);
      if (size) {
        await page.setViewportSize(size);
        await page.waitForTimeout(200);
      }
      await reach(page);
      assert.deepEqual(await axeFindings(page, WcagAndBestPractice), []);
      assert.deepEqual(page.buoyancyErrors, []);
      await page.close();
    });
  }
});
