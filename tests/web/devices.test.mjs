// The page on phones and tablets, in Chromium's device emulation: the layout, the size of
// every target and label, the picture's drawing buffer against the pixels it is shown with
// (through changes of size, orientation and zoom), and taps. Also the page where the browser
// has WebGL turned off. Run by ctest (label "web").
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';

import { chromiumPath, loadDriverOrSkip, pageAlone } from './browser.mjs';
import { decodePng } from './png.mjs';
import { drawnNear, isBackground, ViewMapping } from './picture.mjs';
import { DensityMessage, PictureName } from './scenarios.mjs';

const driver = await loadDriverOrSkip();
const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };
const Tablet = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2 };
// A small phone on its side: wider than a phone held upright, yet under the phone breakpoint,
// where the style sheet and the script must agree on the phone's layout.
const LandscapePhone = { viewport: { width: 568, height: 320 }, deviceScaleFactor: 2 };
// A tablet on its side, and a phone of today on its side: wider than the breakpoint.
const TabletLandscape = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 };
const PhoneLandscape = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 };
const Controls = ['Edit1', 'Edit2', 'Edit3', 'BitBtn1', 'BitBtn2', 'BitBtn3'];
const Labels = ['StaticText4', 'StaticText2', 'StaticText1'];

const ChromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                       '--disable-background-networking', '--disable-component-update',
                       '--disable-sync'];

function launch(args = []) {
  return driver.chromium.launch({
    executablePath: chromiumPath, headless: true, args: [...ChromiumFlags, ...args],
  });
}

async function openOn(browser, device) {
  const context = await browser.newContext({ ...device, isMobile: true, hasTouch: true,
                                             locale: 'en-US' });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(pathToFileURL(pageAlone()).href);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true);
  await page.waitForTimeout(100);
  return page;
}

// Boxes (CSS px, as shown) of the controls and labels, the page's extent and the picture's.
const measure = (page) => page.evaluate(([controls, labels]) => {
  const box = (id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
             height: r.height };
  };
  const scale = (id) => {
    const element = document.getElementById(id);
    return element.getBoundingClientRect().height / element.offsetHeight;
  };
  const fontOf = (id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize) *
                         scale(id);
  const picture = document.getElementById('picture');
  return {
    screen: [document.documentElement.clientWidth, window.innerHeight],
    scrollWidth: document.documentElement.scrollWidth,
    controls: Object.fromEntries(controls.map((id) => [id, box(id)])),
    labels: Object.fromEntries(labels.map((id) => [id, { ...box(id), font: fontOf(id) }])),
    fieldFont: Math.min(...['Edit1', 'Edit2', 'Edit3'].map(fontOf)),
    formWidth: document.getElementById('Form1').getBoundingClientRect().width,
    caption: document.querySelector('#Form1 .caption').getBoundingClientRect().height,
    coarse: matchMedia('(pointer: coarse)').matches,
    picture: box('picture'),
    buffer: [picture.width, picture.height],
    ratio: devicePixelRatio * visualViewport.scale,
    zoom: visualViewport.scale,
  };
}, [Controls, Labels]);

// WCAG 2.2 target size (minimum): 24 x 24 CSS px, or spaced so that a 24 px circle on its
// centre meets no other target nor another such circle.
function targetSizeProblems(controls, spacingAllowed) {
  const problems = [];
  const entries = Object.entries(controls);
  const centre = (b) => [(b.left + b.right) / 2, (b.top + b.bottom) / 2];
  const small = (b) => b.width < 24 || b.height < 24;
  for (const [id, b] of entries) {
    if (!small(b)) continue;
    if (!spacingAllowed) {
      problems.push(`${id} is ${b.width} x ${b.height}`);
      continue;
    }
    const [x, y] = centre(b);
    for (const [other, o] of entries) {
      if (other === id) continue;
      const dx = Math.max(o.left - x, 0, x - o.right);
      const dy = Math.max(o.top - y, 0, y - o.bottom);
      const [ox, oy] = centre(o);
      if (Math.hypot(dx, dy) < 12 || (small(o) && Math.hypot(ox - x, oy - y) < 24)) {
        problems.push(`${id} (${b.width} x ${b.height}) crowds ${other}`);
      }
    }
  }
  return problems;
}

function expectInsideTheScreen(m) {
  assert.ok(m.scrollWidth <= m.screen[0], `scrolls sideways: ${m.scrollWidth} > ${m.screen[0]}`);
  for (const [id, b] of Object.entries({ ...m.controls, ...m.labels, picture: m.picture })) {
    assert.ok(b.left >= 0 && b.right <= m.screen[0] + 0.5, `${id} leaves the screen: ${b.left}..${b.right}`);
  }
}

