// The three browser engines behind one small interface, so that one list of scenarios runs in
// each: Chromium (playwright-core), Firefox ESR (puppeteer-core over WebDriver BiDi) and
// WebKitGTK (WebKitWebDriver driving MiniBrowser, over plain W3C WebDriver). Firefox and
// WebKitGTK draw WebGL only on a display, so they run on a private Xvfb.
//
//   engine.launch(locale) -> browser     one browser start-up per language
//   browser.open(query)   -> page        the page alone in its folder, loaded and started, with
//                                        `query` ("?a=b", or '') after its address
//   page.evaluate(fn, ...args), page.click(selector), page.fill(selector, text),
//   page.press(key, shift), page.screenshot(selector) -> PNG, page.errors() -> [messages],
//   page.download(selector) -> { name, bytes }: what the browser saves when the selector is
//                                        clicked, as a user's download, read from its folder
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromiumPath, pageAlone, pagePath, SkipStatus } from './browser.mjs';
import { Keys, Session, startDriver } from './webdriver.mjs';
import { hasXvfb, startXvfb } from './xvfb.mjs';

export const FirefoxPath = process.env.BUOYANCY_FIREFOX || '/usr/bin/firefox-esr';
export const WebKitDriverPath = '/usr/bin/WebKitWebDriver';
// Under the multiarch folder of whatever processor this is (x86_64-linux-gnu, ...).
export const MiniBrowserPath = (() => {
  const found = fs.readdirSync('/usr/lib')
      .map((folder) => path.join('/usr/lib', folder, 'webkit2gtk-4.1', 'MiniBrowser'))
      .find((file) => fs.existsSync(file));
  return found || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
})();

// Window size: wide enough that a dialog, centred, leaves the vessel's centre line in view.
const Viewport = { width: 1400, height: 900 };

const pageUrl = (query = '') => pathToFileURL(pageAlone()).href + query;
const started = () => typeof Module !== 'undefined' && Module.calledRun === true;

