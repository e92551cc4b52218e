// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page that cannot run the test says why, in the page, instead of staying
// white: a browser without WebAssembly, a module damaged on its way, a canvas
// that cannot be drawn on, a font the browser will not load, or an exception
// while the program starts. It runs
// before the program's script and needs nothing that script needs; its texts
// are here and not in the program's string table, which only the
// WebAssembly can read. In double quotes, as the build gathers the font's
// characters from the sources' string literals.
var StartFailureTexts = {
  heading: "Тест не запустился",
  noWebAssembly: "В этом браузере нет поддержки WebAssembly, на которой работает тест: " +
                 "она отключена в настройках, или браузер слишком старый.",
  damagedModule: "Программа теста в этой странице повреждена, и браузер не смог её загрузить. " +
                 "Скачайте страницу заново.",
  noCanvas: "Браузер не даёт странице рисовать на холсте (canvas), а результат теста рисуется на нём. " +
            "Возможно, рисование запрещено настройками или расширением браузера.",
  noFont: "Браузер не загрузил шрифт, которым тест показывает свои тексты. " +
          "Возможно, загрузка шрифтов страниц запрещена настройками или расширением браузера.",
  startError: "Во время запуска теста произошла непредвиденная ошибка. Попробуйте загрузить страницу заново.",
  browsers: "Тест проверяется в Chromium и Firefox. Браузеры на тех же движках (Google Chrome, Edge, " +
            "Opera, Яндекс Браузер) скорее всего тоже подойдут, но отдельно не проверялись.",
};

var Module = typeof Module != 'undefined' ? Module : {};
(function () {
  // Once the program's main has returned, its own error box takes over.
  var started = false;
  var shown = false;

  function canDraw() {
    try {
      return !!document.createElement('canvas').getContext('2d');
    } catch (refused) {
      return false;
    }
  }

  // The message is made while the page is read, so that a page that can no
  // longer make elements, which is how some failures show, still shows it.
  var message = document.createElement('div');
  message.className = 'kv-start-failure';
  message.setAttribute('role', 'alert');
  var heading = document.createElement('h2');
  heading.textContent = StartFailureTexts.heading;
  var causeText = document.createElement('p');
  var browsersText = document.createElement('p');
  browsersText.textContent = StartFailureTexts.browsers;
  [heading, causeText, browsersText].forEach(function (part) { message.appendChild(part); });
  // Asked once, while the page can still make a canvas to ask with.
  var drawable = canDraw();

  // What is missing, as far as the page can tell: the most basic first.
  function cause(error) {
    if (typeof WebAssembly !== 'object') return StartFailureTexts.noWebAssembly;
    if (!drawable) return StartFailureTexts.noCanvas;
    if (error instanceof WebAssembly.CompileError) return StartFailureTexts.damagedModule;
    // The program's wait for the page's font (wait_for_fonts.js) names it so.
    if (error && error.name === 'FontLoadError') return StartFailureTexts.noFont;
    return StartFailureTexts.startError;
  }

  function show(error) {
    if (shown) return;
    shown = true;
    // The window the page was built with, or one the program had begun,
    // would offer a test that cannot run.
    document.querySelectorAll('.kv-form').forEach(function (form) { form.remove(); });
    causeText.textContent = cause(error);
    (document.querySelector('main') || document.body).appendChild(message);
    // For developers: the cause itself, which the visitor is spared.
    if (error) console.warn('The test did not start:', error);
  }

  // An error that reaches the page while the program starts is this page's
  // to report: it is shown, and so handled.
  function onFailure(event, error) {
    if (started) return;
    event.preventDefault();
    show(error);
  }
  window.addEventListener('error', function (event) { onFailure(event, event.error); });
  window.addEventListener('unhandledrejection', function (event) { onFailure(event, event.reason); });

  Module['onAbort'] = function (what) { if (!started) show(what); };
  Module['postRun'] = [].concat(Module['postRun'] || [], function () { started = true; });
  // Without these the program cannot run: the visitor is told at once, and
  // the program, which would fail part-way, is not started. Nor is it once
  // the page has said that the test did not start: its window would stand
  // over the message.
  if (typeof WebAssembly !== 'object' || !drawable) show(null);
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    if (shown) addRunDependency('the page has said the test did not start');
  });
})();
