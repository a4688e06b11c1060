// Writes the chart library the page carries (uPlot, from npm, pinned in package-lock.json) at
// build time, so that nothing is fetched when the page runs:
//   node chart_library.mjs OUT.js uPlot.iife.min.js uPlot.min.css LICENSE
// OUT.js is the library as published, its licence before it, inside the function
// loadChartLibrary(navigator), which runs it and returns uPlot: the page runs it only when the
// chart is first shown, with a navigator of its own (uPlot formats its numbers in
// navigator.language, which must be a tag that Intl knows). Its style sheet is the string
// uPlotStyle, which the page adds then. The page takes OUT.js as it stands (emcc's
// --extern-pre-js), so the licence stays in the page.
import fs from 'node:fs';

const [out, script, style, licence] = process.argv.slice(2);
const notice = fs.readFileSync(licence, 'utf8').trim().replace(/\*\//g, '* /');
const library = fs.readFileSync(script, 'utf8').trim();
if (!/^(\/\*[^]*?\*\/\s*)?var uPlot\s*=/.test(library)) {
  throw new Error(`${script}: not the IIFE build that sets var uPlot`);
}
fs.writeFileSync(out, `/*! uPlot, bundled into this page.\n\n${notice}\n*/\n` +
                      `function loadChartLibrary(navigator) {\n${library}\nreturn uPlot;\n}\n` +
                      `var uPlotStyle = ${JSON.stringify(fs.readFileSync(style, 'utf8').trim())};\n`);
