// The page's run data view in one engine (BUOYANCY_ENGINE: chromium, firefox or webkit): the
// live chart and its words, the downloads replayed by buoyancy-trace --replay, and the links
// that preset the fields. Run by ctest (label "web"), with BUOYANCY_TRACE the desktop's
// buoyancy-trace and BUOYANCY_TRACE_JS the page's, for node.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { engineOrSkip, until } from './engines.mjs';
import { MassMessage, openBox, RadiusMessage, Spoken } from './scenarios.mjs';

const engine = await engineOrSkip();
const tracePath = process.env.BUOYANCY_TRACE || '';
const traceJs = process.env.BUOYANCY_TRACE_JS || '';
if (!fs.existsSync(tracePath) || !fs.existsSync(traceJs)) {
  throw new Error(`no buoyancy-trace (BUOYANCY_TRACE=${tracePath}, BUOYANCY_TRACE_JS=${traceJs})`);
}
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-run-data-'));
process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const fields = (page) => page.evaluate(() => ['Edit1', 'Edit2', 'Edit3'].map(
    (id) => document.getElementById(id).value));
const spoken = (page) => page.evaluate(() => document.getElementById('motion').textContent);

// Where the chart's canvas holds the height curve's colour: how many pixels, and the
// rightmost column.
const heightCurve = (page) => page.evaluate(() => {
  const canvas = document.querySelector('#runChart canvas');
  const { width, height } = canvas;
  const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
  let count = 0;
  let right = -1;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = 4 * (y * width + x);
      // #0a246a, antialiased edges left out
      if (Math.abs(data[i] - 10) < 40 && Math.abs(data[i + 1] - 36) < 40 &&
          Math.abs(data[i + 2] - 106) < 40 && data[i + 3] > 200) {
        count++;
        right = Math.max(right, x);
      }
    }
  }
  return { count, right, width };
});

const rowCount = (page) => page.evaluate(() =>
  JSON.parse(UTF8ToString(Module._RunDataTexts(0))).rows);

async function replay(file) {
  const results = [];
  for (const command of [[tracePath], [process.execPath, traceJs]]) {
    const run = spawnSync(command[0], [...command.slice(1), '--replay', file], { encoding: 'utf8' });
    results.push([run.status, run.stdout.trim(), run.stderr.trim()]);
  }
  return results;
}

async function saved(page, selector, name) {
  const file = await page.download(selector);
  const where = path.join(folder, `${engine.name}-${name}`);
  fs.writeFileSync(where, file.bytes);
  return { name: file.name, where, text: file.bytes.toString('utf8') };
}

