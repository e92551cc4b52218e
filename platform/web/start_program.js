// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's script waits in a <template>, where it does not run, and is
// started once the page's first frame is on the screen: that frame shows
// the window the page was built with, and reading, compiling and starting
// the program before it would hold it back. A page in a hidden tab paints
// no frames, so it starts at once.
(function () {
  function start() {
    var kept = document.getElementById('kv-program');
    var script = document.createElement('script');
    script.textContent = kept.content.querySelector('script').textContent;
    kept.remove();
    document.body.appendChild(script);
  }
  if (document.hidden) start();
  else requestAnimationFrame(function () { setTimeout(start, 0); });
})();
