// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program measures its texts as it starts, so the page's own fonts are
// loaded first. They start loading as the script starts, while the
// WebAssembly compiles. The window is laid out in the page's face, and the
// window the page is built with shows it: in a face the browser put in its
// place the texts would no longer fit the boxes laid out for them. So a page
// whose face the browser will not load (the load rejects or throws, or there
// is no font API to load it with) does not start the program; it aborts with
// a FontLoadError, which the page's start_failure.js tells the visitor of.
// A page that declares no face of its own (the layer's test pages) waits for
// none.
function kvPageDeclaresFace() {
  if (document.fonts) return document.fonts.size > 0;
  return Array.from(document.styleSheets).some(function (sheet) {
    try {
      return Array.from(sheet.cssRules).some(function (rule) { return rule instanceof CSSFontFaceRule; });
    } catch (unreadable) {
      return false;
    }
  });
}

function kvLoadFont(face) {
  try {
    return Promise.resolve(face.load());
  } catch (refused) {
    return Promise.reject(refused);
  }
}

function kvFontLoadError(cause) {
  var error = new Error('the page\'s font was not loaded: ' + (cause && cause.message || cause));
  error.name = 'FontLoadError';
  error.cause = cause;
  return error;
}

var kvFontsLoaded = !kvPageDeclaresFace() ? null
  : document.fonts ? Promise.all(Array.from(document.fonts, kvLoadFont))
  : Promise.reject(new Error('this browser has no font API (document.fonts)'));
if (kvFontsLoaded)
  kvFontsLoaded.catch(function (refused) { abort(kvFontLoadError(refused)); });
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (!kvFontsLoaded) return;
  // Never removed when the font fails: the program is not started.
  addRunDependency('fonts');
  kvFontsLoaded.then(function () { removeRunDependency('fonts'); }, function () {});
});
