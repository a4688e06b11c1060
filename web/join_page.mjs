// Joins the page's script, kept in files by job (web/page/), into the one script the page
// carries, at build time:
//   node join_page.mjs OUT.js PART.js...
// The parts, in the order given, are the body of one function whose value is Module.page:
// they share its names, and the last returns what the C++ side calls.
import fs from 'node:fs';
import path from 'node:path';

const [out, ...parts] = process.argv.slice(2);
const body = parts.map((part) => `// ${path.basename(part)}\n${fs.readFileSync(part, 'utf8')}`);
fs.writeFileSync(out, `// Generated from web/page/: ${parts.map((p) => path.basename(p)).join(', ')}.\n` +
                      `Module.page = (function() {\n${body.join('\n')}})();\n`);
