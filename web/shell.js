// The page around the game's wasm: fits the design screen into the viewport, hands drags
// beside it to the game, asks for an upright phone, shows why the game waits or failed, passes
// the URL's options to main() and keeps the save folder in IndexedDB. loader.js downloads.
// The contract with the C++ side is in web/README.md.
'use strict';

(function () {
  const DESIGN_WIDTH = 640;
  const DESIGN_HEIGHT = 1136;
  const SAVE_DIR = '/save';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingText = document.getElementById('loading-text');
  const turn = document.getElementById('turn');
  const texts = window.aerolaneTexts;
  const params = new URLSearchParams(location.search);
  const root = document.documentElement.style;

  // The largest 640:1136 box the viewport holds, centred, in whole CSS pixels; its
  // backing store has one pixel per device pixel so the game is sharp on dense screens.
  // SDL (a resizable, high-DPI window) follows the CSS size on each window resize event.
  function layout() {
    const viewWidth = window.innerWidth;
    const viewHeight = window.innerHeight;
    const scale = Math.min(viewWidth / DESIGN_WIDTH, viewHeight / DESIGN_HEIGHT);
    const width = Math.max(1, Math.floor(DESIGN_WIDTH * scale));
    const height = Math.max(1, Math.floor(DESIGN_HEIGHT * scale));
    const ratio = window.devicePixelRatio || 1;
    const left = Math.floor((viewWidth - width) / 2) + 'px';
    const top = Math.floor((viewHeight - height) / 2) + 'px';
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.style.left = left;
    canvas.style.top = top;
    // The overlays (loading, update banner) sit on the picture.
    root.setProperty('--picture-left', left);
    root.setProperty('--picture-top', top);
    root.setProperty('--picture-width', width + 'px');
    root.setProperty('--picture-height', height + 'px');
    const pixelWidth = Math.round(width * ratio);
    const pixelHeight = Math.round(height * ratio);
    if (canvas.width !== pixelWidth || canvas.height !== pixelHeight) {
      canvas.width = pixelWidth;
      canvas.height = pixelHeight;
    }
  }
  layout();
  // Registered before the wasm's own resize listener, so SDL reads the new CSS size.
  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  // A new devicePixelRatio (browser zoom, another monitor) fires no resize of its own.
  (function watchPixelRatio() {
    const query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () {
      window.dispatchEvent(new Event('resize'));
      watchPixelRatio();
    }, { once: true });
  })();

  // No context menu, selection, or browser gesture may interrupt a drag; beside the picture
  // two fingers (or a trackpad's pinch) still zoom the page.
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'dblclick']) {
    document.addEventListener(type, function (event) { event.preventDefault(); });
  }
  canvas.addEventListener('gesturestart', function (event) { event.preventDefault(); });
  canvas.addEventListener('wheel', function (event) {
    if (event.ctrlKey) event.preventDefault();
  }, { passive: false });

  // A finger (or the mouse) that lands beside the picture belongs to the game as well: the
  // game gets it where it is, outside the canvas, and steers from there (it presses no
  // button). The page's own buttons keep theirs.
  let besidePointer = null;
  function beside(event, phase) {
    if (phase === 0) {
      const onPage = event.target === document.body || event.target === document.documentElement;
      if (besidePointer !== null || !onPage || !event.isPrimary) return;
      besidePointer = event.pointerId;
    } else if (event.pointerId !== besidePointer) {
      return;
    }
    if (phase === 2) besidePointer = null;
    if (!window.Module || !Module._aerolane_touch_beside) return;
    const r = canvas.getBoundingClientRect();
    Module.ccall('aerolane_touch_beside', null, ['number', 'number', 'number'],
      [phase, (event.clientX - r.left) / r.width, (event.clientY - r.top) / r.height]);
  }
  document.addEventListener('pointerdown', function (event) { beside(event, 0); });
  document.addEventListener('pointermove', function (event) { beside(event, 1); });
  document.addEventListener('pointerup', function (event) { beside(event, 2); });
  document.addEventListener('pointercancel', function (event) { beside(event, 2); });

  // A phone held sideways shows the picture a hand's width wide: it asks to be turned, and the
  // game holds still meanwhile (a flight pauses). Tablets and desktops play as they are.
  // The game holds still as long as any reason stands: a sideways phone, or the art of its
  // language still on its way under the loading bar (loader.js).
  const holds = new Set();
  function hold(reason, on) {
    if (on) holds.add(reason);
    else holds.delete(reason);
    if (window.Module && Module._aerolane_hold) {
      Module.ccall('aerolane_hold', null, ['number'], [holds.size ? 1 : 0]);
    }
  }
  const sideways = matchMedia('(orientation: landscape) and (max-height: 500px) and (pointer: coarse)');
  function holdForTurn() {
    turn.hidden = !sideways.matches;
    hold('turn', sideways.matches);
  }
  sideways.addEventListener('change', holdForTurn);
  holdForTurn();

  // main()'s arguments: the URL's options as aerolane-sim's (see web/README.md).
  function mainArguments() {
    const args = ['--store', params.get('store') === 'memory' ? ':memory:' : SAVE_DIR + '/store.db'];
    // Joined to their names, so that a value such as "-1" is read as a value, not an option.
    if (params.has('seed')) args.push('--seed=' + params.get('seed'));
    if (params.has('clock')) args.push('--clock=' + params.get('clock'));
    if (params.get('automation') === '1') args.push('--automation');
    // A first run speaks the player's language; automation keeps the game's own default so
    // its runs stay the same everywhere.
    else args.push('--locale', texts.language);
    return args;
  }

  // Instead of the bar: a sentence saying why the game waits or why it cannot start, in the
  // page's language (and again when that changes).
  let noticeArgs = [];
  function showNotice() {
    const key = loadingText.dataset.text;
    loadingText.textContent = texts.text.apply(null, [key].concat(noticeArgs));
  }
  texts.onChange(function () {
    if (loading.classList.contains('notice')) showNotice();
  });
  function notice(key, args) {
    loading.hidden = false;
    loading.classList.add('notice');
    loadingText.dataset.text = key;
    noticeArgs = args || [];
    showNotice();
  }
  function fail(message) {
    loading.classList.add('failed');
    notice('failed', [message]);
  }

  // Saves: the save folder lives in IndexedDB. It is read before main() runs and written
  // back whenever the game asks (after each commit), one write at a time. A write that fails
  // (the site's storage full, its data cleared under the game) is a failed commit: the folder
  // stays in memory, the game hears of it (aerolane_saves_written) and tells the player, and
  // the next write sends whatever IndexedDB lacks, the whole folder after a clearing.
  let saving = Promise.resolve();
  function flushSaves() {
    saving = saving.then(function () {
      return writeSaveFolder().then(function (error) {
        // One more try on a new connection: storage cleared during play closes the old one.
        return error ? writeSaveFolder() : error;
      }).then(function (error) {
        if (error) console.error('[save] writing IndexedDB failed:', error);
        if (Module.calledRun && Module._aerolane_saves_written) {
          Module.ccall('aerolane_saves_written', null, ['string'], [error ? String(error) : '']);
        }
      });
    }).catch(function (fault) {
      // A fault of the page's own is shown as any other is, and the writes after it still run.
      setTimeout(function () { throw fault; });
    });
    return saving;
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.FS) flushSaves();
  });

  // One FS.syncfs to IndexedDB; resolves with its error, null when written. IDBFS passes no
  // error for a failed request and never calls back when its transaction aborts (a full
  // quota aborts at commit), so the transactions of its connection are watched here; a
  // connection the browser closed is dropped, and the next write opens a new one.
  let writeFinished = null;
  function writeSaveFolder() {
    return new Promise(function (resolve) {
      let done = false;
      writeFinished = function (error) {
        if (done) return;
        done = true;
        writeFinished = null;
        if (error) dropConnection();
        resolve(error || null);
      };
      try {
        Module.FS.syncfs(false, function (error) {
          if (writeFinished) writeFinished(error);
        });
      } catch (error) {
        writeFinished(error);
      }
    });
  }
  function dropConnection() {
    const dbs = Module.FS.filesystems.IDBFS.dbs;
    const db = dbs[SAVE_DIR];
    delete dbs[SAVE_DIR];
    if (db) db.close();
  }
  function watchConnection(db) {
    if (db.aerolaneWatched) return;
    db.aerolaneWatched = true;
    // Fired only when the browser closes it (site data cleared or evicted): the folder is
    // written again at once, on a new connection.
    db.addEventListener('close', function () {
      const dbs = Module.FS.filesystems.IDBFS.dbs;
      if (dbs[SAVE_DIR] === db) delete dbs[SAVE_DIR];
      flushSaves();
    });
    const transaction = db.transaction;
    db.transaction = function () {
      const t = transaction.apply(db, arguments);
      const finish = writeFinished;  // the write this transaction belongs to, if any
      function failed() {
        if (finish) finish(t.error || 'the IndexedDB transaction was aborted');
      }
      t.addEventListener('error', failed);
      t.addEventListener('abort', failed);
      return t;
    };
  }
  function watchSaveConnections(IDBFS) {
    const getDB = IDBFS.getDB;
    IDBFS.getDB = function (name, callback) {
      getDB(name, function (error, db) {
        if (db) watchConnection(db);
        callback(error, db);
      });
    };
  }

  // One tab at a time owns the saves: a second tab of the game waits, saying why, and starts
  // only once the first has closed, so two never write the store at once. The lock is held
  // for the page's whole life.
  const usesStore = params.get('store') !== 'memory';
  function takeStoreLock() {
    if (!usesStore) return;
    Module.addRunDependency('aerolane-lock');
    function own() {
      if (loadingText.dataset.text === 'waiting') {
        loading.classList.remove('notice');
        loadingText.dataset.text = 'starting';
        loadingText.textContent = texts.text('starting');
      }
      Module.removeRunDependency('aerolane-lock');
    }
    function wait() {
      notice('waiting');
    }
    function ownForever() {
      own();
      return new Promise(function () {});
    }
    if (navigator.locks) {
      navigator.locks.request('aerolane-store', { ifAvailable: true }, function (lock) {
        if (lock) return ownForever();
        wait();
        return navigator.locks.request('aerolane-store', ownForever);
      });
    } else {
      takeStoreTurn(own, wait);
    }
  }

  // Without Web Locks (a page opened by the network address over plain http is no secure
  // context), the tabs agree over a broadcast channel: a starting tab asks, and the owner
  // answers as long as it lives; a waiting tab asks again every second, and at once when the
  // owner says it leaves. Two tabs asking at once: the smaller number goes first. The answer
  // is waited for long enough that an owner busy with a long frame still gives it.
  const TURN_ANSWER_MS = 800;
  const TURN_ASK_AGAIN_MS = 1000;
  function takeStoreTurn(own, wait) {
    const channel = new BroadcastChannel('aerolane-store');
    const id = Math.random();
    let state = 'asking';
    let askAgain = null;
    function ask() {
      state = 'asking';
      channel.postMessage({ ask: id });
      setTimeout(function () {
        if (state !== 'asking') return;
        state = 'owner';
        clearInterval(askAgain);
        own();
      }, TURN_ANSWER_MS);
    }
    function yieldTurn() {
      if (askAgain === null) {
        wait();
        askAgain = setInterval(function () {
          if (state === 'waiting') ask();
        }, TURN_ASK_AGAIN_MS);
      }
      state = 'waiting';
    }
    channel.onmessage = function (event) {
      const message = event.data;
      if ('ask' in message) {
        if (state === 'owner') channel.postMessage({ owned: true });
        else if (state === 'asking' && message.ask < id) yieldTurn();
      } else if (message.owned && state === 'asking') {
        yieldTurn();
      } else if (message.released && state === 'waiting') {
        ask();
      }
    };
    window.addEventListener('pagehide', function () {
      if (state === 'owner') channel.postMessage({ released: true });
    });
    // A page kept by the browser's back-forward cache has let its turn go: it starts again.
    window.addEventListener('pageshow', function (event) {
      if (event.persisted) location.reload();
    });
    ask();
  }

  // Progress and replay files: the game's export or saved replay handed to the player as a
  // download, and a file the player picks written where the game reads it from. The picker opens on the tap that asked
  // for it, which still counts as the player's gesture.
  function download(path) {
    const data = Module.FS.readFile(path);
    const type = path.endsWith('.json') ? 'application/json' : 'application/octet-stream';
    const url = URL.createObjectURL(new Blob([data], { type: type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }
  // A picked file is written under its own name in a folder of its own, and the game's entry
  // `entry` is given that name alone (from inside the folder), so its messages name the player's
  // file.
  const PICKED_DIR = '/tmp/picked';
  const PICKED_NAME_MAX = 24;  // characters of the name shown; the message fits its popup
  function pickedName(picked, fallback) {
    if (!picked || picked === '.' || picked === '..' || picked.includes('/')) return fallback;
    const chars = Array.from(picked);
    if (chars.length <= PICKED_NAME_MAX) return picked;
    const tail = PICKED_NAME_MAX / 4;
    return chars.slice(0, PICKED_NAME_MAX - tail - 1).join('') + '…' + chars.slice(-tail).join('');
  }
  function pickFile(accept, fallback, entry) {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = accept;
    input.addEventListener('change', function () {
      if (!input.files.length) return;
      const picked = input.files[0];
      picked.arrayBuffer().then(function (buffer) {
        const FS = Module.FS;
        const name = pickedName(picked.name, fallback);
        const cwd = FS.cwd();
        FS.mkdirTree(PICKED_DIR);
        FS.writeFile(PICKED_DIR + '/' + name, new Uint8Array(buffer));
        FS.chdir(PICKED_DIR);
        try {
          Module.ccall(entry, null, ['string'], [name]);
        } finally {
          FS.chdir(cwd);
          FS.unlink(PICKED_DIR + '/' + name);
        }
      });
    });
    input.click();
  }
  function pickProgress() {
    pickFile('.json,application/json', 'progress.json', 'aerolane_import_progress');
  }
  function pickReplay() {
    pickFile('.replay', 'flight.replay', 'aerolane_open_replay');
  }

  window.Module = {
    canvas: canvas,
    arguments: mainArguments(),
    preRun: [function () {
      takeStoreLock();
      // Asked for, not promised: a browser may still clear the saves under storage pressure.
      if (usesStore && navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().catch(function () {});
      }
      const FS = Module.FS;
      watchSaveConnections(FS.filesystems.IDBFS);
      FS.mkdir(SAVE_DIR);
      FS.mount(FS.filesystems.IDBFS, {}, SAVE_DIR);
      Module.addRunDependency('aerolane-saves');
      FS.syncfs(true, function (error) {
        if (error) console.error('[save] reading IndexedDB failed:', error);
        Module.removeRunDependency('aerolane-saves');
      });
    }],
    // Called with "" once main() runs: the game's own cover takes over from the page's.
    setStatus: function (text) {
      if (!text) loading.hidden = !loading.classList.contains('failed');
    },
    postRun: [holdForTurn],
    onAbort: function (reason) { fail(String(reason)); },
    // Called by the C++ side when the game cannot start (no WebGL, a store it cannot open).
    aerolaneFailed: fail,
    // Called by the C++ side after each commit to the store.
    aerolaneFlush: flushSaves,
    aerolaneDownload: download,
    aerolanePickProgress: pickProgress,
    aerolanePickReplay: pickReplay,
    // Called by the C++ side when the game's language is set or changes.
    aerolaneLanguage: function (code) { texts.set(code); },
    // Holds the game still for `reason` (on) or lets that reason go (off).
    aerolaneHold: hold,
    // Resolves once every save asked for so far has reached IndexedDB.
    aerolaneSaved: function () { return saving; },
  };

  window.addEventListener('error', function (event) { fail(event.message); });
})();
