// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives one Firefox ESR through WebDriver BiDi (puppeteer-core) for engines.py: one JSON
// command a line on standard input, one JSON answer a line on standard output.
//
// Usage: node firefox_bridge.mjs NODE_MODULES_PARENT
// Commands are {"id", "cmd", ...}; answers {"id", "ok": true, "value"} or
// {"id", "ok": false, "kind", "error"}. The first command must be "launch".
import {createRequire} from 'node:module';
import path from 'node:path';
import readline from 'node:readline';

// puppeteer-core lives in an install folder outside the source tree, so it is found from
// there rather than beside this file.
const require = createRequire(path.join(path.resolve(process.argv[2]), 'package.json'));
const puppeteer = require('puppeteer-core');

const state = {browser: null, page: null, context: null, console: [], pending: []};

function now() {
  return Date.now() / 1000;
}

function record(level, text) {
  state.console.push([now(), level, text]);
}

// Firefox's console types, in the few levels engines.py reports for every engine.
const LEVELS = {error: 'error', assert: 'error', warn: 'warning', warning: 'warning',
                debug: 'debug', trace: 'debug'};

// Runs in the page, on one console argument.
function show(value) {
  if (typeof value === 'string') return value;
  if (value instanceof Error) return `${value.name}: ${value.message}`;
  try {
    const json = JSON.stringify(value);
    return json === undefined ? String(value) : json;
  } catch (error) {
    return String(value);
  }
}

// The BiDi command, sent as puppeteer would; the few commands puppeteer has no call for
// (one batch of many pointer actions, a viewport screenshot) go this way.
function bidi(method, params) {
  return state.browser.connection.send(method, params);
}

async function launch(command) {
  const prefs = {
    // No updates, studies or remote settings: the tests reach nothing beyond 127.0.0.1.
    'app.update.enabled': false,
    'app.normandy.enabled': false,
    'browser.region.update.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
  };
  if (command.touch) {
    // What a phone's Firefox has: touch events and their legacy handlers on window, touch
    // points, a coarse pointer that does not hover.
    Object.assign(prefs, {
      'dom.w3c_touch_events.enabled': 1,
      'dom.w3c_touch_events.legacy_apis.enabled': true,
      'dom.maxtouchpoints.testing.value': 5,
      'ui.primaryPointerCapabilities': 1,
      'ui.allPointerCapabilities': 1,
    });
  }
  const env = {...process.env, DISPLAY: command.display, GDK_BACKEND: 'x11',
               MOZ_ENABLE_WAYLAND: '0'};
  delete env.WAYLAND_DISPLAY;
  state.browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: command.executable,
    headless: true,
    defaultViewport: null,
    extraPrefsFirefox: prefs,
    env,
    protocolTimeout: 120000,
  });
  const pages = await state.browser.pages();
  state.page = pages[0] || await state.browser.newPage();
  state.context = state.page.mainFrame().browsingContext.id;
  state.page.on('console', message => {
    const entry = [now(), LEVELS[message.type()] || 'info', message.text()];
    state.console.push(entry);
    // puppeteer names an object argument "JSHandle@object"; the page says what it holds,
    // as WebKit's console hook in engines.py does.
    if (entry[2].includes('JSHandle@')) {
      state.pending.push(Promise.all(message.args().map(arg => arg.evaluate(show)))
        .then(parts => { entry[2] = parts.join(' '); }, () => {}));
    }
  });
  state.page.on('pageerror', error => {
    record('error', error && error.message !== undefined ? error.message : String(error));
  });
  // Chromium's console names every response of 400 and above and every request that failed;
  // Firefox's page sees neither, so they are added here to judge all engines alike.
  state.page.on('response', response => {
    if (response.status() >= 400) {
      record('error', `Failed to load resource: the server responded with a status of ` +
             `${response.status()}: ${response.url()}`);
    }
  });
  state.page.on('requestfailed', request => {
    const failure = request.failure();
    // A request cut short by a navigation: Chromium's console does not name those either.
    if (failure && failure.errorText === 'NS_BINDING_ABORTED') return;
    record('error', `Failed to load resource: ${failure ? failure.errorText : 'failed'}: ` +
           `${request.url()}`);
  });
  await setViewport(command);
  return {version: await state.browser.version()};
}

