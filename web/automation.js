// With ?automation=1 the page answers aerolane-sim's script requests:
// window.aerolane.request(line) is a promise of the answer line. It appears once the
// game calls Module.aerolaneReady(). Requests run one at a time, in order; the C++ side
// answers at once (aerolane_request returns the line) or later, after frames have run
// (it returns "" and calls Module.aerolaneAnswer(line)). See web/README.md.
'use strict';

(function () {
  if (new URLSearchParams(location.search).get('automation') !== '1') return;

  let pending = null;  // resolves the request the game has not answered yet
  let queue = Promise.resolve();
  // The longest request line read, in characters: a line is handed to the game on the wasm
  // stack, which a line of megabytes would overrun for good. Longer lines get an error answer.
  const MAX_LINE = 262144;

  // Half of a UTF-16 pair on its own: the hand-over to the game's UTF-8 would join it to the
  // character after it, so the line the game read would not be the one sent.
  const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

  function refuse(error) {
    return Promise.resolve(JSON.stringify({ ok: false, error: error }));
  }

  // An answer is given once what the request committed has reached IndexedDB, so that a
  // reload right after it finds the change.
  function send(line) {
    if (line.length > MAX_LINE) {
      return refuse('the request is ' + line.length + ' characters long; at most ' + MAX_LINE +
        ' are read');
    }
    const lone = LONE_SURROGATE.exec(line);
    if (lone) {
      return refuse('not JSON: the request is malformed text (a lone surrogate at character ' +
        lone.index + ')');
    }
    const answered = new Promise(function (resolve) {
      pending = resolve;
      const answer = Module.ccall('aerolane_request', 'string', ['string'], [line]);
      if (answer) {
        pending = null;
        resolve(answer);
      }
    });
    return answered.then(function (answer) {
      return Module.aerolaneSaved().then(function () { return answer; });
    });
  }

  Module.aerolaneAnswer = function (line) {
    const resolve = pending;
    pending = null;
    if (resolve) resolve(line);
    else console.error('[automation] an answer with no request:', line);
  };

  Module.aerolaneReady = function () {
    window.aerolane = {
      MAX_LINE: MAX_LINE,
      request: function (line) {
        const answer = queue.then(function () { return send(String(line)); });
        queue = answer;
        return answer;
      },
      // Resolves once the saves asked for so far have reached IndexedDB, so a test can
      // reload the page without losing them.
      saved: function () { return Module.aerolaneSaved(); },
    };
  };
})();
