// The page's own words, in the player's language: the game's choice once it has spoken (kept
// for the next visit), before that the browser's (Chinese for zh*, English otherwise).
// Elements with data-text="key" show that entry; data-label="key" sets their aria-label.
'use strict';

(function () {
  const TEXTS = {
    en: {
      title: 'Aerolane',
      loading: 'Loading',
      loading_size: '{0} / {1} MB',
      loading_percent: '{0} %',
      starting: 'Starting…',
      failed: 'Aerolane could not start: {0}',
      waiting: 'Aerolane is open in another tab. It starts here when that tab is closed.',
      update: 'A new version is ready',
      restart: 'Restart',
      turn: 'Turn your phone upright to play',
      turn_paused: 'The game is paused',
      game: 'Aerolane, the game',
    },
    zh: {
      title: '空战先锋',
      loading: '加载中',
      loading_size: '{0} / {1} MB',
      loading_percent: '{0}%',
      starting: '正在启动…',
      failed: '空战先锋无法启动：{0}',
      waiting: '空战先锋已在另一个标签页中打开。关闭那个标签页后，游戏会在这里开始。',
      update: '新版本已就绪',
      restart: '重新启动',
      turn: '请把手机竖过来玩',
      turn_paused: '游戏已暂停',
      game: '空战先锋游戏画面',
    },
  };
  const KEY = 'aerolane-language';

  function stored() {
    try {
      const code = localStorage.getItem(KEY);
      return code in TEXTS ? code : null;
    } catch (error) {
      return null;  // storage switched off: the browser's language every time
    }
  }

  function ofLocale(locale) {
    return /^zh([-_.]|$)/i.test(locale || '') ? 'zh' : 'en';
  }

  const listeners = [];
  let language = stored() || ofLocale(navigator.language);

  function text(key, args) {
    return TEXTS[language][key].replace(/\{(\d)\}/g, function (_, i) { return args[Number(i)]; });
  }

  function apply() {
    document.documentElement.lang = language === 'zh' ? 'zh-CN' : 'en';
    document.title = text('title', []);
    for (const node of document.querySelectorAll('[data-text]')) {
      node.textContent = text(node.dataset.text, []);
    }
    for (const node of document.querySelectorAll('[data-label]')) {
      node.setAttribute('aria-label', text(node.dataset.label, []));
    }
    for (const listener of listeners) listener(language);
  }

  window.aerolaneTexts = {
    get language() { return language; },
    text: function (key) { return text(key, Array.prototype.slice.call(arguments, 1)); },
    // The game speaks `code` now ("zh" or "en").
    set: function (code) {
      if (!(code in TEXTS)) return;
      try {
        localStorage.setItem(KEY, code);
      } catch (error) {
        // kept for this visit only
      }
      // Applied even when unchanged: the game's window has just named the tab in its own way.
      language = code;
      apply();
    },
    onChange: function (listener) { listeners.push(listener); },
  };
  apply();
})();