// Waits in node until `test` (async) is true, or fails after `ms` naming `what`.
export async function until(test, ms, what) {
  const deadline = Date.now() + ms;
  for (;;) {
    if (await test()) return;
    if (Date.now() > deadline) throw new Error(`timed out: ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A folder the browser saves downloads into, emptied when the tests end.
function downloadFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-downloads-'));
  process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// Clicks with `click()` and waits for the file the browser then finishes saving in `folder`
// (a browser writes into a partial file first and renames it when done).
async function savedFile(folder, click) {
  const before = new Set(fs.readdirSync(folder));
  await click();
  let name = null;
  await until(() => {
    const added = fs.readdirSync(folder).filter((file) => !before.has(file) &&
      !/\.(part|download)$/.test(file) && !file.startsWith('.'));
    name = added[0] ?? null;
    return name !== null;
  }, 10000, `a download in ${folder}`);
  // Finished once its size stays put.
  let size = -1;
  await until(() => {
    const now = fs.statSync(path.join(folder, name)).size;
    const settled = now === size && now > 0;
    size = now;
    return settled;
  }, 5000, `${name} written`);
  const bytes = fs.readFileSync(path.join(folder, name));
  fs.rmSync(path.join(folder, name));
  return { name, bytes };
}

const chromium = {
  name: 'chromium',
  required: () => [chromiumPath],
  async launch(locale) {
    const { chromium: driver } = await import('playwright-core');
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-chromium-'));
    const context = await driver.launchPersistentContext(profile, {
      executablePath: chromiumPath, headless: true, locale, viewport: Viewport,
      acceptDownloads: true,
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    return {
      async open(query = '') {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(pageUrl(query));
        await page.waitForFunction(started);
        return {
          evaluate: (fn, ...args) => page.evaluate(([source, list]) =>
            (0, eval)(`(${source})`)(...list), [fn.toString(), args]),
          click: (selector) => page.click(selector),
          fill: (selector, text) => page.fill(selector, text),
          press: (key, shift) => page.keyboard.press(shift ? `Shift+${key}` : key),
          screenshot: (selector) => page.locator(selector).screenshot({ type: 'png' }),
          async download(selector) {
            const [download] = await Promise.all([page.waitForEvent('download'),
                                                  page.click(selector)]);
            const file = await download.path();
            return { name: download.suggestedFilename(), bytes: fs.readFileSync(file) };
          },
          errors: () => errors,
          close: () => page.close(),
        };
      },
      async close() {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
      },
    };
  },
};

const firefox = {
  name: 'firefox',
  required: () => [FirefoxPath, '/usr/bin/Xvfb'],
  async launch(locale) {
    const { default: puppeteer } = await import('puppeteer-core');
    const xvfb = await startXvfb();
    const downloads = downloadFolder();
    const browser = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: FirefoxPath,
      headless: false, defaultViewport: Viewport,
      env: { ...process.env, DISPLAY: xvfb.display, MOZ_CRASHREPORTER_DISABLE: '1' },
      extraPrefsFirefox: {
        'intl.accept_languages': locale, 'intl.locale.requested': locale,
        // No updates, studies or telemetry: nothing reaches the network.
        'app.update.enabled': false, 'network.captive-portal-service.enabled': false,
        'datareporting.policy.dataSubmissionEnabled': false,
        // Downloads go into the test's folder, unasked.
        'browser.download.dir': downloads, 'browser.download.folderList': 2,
        'browser.download.useDownloadDir': true,
        'browser.download.always_ask_before_handling_new_types': false,
        'browser.download.alwaysOpenPanel': false,
      },
    });
    return {
      async open(query = '') {
        const page = await browser.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(pageUrl(query));
        await page.waitForFunction(started);
        return {
          evaluate: (fn, ...args) => page.evaluate(fn, ...args),
          click: (selector) => page.click(selector),
          async fill(selector, text) {
            await page.$eval(selector, (field) => { field.value = ''; });
            await page.type(selector, text);
          },
          async press(key, shift) {
            if (shift) await page.keyboard.down('Shift');
            await page.keyboard.press(key);
            if (shift) await page.keyboard.up('Shift');
          },
          screenshot: async (selector) => Buffer.from(await (await page.$(selector)).screenshot()),
          download: (selector) => savedFile(downloads, () => page.click(selector)),
          errors: () => errors,
          close: () => page.close(),
        };
      },
      async close() {
        await browser.close();
        await xvfb.stop();
      },
    };
  },
};

// Resolves to the next frame the page draws, as a base64 PNG, copied in the animation frame
// callback that drew it.
function readBackPicture() {
  return new Promise((resolve) => {
    const request = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => request.call(window, (time) => {
      callback(time);
      window.requestAnimationFrame = request;
      const picture = document.getElementById('picture');
      const copy = document.createElement('canvas');
      copy.width = picture.width;
      copy.height = picture.height;
      copy.getContext('2d').drawImage(picture, 0, 0);
      resolve(copy.toDataURL('image/png').split(',')[1]);
    });
  });
}

const webkit = {
  name: 'webkit',
  required: () => [WebKitDriverPath, MiniBrowserPath, '/usr/bin/Xvfb',
                   '/usr/share/i18n/locales/ru_RU'],
  // WebKitGTK takes its language from the C library's locale: under LANG=C.UTF-8 it reports
  // "C". Another language is compiled into a private folder (LOCPATH), so that it needs no
  // locale generated for the whole system.
  async launch(locale) {
    const xvfb = await startXvfb();
    // WebKitGTK saves a download into the user's download folder, which the XDG user
    // folders' file names.
    const downloads = downloadFolder();
    const config = downloadFolder();
    fs.writeFileSync(path.join(config, 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
    const env = { ...process.env, DISPLAY: xvfb.display, LANG: 'C.UTF-8',
                  XDG_CONFIG_HOME: config };
    delete env.LC_ALL;
    delete env.LANGUAGE;
    if (locale !== 'C') {
      const name = `${locale.replace('-', '_')}.UTF-8`;
      env.LOCPATH = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-locale-'));
      execFileSync('localedef', ['-i', name.split('.')[0], '-c', '-f', 'UTF-8',
                                 path.join(env.LOCPATH, name)]);
      process.on('exit', () => fs.rmSync(env.LOCPATH, { recursive: true, force: true }));
      env.LANG = name;
    }
    const driver = await startDriver(WebKitDriverPath, env);
    const session = await Session.create(driver.base, {
      'webkitgtk:browserOptions': { binary: MiniBrowserPath, args: ['--automation'] },
    });
    await session.command('POST', '/window/rect', Viewport);
    return {
      async open(query = '') {
        await session.navigate(pageUrl(query));
        await until(() => session.execute(started.toString()), 10000, 'the program started');
        return {
          evaluate: (fn, ...args) => session.execute(fn.toString(), args),
          click: (selector) => session.click(selector),
          fill: (selector, text) => session.fill(selector, text),
          press: (key, shift) => session.press(Keys[key], shift),
          // WebKitGTK's screenshots leave a WebGL canvas black: the picture is read back in
          // the page, from the frame just drawn, before the browser presents it.
          screenshot: async (selector) => (selector === '#picture'
            ? Buffer.from(await session.execute(readBackPicture.toString()), 'base64')
            : session.screenshot(selector)),
          download: (selector) => savedFile(downloads, () => session.click(selector)),
          // Reported by the page itself: WebDriver has no event for them.
          errors: () => [],
          close: async () => {},
        };
      },
      async close() {
        await session.close().catch(() => {});
        await driver.stop();
        await xvfb.stop();
      },
    };
  },
};

export const Engines = { chromium, firefox, webkit };

// The engine named by BUOYANCY_ENGINE; ends the process as skipped when it, the page or the
// drivers are missing (as failed under BUOYANCY_WEB_REQUIRED).
export async function engineOrSkip() {
  const engine = Engines[process.env.BUOYANCY_ENGINE || 'chromium'];
  if (!engine) throw new Error(`no engine ${process.env.BUOYANCY_ENGINE}`);
  const missing = [pagePath, ...engine.required()].filter((file) => !fs.existsSync(file));
  for (const module of ['playwright-core', 'puppeteer-core']) {
    try {
      await import(module);
    } catch {
      missing.push(`${module} (run npm ci)`);
    }
  }
  if (engine !== chromium && !hasXvfb()) missing.push('Xvfb');
  if (missing.length > 0) {
    console.log(`skipped: missing ${missing.join(', ')}`);
    process.exit(process.env.BUOYANCY_WEB_REQUIRED ? 1 : SkipStatus);
  }
  return engine;
}
