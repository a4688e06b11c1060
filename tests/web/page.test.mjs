// The web edition in a real browser: the page is the window, its picture follows the view
// mapping, Go!, Restart and Exit work with the mends, and the dialogs are modal while the
// run and the picture go on. Run by ctest (label "web"); skipped without the page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { loadDriverOrSkip, openPage, startBrowser } from './browser.mjs';
import {
  Ambient, ballHeightOnScreen, drawnExtent, drawnNear, grabPicture, isBackground, lineRows,
  mappingOf, near, vesselPixels,
} from './picture.mjs';
import { decodePng } from './png.mjs';

const driver = await loadDriverOrSkip();

const RadiusMessage = 'error, incorrect size, \r\n please insert new number <=0,5';
const MassMessage = 'Mass cant be negative';
const DensityMessage = 'Cant be negative or equval 0';

// The dialog as the user sees it: caption, text (CR LF shown as a line break), stop icon.
async function openDialog(page) {
  await page.locator('#messageBox[open]').waitFor({ timeout: 5000 });
  return page.evaluate(() => ({
    caption: document.getElementById('messageCaption').textContent,
    text: document.getElementById('messageText').textContent,
    stopIcon: !document.getElementById('messageIcon').hidden,
    buttons: [...document.querySelectorAll('#messageBox button')].map((b) => b.textContent),
  }));
}

const dialogIsOpen = (page) => page.evaluate(() => document.getElementById('messageBox').open);

async function setField(page, id, text) {
  await page.fill(`#${id}`, text);
}

// Waits until the ball's height on screen satisfies `accept`, or fails after `ms`.
async function waitForBall(page, map, lines, accept, ms, what) {
  const deadline = Date.now() + ms;
  let height = null;
  while (Date.now() < deadline) {
    height = ballHeightOnScreen(await grabPicture(page), map, lines);
    if (accept(height)) return height;
    await page.waitForTimeout(50);
  }
  assert.fail(`${what}: the ball's height on screen stayed ${height}`);
}

// Waits until the vessel's content differs from `before` (from vesselPixels); false after `ms`.
async function changesWithin(page, map, before, ms) {
  const deadline = Date.now() + ms;
  while (Date.now() < deadline) {
    await page.waitForTimeout(100);
    if (vesselPixels(await grabPicture(page), map) !== before) return true;
  }
  return false;
}

// The ball rises and then floats: once above 8 it is at the surface for good.
const atSurface = (h) => h !== null && h > 7.6 && h < 8.4;

