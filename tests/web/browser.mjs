// Starts the system's Chromium headless for the page tests, with a fresh profile and nothing
// that reaches the network, and opens the page from disk.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const chromiumPath = process.env.BUOYANCY_CHROMIUM || '/usr/bin/chromium';
// The page under test, as CTest gives it (tests/web/CMakeLists.txt, from the wasm preset).
export const pagePath = process.env.BUOYANCY_PAGE || '';

// Exit status that CTest reports as a skipped test.
export const SkipStatus = 77;

// Ends the process as skipped when the page, the browser or the driver is not there (as failed
// when BUOYANCY_WEB_REQUIRED is set): the web edition is built by scripts/build-web.sh, the
// driver installed by npm ci.
export async function loadDriverOrSkip() {
  const missing = [];
  if (!pagePath) missing.push('BUOYANCY_PAGE (run the test through ctest)');
  else if (!fs.existsSync(pagePath)) missing.push(`${pagePath} (run scripts/build-web.sh)`);
  if (!fs.existsSync(chromiumPath)) missing.push(chromiumPath);
  let driver = null;
  try {
    driver = await import('playwright-core');
  } catch {
    missing.push('playwright-core (run npm ci)');
  }
  if (missing.length > 0) {
    console.log(`skipped: missing ${missing.join(', ')}`);
    process.exit(process.env.BUOYANCY_WEB_REQUIRED ? 1 : SkipStatus);
  }
  return driver;
}

// A browser with the given language (and Chromium's command-line `args`); close() ends it and
// removes its profile.
export async function startBrowser(driver, locale, args = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-chromium-'));
  const context = await driver.chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           ...args],
    locale,
    // Wide enough that a dialog, centred, leaves the vessel's centre line in view.
    viewport: { width: 1400, height: 900 },
  });
  return {
    context,
    profile,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page alone in a folder of its own, as a teacher would copy it: it needs nothing beside it.
let lonePage = null;
export function pageAlone() {
  if (lonePage === null) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'buoyancy-page-'));
    lonePage = path.join(folder, 'buoyancy.html');
    fs.copyFileSync(pagePath, lonePage);
    process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
  }
  return lonePage;
}

// Opens a fresh copy of the page from disk, with `query` (e.g. "?lang=en") after its address,
// and waits until the program has started.
export async function openPage(browser, query = '') {
  const page = await browser.context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // Anything the page fetches from outside its own file.
  const fetched = [];
  page.on('request', (request) => {
    if (!/^(file|data):/.test(request.url())) fetched.push(request.url());
  });
  await page.goto(pathToFileURL(pageAlone()).href + query);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true);
  await page.waitForTimeout(100);
  page.buoyancyErrors = errors;
  page.buoyancyFetched = fetched;
  return page;
}
