// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program measures its texts as it starts, so the page's own fonts are
// loaded first; a font that fails to load leaves the browser's in its place.
// They start loading as the script starts, while the WebAssembly compiles.
var kvFontsLoaded = document.fonts && document.fonts.size
  ? Promise.all(Array.from(document.fonts, function (face) {
      return face.load().catch(function () {});
    }))
  : null;
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (!kvFontsLoaded) return;
  addRunDependency('fonts');
  kvFontsLoaded.then(function () { removeRunDependency('fonts'); });
});