describe('the page in a browser whose language writes 1.5', () => {
  let browser;
  before(async () => { browser = await startBrowser(driver, 'en-US'); });
  after(async () => { await browser?.close(); });

  it('is the window: components by name, labels, default texts, sizes and tab order', async () => {
    const page = await openPage(browser);
    const texts = await page.evaluate(() => Object.fromEntries(
        ['StaticText4', 'StaticText2', 'StaticText1', 'BitBtn1', 'BitBtn2', 'BitBtn3']
            .map((id) => [id, document.getElementById(id).textContent])));
    assert.deepEqual(texts, {
      StaticText4: 'Плотность ж. кг\\м^3, (>0)',
      StaticText2: 'Радиус шара,м, (0;0.5)',
      StaticText1: 'Масса,кг, (>0 )',
      BitBtn1: 'Go!', BitBtn2: 'Restart', BitBtn3: 'Exit',
    });
    // The radius in the language's own format, so that it reads back untouched.
    assert.deepEqual([await page.inputValue('#Edit1'), await page.inputValue('#Edit2'),
                      await page.inputValue('#Edit3')], ['1000', '0.15', '5']);
    const boxes = await page.evaluate(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      };
      const client = box('picture');
      const panel = box('Panel1');
      return {
        picture: client.slice(2),
        panel: [panel[0] - client[0], panel[1] - client[1], panel[2], panel[3]],
        edit2: box('Edit2').map((v, i) => (i < 2 ? v - panel[i] : v)),
        go: box('BitBtn1').map((v, i) => (i < 2 ? v - panel[i] : v)),
      };
    });
    assert.deepEqual(boxes, {
      picture: [781, 614],
      panel: [-24, 528, 809, 89],
      edit2: [184, 32, 97, 21],
      go: [432, 32, 121, 25],
    });
    // Focus starts on Go!; Tab goes Go!, radius, density, mass, Restart, Exit, on to the
    // chooser, the run data view's title (closed) and out of the page; Shift+Tab goes back the
    // same way. No element has a tab index that puts it in the order but the run data view's
    // chart, in the document's order inside the view (the note after Exit takes focus from the
    // script only).
    const focused = () => page.evaluate(() =>
      (document.activeElement === document.body ? 'body' : document.activeElement.id));
    const Order = ['BitBtn1', 'Edit2', 'Edit1', 'Edit3', 'BitBtn2', 'BitBtn3', 'language',
                   'runDataTitle', 'body'];
    for (const shift of [false, true]) {
      const order = [await focused()];
      for (let i = 0; i < Order.length - 1; i++) {
        await page.keyboard.press(shift ? 'Shift+Tab' : 'Tab');
        order.push(await focused());
      }
      assert.deepEqual(order, shift ? ['body', ...Order.slice(0, -1).reverse()] : Order);
    }
    assert.deepEqual(await page.evaluate(() =>
      [...document.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex >= 0)
        .map((e) => [e.id, e.tabIndex])), [['runChart', 0]]);
    assert.deepEqual(page.buoyancyErrors, []);
    // One self-contained file: nothing is fetched from anywhere.
    assert.deepEqual(page.buoyancyFetched, []);
    assert.equal(await page.title(), 'buoyancy');
  });

  it('draws the vessel on the clear colour where the view mapping puts it, and no ball', async () => {
    const page = await openPage(browser);
    const map = await mappingOf(page);
    const image = await grabPicture(page);
    assert.equal(image.width, map.width);
    assert.ok(isBackground(image.pixel(2, 2)), `corner ${image.pixel(2, 2)}`);
    assert.ok(isBackground(image.pixel(map.width - 3, 2)));
    const middle = map.column(2.5);
    for (const y of [0, 8]) {
      const row = map.row(y);
      assert.ok(drawnNear(image, middle, row), `line at y ${y}, row ${row}`);
      assert.ok(isBackground(image.pixel(middle, row - 4)), `above the line at y ${y}`);
      assert.ok(isBackground(image.pixel(middle, row + 4)), `below the line at y ${y}`);
    }
    const wallRow = map.row(5);
    for (const x of [-5, 5]) {
      const column = map.column(x);
      assert.ok(drawnNear(image, column, wallRow), `wall at x ${x}`);
      assert.ok(isBackground(image.pixel(column - 4, wallRow)));
      assert.ok(isBackground(image.pixel(column + 4, wallRow)));
    }
    // The walls end at 10.
    assert.ok(isBackground(image.pixel(map.column(-5), map.row(10) - 4)));
    // Frames after the first: the flat ambient colour.
    const bottom = drawnExtent(image, middle, map.row(0) - 2, map.row(0) + 2);
    assert.ok(bottom);
    assert.ok(near(image.pixel(middle, bottom.first), Ambient), `${image.pixel(middle, bottom.first)}`);
    // No ball before Go!: at the vessel's centre only the bottom line is drawn near 0.1.
    const centre = drawnExtent(image, map.column(0), map.row(0.1) - 15, map.row(0.1) + 15);
    assert.ok(centre && centre.last - centre.first <= 2, JSON.stringify(centre));
  });

  it('draws the first frame in the full drawing colour and later ones in the ambient one', async () => {
    // Keeps what the first two paints drew, read back before the browser presents them.
    const context = (await startBrowser(driver, 'en-US'));
    try {
      await context.context.addInitScript(() => {
        window.paintedFrames = [];
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => request((time) => {
          callback(time);
          if (window.paintedFrames.length >= 2) return;
          const picture = document.getElementById('picture');
          const gl = picture.getContext('webgl');
          const pixels = new Uint8Array(picture.width * picture.height * 4);
          gl.readPixels(0, 0, picture.width, picture.height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
          window.paintedFrames.push(pixels);
        });
      });
      const page = await openPage(context);
      await page.waitForFunction(() => window.paintedFrames.length === 2);
      const map = await mappingOf(page);
      // The bottom line at the vessel's right half, in the frames' bottom-up rows.
      const colours = await page.evaluate(([width, height, column, top, bottom]) =>
        window.paintedFrames.map((pixels) => {
          for (let row = top; row <= bottom; row++) {
            const i = ((height - 1 - row) * width + column) * 4;
            const colour = [pixels[i], pixels[i + 1], pixels[i + 2]];
            if (Math.abs(colour[0] - 77) > 1 || Math.abs(colour[1] - 128) > 1) return colour;
          }
          return null;
        }), [map.width, map.height, map.column(2.5), map.row(0) - 2, map.row(0) + 2]);
      assert.ok(near(colours[0], [255, 179, 0]), `first frame ${colours[0]}`);
      assert.ok(near(colours[1], Ambient), `second frame ${colours[1]}`);
    } finally {
      await context.close();
    }
  });

  it('Go! with the defaults lifts the ball to the surface; Restart puts it back', async () => {
    const page = await openPage(browser);
    const map = await mappingOf(page);
    const lines = lineRows(await grabPicture(page), map);
    await page.click('#BitBtn1');
    assert.equal(await dialogIsOpen(page), false);
    assert.deepEqual([await page.inputValue('#Edit1'), await page.inputValue('#Edit2'),
                      await page.inputValue('#Edit3')], ['1000', '0.15', '5']);
    const rising = await waitForBall(page, map, lines, (h) => h !== null && h > 1 && h < 7.5,
                                     5000, 'rising');
    assert.ok(rising > 1);
    // It overshoots, bobs while the settling level catches up, and then floats for good: a
    // whole second of readings at the surface.
    const deadline = Date.now() + 20000;
    let since = null;
    while (since === null || Date.now() - since < 1000) {
      assert.ok(Date.now() < deadline, 'the ball did not come to float at the surface');
      const height = ballHeightOnScreen(await grabPicture(page), map, lines);
      since = atSurface(height) ? (since ?? Date.now()) : null;
      await page.waitForTimeout(50);
    }

    await page.click('#BitBtn2');
    await waitForBall(page, map, lines, (h) => h !== null && h < 0.4, 2000, 'after Restart');
    // Idle: the ball rests at its start height.
    await page.waitForTimeout(300);
    const resting = ballHeightOnScreen(await grabPicture(page), map, lines);
    assert.ok(resting !== null && Math.abs(resting - 0.1) < 0.25, `${resting}`);
    assert.deepEqual(page.buoyancyErrors, []);
  });

  it('draws nothing again while the picture stays the same, and draws each move', async () => {
    const page = await openPage(browser);
    const map = await mappingOf(page);
    const lines = lineRows(await grabPicture(page), map);
    const clearsWithin = (ms) => page.evaluate((wait) => new Promise((resolve) => {
      const gl = document.getElementById('picture').getContext('webgl');
      const clear = gl.clear;
      let clears = 0;
      gl.clear = function(mask) {
        clears++;
        return clear.call(this, mask);
      };
      setTimeout(() => {
        delete gl.clear;
        resolve(clears);
      }, wait);
    }), ms);
    assert.equal(await clearsWithin(500), 0, 'frames drawn while nothing moved');
    // What the canvas holds is still the picture.
    assert.deepEqual(lineRows(await grabPicture(page), map), lines);
    // A resize empties the canvas: the still picture is drawn again at the new size.
    await page.setViewportSize({ width: 700, height: 900 });
    await page.waitForTimeout(200);
    const scaled = await mappingOf(page);
    assert.ok(scaled.width < map.width, `buffer ${scaled.width} wide`);
    const image = await grabPicture(page);
    for (const y of [0, 8]) {
      assert.ok(drawnNear(image, scaled.column(2.5), scaled.row(y)), `line at y ${y}`);
    }
    await page.setViewportSize({ width: 1400, height: 900 });
    await page.waitForTimeout(200);
    assert.deepEqual(lineRows(await grabPicture(page), map), lines);
    await page.click('#BitBtn1');
    assert.ok(await clearsWithin(500) > 10, 'the moving ball is not drawn');
  });

  it('Go! pressed again during a run leaves the immersion timer running on its period', async () => {
    const page = await openPage(browser);
    // Every interval the page sets or clears from now on.
    await page.evaluate(() => {
      window.intervalCalls = [];
      const set = window.setInterval, clear = window.clearInterval;
      window.setInterval = function(callback, ms, ...rest) {
        const id = set.call(this, callback, ms, ...rest);
        window.intervalCalls.push(`set ${ms} -> ${id}`);
        return id;
      };
      window.clearInterval = function(id) {
        window.intervalCalls.push(`clear ${id}`);
        return clear.call(this, id);
      };
    });
    await page.click('#BitBtn1');
    const started = await page.evaluate(() => window.intervalCalls);
    assert.equal(started.length, 1);
    assert.match(started[0], /^set 20 -> /);
    // Restarting it on every press would hold off its every tick: the ball would barely rise.
    for (let i = 0; i < 20; i++) await page.click('#BitBtn1');
    const calls = await page.evaluate(() => window.intervalCalls);
    assert.deepEqual(calls.filter((call) => !/^set 10 -> /.test(call)), started);
    assert.deepEqual(page.buoyancyErrors, []);
  });

  // Each range message, and the error box, while a run is under way: the dialog is modal and
  // the ball goes on moving under it.
  const cases = [
    { field: 'Edit2', text: '0.6', message: RadiusMessage, after: '0.5', close: 'Enter' },
    { field: 'Edit3', text: '-1', message: MassMessage, after: '5', close: 'Escape' },
    { field: 'Edit1', text: '0', message: DensityMessage, after: '1000', close: 'OK' },
    { field: 'Edit2', text: '0,15', message: "'0,15' is not a valid floating point value.",
      after: '0,15', close: 'Escape', error: true },
  ];
  for (const c of cases) {
    it(`${c.field} "${c.text}" opens "${c.message.split('\r')[0]}" while the picture moves`, async () => {
      const page = await openPage(browser);
      const map = await mappingOf(page);
      // A ball of 12 kg rises slowly (buoyancy factor about 0.18), for about three seconds.
      await setField(page, 'Edit3', '12');
      const still = vesselPixels(await grabPicture(page), map);
      await page.click('#BitBtn1');
      assert.ok(await changesWithin(page, map, still, 3000), 'the run did not start');
      await setField(page, c.field, c.text);
      await page.click('#BitBtn1');
      const dialog = await openDialog(page);
      assert.deepEqual(dialog, {
        caption: 'buoyancy',
        text: c.message.replace(/\r\n/g, '\n'),
        stopIcon: Boolean(c.error),
        buttons: ['OK'],
      });
      // The run and the picture go on under the dialog.
      const first = vesselPixels(await grabPicture(page), map);
      assert.ok(await changesWithin(page, map, first, 3000),
                'the picture stood still under the dialog');
      // Modal: the page's buttons take no click meanwhile.
      await page.click('#BitBtn2', { force: true, timeout: 1000 }).catch(() => {});
      assert.equal(await dialogIsOpen(page), true);
      if (c.close === 'OK') await page.click('#messageOk');
      else await page.keyboard.press(c.close);
      await page.waitForFunction(() => !document.getElementById('messageBox').open,
                                 null, { timeout: 2000 });
      assert.equal(await page.inputValue(`#${c.field}`), c.after);
      // Restart was not pressed: the run goes on.
      const closed = vesselPixels(await grabPicture(page), map);
      assert.ok(await changesWithin(page, map, closed, 3000), 'the run stopped');
      assert.deepEqual(page.buoyancyErrors, []);
    });
  }

  it('shows a text past a NUL whole in the error box', async () => {
    const page = await openPage(browser);
    await page.evaluate(() => { document.getElementById('Edit3').value = '5\u0000x'; });
    await page.click('#BitBtn1');
    const dialog = await openDialog(page);
    assert.equal(dialog.text, "'5\u0000x' is not a valid floating point value.");
    await page.keyboard.press('Enter');
  });

  it('Exit stops the timers and says that the program has ended', async () => {
    // Counts the page's running intervals (the three timers are intervals).
    await browser.context.addInitScript(() => {
      const running = new Set();
      const set = window.setInterval, clear = window.clearInterval;
      window.setInterval = function(...args) {
        const id = set.apply(this, args);
        running.add(id);
        return id;
      };
      window.clearInterval = function(id) {
        running.delete(id);
        return clear.call(this, id);
      };
      window.runningIntervals = () => running.size;
    });
    const page = await openPage(browser);
    assert.equal(await page.evaluate(() => runningIntervals()), 1);
    await page.click('#BitBtn1');
    await page.waitForTimeout(1500);  // the settling timer is on by now
    assert.equal(await page.evaluate(() => runningIntervals()), 3);
    await page.click('#BitBtn3');
    await page.locator('#ended').waitFor({ state: 'visible', timeout: 2000 });
    assert.match(await page.textContent('#ended'), /program has ended/);
    assert.equal(await page.locator('#Form1').isVisible(), false);
    assert.equal(await page.evaluate(() => runningIntervals()), 0);
    assert.deepEqual(page.buoyancyErrors, []);
  });

  it('under CSS zoom 3 on the root, as zoom extensions set it, Exit is reached by scrolling', async () => {
    const page = await openPage(browser);
    await page.evaluate(() => { document.documentElement.style.zoom = '3'; });
    await page.waitForTimeout(200);
    // Scrolled as a user scrolls: the page itself, to its far corner.
    const seen = await page.evaluate(() => {
      const root = document.scrollingElement;
      window.scrollTo(root.scrollWidth, root.scrollHeight);
      const exit = document.getElementById('BitBtn3').getBoundingClientRect();
      const hit = document.elementFromPoint(exit.left + exit.width / 2, exit.top + exit.height / 2);
      return { hit: hit && hit.id, screenScrolled: document.getElementById('screen').scrollLeft };
    });
    assert.deepEqual(seen, { hit: 'BitBtn3', screenScrolled: 0 });
    assert.deepEqual(page.buoyancyErrors, []);
  });

  // The README's picture of the page: the window with the ball floating at the surface, written
  // where BUOYANCY_SCREENSHOT says (ctest names a file in the build tree).
  it('takes the screenshot for the README, the ball floating', async (t) => {
    const file = process.env.BUOYANCY_SCREENSHOT;
    if (!file) {
      t.skip('BUOYANCY_SCREENSHOT names no file');
      return;
    }
    const page = await openPage(browser);
    const map = await mappingOf(page);
    const lines = lineRows(await grabPicture(page), map);
    await page.click('#BitBtn1');
    // Floating, as the state says: the ball passes the surface on its way up and down before.
    await page.waitForFunction(
        () => document.getElementById('motion').textContent.includes('floating'), null,
        { timeout: 20000 });
    await waitForBall(page, map, lines, atSurface, 20000, 'floating');
    fs.mkdirSync(path.dirname(file), { recursive: true });
    await page.locator('#Form1').screenshot({ path: file });
    // The file is the whole window, and its picture shows the ball at the surface.
    const shot = decodePng(fs.readFileSync(file));
    const [form, picture] = await Promise.all(
        ['#Form1', '#picture'].map((id) => page.locator(id).boundingBox()));
    assert.deepEqual([shot.width, shot.height], [Math.round(form.width), Math.round(form.height)]);
    const dx = Math.round(picture.x - form.x), dy = Math.round(picture.y - form.y);
    const inPicture = { pixel: (x, y) => shot.pixel(x + dx, y + dy) };
    assert.ok(atSurface(ballHeightOnScreen(inPicture, map, lines)), 'the ball in the screenshot');
    assert.deepEqual(page.buoyancyErrors, []);
  });
});