// The flowing layout of phones and touch screens: everything on the screen at full size, the
// picture across the width or, on a screen on its side, as high as the screen under the
// caption, the whole vessel in view; the panel's labels and controls below it, none over
// another.
function expectFlowingLayout(m) {
  expectInsideTheScreen(m);
  assert.deepEqual(targetSizeProblems(m.controls, false), []);
  for (const [id, label] of Object.entries(m.labels)) {
    assert.ok(label.font >= 11 && label.height >= 11, `${id}: ${label.font} px`);
  }
  assert.ok(m.fieldFont >= 16, `fields' text ${m.fieldFont} px`);
  const widest = Math.min(m.screen[0], m.formWidth, (m.screen[1] - m.caption) * 781 / 614);
  assert.ok(Math.abs(m.picture.width - widest) <= 1, `picture ${m.picture.width} wide`);
  assert.ok(m.picture.top >= 0 && m.picture.bottom <= m.screen[1] + 0.5,
            `picture ${m.picture.top}..${m.picture.bottom} on a screen ${m.screen[1]} high`);
  const boxes = Object.entries({ ...m.controls, ...m.labels });
  for (const [id, b] of boxes) {
    assert.ok(b.top >= m.picture.bottom, `${id} over the picture`);
    for (const [other, o] of boxes) {
      if (other !== id) {
        assert.ok(!(b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom),
                  `${id} over ${other}`);
      }
    }
  }
}

// The buffer has the pixels the picture is shown with, in the designed proportions.
function expectBufferOfTheShownPixels(m) {
  assert.deepEqual(m.buffer, [Math.round(m.picture.width * m.ratio),
                              Math.round(m.picture.height * m.ratio)]);
  assert.ok(Math.abs(m.picture.width / m.picture.height - 781 / 614) < 0.01,
            `proportions ${m.picture.width} x ${m.picture.height}`);
}

// The vessel's walls and bottom line are drawn where the view puts them, at the buffer's size.
async function expectVessel(page) {
  await page.waitForTimeout(100);
  const image = decodePng(await page.locator('#picture').screenshot({ type: 'png' }));
  const [width, height, outerWidth, outerHeight] = await page.evaluate(() => [
    document.getElementById('picture').width, document.getElementById('picture').height,
    Module.page.outerWidth(), Module.page.outerHeight()]);
  // A screenshot covers the element's box rounded out to whole device pixels, and a scaled
  // element's box a few pixels more.
  assert.ok(Math.abs(image.width - width) <= width / 200 + 2 &&
            Math.abs(image.height - height) <= height / 200 + 2,
            `screenshot ${image.width} x ${image.height}, buffer ${width} x ${height}`);
  const map = new ViewMapping(image.width, image.height, outerWidth / outerHeight);
  assert.ok(isBackground(image.pixel(2, 2)));
  for (const x of [-5, 5]) assert.ok(drawnNear(image, map.column(x), map.row(5), 2), `wall ${x}`);
  for (const y of [0, 8]) assert.ok(drawnNear(image, map.column(2.5), map.row(y), 2), `line ${y}`);
}

// Taps a field, types over it, taps Go! and OK on the box this brings up; OK must be a
// full-size target where `fullSize`, at least spaced as WCAG 2.2 allows elsewhere.
async function tapThrough(page, fullSize) {
  await page.tap('#Edit1');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
  await page.fill('#Edit1', '0');
  await page.tap('#BitBtn1');
  await page.locator('#messageBox[open]').waitFor({ timeout: 5000 });
  assert.equal(await page.textContent('#messageText'), DensityMessage);
  const ok = await page.evaluate(() => {
    const r = document.getElementById('messageOk').getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
             height: r.height, inside: r.right <= document.documentElement.clientWidth };
  });
  assert.ok(ok.inside);
  assert.deepEqual(targetSizeProblems({ messageOk: ok }, !fullSize), []);
  await page.tap('#messageOk');
  await page.waitForFunction(() => !document.getElementById('messageBox').open);
  assert.equal(await page.inputValue('#Edit1'), '1000');
  // Restart stops the run that Go! started.
  await page.waitForFunction(() => document.getElementById('motion').textContent !==
                             'The ball rests at the bottom of the vessel.');
  await page.tap('#BitBtn2');
  await page.waitForFunction(() => document.getElementById('motion').textContent ===
                             'The ball rests at the bottom of the vessel.', null, { timeout: 3000 });
}