describe(`${engine.name}, the run data view`, () => {
  let browser;
  before(async () => { browser = await engine.launch(engine.name === 'webkit' ? 'C' : 'en-US'); });
  after(async () => { await browser?.close(); });

  it('is closed at first and reads nothing of the record until opened, then ten times a second at most', async () => {
    const page = await browser.open();
    try {
      await page.evaluate(() => {
        window.recordReads = [];
        // The first call puts the WebAssembly function itself in the stub's place.
        Module._RunDataTexts(0);
        const read = Module._RunDataTexts;
        Module._RunDataTexts = (n) => {
          window.recordReads.push(performance.now());
          return read(n);
        };
      });
      assert.equal(await page.evaluate(() => document.getElementById('runData').open), false);
      await page.click('#BitBtn1');
      await pause(1000);
      assert.equal(await page.evaluate(() => window.recordReads.length), 0);
      await page.click('#runDataTitle');
      await pause(2000);
      await page.click('#runDataTitle');
      const reads = await page.evaluate(() => window.recordReads);
      assert.ok(reads.length >= 5, `read ${reads.length} times in 2 s`);
      const span = reads.at(-1) - reads[0];
      assert.ok(reads.length - 1 <= span / 100 + 1, `${reads.length} reads in ${span} ms`);
      const closedAt = reads.length;
      await pause(500);
      assert.equal(await page.evaluate(() => window.recordReads.length), closedAt);
      assert.deepEqual(page.errors(), []);
    } finally {
      await page.close();
    }
  });

  it('charts a live run as it grows; Go! with new texts mid-run and Restart; both downloads replay identical', async () => {
    const page = await browser.open();
    try {
      await page.click('#runDataTitle');
      await page.click('#BitBtn1');
      await until(async () => (await rowCount(page)) >= 25, 10000, '25 rows');
      await pause(200);
      const early = await heightCurve(page);
      assert.ok(early.count > 20, `the height curve drawn: ${JSON.stringify(early)}`);
      await until(async () => (await rowCount(page)) >= 75, 10000, '75 rows');
      await pause(200);
      const later = await heightCurve(page);
      // The time axis runs to the next ten seconds: the curve grows to the right.
      assert.ok(later.right > early.right + later.width / 50 && later.count > early.count,
                `grew from ${JSON.stringify(early)} to ${JSON.stringify(later)}`);
      // What the chart shows, in words: the current values, the peak, the last rows.
      const words = await page.evaluate(() => ({
        name: document.getElementById('runChart').getAttribute('aria-label'),
        described: document.getElementById('runChart').getAttribute('aria-describedby'),
        time: document.getElementById('nowTime').textContent,
        peak: document.getElementById('runPeak').textContent,
        rows: [...document.querySelectorAll('#runRowsBody tr')].map((row) =>
          [...row.cells].map((cell) => cell.textContent)),
      }));
      assert.match(words.name, /height and velocity against time/);
      assert.equal(words.described, 'runSummary');
      assert.match(words.time, /^\d+(\.\d+)?$/);
      assert.match(words.peak, /^Peak height \d+(\.\d+)? m at \d+(\.\d+)? s\.$/);
      assert.equal(words.rows.length, 5);
      assert.equal(words.rows.at(-1)[0], words.time);

      const before = await rowCount(page);
      await page.fill('#Edit1', '1200');
      await page.fill('#Edit3', '4');
      await page.click('#BitBtn1');
      await until(async () => (await rowCount(page)) >= before + 40, 10000, '40 rows more');
      await page.click('#BitBtn2');
      await until(async () => (await spoken(page)) === Spoken.atBottom, 5000, 'the ball at the bottom');

      const csv = await saved(page, '#downloadCsv', 'run.csv');
      const json = await saved(page, '#downloadJson', 'run.json');
      assert.equal(csv.name, 'buoyancy-run.csv');
      assert.equal(json.name, 'buoyancy-run.json');
      const gos = csv.text.split('\n').filter((line) => line.startsWith('#go,'));
      assert.equal(gos.length, 2, csv.text.slice(0, 600));
      assert.match(gos[1], /,"\.","1200","0\.15","4"$/);
      assert.match(csv.text, /\n#end,restart,\d+\n$/);
      assert.equal(JSON.parse(json.text).runs[0].rows.length,
                   csv.text.split('\n').filter((line) => /^\d/.test(line)).length);
      for (const file of [csv, json]) {
        for (const [status, out, err] of await replay(file.where)) {
          assert.deepEqual([status, out], [0, 'identical'], `${file.name}: ${err}`);
        }
      }
      assert.deepEqual(page.errors(), []);
    } finally {
      await page.close();
    }
  });

  it('is reached by keyboard: Enter on its title opens it, Tab goes on to the chart and the buttons', async () => {
    const page = await browser.open();
    try {
      const focused = () => page.evaluate(() => document.activeElement.id);
      await page.evaluate(() => document.getElementById('language').focus());
      await page.press('Tab');
      assert.equal(await focused(), 'runDataTitle');
      await page.press('Enter');
      await until(() => page.evaluate(() => document.getElementById('runData').open), 2000,
                  'the view open');
      const order = [];
      for (let i = 0; i < 4; i++) {
        await page.press('Tab');
        order.push(await focused());
      }
      assert.deepEqual(order, ['runChart', 'downloadCsv', 'downloadJson', 'copyLink']);
      assert.deepEqual(page.errors(), []);
    } finally {
      await page.close();
    }
  });

  it('speaks the page\'s language, and a change of language redraws the open chart', async () => {
    const page = await browser.open('?lang=de');
    try {
      await page.click('#runDataTitle');
      await page.click('#BitBtn1');
      await until(async () => (await rowCount(page)) >= 20, 5000, '20 rows');
      await pause(200);
      const shown = () => page.evaluate(() => ['runDataTitle', 'nowTimeLabel', 'runRowsCaption',
                                               'downloadCsv', 'copyLink', 'runPeak']
        .map((id) => [document.getElementById(id).textContent, document.getElementById(id).lang]));
      const german = await shown();
      assert.deepEqual(german.slice(0, 5), [['Laufdaten', 'de'], ['Zeit (s)', 'de'],
                                            ['Letzte Zeilen', 'de'], ['CSV herunterladen', 'de'],
                                            ['Link kopieren', 'de']]);
      assert.match(german[5][0], /^Größte Höhe \S+ m bei \S+ s\.$/);
      await page.evaluate(() => {
        const chooser = document.getElementById('language');
        chooser.value = 'en';
        chooser.dispatchEvent(new Event('change'));
      });
      await pause(300);
      assert.deepEqual((await shown())[0], ['Run data', 'en']);
      assert.equal(await page.evaluate(() => document.querySelectorAll('#runChart canvas').length), 1);
      assert.ok((await heightCurve(page)).count > 20);
      assert.deepEqual(page.errors(), []);
    } finally {
      // The chooser's choice is remembered for the pages that follow: the original again.
      await page.evaluate(() => {
        const chooser = document.getElementById('language');
        chooser.value = 'original';
        chooser.dispatchEvent(new Event('change'));
      });
      await page.close();
    }
  });

  it('says that recording stopped once the record is full, and the chart goes on showing it', async () => {
    const page = await browser.open();
    try {
      await page.click('#BitBtn1');
      await until(async () => (await rowCount(page)) >= 10, 5000, '10 rows');
      // The bound is an hour of rows; the view is told, as the record would tell it then.
      await page.evaluate((Full) => {
        const read = window.UTF8ToString;
        window.UTF8ToString = (...args) => {
          const text = read(...args);
          if (!text.startsWith('{"generation"')) return text;
          const texts = JSON.parse(text);
          return JSON.stringify({ ...texts, stopped: [Full, String(texts.rows)] });
        };
      }, 'The record is full: it stopped after %1 steps. The run goes on without it.');
      await page.click('#runDataTitle');
      await until(() => page.evaluate(() => !document.getElementById('runStopped').hidden), 2000,
                  'the note');
      const note = await page.evaluate(() => document.getElementById('runStopped').textContent);
      assert.match(note, /^The record is full: it stopped after \d+ steps\. The run goes on without it\.$/);
      assert.ok((await heightCurve(page)).count > 0);
      assert.deepEqual(page.errors(), []);
    } finally {
      await page.close();
    }
  });

  it('says the settled level once the ball floats', async () => {
    const page = await browser.open();
    try {
      await page.click('#runDataTitle');
      await page.click('#BitBtn1');
      await until(async () => (await spoken(page)) === Spoken.floating, 20000, 'the ball floating');
      await until(() => page.evaluate(() => !document.getElementById('runSettled').hidden), 2000,
                  'the settled level shown');
      const settled = await page.evaluate(() => document.getElementById('runSettled').textContent);
      const level = Number(/^Settled at (\S+) m\.$/.exec(settled)?.[1]);
      assert.ok(level >= 7.9 && level <= 8.1, settled);
      assert.deepEqual(page.errors(), []);
    } finally {
      await page.close();
    }
  });

  it('a link presets the fields as typed, and with go presses Go!', async () => {
    let page = await browser.open('?density=1200&radius=0.2&mass=4');
    try {
      assert.deepEqual(await fields(page), ['1200', '0.2', '4']);
      await pause(500);
      assert.equal(await rowCount(page), 0);
      assert.equal(await spoken(page), Spoken.atBottom);
    } finally {
      await page.close();
    }
    page = await browser.open('?density=1200&radius=0.2&mass=4&go');
    try {
      await until(async () => (await rowCount(page)) > 0, 5000, 'the run begun');
      assert.deepEqual(await fields(page), ['1200', '0.2', '4']);
      await page.click('#runDataTitle');
      const csv = await saved(page, '#downloadCsv', 'link.csv');
      assert.match(csv.text, /\n#go,0,"\.","1200","0\.2","4"\n/);
      assert.deepEqual(page.errors(), []);
    } finally {
      await page.close();
    }
  });

  it('a bad value in a link shows the box a typed one shows; markup in it stays text', async () => {
    const cases = [
      ['?radius=0.7&go', { text: RadiusMessage, stopIcon: false }],
      ['?mass=-1&go', { text: MassMessage, stopIcon: false }],
      ['?mass=%3Cimg%20src%3Dx%20onerror%3D%22window.injected%3D1%22%3E&go',
       { text: `'<img src=x onerror="window.injected=1">' is not a valid floating point value.`,
         stopIcon: true }],
    ];
    for (const [query, box] of cases) {
      const page = await browser.open(query);
      try {
        await until(async () => (await openBox(page)) !== null, 5000, `the box for ${query}`);
        assert.deepEqual(await openBox(page), { ...box, role: 'alertdialog', focused: 'messageOk' });
        assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('img').length,
                                                    window.injected ?? null]), [0, null]);
        await page.press('Enter');
        await until(async () => (await openBox(page)) === null, 2000, 'the box closed');
        assert.deepEqual(page.errors(), []);
      } finally {
        await page.close();
      }
    }
  });

  // The clipboard as the engine has it (what the page writes to it noted on the way), and one
  // that refuses: then the link is shown in a field, selected, to be copied by hand.
  const clipboards = [
    ['refused', () => {
      if (navigator.clipboard) navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
    }],
    ['the browser\'s', () => {
      if (!navigator.clipboard) return;
      const write = navigator.clipboard.writeText.bind(navigator.clipboard);
      navigator.clipboard.writeText = (text) => write(text).then(() => { window.copied = text; });
    }],
  ];
  for (const [clipboard, prepare] of clipboards) {
    it(`Copy link gives a link that presets the same fields (clipboard ${clipboard})`, async () => {
      const page = await browser.open();
      let link;
      try {
        await page.evaluate(prepare);
        await page.fill('#Edit1', '800');
        await page.fill('#Edit3', '2 ');
        await page.click('#runDataTitle');
        await page.click('#copyLink');
        await until(async () => (await page.evaluate(() =>
          document.getElementById('linkNote').textContent)) !== '', 3000, 'the link note');
        const shown = await page.evaluate(() => ({
          note: document.getElementById('linkNote').textContent,
          field: document.getElementById('linkBox').hidden ? null
            : [document.getElementById('linkText').value, document.activeElement.id],
        }));
        if (clipboard === 'refused') {
          assert.ok(shown.field !== null, JSON.stringify(shown));
          assert.equal(shown.field[1], 'linkText');
          assert.match(shown.note, /^(The link is copied\.|Copy the link from the field below\.)$/);
          link = shown.field[0];
        } else if (shown.field === null) {
          assert.equal(shown.note, 'The link is copied.');
          link = await page.evaluate(() => window.copied);
        } else {
          // This engine does not let the page write to the clipboard.
          link = shown.field[0];
        }
        assert.deepEqual(page.errors(), []);
      } finally {
        await page.close();
      }
      const query = new URL(link).search;
      assert.equal(query, '?density=800&radius=0.15&mass=2+');
      const again = await browser.open(query);
      try {
        assert.deepEqual(await fields(again), ['800', '0.15', '2 ']);
      } finally {
        await again.close();
      }
    });
  }
});
