// Writes the chart library the page carries (uPlot, from npm, pinned in package-lock.json) at
// build time, so that nothing is fetched when the page runs:
//   node chart_library.mjs OUT.js uPlot.iife.min.js uPlot.min.css LICENSE
// OUT.js is the library as published, its licence before it, and its style sheet as the
// string uPlotStyle, which the page adds when the chart is first shown. The page takes OUT.js
// as it stands (emcc's --extern-pre-js), so the licence stays in the page.
import fs from 'node:fs';

const [out, script, style, licence] = process.argv.slice(2);
const notice = fs.readFileSync(licence, 'utf8').trim().replace(/\*\//g, '* /');
fs.writeFileSync(out, `/*! uPlot, bundled into this page.\n\n${notice}\n*/\n` +
                      `${fs.readFileSync(script, 'utf8').trim()}\n` +
                      `var uPlotStyle = ${JSON.stringify(fs.readFileSync(style, 'utf8').trim())};\n`);
