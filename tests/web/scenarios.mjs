// What the page must do in every engine, as one list of scenarios over the small page interface
// of engines.mjs: the picture, Go! with the defaults and what the live region says, the three
// range messages in turn, the error box, Restart, Exit, and a language that writes 1,5.
import assert from 'node:assert/strict';

import { until } from './engines.mjs';
import { decodePng } from './png.mjs';
import {
  ballHeightOnScreen, drawnNear, isBackground, lineRows, ViewMapping,
} from './picture.mjs';

export const RadiusMessage = 'error, incorrect size, \n please insert new number <=0,5';
export const MassMessage = 'Mass cant be negative';
export const DensityMessage = 'Cant be negative or equval 0';
export const PictureName = 'A vessel of liquid seen from the side, with a ball in it';
export const Ended = 'The program has ended. Reload the page to start it again.';
export const Spoken = {
  atBottom: 'The ball rests at the bottom of the vessel.',
  rising: 'The ball is rising through the liquid.',
  floating: 'The ball is floating at the surface.',
};

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The view mapping of the picture: its drawing buffer and the designed window's outer size.
export async function mappingOf(page) {
  const [width, height, outerWidth, outerHeight] = await page.evaluate(() => [
    document.getElementById('picture').width, document.getElementById('picture').height,
    Module.page.outerWidth(), Module.page.outerHeight()]);
  return new ViewMapping(width, height, outerWidth / outerHeight);
}

export const grab = async (page) => decodePng(await page.screenshot('#picture'));

// The box as the user sees it, or null when none is open.
export const openBox = (page) => page.evaluate(() => {
  const box = document.getElementById('messageBox');
  return box.open ? { text: document.getElementById('messageText').textContent,
                      stopIcon: !document.getElementById('messageIcon').hidden,
                      role: box.getAttribute('role'),
                      focused: document.activeElement.id } : null;
});

const fields = (page) => page.evaluate(() => ['Edit1', 'Edit2', 'Edit3'].map(
    (id) => document.getElementById(id).value));

// Records every text the live region is given, with the time, from now on.
const listen = (page) => page.evaluate(() => {
  window.spokenLog = [];
  const region = document.getElementById('motion');
  new MutationObserver(() => window.spokenLog.push([performance.now(), region.textContent]))
      .observe(region, { childList: true, characterData: true, subtree: true });
});

async function closeBox(page, how) {
  if (how === 'OK') await page.click('#messageOk');
  else await page.press(how);
}

// Chooses the language `code` as a user does, in the chooser (which the page remembers for the
// next page, so a scenario that chooses one ends by choosing the original again).
const choose = (page, code) => page.evaluate((chosen) => {
  const chooser = document.getElementById('language');
  chooser.value = chosen;
  chooser.dispatchEvent(new Event('change'));
}, code);

// In every language the radius's range, in its label and in its message, is written with the
// decimal separator the fields are read with; the original's texts stand as they are.
const rangesWrittenWith = (separator) => ({
  name: `in every language the radius's range is written with "${separator}" in its label and ` +
        'its message, the original\'s as it stands',
  async run(page) {
    const expected = {
      original: ['(0;0.5)', '<=0,5'],
      en: [`(0; 0${separator}5)`, `than 0${separator}5.`],
      de: [`(0; 0${separator}5)`, `höchstens 0${separator}5 `],
    };
    for (const [code, [inLabel, inMessage]] of Object.entries(expected)) {
      await choose(page, code);
      const label = await page.evaluate(() => document.getElementById('StaticText2').textContent);
      assert.ok(label.includes(inLabel), `${code}: ${label}`);
      await page.fill('#Edit2', `0${separator}7`);
      await page.click('#BitBtn1');
      await until(async () => (await openBox(page)) !== null, 5000, 'the radius message');
      const { text } = await openBox(page);
      assert.ok(text.includes(inMessage), `${code}: ${text}`);
      await page.press('Enter');
      await until(async () => (await openBox(page)) === null, 5000, 'the box closed');
    }
    await choose(page, 'original');
  },
});

