// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer/pointer_input.h"

#include "platform/web/native.h"

#include <emscripten.h>

namespace {

// Sends the pointer's and the mouse's press and release, and the click, to the
// element under the point of the window's client area (the layer's pixels,
// found by the controls' boxes), as the browser sends them for a real click.
// A click sent by a script still does what a click does, such as checking the
// option whose label it lands on.
EM_JS(void, SendClick, (int form, int x, int y), {
    var window = KV.items[form].box;
    var under = window;
    window.querySelectorAll(':scope > .kv-control').forEach(function(control) {
        var style = control.style;
        var left = parseFloat(style.left), top = parseFloat(style.top);
        if (x >= left && x < left + parseFloat(style.width) && y >= top &&
            y < top + parseFloat(style.height) && getComputedStyle(control).display !== 'none')
            under = control;
    });
    // The control's box as laid out in the window's pixels, wherever the page
    // has put and scaled it.
    var box = under.getBoundingClientRect();
    var scale = under === window ? 1 : box.width / parseFloat(under.style.width);
    var clientX = box.left + (under === window ? x : x - parseFloat(under.style.left)) * scale;
    var clientY = box.top + (under === window ? y : y - parseFloat(under.style.top)) * scale;
    var target = document.elementFromPoint(clientX, clientY) || under;
    var init = {
        bubbles : true,
        cancelable : true,
        composed : true,
        clientX : clientX,
        clientY : clientY,
        button : 0
    };
    target.dispatchEvent(new PointerEvent('pointerdown', init));
    target.dispatchEvent(new MouseEvent('mousedown', init));
    target.dispatchEvent(new PointerEvent('pointerup', init));
    target.dispatchEvent(new MouseEvent('mouseup', init));
    target.dispatchEvent(new MouseEvent('click', init));
});

} // namespace

void ClickAt(TForm& form, int x, int y) {
    SendClick(NativeElement(form), x, y);
}
