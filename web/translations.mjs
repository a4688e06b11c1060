// Writes the page's translation table from the Qt Linguist files, at build time, so that the
// page and the window read the same translations and no table is kept by hand:
//   node translations.mjs OUT.js i18n/buoyancy_<code>.ts...
// OUT.js sets Module.translations = { <code>: { <context>: { <source>: <translation> } } }.
// Nested rather than keyed by "<context>\u0004<source>": emcc writes a string's control
// characters back raw into the page, where they make the markup invalid.
// Unfinished and obsolete entries are left out, as lrelease leaves them out of a .qm file.
import fs from 'node:fs';
import path from 'node:path';

const Entities = { lt: '<', gt: '>', amp: '&', apos: "'", quot: '"' };

// The text of an XML element's content: entities and character references resolved, line
// ends as XML reads them.
function xmlText(raw) {
  return raw.replace(/\r\n?/g, '\n').replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (all, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    if (!(name in Entities)) throw new Error(`unknown entity ${all}`);
    return Entities[name];
  });
}

function translationsOf(file) {
  const xml = fs.readFileSync(file, 'utf8');
  const table = {};
  for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = xmlText(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
    for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation(\s[^>]*)?>([\s\S]*?)<\/translation>/.exec(message);
      if (!source || !translation) continue;
      if (/type="(unfinished|obsolete|vanished)"/.test(translation[1] || '')) continue;
      table[name] ??= {};
      table[name][xmlText(source[1])] = xmlText(translation[2]);
    }
  }
  return table;
}

const [out, ...files] = process.argv.slice(2);
const translations = {};
for (const file of files.sort()) {
  const code = /^buoyancy_(.+)\.ts$/.exec(path.basename(file));
  if (!code) throw new Error(`${file}: not named buoyancy_<code>.ts`);
  translations[code[1]] = translationsOf(file);
}
fs.writeFileSync(out, `// Generated from ${files.map((f) => path.basename(f)).join(', ')}.\n` +
                      `Module.translations = ${JSON.stringify(translations, null, 1)};\n`);
