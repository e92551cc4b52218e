// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box: a modal <dialog> over the page.

mergeInto(LibraryManager.library, {
  // One box at a time; messages that come while one is open wait their turn.
  // The box takes the focus and gives it back as it closes.
  kv_show_message__deps: ['$KV'],
  kv_show_message: function (title, message) {
    KV.messages.push([KV.text(title), KV.text(message)]);
    if (!KV.dialog) {
      var dialog = KV.dialog = document.createElement('dialog');
      dialog.className = 'kv-message';
      dialog.setAttribute('role', 'alertdialog');
      dialog.setAttribute('aria-labelledby', 'kv-message-title');
      dialog.setAttribute('aria-describedby', 'kv-message-text');
      dialog.innerHTML = '<h2 id="kv-message-title"></h2><p id="kv-message-text"></p>' +
                         '<form method="dialog"><button>OK</button></form>';
      dialog.addEventListener('close', function () {
        var back = KV.returnFocus;
        KV.returnFocus = null;
        KV.messages.shift();
        if (back && back.isConnected) back.focus({preventScroll: true});
        if (KV.messages.length) KV.openMessage();
      });
      document.body.appendChild(dialog);
      KV.openMessage = function () {
        dialog.querySelector('h2').textContent = KV.messages[0][0];
        dialog.querySelector('p').textContent = KV.messages[0][1];
        KV.returnFocus = document.activeElement;
        dialog.showModal();
        dialog.querySelector('button').focus();
      };
    }
    if (!KV.dialog.open) KV.openMessage();
  },
});