// A language that writes 1,5: commaScenarios in scenarios.mjs, run in every engine.

// The page in each language (?lang=), through the DOM: the three labels and the language they
// are marked with, a range message, the error box, and no label over a field or a button.
describe('the page in the reader\'s language', () => {
  let browser;
  before(async () => { browser = await startBrowser(driver, 'en-US'); });
  after(async () => { await browser?.close(); });

  const Original = {
    labels: ['Плотность ж. кг\\м^3, (>0)', 'Радиус шара,м, (0;0.5)', 'Масса,кг, (>0 )'],
    labelLang: 'ru', messageLang: 'en', page: 'en', chosen: 'original',
    radius: RadiusMessage, refused: "'abc' is not a valid floating point value.",
  };
  const German = {
    labels: ['Dichte der Flüssigkeit, kg/m³ (> 0)', 'Kugelradius, m (0; 0.5)',
             'Kugelmasse, kg (> 0)'],
    labelLang: 'de', messageLang: 'de', page: 'de', chosen: 'de',
    // The range with the separator the fields are read with.
    radius: 'Fehler: Der Radius ist zu groß.\r\nBitte eine Zahl bis höchstens 0.5 eingeben.',
    refused: '„abc“ ist keine gültige Zahl.',
  };
  const cases = [
    ['', Original],
    ['?lang=original', Original],
    // An unknown code falls back to the original.
    ['?lang=xx', Original],
    ['?lang=en', {
      labels: ['Liquid density, kg/m³ (> 0)', 'Ball radius, m (0; 0.5)', 'Ball mass, kg (> 0)'],
      labelLang: 'en', messageLang: 'en', page: 'en', chosen: 'en',
      radius: 'Error: the radius is too large.\r\nPlease enter a number no greater than 0.5.',
      refused: "'abc' is not a valid number.",
    }],
    ['?lang=de', German],
    // Language codes are case-insensitive.
    ['?lang=DE', German],
  ];
  const labelsOf = (page) => page.evaluate(() => ['StaticText4', 'StaticText2', 'StaticText1']
      .map((id) => [document.getElementById(id).textContent, document.getElementById(id).lang]));

  for (const [query, c] of cases) {
    it(`${query || 'no ?lang='}: labels, a range message and the error box`, async () => {
      const page = await openPage(browser, query);
      assert.deepEqual(await labelsOf(page), c.labels.map((text) => [text, c.labelLang]));
      assert.deepEqual(await page.evaluate(() => [
        document.documentElement.lang, document.getElementById('language').value]),
                       [c.page, c.chosen]);
      await setField(page, 'Edit2', '0.7');
      await page.click('#BitBtn1');
      assert.equal((await openDialog(page)).text, c.radius.replace(/\r\n/g, '\n'));
      assert.equal(await page.evaluate(() => document.getElementById('messageText').lang),
                   c.messageLang);
      await page.keyboard.press('Enter');
      // The number format is the browser's, whatever the language.
      assert.equal(await page.inputValue('#Edit2'), '0.5');
      await setField(page, 'Edit3', 'abc');
      await page.click('#BitBtn1');
      const dialog = await openDialog(page);
      assert.equal(dialog.text, c.refused);
      assert.equal(dialog.stopIcon, true);
      await page.keyboard.press('Enter');

      // Every label whole, inside the panel, clear of every field and button.
      const boxes = await page.evaluate(() => {
        const box = (e) => {
          const r = e.getBoundingClientRect();
          return { id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        };
        const panel = document.getElementById('Panel1');
        return {
          panel: box(panel),
          labels: [...panel.querySelectorAll('label')].map((label) => ({
            ...box(label), clipped: label.scrollWidth > label.clientWidth ||
                                    label.scrollHeight > label.clientHeight })),
          controls: [...panel.querySelectorAll('input, button')].map(box),
        };
      });
      const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                b.top < a.bottom;
      for (const label of boxes.labels) {
        assert.equal(label.clipped, false, `${label.id} cut off`);
        assert.ok(label.left >= boxes.panel.left && label.right <= boxes.panel.right &&
                  label.top >= boxes.panel.top && label.bottom <= boxes.panel.bottom,
                  `${label.id} outside the panel`);
        for (const control of boxes.controls) {
          assert.ok(!overlap(label, control), `${label.id} over ${control.id}`);
        }
      }
      assert.deepEqual(page.buoyancyErrors, []);
    });
  }

  it('the chooser: named, reached by its access key, switches at once, remembered', async () => {
    const page = await openPage(browser);
    assert.deepEqual(await page.evaluate(() => {
      const chooser = document.getElementById('language');
      return [chooser.labels[0].textContent, chooser.closest('#Form1') === null,
              [...chooser.options].map((option) => [option.value, option.lang])];
    }), ['Language', true, [['original', 'en'], ['de', 'de'], ['en', 'en']]]);
    // The access key is written beside the chooser, and read with it.
    assert.deepEqual(await page.evaluate(() => {
      const chooser = document.getElementById('language');
      const hint = document.getElementById(chooser.getAttribute('aria-describedby'));
      return [hint.textContent, hint.parentNode === chooser.parentNode,
              hint.getBoundingClientRect().width > 0];
    }), ['Shortcut: Alt+L', true, true]);
    await page.keyboard.press('Alt+l');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'language');
    await page.selectOption('#language', 'de');
    assert.deepEqual((await labelsOf(page))[1], ['Kugelradius, m (0; 0.5)', 'de']);
    assert.deepEqual(await page.evaluate(() => [
      document.documentElement.lang, document.getElementById('languageLabel').textContent,
      document.getElementById('languageHint').textContent,
      document.getElementById('picture').getAttribute('aria-label'),
      document.getElementById('motion').textContent]),
                     ['de', 'Sprache', 'Tastenkürzel: Alt+L',
                      'Ein Gefäß mit Flüssigkeit, von der Seite gesehen, mit einer Kugel darin',
                      'Die Kugel liegt am Boden des Gefäßes.']);
    // Remembered by the page opened from disk; an address's ?lang= still wins.
    await page.reload();
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true);
    assert.deepEqual((await labelsOf(page))[1], ['Kugelradius, m (0; 0.5)', 'de']);
    const english = await openPage(browser, '?lang=en');
    assert.deepEqual((await labelsOf(english))[1], ['Ball radius, m (0; 0.5)', 'en']);
    // Chosen in a page opened with ?lang=, the choice outlasts a reload too.
    await english.selectOption('#language', 'original');
    await english.reload();
    await english.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true);
    assert.deepEqual((await labelsOf(english))[1], ['Радиус шара,м, (0;0.5)', 'ru']);
    assert.deepEqual([...page.buoyancyErrors, ...english.buoyancyErrors], []);
  });
});
