// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program measures its texts as it starts, so the page's own fonts are
// loaded first; a font that fails to load, or a browser that will not load
// it, leaves the browser's face in its place. They start loading as the
// script starts, while the WebAssembly compiles.
function kvLoadFont(face) {
  try {
    return Promise.resolve(face.load()).catch(function () {});
  } catch (refused) {
    return null;
  }
}
var kvFontsLoaded = document.fonts && document.fonts.size
  ? Promise.all(Array.from(document.fonts, kvLoadFont))
  : null;
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (!kvFontsLoaded) return;
  addRunDependency('fonts');
  kvFontsLoaded.then(function () { removeRunDependency('fonts'); });
});