describe('phones and tablets', () => {
  let browser;
  before(async () => { browser = await launch(); });
  after(async () => { await browser?.close(); });

  it('a phone (390 x 844 at 3x): the panel under the picture, full-size targets', async () => {
    const page = await openOn(browser, Phone);
    const m = await measure(page);
    expectFlowingLayout(m);
    expectBufferOfTheShownPixels(m);
    await expectVessel(page);
    await tapThrough(page, true);

    // Turned to landscape: the whole vessel in view; and zoomed (a device pixel ratio of 2
    // instead of 3).
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(100);
    const landscape = await measure(page);
    expectFlowingLayout(landscape);
    expectBufferOfTheShownPixels(landscape);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride',
                   { width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
    await page.waitForTimeout(200);
    const zoomed = await measure(page);
    assert.equal(zoomed.ratio, 2);
    // (A screenshot would put playwright's own device metrics back.)
    expectBufferOfTheShownPixels(zoomed);
    assert.deepEqual(page.errors, []);
  });

  it('a small phone on its side (568 x 320 at 2x): the phone\'s layout', async () => {
    const page = await openOn(browser, LandscapePhone);
    const m = await measure(page);
    expectFlowingLayout(m);
    expectBufferOfTheShownPixels(m);
    assert.deepEqual(page.errors, []);
  });

  // Touch as the input: the flowing layout at every size, fields with 16 px text (iOS zooms
  // into a field with smaller text) and full-size targets, the vessel whole on the screen.
  for (const device of [Tablet, TabletLandscape, PhoneLandscape]) {
    const { width, height } = device.viewport;
    it(`a touch screen of ${width} x ${height}: the flowing layout, the vessel whole`, async () => {
      const page = await openOn(browser, device);
      const m = await measure(page);
      assert.ok(m.coarse, 'touch is the input');
      expectFlowingLayout(m);
      expectBufferOfTheShownPixels(m);
      await expectVessel(page);
      await tapThrough(page, true);
      assert.deepEqual(page.errors, []);
    });
  }

  it('a mouse on a screen as wide as a tablet: the window scaled to the width', async () => {
    const context = await browser.newContext({ ...Tablet, locale: 'en-US' });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.goto(pathToFileURL(pageAlone()).href);
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true);
    await page.waitForTimeout(100);
    const m = await measure(page);
    assert.equal(m.coarse, false);
    expectInsideTheScreen(m);
    assert.ok(Math.abs(m.formWidth - 768) <= 1, `window ${m.formWidth} wide`);
    // Scaled, the designed fields are 20.5 px tall: spaced as WCAG 2.2 allows.
    assert.deepEqual(targetSizeProblems(m.controls, true), []);
    expectBufferOfTheShownPixels(m);
    await expectVessel(page);
    // Wide enough for the window at 100 %.
    await page.setViewportSize({ width: 1024, height: 768 });
    await page.waitForTimeout(100);
    const wide = await measure(page);
    assert.deepEqual([wide.picture.width, wide.picture.height], [781, 614]);
    expectBufferOfTheShownPixels(wide);
    assert.deepEqual(page.errors, []);
  });
});

describe('a browser whose minimum font size is 16 px', () => {
  let context;
  let profile;
  before(async () => {
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-chromium-'));
    fs.mkdirSync(path.join(profile, 'Default'));
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'),
                     JSON.stringify({ webkit: { webprefs: { minimum_font_size: 16 } } }));
    context = await driver.chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath, headless: true, locale: 'en-US',
      viewport: { width: 1000, height: 800 },
      args: ChromiumFlags,
    });
  });
  after(async () => {
    await context?.close();
    if (profile) fs.rmSync(profile, { recursive: true, force: true });
  });

  it('at desktop size, in every language: the flowing layout, nothing over another', async () => {
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    for (const lang of ['original', 'de', 'en']) {
      await page.goto(`${pathToFileURL(pageAlone()).href}?lang=${lang}`);
      await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true);
      await page.waitForTimeout(100);
      const m = await measure(page);
      assert.ok(Object.values(m.labels).every((label) => label.font >= 16), lang);
      expectFlowingLayout(m);
      expectBufferOfTheShownPixels(m);
    }
    await expectVessel(page);
    assert.deepEqual(page.errors, []);
  });
});

describe('a browser with WebGL turned off', () => {
  let browser;
  before(async () => { browser = await launch(['--disable-webgl']); });
  after(async () => { await browser?.close(); });

  it('says in the picture\'s place why there is no picture; the rest works', async () => {
    const page = await openOn(browser, { viewport: { width: 1000, height: 800 } });
    const note = await page.evaluate(() => {
      const element = document.getElementById('noPicture');
      return { text: element.textContent, shown: !element.hidden && element.offsetHeight > 0,
               picture: document.getElementById('picture').hidden };
    });
    assert.ok(note.shown && note.picture, JSON.stringify(note));
    assert.match(note.text, /cannot draw the picture.*WebGL/);
    await page.click('#BitBtn1');
    await page.waitForFunction(() => document.getElementById('motion').textContent ===
                               'The ball is rising through the liquid.');
    await tapThrough(page, false);
    assert.deepEqual(page.errors, []);
  });
});
