// SPDX-FileCopyrightText: 2026 The Klevunya developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: fits the game's area to the screen, loads the program with its
// progress, says in plain words why it cannot start, and keeps the page for offline play.
'use strict';

(function () {
  const script = document.currentScript;
  const moduleName = script.dataset.module;
  // The two files of the program as they arrive, in bytes, when the page was told.
  const expectedBytes = Number(script.dataset.bytes) || 0;
  const serviceWorker = script.dataset.serviceWorker;
  // The files are asked for under this page's version, so that a page kept for offline play
  // gets its own version's, even while a newer one takes over (sw.js).
  const version = script.dataset.version;
  const versioned = (name) => (version ? `${name}?v=${version}` : name);
  // The game's area as the window opens, in units; the window confirms it at start.
  const opening = { width: Number(script.dataset.width), height: Number(script.dataset.height) };
  const MAX_SCALE = 2;
  const MIN_UNITS = 64;
  const MAX_UNITS = 2000;

  const canvas = document.getElementById('screen');
  const windowBox = document.getElementById('window');
  const status = document.getElementById('status');
  const statusText = document.getElementById('status-text');
  const statusBar = document.getElementById('status-bar');
  const grip = document.getElementById('grip');

  // What tests and the benchmark read: the loader's state, the scale, and where Qt's module is.
  const loader = { status: 'Created', scale: 1, module: null, error: undefined };
  window.klevunyaLoader = loader;
  let area = { width: opening.width, height: opening.height };

  // ---- Fitting the game's area to the screen

  // The largest scale at which the opening area fits the viewport: any that fits below 1,
  // from 1 up in halves to 2, where a unit is a whole number of CSS pixels, or half of one.
  // Then rounded down to a whole number of eighths of a device pixel a unit, so that both sides
  // of the opening area, 672 and 520 units, are whole device pixels and the canvas is never
  // stretched.
  function fitScale() {
    const root = document.documentElement;
    const gap = parseFloat(getComputedStyle(root).getPropertyValue('--gap')) || 0;
    const outer = windowBox.getBoundingClientRect();
    const inner = canvas.getBoundingClientRect();
    const room = {
      width: root.clientWidth - 2 * gap - (outer.width - inner.width),
      height: root.clientHeight - 2 * gap - (outer.height - inner.height),
    };
    let fit = Math.min(MAX_SCALE, room.width / opening.width, room.height / opening.height);
    if (fit >= 1) {
      fit = Math.floor(fit * 2) / 2;
    }
    const ratio = window.devicePixelRatio || 1;
    const eighths = Math.max(1, Math.floor(fit * ratio * 8 + 1e-6));
    return eighths / 8 / ratio;
  }

  // The step, in units, by which the handle sizes the area: a multiple of it is whole device
  // pixels at the current scale.
  function unitStep() {
    const eighths = Math.round(loader.scale * (window.devicePixelRatio || 1) * 8);
    let a = 8;
    let b = eighths;
    while (b) {
      [a, b] = [b, a % b];
    }
    return 8 / a;
  }

  function clampUnits(units) {
    const step = unitStep();
    return Math.min(MAX_UNITS, Math.max(MIN_UNITS, Math.round(units / step) * step));
  }

  // Shows the area at the fitting scale and tells Qt, which reads the scale from the canvas.
  function fit() {
    const scale = fitScale();
    loader.scale = scale;
    canvas.dataset.qtScale = String(scale);
    canvas.style.width = `${area.width * scale}px`;
    canvas.style.height = `${area.height * scale}px`;
    if (loader.module) {
      loader.module.qtResizeContainerElement(canvas);
    }
  }

  // Called by the program as its window opens, with the window's size in units; the program
  // then has Qt take the canvas's size.
  window.klevunyaPage = {
    fit(width, height) {
      area = { width, height };
      fit();
    },
  };

  window.addEventListener('resize', fit);

  // The handle widens or heightens the game's area as a window's frame would, with a mouse, a
  // pen or a finger; the sizes follow in units, whatever the scale.
  grip.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) {
      return;
    }
    event.preventDefault();
    grip.setPointerCapture(event.pointerId);
    const start = { x: event.clientX, y: event.clientY, area: { ...area } };
    const move = (moved) => {
      area = {
        width: clampUnits(start.area.width + (moved.clientX - start.x) / loader.scale),
        height: clampUnits(start.area.height + (moved.clientY - start.y) / loader.scale),
      };
      fit();
    };
    const end = () => {
      grip.removeEventListener('pointermove', move);
      grip.removeEventListener('pointerup', end);
      grip.removeEventListener('pointercancel', end);
    };
    grip.addEventListener('pointermove', move);
    grip.addEventListener('pointerup', end);
    grip.addEventListener('pointercancel', end);
  });

  // ---- What the player reads while it loads, or why it does not start

  function say(text, progress) {
    statusText.textContent = text;
    statusBar.hidden = progress === undefined;
    if (progress !== undefined) {
      statusBar.value = progress;
    }
    status.hidden = false;
  }

  function fail(text) {
    loader.status = 'Error';
    loader.error = text;
    status.setAttribute('role', 'alert');
    say(text);
  }

  function megabytes(bytes) {
    return (bytes / 1e6).toLocaleString('ru-RU',
                                        { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  }

  function showProgress(bytes) {
    if (expectedBytes > 0) {
      const part = Math.min(1, bytes / expectedBytes);
      say(`Загрузка игры: ${megabytes(bytes)} из ${megabytes(expectedBytes)} МБ ` +
          `(${Math.floor(part * 100)} %)`, part);
    } else {
      say(`Загрузка игры: ${megabytes(bytes)} МБ`);
    }
  }

  // Why this browser cannot run the game, before anything is downloaded; or nothing.
  function whyItCannotStart() {
    if (location.protocol === 'file:') {
      return 'Страница открыта прямо с диска, а так браузер не даёт ей загрузить игру.\n' +
        'Откройте её через веб-сервер: например, в папке игры выполните\n' +
        'python3 -m http.server 8000\n' +
        'и откройте в браузере адрес http://127.0.0.1:8000/';
    }
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      return 'Этот браузер не умеет запускать WebAssembly, а без него игра не работает.\n' +
        'Откройте её в свежем Firefox, Chrome, Edge или Safari или включите WebAssembly ' +
        'в настройках браузера.';
    }
    let webgl = null;
    try {
      webgl = document.createElement('canvas').getContext('webgl');
    } catch (error) {
      webgl = null;
    }
    const spare = webgl && webgl.getExtension('WEBGL_lose_context');
    if (spare) {
      spare.loseContext();  // the probe's context is not kept beside Qt's
    }
    if (!webgl) {
      return 'Браузер не даёт игре рисовать: WebGL у него выключен или не поддерживается.\n' +
        'Включите WebGL (аппаратное ускорение) в настройках браузера или откройте игру ' +
        'в другом браузере.';
    }
    return null;
  }

  // ---- Loading

  class LoadError extends Error {}

  async function request(name) {
    let response;
    try {
      response = await fetch(name);
    } catch (error) {
      throw new LoadError(`нет связи с сервером (${error.message})`);
    }
    if (!response.ok) {
      throw new LoadError(`сервер ответил «${response.status} ${response.statusText}» на ${name}`);
    }
    return response;
  }

  // The program compiled as it arrives, where the browser can, its bytes counted on the way.
  async function downloadProgram(name, onBytes) {
    const response = await request(name);
    if (typeof WebAssembly.compileStreaming !== 'function' || !response.body ||
        typeof TransformStream !== 'function') {
      return WebAssembly.compile(await read(response, name, onBytes));
    }
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        onBytes(chunk.length);
        controller.enqueue(chunk);
      },
    }));
    try {
      return await WebAssembly.compileStreaming(
        new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }));
    } catch (error) {
      if (error instanceof WebAssembly.CompileError) {
        throw error;
      }
      throw new LoadError(`загрузка ${name} оборвалась (${error.message})`);
    }
  }

  async function download(name, onBytes) {
    return read(await request(name), name, onBytes);
  }

  async function read(response, name, onBytes) {
    if (!response.body || typeof response.body.getReader !== 'function') {
      const whole = new Uint8Array(await response.arrayBuffer());
      onBytes(whole.length);
      return whole;
    }
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      let chunk;
      try {
        chunk = await reader.read();
      } catch (error) {
        throw new LoadError(`загрузка ${name} оборвалась (${error.message})`);
      }
      if (chunk.done) {
        break;
      }
      parts.push(chunk.value);
      size += chunk.value.length;
      onBytes(chunk.value.length);
    }
    const whole = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole;
  }

  // Runs the program's runtime script, which defines createQtAppInstance.
  function runScript(source) {
    return new Promise((resolve, reject) => {
      const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      const element = document.createElement('script');
      element.src = url;
      element.onload = () => {
        URL.revokeObjectURL(url);
        resolve();
      };
      element.onerror = () => reject(new LoadError(`не запускается ${moduleName}.js`));
      document.body.appendChild(element);
    });
  }

  function nextFrame() {
    return new Promise((resolve) => requestAnimationFrame(() => resolve()));
  }

  function keepForOffline() {
    if (!serviceWorker || !('serviceWorker' in navigator) || !window.isSecureContext) {
      return;
    }
    navigator.serviceWorker.register(serviceWorker).catch((error) => {
      console.warn(`The page is not kept for offline play: ${error.message}`);
    });
  }

  async function start() {
    fit();
    const problem = whyItCannotStart();
    if (problem) {
      fail(problem);
      return;
    }
    loader.status = 'Loading';
    let received = 0;
    const count = (bytes) => {
      received += bytes;
      showProgress(received);
    };
    showProgress(0);
    let compiled;
    try {
      const [code, program] = await Promise.all([
        download(versioned(`${moduleName}.js`), count),
        downloadProgram(versioned(`${moduleName}.wasm`), count),
      ]);
      compiled = program;
      say('Запуск игры…');
      await runScript(new TextDecoder().decode(code));
    } catch (error) {
      fail(error instanceof LoadError
        ? `Не удалось загрузить игру: ${error.message}.\nПроверьте связь и обновите страницу.`
        : `Игра не запустилась: ${error.message}.`);
      return;
    }
    const crashed = (text) =>
      fail(`Игра остановилась из-за ошибки: ${text}.\nОбновите страницу, чтобы начать заново.`);
    const config = {
      locateFile: (file) => file,
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(compiled, imports).then(
          (instance) => done(instance, compiled), (error) => crashed(error.message));
        return {};
      },
      print: () => {},
      printErr: (text) => console.warn(text),
      onAbort: (text) => crashed(String(text)),
      quit: (code, exception) => {
        if (code !== 0) {
          crashed(String(exception));
        }
      },
      preRun: [(module) => {
        module.qtContainerElements = [canvas];
        module.qtFontDpi = 96;
      }],
    };
    try {
      loader.module = await window.createQtAppInstance(config);
    } catch (error) {
      crashed(error.message);
      return;
    }
    if (loader.status === 'Error') {
      return;
    }
    // The window has been built and asked for a frame; the placeholder stays until it is drawn.
    await nextFrame();
    await nextFrame();
    status.hidden = true;
    loader.status = 'Running';
    canvas.focus();
    keepForOffline();
  }

  start();
})();
