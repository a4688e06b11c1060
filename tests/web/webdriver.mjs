// A small W3C WebDriver client: the commands the page tests need, over the driver's HTTP port
// (node's fetch). Used for WebKitGTK's WebKitWebDriver.
import { spawn } from 'node:child_process';
import net from 'node:net';

const ElementKey = 'element-6066-11e4-a52e-4f735466cecf';

// The WebDriver names of the keys the tests press.
export const Keys = { Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Shift: '\uE008' };

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// Starts `driverPath` on a free local port with `env`; resolves once it answers /status.
export async function startDriver(driverPath, env) {
  const port = await freePort();
  const child = spawn(driverPath, [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  child.stderr.on('data', (data) => { log += data; });
  process.on('exit', () => child.kill());
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; i++) {
    if (child.exitCode !== null) throw new Error(`${driverPath} ended: ${log}`);
    try {
      if ((await fetch(`${base}/status`)).ok) break;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  return {
    base,
    stop() {
      child.kill();
      return new Promise((done) => (child.exitCode !== null ? done() : child.on('exit', done)));
    },
  };
}

async function call(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok) {
    throw new Error(`WebDriver ${method} ${path}: ${reply.value?.error} ${reply.value?.message}`);
  }
  return reply.value;
}

// One browser session: new window per page would need no more than this.
export class Session {
  static async create(base, capabilities) {
    const value = await call(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new Session(base, value.sessionId);
  }
  constructor(base, id) {
    this.base = base;
    this.path = `/session/${id}`;
  }
  command(method, path, body) { return call(this.base, method, this.path + path, body); }
  navigate(url) { return this.command('POST', '/url', { url }); }
  // Runs `source`, a function's text, with `args` (JSON values); returns its result.
  execute(source, args = []) {
    return this.command('POST', '/execute/sync',
                        { script: `return (${source}).apply(null, arguments);`, args });
  }
  async find(selector) {
    const value = await this.command('POST', '/element', { using: 'css selector', value: selector });
    return value[ElementKey];
  }
  async click(selector) { await this.command('POST', `/element/${await this.find(selector)}/click`, {}); }
  async fill(selector, text) {
    const element = await this.find(selector);
    await this.command('POST', `/element/${element}/clear`, {});
    await this.command('POST', `/element/${element}/value`, { text });
  }
  // Presses and releases `key` (a Keys value), with Shift held when `shift`.
  async press(key, shift = false) {
    const down = shift ? [{ type: 'keyDown', value: Keys.Shift }] : [];
    const up = shift ? [{ type: 'keyUp', value: Keys.Shift }] : [];
    await this.command('POST', '/actions', {
      actions: [{ type: 'key', id: 'keyboard', actions: [...down, { type: 'keyDown', value: key },
                                                          { type: 'keyUp', value: key }, ...up] }],
    });
    await this.command('DELETE', '/actions');
  }
  async screenshot(selector) {
    const data = await this.command('GET', `/element/${await this.find(selector)}/screenshot`);
    return Buffer.from(data, 'base64');
  }
  close() { return this.command('DELETE', ''); }
}
