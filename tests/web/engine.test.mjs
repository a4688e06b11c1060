// The scenarios of scenarios.mjs in one engine (BUOYANCY_ENGINE: chromium, firefox or webkit):
// one browser per language, a fresh page per scenario. Run by ctest (label "web").
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { engineOrSkip } from './engines.mjs';
import { commaScenarios, scenarios } from './scenarios.mjs';

const engine = await engineOrSkip();

// WebKitGTK is tried under LANG=C.UTF-8, where it reports the language "C".
const languages = [
  [engine.name === 'webkit' ? 'C' : 'en-US', scenarios],
  ['ru-RU', commaScenarios],
];

for (const [language, list] of languages) {
  describe(`${engine.name}, language ${language}`, () => {
    let browser;
    before(async () => { browser = await engine.launch(language); });
    after(async () => { await browser?.close(); });
    for (const scenario of list) {
      it(scenario.name, async () => {
        const page = await browser.open();
        try {
          await scenario.run(page);
          assert.deepEqual(page.errors(), []);
        } finally {
          await page.close();
        }
      });
    }
  });
}
