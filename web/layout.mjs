// Puts the designed layout (form/designed_layout.json, which the desktop window is built from
// too) into the page at build time, so that no size or place is written twice:
//   node layout.mjs LAYOUT.json SHELL.html ICON.svg OUT_SHELL.html OUT_LAYOUT.js
// OUT_SHELL.html is SHELL.html with each {{ name }} replaced by its value below (the triple
// braces of emscripten's own {{{ SCRIPT }}} are left alone); OUT_LAYOUT.js sets
// Module.layout, the numbers the page's script reads. ICON.svg, the program's icon, is the
// page's own, inlined: a browser asks a server for /favicon.ico otherwise.
import fs from 'node:fs';

const [layoutFile, shellFile, iconFile, outShell, outScript] = process.argv.slice(2);
const layout = JSON.parse(fs.readFileSync(layoutFile, 'utf8'));
const { window: form, panel, controls } = layout;

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;')
  .replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// The style sheet sizes the controls by kind: every control of a kind has the same `key`.
function shared(kind, key) {
  const values = new Set(controls.filter((c) => c.kind === kind).map((c) => c[key]));
  if (values.size !== 1) throw new Error(`${layoutFile}: the ${kind}s differ in ${key}`);
  return [...values][0];
}

// The focusable controls in the window's tab order. The markup holds them in this order, so
// that Tab follows it through the document without tab indices and then goes on to the rest
// of the page.
const tabOrder = controls.filter((c) => c.kind !== 'label').sort((a, b) => a.tab - b.tab)
  .map((c) => c.name);

// A control's attributes in the markup: a label's field and place (it sizes itself to its
// caption), a field's place, a button's column (the style sheet gives the row and the
// heights, which phones change).
function attributes(control) {
  const { name, kind, left, top, width } = control;
  if (kind === 'label') return `for="${control.field}" style="left:${left}px;top:${top}px"`;
  if (kind === 'edit') return `style="left:${left}px;top:${top}px;width:${width}px"`;
  if (kind === 'button') return `style="left:${left}px;width:${width}px"`;
  throw new Error(`${layoutFile}: ${name} is of no known kind (${kind})`);
}

// A label's column: up to the next column (a label's or a button's), which no caption may
// reach. The room is the column less the gap, the widest a caption may be before it wraps
// (or the original caption's width where that is more, within the column).
function labelColumn(label) {
  const next = Math.min(...controls.filter((c) => c.kind !== 'edit' && c.left > label.left)
    .map((c) => c.left));
  return next - label.left;
}

// The icon as a data address, without its XML declaration and comments.
const icon = fs.readFileSync(iconFile, 'utf8').replace(/<\?xml[^>]*\?>/, '')
  .replace(/<!--[\s\S]*?-->/g, '').replace(/>\s+</g, '><').trim();

const px = (n) => `${n}px`;
const values = {
  icon: escapeHtml(`data:image/svg+xml,${encodeURIComponent(icon)}`),
  'window.caption': escapeHtml(form.caption),
  'window.font': `${px(form.font.pixelSize)} ` +
    form.font.families.map((f) => `"${f}"`).join(', ') + ', sans-serif',
  'client.width': px(form.clientWidth),
  'client.height': px(form.clientHeight),
  'client.ratio': `${form.clientWidth} / ${form.clientHeight}`,
  'client.ratio.number': (form.clientWidth / form.clientHeight).toFixed(4),
  // The picture's drawing buffer before the page's script first fits it: one pixel a CSS px.
  'client.pixels.width': `${form.clientWidth}`,
  'client.pixels.height': `${form.clientHeight}`,
  'caption.height': px(form.captionHeight),
  // The caption strip, which carries the frame's top edge too.
  'caption.strip': px(form.captionHeight + form.borderWidth),
  // The frame's bottom edge, under the caption and the client area.
  'frame.bottom': px(form.captionHeight + form.clientHeight),
  'border.width': px(form.borderWidth),
  'border.outside': px(-form.borderWidth),
  'panel.left': px(panel.left),
  'panel.top': px(panel.top),
  'panel.width': px(panel.width),
  'panel.height': px(panel.height),
  'panel.colour': `rgb(${panel.colour.join(', ')})`,
  'edit.height': px(shared('edit', 'height')),
  'button.top': px(shared('button', 'top')),
  'button.height': px(shared('button', 'height')),
  // Below this width (CSS px), the flowing layout.
  'phone.below': `${layout.phone.belowWidth}`,
};
for (const control of controls) {
  values[control.name] = attributes(control);
  if (control.caption !== undefined) values[`${control.name}.caption`] = escapeHtml(control.caption);
}

const used = new Set();
const shell = fs.readFileSync(shellFile, 'utf8').replace(/(?<!\{)\{\{ *([\w.]+) *\}\}(?!\})/g,
  (all, name) => {
    if (!(name in values)) throw new Error(`${shellFile}: nothing in the layout for ${all}`);
    used.add(name);
    return values[name];
  });
const unused = Object.keys(values).filter((name) => !used.has(name));
if (unused.length > 0) throw new Error(`${shellFile}: the layout's ${unused.join(', ')} unused`);
const inMarkup = [...shell.matchAll(/<(?:input|button)\b[^>]*\bid="(\w+)"/g)].map((m) => m[1])
  .filter((name) => tabOrder.includes(name));
if (inMarkup.join() !== tabOrder.join()) {
  throw new Error(`${shellFile}: the controls stand in the order ${inMarkup.join(', ')}, ` +
                  `not the tab order ${tabOrder.join(', ')}`);
}
fs.writeFileSync(outShell, shell);

const page = {
  outerWidth: form.clientWidth + 2 * form.borderWidth,
  outerHeight: form.clientHeight + form.captionHeight + 2 * form.borderWidth,
  phoneWidth: layout.phone.belowWidth,
  labels: Object.fromEntries(controls.filter((c) => c.kind === 'label')
    .map((c) => [c.name, { top: c.top, column: labelColumn(c),
                           room: labelColumn(c) - layout.labelGap }])),
};
fs.writeFileSync(outScript, `// Generated from ${layoutFile.split('/').pop()}.\n` +
                            `Module.layout = ${JSON.stringify(page, null, 1)};\n`);
