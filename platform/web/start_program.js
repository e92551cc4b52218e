// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's script waits in a <template>, where it does not run (nor is
// fetched), and is started once the page's first frame is on the screen:
// that frame shows the window the page was built with, and reading,
// compiling and starting the program before it would hold it back. A page
// in a hidden tab paints no frames, so it starts at once.
(function () {
  function start() {
    var kept = document.getElementById('kv-program');
    var program = kept.content.querySelector('script');
    var script = document.createElement('script');
    // Served as a site, the program is a file beside the page, which the
    // browser fetches only now, with its module named by a preload beside
    // it, so that the two come at once rather than one after the other; in
    // the one-file page it is right here.
    kept.content.querySelectorAll('link').forEach(function (link) {
      document.head.appendChild(document.importNode(link, true));
    });
    if (program.hasAttribute('src')) script.src = program.getAttribute('src');
    else script.textContent = program.textContent;
    kept.remove();
    document.body.appendChild(script);
  }
  // The window the page was built with has the focus where the program
  // will give it, from the first frame on, without scrolling the page, as
  // the program does not.
  var focused = document.querySelector('.kv-prepainted [data-kv-focus]');
  if (focused) focused.focus({preventScroll: true});

  // A press on the window's button before the program has taken the window
  // over is kept, and given to the program once it has.
  var pressed = null;
  document.addEventListener('click', function (event) {
    var button = event.target.closest && event.target.closest('.kv-prepainted button');
    if (button) pressed = button;
  }, true);
  Module['postRun'] = [].concat(Module['postRun'] || [], function () {
    if (pressed && pressed.isConnected && !pressed.disabled) pressed.click();
  });

  if (document.hidden) start();
  else requestAnimationFrame(function () { setTimeout(start, 0); });
})();