export const scenarios = [
  rangesWrittenWith('.'),
  {
    name: 'starts: labels name the fields, the picture has its text, the vessel is drawn',
    async run(page) {
      const seen = await page.evaluate(() => {
        const picture = document.getElementById('picture');
        const box = picture.getBoundingClientRect();
        return {
          labels: ['Edit1', 'Edit2', 'Edit3'].map((id) =>
            [...document.getElementById(id).labels].map((label) => label.id)),
          picture: [picture.getAttribute('role'), picture.getAttribute('aria-label')],
          described: document.getElementById(picture.getAttribute('aria-describedby'))
                         .getAttribute('aria-live'),
          buffer: [picture.width, picture.height],
          shown: [box.width * devicePixelRatio, box.height * devicePixelRatio],
          box: document.getElementById('messageBox').getAttribute('role'),
          noPicture: !document.getElementById('noPicture').hidden,
          // The view's aspect ratio is the designed window's: the window as shown at 100 %.
          outer: [Module.page.outerWidth(), Module.page.outerHeight()],
          form: [document.getElementById('Form1').offsetWidth,
                 document.getElementById('Form1').offsetHeight],
        };
      });
      assert.deepEqual(seen.labels, [['StaticText4'], ['StaticText2'], ['StaticText1']]);
      assert.deepEqual(seen.picture, ['img', PictureName]);
      assert.equal(seen.described, 'polite');
      assert.equal(seen.box, 'alertdialog');
      assert.equal(seen.noPicture, false);
      assert.deepEqual(seen.outer, seen.form);
      assert.deepEqual(seen.buffer, seen.shown.map(Math.round));
      const map = await mappingOf(page);
      const image = await grab(page);
      assert.equal(image.width, map.width);
      assert.ok(isBackground(image.pixel(2, 2)), `corner ${image.pixel(2, 2)}`);
      for (const y of [0, 8]) assert.ok(drawnNear(image, map.column(2.5), map.row(y)), `line ${y}`);
      for (const x of [-5, 5]) assert.ok(drawnNear(image, map.column(x), map.row(5)), `wall ${x}`);
    },
  },
  {
    name: 'Go! lifts the ball to float; the live region says so once a second at most; Restart',
    async run(page) {
      const map = await mappingOf(page);
      const lines = lineRows(await grab(page), map);
      await listen(page);
      await page.click('#BitBtn1');
      assert.equal(await openBox(page), null);
      assert.deepEqual(await fields(page), ['1000', '0.15', '5']);
      await until(async () => (await page.evaluate(() =>
        document.getElementById('motion').textContent)) === Spoken.floating, 20000,
                  'the live region saying the ball floats');
      const height = ballHeightOnScreen(await grab(page), map, lines);
      assert.ok(height !== null && height > 7.6 && height < 8.4, `on screen at ${height}`);
      const log = await page.evaluate(() => window.spokenLog);
      const said = log.map(([, text]) => text);
      assert.equal(said[0], Spoken.rising, said.join(' / '));
      assert.equal(said.at(-1), Spoken.floating);
      for (let i = 1; i < log.length; i++) {
        assert.ok(log[i][0] - log[i - 1][0] > 900, `spoke twice within a second: ${said}`);
      }
      await page.click('#BitBtn2');
      await until(async () => {
        const h = ballHeightOnScreen(await grab(page), map, lines);
        return h !== null && h < 0.4;
      }, 3000, 'the ball back at the bottom');
      await until(async () => (await page.evaluate(() =>
        document.getElementById('motion').textContent)) === Spoken.atBottom, 3000,
                  'the live region saying the ball is at the bottom');
    },
  },
  {
    name: 'the three range messages in turn, each open until closed',
    async run(page) {
      await page.fill('#Edit2', '0.7');
      await page.fill('#Edit3', '0');
      await page.fill('#Edit1', '0');
      await page.click('#BitBtn1');
      for (const [message, how] of [[RadiusMessage, 'OK'], [MassMessage, 'Enter'],
                                    [DensityMessage, 'Escape']]) {
        await until(async () => (await openBox(page))?.text === message, 5000, message);
        // A box closes only when the user closes it.
        await pause(300);
        assert.deepEqual(await openBox(page), { text: message, stopIcon: false,
                                                role: 'alertdialog', focused: 'messageOk' });
        await closeBox(page, how);
      }
      await until(async () => (await openBox(page)) === null, 2000, 'the last box closed');
      assert.deepEqual(await fields(page), ['1000', '0.5', '5']);
    },
  },
  {
    name: 'the error box: stop icon, Tab stays on OK, Escape closes it',
    async run(page) {
      await page.fill('#Edit3', 'abc');
      await page.click('#BitBtn1');
      await until(async () => (await openBox(page)) !== null, 5000, 'the error box');
      for (const shift of [false, true]) {
        await page.press('Tab', shift);
        assert.deepEqual(await openBox(page), {
          text: "'abc' is not a valid floating point value.", stopIcon: true,
          role: 'alertdialog', focused: 'messageOk' });
      }
      await page.press('Escape');
      await until(async () => (await openBox(page)) === null, 2000, 'the box closed');
      assert.deepEqual(await fields(page), ['1000', '0.15', 'abc']);
    },
  },
  {
    name: 'a typed right-to-left override turns only the quoted text in the error box',
    async run(page) {
      await page.fill('#Edit3', '\u202e5');
      await page.click('#BitBtn1');
      await until(async () => (await openBox(page)) !== null, 5000, 'the error box');
      // Shown as typed, the words in their order: the opening quote, the typed 5, the closing
      // quote and "is", and "value" from left to right.
      const seen = await page.evaluate(() => {
        const text = document.getElementById('messageText');
        const left = (node, from, to) => {
          const range = document.createRange();
          range.setStart(node, from);
          range.setEnd(node, to);
          return range.getBoundingClientRect().left;
        };
        const [opening, quoted, rest] = text.childNodes;
        const words = rest.textContent;
        return {
          text: text.textContent,
          quoted: [quoted.nodeName, quoted.textContent],
          lefts: [left(opening, 0, 1), left(quoted.firstChild, 1, 2), left(rest, 0, 1),
                  left(rest, words.indexOf('is'), words.indexOf('is') + 2),
                  left(rest, words.indexOf('value'), words.indexOf('value') + 5)],
        };
      });
      assert.equal(seen.text, "'\u202e5' is not a valid floating point value.");
      assert.deepEqual(seen.quoted, ['BDI', '\u202e5']);
      for (let i = 1; i < seen.lefts.length; i++) {
        assert.ok(seen.lefts[i - 1] < seen.lefts[i], `out of order: ${seen.lefts}`);
      }
      await page.press('Escape');
      await until(async () => (await openBox(page)) === null, 2000, 'the box closed');
      assert.deepEqual(await fields(page), ['1000', '0.15', '\u202e5']);
    },
  },
  {
    name: 'Tab goes from Exit on to the chooser, Shift+Tab back; a main landmark, one heading',
    async run(page) {
      await page.evaluate(() => document.getElementById('BitBtn3').focus());
      await page.press('Tab');
      const focused = () => page.evaluate(() => document.activeElement.id);
      assert.equal(await focused(), 'language');
      await page.press('Tab', true);
      assert.equal(await focused(), 'BitBtn3');
      assert.deepEqual(await page.evaluate(() => {
        const main = document.querySelectorAll('main');
        return [main.length, main[0].contains(document.getElementById('Form1')),
                main[0].contains(document.getElementById('language')),
                // The one heading shown; the note after Exit takes its place once the window goes.
                [...document.querySelectorAll('h1')].filter((h) => !h.closest('[hidden]'))
                  .map((h) => h.textContent)];
      }), [1, true, true, ['Form1']]);
    },
  },
  {
    name: 'Go!, Restart and Exit sent by a script while a box is open change nothing',
    async run(page) {
      const clickAll = () => page.evaluate(() => {
        for (const id of ['BitBtn1', 'BitBtn2', 'BitBtn3']) document.getElementById(id).click();
      });
      await page.fill('#Edit2', '0.7');
      await page.click('#BitBtn1');
      await until(async () => (await openBox(page))?.text === RadiusMessage, 5000, 'the box');
      await clickAll();
      await pause(300);
      assert.deepEqual(await openBox(page), { text: RadiusMessage, stopIcon: false,
                                              role: 'alertdialog', focused: 'messageOk' });
      assert.deepEqual(await fields(page), ['1000', '0.7', '5']);
      assert.equal(await page.evaluate(() => document.getElementById('Form1').hidden), false);
      // Sent in the same turn as OK: in Chromium and Firefox before Go! has gone on from the box
      // it waited in (WebKit lets it go on first, and the second Go! is a Go! like any).
      await page.evaluate(() => {
        document.getElementById('messageOk').click();
        document.getElementById('BitBtn1').click();
      });
      // Go! goes on as if nothing had come: the radius written back, the ball rising.
      await until(async () => (await page.evaluate(() =>
        document.getElementById('motion').textContent)) === Spoken.rising, 5000,
                  'the live region saying the ball rises');
      assert.equal(await openBox(page), null);
      assert.deepEqual(await fields(page), ['1000', '0.5', '5']);
      assert.equal(await page.evaluate(() => document.getElementById('Form1').hidden), false);
    },
  },
  {
    name: 'the chooser names each language in that language once the page is up',
    async run(page) {
      const names = () => page.evaluate(() =>
        [...document.getElementById('language').options].map((option) => option.textContent));
      await until(async () => (await names())[1] !== 'de', 5000, 'the languages named');
      assert.deepEqual(await names(), ['Original', 'Deutsch', 'English']);
    },
  },
  {
    name: 'in every language each label keeps to its column, breaks only between words, and ' +
          'the three share a baseline, clear of each other and of the fields',
    async run(page) {
      const seen = await page.evaluate(() => {
        const chooser = document.getElementById('language');
        const panel = document.getElementById('Panel1').getBoundingClientRect();
        const box = (e) => {
          const r = e.getBoundingClientRect();
          return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        };
        return [...chooser.options].map((option) => {
          chooser.value = option.value;
          chooser.dispatchEvent(new Event('change'));
          const labels = ['StaticText4', 'StaticText2', 'StaticText1'].map((id) => {
            const label = document.getElementById(id);
            // An empty inline box sits on the baseline of the line it ends.
            const probe = document.createElement('span');
            probe.style.cssText = 'display: inline-block; width: 0; height: 0';
            label.appendChild(probe);
            const baseline = probe.getBoundingClientRect().bottom;
            probe.remove();
            const words = [...label.querySelectorAll('.word')];
            return {
              id, ...box(label), baseline,
              columnRight: panel.left + label.offsetLeft + Module.layout.labels[id].column,
              field: box(document.getElementById(label.htmlFor)),
              words: words.map((w) => w.textContent).join(' ') === label.textContent,
              broken: words.filter((w) => w.getClientRects().length > 1).map((w) => w.textContent),
              lines: new Set(words.map((w) => Math.round(w.getBoundingClientRect().bottom))).size,
            };
          });
          return { code: option.value, labels };
        });
      });
      await choose(page, 'original');
      const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                b.top < a.bottom;
      for (const { code, labels } of seen) {
        for (const label of labels) {
          const what = `${code}: ${label.id}`;
          assert.ok(label.words, `${what}: the caption is its words`);
          assert.deepEqual(label.broken, [], `${what}: broken inside a word or a range`);
          assert.ok(label.right <= label.columnRight + 0.5, `${what} reaches the next column`);
          assert.ok(label.bottom <= label.field.top, `${what} over its field`);
          assert.ok(Math.abs(label.baseline - labels[0].baseline) < 0.5,
                    `${what}: baseline ${label.baseline}, not ${labels[0].baseline}`);
          for (const other of labels) {
            if (other !== label) assert.ok(!overlap(label, other), `${what} over ${other.id}`);
          }
        }
      }
      // A caption wider than its column is laid out in lines.
      assert.ok(seen.some(({ labels }) => labels.some((label) => label.lines > 1)),
                JSON.stringify(seen.map(({ labels }) => labels.map((l) => l.lines))));
    },
  },
  {
    name: 'with the text spacing of WCAG 1.4.12 and a 16 px minimum font, in every language, ' +
          'nothing overlaps and nothing is cut, the window and a box alike',
    async run(page) {
      // The user style that test prescribes, set after the page has loaded as a bookmarklet
      // sets it; every smaller text raised to 16 px, as a browser's minimum font size does.
      await page.evaluate(() => {
        const style = document.createElement('style');
        style.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important;' +
            ' word-spacing: 0.16em !important; font-size: max(16px, 1em) !important; }' +
            ' p { margin-bottom: 2em !important; }';
        document.head.appendChild(style);
      });
      const problems = (ids) => page.evaluate((list) => {
        const found = [];
        const boxes = list.map((id) => [id, document.getElementById(id)]).map(([id, e]) => {
          const r = e.getBoundingClientRect();
          const style = getComputedStyle(e);
          const line = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.2;
          const inner = e.clientHeight - parseFloat(style.paddingTop) -
                        parseFloat(style.paddingBottom);
          // Cut: text past the box that holds it, or a line taller than a field's inside.
          if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1 ||
              (e.tagName === 'INPUT' && line > inner + 0.5)) {
            found.push(`${id} cut: ${e.scrollWidth} x ${e.scrollHeight} in ` +
                       `${e.clientWidth} x ${e.clientHeight}, line ${line}`);
          }
          return [id, r];
        });
        for (const [id, a] of boxes) {
          for (const [other, b] of boxes) {
            if (id < other && a.left < b.right && b.left < a.right && a.top < b.bottom &&
                b.top < a.bottom) found.push(`${id} over ${other}`);
          }
        }
        return found;
      }, ids);
      const window = ['caption', 'StaticText4', 'Edit1', 'StaticText2', 'Edit2',
                      'StaticText1', 'Edit3', 'BitBtn1', 'BitBtn2', 'BitBtn3', 'languageBar'];
      await page.evaluate(() => { document.querySelector('#Form1 .caption').id = 'caption'; });
      for (const code of ['original', 'de', 'en']) {
        await choose(page, code);
        await until(async () => (await problems(window)).length === 0, 2000,
                    `${code}: ${(await problems(window)).join('; ')}`);
      }
      await page.fill('#Edit2', '0.7');
      await page.click('#BitBtn1');
      await until(async () => (await openBox(page)) !== null, 5000, 'the radius message');
      assert.deepEqual(await problems(['messageCaption', 'messageText', 'messageOk']), []);
      await page.press('Enter');
      await choose(page, 'original');
    },
  },
  {
    name: 'Exit ends the program and says so: the note takes focus, the live region says it',
    async run(page) {
      await page.click('#BitBtn1');
      await page.click('#BitBtn3');
      assert.deepEqual(await page.evaluate(() => {
        const note = document.getElementById('ended');
        // With the window gone, the note is the page's one heading, in a status region.
        return { form: document.getElementById('Form1').hidden, note: note.hidden,
                 role: note.parentElement.getAttribute('role'), focused: document.activeElement.id,
                 spoken: document.getElementById('motion').textContent,
                 headings: [...document.querySelectorAll('h1')]
                   .filter((h) => !h.closest('[hidden]')).map((h) => h.id) };
      }), { form: true, note: false, role: 'status', focused: 'ended', spoken: Ended,
            headings: ['ended'] });
    },
  },
];

// In a language that writes 1,5.
export const commaScenarios = [
  rangesWrittenWith(','),
  {
    name: 'starts with "0,15", keeps it on Go! and the ball rises, refuses "0.15"',
    async run(page) {
      assert.deepEqual(await fields(page), ['1000', '0,15', '5']);
      const map = await mappingOf(page);
      const lines = lineRows(await grab(page), map);
      await page.click('#BitBtn1');
      await pause(200);
      assert.equal(await openBox(page), null);
      assert.deepEqual(await fields(page), ['1000', '0,15', '5']);
      await until(async () => {
        const h = ballHeightOnScreen(await grab(page), map, lines);
        return h !== null && h > 1;
      }, 5000, 'the ball rising');
      await page.fill('#Edit2', '0.15');
      await page.click('#BitBtn1');
      await until(async () => (await openBox(page)) !== null, 5000, 'the error box');
      assert.equal((await openBox(page)).text, "'0.15' is not a valid floating point value.");
      await page.press('Enter');
      await page.fill('#Edit2', '0,250');
      await page.click('#BitBtn1');
      await until(async () => (await fields(page))[1] === '0,25', 2000, 'written back as 0,25');
    },
  },
];
