// Downloads the game once: the runtime, the wasm (compiled while it arrives), the data package
// and the sprites with words drawn in of the page's language, with one bar counting the bytes on
// the wire; then, behind the menu, the menu's music (played once it is in, if the game wants it),
// the other language's words and the package of what the menu never shows (the flights'
// enemies, map, effects and music, the pilots' portraits, the other planes' pictures): the ready
// screen waits for it if a flight is asked for sooner, the menu if the hangar, the pilots' screen
// or the challenge card is, and the game plays the flights' music once it is in. A switch to the
// other language before its words are in brings the bar back over the game, which holds still
// until they are. With ?automation=1 every package comes before main(), so scripted runs never
// wait.
//
// On a first visit every file fetched goes straight into this build's cache as it arrives, so
// the service worker, registered once the downloads are done, finds them there instead of
// fetching them again. Later visits are served by the worker from that cache.
'use strict';

(function () {
  const build = window.AEROLANE_BUILD;
  const texts = window.aerolaneTexts;
  const CACHE = 'aerolane-' + build.version;
  const automation = new URLSearchParams(location.search).get('automation') === '1';
  // Each language's sprites with words drawn in: its package's script and data.
  const WORDS = { zh: ['aerolane-zh.js', 'aerolane-zh.data'], en: ['aerolane-en.js', 'aerolane-en.data'] };
  const spoken = texts.language;
  const unspoken = spoken === 'zh' ? 'en' : 'zh';
  const FIRST = ['aerolane.js', 'aerolane.wasm', 'aerolane.data'].concat(WORDS[spoken]);
  // The menu's music, first behind the menu.
  const MUSIC = ['aerolane-music.js', 'aerolane-music.data'];
  // What a flight waits for; the game hears how far it has come.
  const LATER = ['aerolane-later.js', 'aerolane-later.data'];
  const ALL = FIRST.concat(MUSIC, WORDS[unspoken], LATER);
  // What main() waits for; the bar counts these (and a language's words the game waits for).
  let counting = automation ? ALL : FIRST;
  // The page's own files, already fetched by the browser as the page loaded: copied from its
  // HTTP cache into this build's cache, so the worker's install fetches none of them again.
  // Its scripts are written into index.html by the build.
  const PAGE = ['index.html', 'manifest.webmanifest', 'icons/icon-192.png'];

  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const fill = document.getElementById('loading-fill');
  const sizeText = document.getElementById('loading-size');
  const percentText = document.getElementById('loading-percent');
  const stateText = document.getElementById('loading-text');

  // Bytes on the wire: the build knows each file's size as is, gzipped and as brotli; the
  // response says which one came. Until it does, brotli where browsers send it (https), else
  // gzip.
  const guess = window.isSecureContext ? 'br' : 'gz';
  const files = {};
  for (const name of ALL) {
    const sizes = build.files[name] || { size: 0 };
    files[name] = { sizes: sizes, wire: sizes[guess] || sizes.size, decoded: 0 };
  }
  function wireOf(sizes, encoding) {
    const key = { br: 'br', gzip: 'gz' }[encoding];
    return (key && sizes[key]) || sizes.size;
  }
  // [bytes in, bytes in all] of `names`, on the wire.
  function progressOf(names) {
    let wire = 0;
    let done = 0;
    for (const name of names) {
      const f = files[name];
      wire += f.wire;
      done += f.sizes.size ? Math.min(1, f.decoded / f.sizes.size) * f.wire : 0;
    }
    return [done, wire];
  }

  let downloading = true;
  function showBytes() {
    if (!downloading) return;
    const [done, wire] = progressOf(counting);
    const percent = Math.floor(wire ? (done / wire) * 100 : 0);
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
    const mb = function (bytes) { return (bytes / 1e6).toFixed(1); };
    sizeText.textContent = texts.text('loading_size', mb(done), mb(wire));
    percentText.textContent = texts.text('loading_percent', percent);
  }
  showBytes();
  performance.mark('aerolane-progress');
  texts.onChange(showBytes);

  // Tells the game how far the package behind the menu has come: 0 to 100, -1 once it is in.
  function tellLater(percent) {
    if (!automation && Module._aerolane_later_progress) {
      Module.ccall('aerolane_later_progress', null, ['number'], [percent]);
    }
  }
  function showLater() {
    const [done, wire] = progressOf(LATER);
    tellLater(Math.min(99, Math.floor(wire ? (done / wire) * 100 : 0)));
  }

  const cacheOpened = window.caches && !(navigator.serviceWorker && navigator.serviceWorker.controller)
    ? caches.open(CACHE).catch(function () { return null; })
    : Promise.resolve(null);

  // The body of `response`, counted as it passes.
  function counted(name, response) {
    const f = files[name];
    const show = LATER.includes(name) && !automation ? showLater : showBytes;
    f.wire = wireOf(f.sizes, response.headers.get('Content-Encoding'));
    f.decoded = 0;  // from the start again, should this be a retry
    show();
    if (!response.body || !window.TransformStream) return response;
    const counter = new TransformStream({
      transform: function (chunk, controller) {
        f.decoded += chunk.byteLength;
        show();
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), { headers: response.headers });
  }

  const stored = [];  // the cache's writes: done before the worker looks
  // One file: from the cache when an earlier visit left it there, else from the network
  // (versioned, so any cache on the way may keep it), kept in the cache as it arrives.
  function get(name) {
    return cacheOpened.then(function (cache) {
      const cached = cache ? cache.match(name) : Promise.resolve(undefined);
      return cached.then(function (hit) {
        if (hit) return hit;
        return fetch(name + '?v=' + build.version).then(function (response) {
          if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
          if (cache) stored.push(cache.put(name, response.clone()).catch(function () {}));
          return response;
        });
      });
    }).then(function (response) { return counted(name, response); });
  }

  const packages = {};
  Module.getPreloadedPackage = function (name) {
    const file = name.split('/').pop();
    const buffer = packages[file];
    delete packages[file];
    return buffer || null;
  };
  // Each file's body, asked for once: a package's script as a blob, its data as bytes.
  const bodies = {};
  function body(name) {
    if (!bodies[name]) {
      bodies[name] = get(name).then(function (r) {
        return name.endsWith('.js') ? r.blob() : r.arrayBuffer();
      });
      bodies[name].catch(function () { delete bodies[name]; });  // asked for again next time
    }
    return bodies[name];
  }
  for (const name of counting) if (name !== 'aerolane.wasm') body(name);
  // A package's loader script, with its data at hand; resolves once it has run (its files in).
  // Run once: asked for again while it comes, the same promise answers.
  const unpacked = {};
  const arrived = {};
  function unpack(scriptName) {
    if (unpacked[scriptName]) return unpacked[scriptName];
    const dataName = scriptName.replace(/\.js$/, '.data');
    unpacked[scriptName] = Promise.all([body(scriptName), body(dataName)]).then(function (got) {
      packages[dataName] = got[1];
      return new Promise(function (resolve, reject) {
        const tag = document.createElement('script');
        tag.onload = resolve;
        tag.onerror = function () { reject(new Error(scriptName + ' did not run')); };
        tag.src = URL.createObjectURL(got[0]);
        document.body.appendChild(tag);
      });
    }).then(function () { arrived[scriptName] = true; }, function (error) {
      delete unpacked[scriptName];  // asked for again next time
      throw error;
    });
    return unpacked[scriptName];
  }

  // Compiled on the browser's background threads while the bytes arrive.
  const wasm = get('aerolane.wasm').then(function (response) {
    const typed = new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } });
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(typed);
    return typed.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  Module.instantiateWasm = function (imports, receive) {
    wasm.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        receive(instance, module);
      });
    }).catch(function (error) { Module.aerolaneFailed(String(error)); });
    return {};
  };

  // Behind the menu: asked for once the game runs, so it never slows the menu's own download.
  const running = new Promise(function (resolve) {
    Module.postRun = (Module.postRun || []).concat(function () { resolve(); });
  });
  const before = Promise.all([WORDS[spoken][0]]
    .concat(automation ? [MUSIC[0], WORDS[unspoken][0], LATER[0]] : []).map(unpack));
  // The game already plays meanwhile: a lost connection costs it no more than a retry.
  const RETRY_MS = 5000;
  function unpackBehind(scriptName) {
    return unpack(scriptName).catch(function (error) {
      console.error('[loader] ' + scriptName + ' did not arrive, asking again:', error);
      return new Promise(function (resolve) { setTimeout(resolve, RETRY_MS); }).then(function () {
        return unpackBehind(scriptName);
      });
    });
  }
  // The menu's music first, then the other language's words: a switch to it waits for them alone.
  const later = automation ? before : running.then(function () {
    tellLater(0);
    return unpackBehind(MUSIC[0]);
  }).then(function () {
    if (Module._aerolane_music_in) Module.ccall('aerolane_music_in', null, [], []);
    return unpackBehind(WORDS[unspoken][0]);
  }).then(function () {
    return unpackBehind(LATER[0]);
  }).then(function () { tellLater(-1); });

  // The game speaks a language whose words are not in yet: the bar, for them, covers the game,
  // which holds still until they are.
  let awaited = null;
  function awaitWords(code) {
    const script = WORDS[code] && WORDS[code][0];
    if (!script || arrived[script] || awaited) return;
    awaited = code;
    counting = WORDS[code];
    downloading = true;
    loading.hidden = false;
    stateText.dataset.text = 'loading';
    stateText.textContent = texts.text('loading');
    showBytes();
    Module.aerolaneHold('words', true);
    unpackBehind(script).then(function () {
      downloading = false;
      awaited = null;
      loading.hidden = true;
      Module.aerolaneHold('words', false);
    });
  }
  const speak = Module.aerolaneLanguage;
  Module.aerolaneLanguage = function (code) {
    speak(code);
    awaitWords(code);
  };

  before.then(function () { return unpack('aerolane.js'); }).then(function () {
    return wasm;
  }).then(function () {
    performance.mark('aerolane-downloaded');
    downloading = false;
    fill.style.width = '100%';
    bar.setAttribute('aria-valuenow', '100');
    stateText.dataset.text = 'starting';
    stateText.textContent = texts.text('starting');
    return cacheOpened;
  }).then(function (cache) {
    return cache && Promise.all(PAGE.map(function (name) {
      // The page's own copies: the HTTP cache's, whatever their age, as they came with this page.
      return cache.match(name).then(function (hit) {
        if (hit) return null;
        return fetch(name, { cache: 'force-cache' }).then(function (response) {
          return response.ok ? cache.put(name, response) : null;
        });
      }).catch(function () {});
    }));
  }).then(function () {
    return later;
  }).then(function () {
    performance.mark('aerolane-later');
    return Promise.all(stored);
  }).then(function () {
    window.dispatchEvent(new Event('aerolane-downloaded'));
  }).catch(function (error) {
    Module.aerolaneFailed(String(error && error.message || error));
  });
})();