async function setViewport(command) {
  await state.page.setViewport({width: command.width, height: command.height,
                                deviceScaleFactor: command.scale});
}

// Plays `actions` of the one mouse, in one batch.
function mouseActions(actions) {
  return bidi('input.performActions', {
    context: state.context,
    actions: [{type: 'pointer', id: 'klevunya-mouse', parameters: {pointerType: 'mouse'},
               actions}],
  });
}

function keyStep(step) {
  const keyboard = state.page.keyboard;
  if (step.type !== undefined) return keyboard.type(step.type);
  if (step.down !== undefined) return keyboard.down(step.down);
  if (step.up !== undefined) return keyboard.up(step.up);
  // BiDi knows the space bar only by the character it types.
  return keyboard.press(step.press === 'Space' ? ' ' : step.press);
}

const COMMANDS = {
  launch,
  async get(command) {
    await state.page.goto(command.url, {waitUntil: 'load', timeout: command.timeout_ms});
    return null;
  },
  async script(command) {
    // The body is compiled here, in Node, and sent as a function declaration: the page's
    // content security policy has no say over it, as over Selenium's scripts.
    const fn = new Function(command.body);
    const value = await state.page.evaluate(fn, ...command.args);
    return value === undefined ? null : value;
  },
  async screenshot() {
    const result = await bidi('browsingContext.captureScreenshot',
                              {context: state.context, origin: 'viewport'});
    return result.result.data;
  },
  async mouse_move(command) {
    await state.page.mouse.move(command.x, command.y);
    return null;
  },
  async mouse_clicks(command) {
    const actions = [];
    for (const [x, y] of command.points) {
      actions.push({type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0},
                   {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0});
    }
    await mouseActions(actions);
    return null;
  },
  async mouse_drag(command) {
    const [x0, y0] = command.from;
    const [x1, y1] = command.to;
    const actions = [{type: 'pointerMove', x: Math.round(x0), y: Math.round(y0), duration: 0},
                     {type: 'pointerDown', button: 0}];
    for (let step = 1; step <= 10; step++) {
      actions.push({type: 'pointerMove', duration: 20,
                    x: Math.round(x0 + (x1 - x0) * step / 10),
                    y: Math.round(y0 + (y1 - y0) * step / 10)});
    }
    actions.push({type: 'pointerUp', button: 0});
    await mouseActions(actions);
    return null;
  },
  async tap(command) {
    await state.page.touchscreen.tap(command.x, command.y);
    return null;
  },
  async keys(command) {
    for (const step of command.steps) await keyStep(step);
    return null;
  },
  async set_viewport(command) {
    await setViewport(command);
    return null;
  },
  async set_offline(command) {
    // For every context, not the page's alone: puppeteer's page offline leaves the service
    // worker's fetches on the network.
    await bidi('emulation.setNetworkConditions',
               {networkConditions: command.on ? {type: 'offline'} : null});
    return null;
  },
  async console() {
    await Promise.all(state.pending.splice(0));
    return state.console;
  },
  async close() {
    if (state.browser) await state.browser.close();
    state.browser = null;
    return null;
  },
};

function answer(message) {
  process.stdout.write(JSON.stringify(message) + '\n');
}

async function main() {
  const lines = readline.createInterface({input: process.stdin, crlfDelay: Infinity});
  // One command at a time, in order: the next line waits for the answer to the last.
  for await (const line of lines) {
    if (!line.trim()) continue;
    let command;
    try {
      command = JSON.parse(line);
    } catch (error) {
      answer({id: null, ok: false, kind: 'protocol', error: `not JSON: ${line}`});
      continue;
    }
    const handler = COMMANDS[command.cmd];
    if (!handler) {
      answer({id: command.id, ok: false, kind: 'protocol', error: `no command ${command.cmd}`});
      continue;
    }
    try {
      answer({id: command.id, ok: true, value: await handler(command)});
    } catch (error) {
      answer({id: command.id, ok: false, kind: 'browser',
              error: String(error && error.stack || error)});
    }
    if (command.cmd === 'close') break;
  }
  // Standard input closed without a close: Python went away, and Firefox goes with it.
  if (state.browser) await state.browser.close().catch(() => {});
  process.exit(0);
}

main().catch(error => {
  process.stderr.write(`firefox_bridge: ${error && error.stack || error}\n`);
  process.exit(1);
});
