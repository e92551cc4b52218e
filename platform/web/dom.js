// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web backend's steps on the page's elements, one function each, called
// from C++ (see dom.h). Elements are known by handles; the page's events go
// back to the kv_on_* functions of the backend. KV is shared with
// dom_text.js and dom_message.js.

mergeInto(LibraryManager.library, {
  $KV: {
    items: [null],
    forms: [],
    listening: false,
    lastForm: 0,
    measure: null,
    textCanvas: null,
    dialog: null,
    messages: [],
    returnFocus: null,
    describedNow: null,

    add: function (item) {
      KV.items.push(item);
      var handle = KV.items.length - 1;
      item.box.kvHandle = handle;
      item.box.dataset.kv = handle;
      if (item.focus) item.focus.kvHandle = handle;
      return handle;
    },
    // A window the page was built with is painted before the program has
    // started, and the program takes it over as it stands: the element it
    // makes next is the one the page shows under the same handle, if it is
    // of the same kind. Nothing is drawn twice and nothing flashes.
    builtWith: function (within, className) {
      var element = within.querySelector('[data-kv="' + KV.items.length + '"]');
      return element && element.classList.contains(className) ? element : null;
    },
    setText: function (element, text) {
      if (element.textContent !== text) element.textContent = text;
    },
    text: function (pointer) {
      return pointer ? UTF8ToString(pointer) : '';
    },
    css: function (color) {
      return 'rgb(' + (color & 255) + ',' + ((color >> 8) & 255) + ',' + ((color >> 16) & 255) + ')';
    },
    // The handle of the control or window that holds the element, or 0.
    owner: function (element, wantForm) {
      for (; element; element = element.parentNode) {
        var item = element.kvHandle ? KV.items[element.kvHandle] : null;
        if (item && !!item.isForm === wantForm) return element.kvHandle;
      }
      return 0;
    },
    // The keys the layer names, by the browser's names; digits and letters
    // by the key's place, so that any layout reports them alike.
    namedKeys: {Tab: 9, Enter: 13, Escape: 27, ' ': 32, End: 35, Home: 36,
                ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40},
    virtualKey: function (event) {
      var named = KV.namedKeys[event.key];
      if (named) return named;
      var place = /^(?:Digit|Key)([0-9A-Z])$/.exec(event.code || '');
      return place ? place[1].charCodeAt(0) : 0;
    },
    typedCharacter: function (event) {
      if (event.ctrlKey || event.metaKey || event.altKey) return 0;
      var characters = Array.from(event.key || '');
      return characters.length === 1 ? characters[0].codePointAt(0) : 0;
    },
    listen: function () {
      document.addEventListener('keydown', function (event) {
        if (KV.dialog && KV.dialog.open) return;
        var form = KV.owner(document.activeElement, true) || KV.lastForm;
        if (!form) return;
        var taken = Module['_kv_on_key_down'](form, KV.virtualKey(event),
                                              KV.typedCharacter(event), event.shiftKey ? 1 : 0);
        if (taken) {
          event.preventDefault();
          event.stopPropagation();
        } else if (event.key === 'Tab') {
          KV.passOver(KV.items[form].box);
        }
      }, true);
      document.addEventListener('keyup', function (event) {
        if (KV.dialog && KV.dialog.open) return;
        var form = KV.owner(document.activeElement, true) || KV.lastForm;
        if (form && Module['_kv_on_key_up'](form, KV.virtualKey(event))) event.preventDefault();
      }, true);
      var changed = function () { Module['_kv_on_viewport_changed'](); };
      window.addEventListener('resize', changed);
      var watchScale = function () {
        var query = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
        query.addEventListener('change', function () { watchScale(); changed(); }, {once: true});
      };
      watchScale();
    },
    // Tab past the window's last stop, or Shift+Tab before its first, goes
    // on past the whole window, as the layer keeps its order within it: its
    // controls are out of the page's Tab order while the page moves the focus.
    passOver: function (form) {
      var passed = Array.from(form.querySelectorAll('input, button'))
          .filter(function (element) { return !element.hasAttribute('tabindex'); });
      passed.forEach(function (element) { element.tabIndex = -1; });
      setTimeout(function () {
        passed.forEach(function (element) { element.removeAttribute('tabindex'); });
      }, 0);
    },
    hiddenText: function (form, live) {
      var region = document.createElement('div');
      region.className = 'kv-hidden-text';
      if (live) region.setAttribute('aria-live', live);
      form.appendChild(region);
      return region;
    },
  },

  kv_form_create__deps: ['$KV'],
  kv_form_create: function () {
    if (!KV.listening) {
      KV.listening = true;
      KV.listen();
    }
    var form = KV.builtWith(document, 'kv-form');
    var canvas, description, announcer;
    if (form) {
      canvas = form.querySelector(':scope > canvas');
      description = form.querySelector(':scope > .kv-hidden-text:not([aria-live=assertive])');
      announcer = form.querySelector(':scope > .kv-hidden-text[aria-live=assertive]');
    } else {
      form = document.createElement('section');
      form.className = 'kv-form';
      form.tabIndex = -1;
      canvas = document.createElement('canvas');
      canvas.setAttribute('aria-hidden', 'true');
      form.appendChild(canvas);
      description = KV.hiddenText(form, 'polite');
      description.id = 'kv-description-' + KV.items.length;
      form.setAttribute('aria-describedby', description.id);
      announcer = KV.hiddenText(form, 'assertive');
      // In the page's main landmark, where the page has one.
      (document.querySelector('main') || document.body).appendChild(form);
    }
    // The description is told as it changes. With the focus on the window
    // itself it is not also the window's description, which a screen reader
    // reads with the focus and again as it changes: told three times over.
    form.addEventListener('focus', function () { form.removeAttribute('aria-describedby'); });
    form.addEventListener('blur', function () { form.setAttribute('aria-describedby', description.id); });
    var handle = KV.add({box: form, isForm: true, canvas: canvas, description: description,
                         announcer: announcer, radioName: 'kv-options-' + KV.items.length});
    KV.forms.push(handle);
    return handle;
  },

  kv_element_remove__deps: ['$KV'],
  kv_element_remove: function (handle) {
    var item = KV.items[handle];
    if (!item) return;
    item.box.remove();
    KV.items[handle] = null;
    KV.forms = KV.forms.filter(function (form) { return form !== handle; });
    if (KV.lastForm === handle) KV.lastForm = 0;
  },

  kv_document_set_title__deps: ['$KV'],
  kv_document_set_title: function (title) {
    document.title = KV.text(title);
  },

  kv_form_set_caption__deps: ['$KV'],
  kv_form_set_caption: function (form, caption) {
    KV.items[form].box.setAttribute('aria-label', KV.text(caption));
  },

  kv_form_set_size__deps: ['$KV'],
  // The height is the least the window takes: it grows with its texts.
  kv_form_set_size: function (form, width, height) {
    var style = KV.items[form].box.style;
    style.width = width + 'px';
    style.aspectRatio = width + ' / ' + height;
    KV.items[form].width = width;
    KV.items[form].height = height;
    KV.items[form].box.dataset.clientWidth = width;
  },

  kv_form_place__deps: ['$KV'],
  // Where the program puts the window; its texts may grow it around that place.
  kv_form_place: function (form, left, top) {
    var item = KV.items[form];
    item.place = [left, top];
    item.box.style.left = left + 'px';
    item.box.style.top = top + 'px';
    if (item.layOutWords) item.layOutWords();
  },

  kv_form_set_color__deps: ['$KV'],
  // A colour of the system's by its name, so that the page's own style,
  // before the program runs, shows it as the browser has it.
  kv_form_set_color: function (form, color, systemName) {
    KV.items[form].box.style.backgroundColor = systemName ? KV.text(systemName) : KV.css(color);
  },

  kv_form_set_font__deps: ['$KV'],
  kv_form_set_font: function (form, font) {
    KV.items[form].box.style.font = KV.text(font);
  },

  kv_form_show__deps: ['$KV'],
  // The window has the keyboard once shown, unless one of its controls has.
  kv_form_show: function (form) {
    var box = KV.items[form].box;
    // What the page was built with and the program has not made is not
    // the program's: it goes.
    box.querySelectorAll('[data-kv]').forEach(function (element) {
      var item = KV.items[element.dataset.kv];
      if (!item || item.box !== element) element.remove();
    });
    box.classList.remove('kv-prepainted');
    // The page gave the focus where the program gives it; from now on the
    // program moves it.
    box.querySelectorAll('[data-kv-focus]').forEach(function (element) {
      element.removeAttribute('data-kv-focus');
    });
    box.classList.add('kv-shown');
    KV.lastForm = form;
    if (!box.contains(document.activeElement)) box.focus({preventScroll: true});
  },

  kv_form_set_description__deps: ['$KV'],
  kv_form_set_description: function (form, description) {
    KV.setText(KV.items[form].description, KV.text(description));
  },

  // The same text twice is told twice: the region is emptied first. What
  // is told lasts until the focused control is described anew, when it no
  // longer holds and leaves the region, where a screen reader's reading of
  // the whole page would find it.
  kv_form_announce__deps: ['$KV'],
  kv_form_announce: function (form, text) {
    var item = KV.items[form];
    var words = KV.text(text);
    item.announcer.textContent = '';
    clearTimeout(item.announcing);
    // A description the focused control was given just now, to be told at
    // once: the region tells it, and the control keeps the one it had, as
    // a screen reader would also tell the change and say it twice.
    var given = KV.describedNow;
    if (given && given.element === document.activeElement && given.text === words) {
      if (given.previous === null) given.element.removeAttribute('aria-description');
      else given.element.setAttribute('aria-description', given.previous);
      KV.describedNow = null;
    }
    item.announcedFor = document.activeElement;
    item.announcing = setTimeout(function () { item.announcer.textContent = words; }, 50);
  },

  kv_form_present__deps: ['$KV'],
  kv_form_present: function (form, pixels, width, height) {
    var item = KV.items[form];
    var canvas = item.canvas;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    if (width === 0 || height === 0) return;
    // One picture of the canvas's size is kept and filled on each paint.
    if (!item.image || item.image.width !== width || item.image.height !== height)
      item.image = new ImageData(width, height);
    item.image.data.set(HEAPU8.subarray(pixels, pixels + width * height * 4));
    canvas.getContext('2d').putImageData(item.image, 0, 0);
  },

  kv_form_focus__deps: ['$KV'],
  kv_form_focus: function (form) {
    KV.items[form].box.focus({preventScroll: true});
  },

  kv_control_create__deps: ['$KV'],
  kv_control_create: function (form, kind) {
    var owner = KV.items[form];
    var className = ['kv-label', 'kv-option', 'kv-button', 'kv-bar'][kind];
    var box = KV.builtWith(owner.box, className);
    var built = !!box;
    var focus = null, caption = null;
    if (kind === 1) {
      if (built) {
        focus = box.querySelector('input');
        caption = box.querySelector('span');
      } else {
        box = document.createElement('label');
        focus = document.createElement('input');
        focus.type = 'radio';
        focus.name = owner.radioName;
        caption = document.createElement('span');
        box.append(focus, caption);
      }
      focus.addEventListener('change', function () {
        if (focus.checked) Module['_kv_on_option_checked'](focus.kvHandle);
      });
    } else if (kind === 2) {
      box = focus = box || document.createElement('button');
      box.type = 'button';
      box.addEventListener('click', function () { Module['_kv_on_click'](box.kvHandle); });
    } else if (kind === 3) {
      box = box || document.createElement('progress');
    } else {
      // A label is read where it stands, and never also as it changes: what
      // the program wants told comes with the focus, by a control's or a
      // group's name, or by the window's description.
      box = box || document.createElement('div');
    }
    if (!built) {
      box.classList.add('kv-control', className);
      owner.box.appendChild(box);
    }
    return KV.add({box: box, focus: focus, caption: caption || box});
  },

  kv_control_set_text__deps: ['$KV'],
  kv_control_set_text: function (control, text) {
    KV.setText(KV.items[control].caption, KV.text(text));
  },

  kv_control_set_bounds__deps: ['$KV'],
  kv_control_set_bounds: function (control, left, top, width, height) {
    var style = KV.items[control].box.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  kv_control_set_visible__deps: ['$KV'],
  kv_control_set_visible: function (control, visible) {
    KV.items[control].box.classList.toggle('kv-hidden', !visible);
  },

  kv_control_set_enabled__deps: ['$KV'],
  kv_control_set_enabled: function (control, enabled) {
    var item = KV.items[control];
    if (item.focus) item.focus.disabled = !enabled;
    item.box.classList.toggle('kv-disabled', !enabled);
  },

  kv_control_focus__deps: ['$KV'],
  kv_control_focus: function (control, byKeyboard) {
    var element = KV.items[control].focus;
    if (!element) return 0;
    // A key's move is marked (:focus-visible); the program's is left to the
    // browser, which marks it after a key and not after a click.
    element.focus(byKeyboard ? {preventScroll: true, focusVisible: true} : {preventScroll: true});
    return document.activeElement === element ? 1 : 0;
  },

  kv_focused_control__deps: ['$KV'],
  kv_focused_control: function () {
    return KV.owner(document.activeElement, false);
  },

  kv_control_set_name__deps: ['$KV'],
  kv_control_set_name: function (control, name) {
    var item = KV.items[control];
    (item.focus || item.box).setAttribute('aria-label', KV.text(name));
  },

  kv_control_set_description__deps: ['$KV'],
  kv_control_set_description: function (control, description) {
    var item = KV.items[control];
    var element = item.focus || item.box;
    var previous = element.getAttribute('aria-description');
    var text = KV.text(description);
    element.setAttribute('aria-description', text);
    if (previous !== text) {
      KV.describedNow = {element: element, text: text, previous: previous};
      setTimeout(function () { KV.describedNow = null; }, 0);
    }
    var form = KV.items[KV.owner(item.box, true)];
    if (form && form.announcedFor === element) {
      clearTimeout(form.announcing);
      form.announcedFor = null;
      form.announcer.textContent = '';
    }
  },

  kv_label_set_alignment__deps: ['$KV'],
  kv_label_set_alignment: function (label, alignment) {
    KV.items[label].box.style.textAlign = ['left', 'right', 'center'][alignment];
  },

  kv_label_set_wrap__deps: ['$KV'],
  kv_label_set_wrap: function (label, wrap) {
    KV.items[label].box.classList.toggle('kv-wrap', !!wrap);
  },

  // The size the label's text takes, at the given width if it wraps.
  kv_label_measure__deps: ['$KV'],
  kv_label_measure: function (label, wrap, width, size) {
    // Without text it takes no room, and the page is not laid out to say so.
    if (!KV.items[label].box.textContent) {
      HEAP32[size >> 2] = wrap ? width : 0;
      HEAP32[(size >> 2) + 1] = 0;
      return;
    }
    // Measured at the given width, out of the window's flow for the moment.
    var style = KV.items[label].box.style;
    var kept = [style.width, style.height];
    style.setProperty('position', 'absolute', 'important');
    style.setProperty('width', wrap ? width + 'px' : 'max-content', 'important');
    style.setProperty('height', 'auto', 'important');
    var box = KV.items[label].box.getBoundingClientRect();
    HEAP32[size >> 2] = Math.ceil(box.width - 0.01);
    HEAP32[(size >> 2) + 1] = Math.ceil(box.height - 0.01);
    style.removeProperty('position');
    style.width = kept[0];
    style.height = kept[1];
  },

  kv_option_set_checked__deps: ['$KV'],
  kv_option_set_checked: function (option, checked) {
    KV.items[option].focus.checked = !!checked;
  },

  kv_option_checked__deps: ['$KV'],
  kv_option_checked: function (option) {
    return KV.items[option].focus.checked ? 1 : 0;
  },

  kv_bar_set__deps: ['$KV'],
  kv_bar_set: function (bar, min, max, position, vertical) {
    var element = KV.items[bar].box;
    element.max = Math.max(max - min, 1);
    element.value = Math.min(Math.max(position - min, 0), max - min);
    element.classList.toggle('kv-vertical', !!vertical);
  },

  kv_group_create__deps: ['$KV'],
  kv_group_create: function (form) {
    var group = KV.builtWith(KV.items[form].box, 'kv-group');
    if (!group) {
      group = document.createElement('div');
      group.className = 'kv-group';
      group.setAttribute('role', 'radiogroup');
      KV.items[form].box.appendChild(group);
    }
    return KV.add({box: group, caption: group, form: KV.items[form].box});
  },

  // The group's name is its own, set whenever the texts it repeats change.
  // Named by the labels that show it (aria-labelledby) instead, Orca keeps
  // the labels' text as it first read it and, at the next statement, says
  // the old statement with the new one.
  kv_group_set_name__deps: ['$KV'],
  kv_group_set_name: function (group, name) {
    KV.items[group].box.setAttribute('aria-label', KV.text(name));
  },

  kv_group_add__deps: ['$KV'],
  // The group stands where its first control stood, so that the page reads
  // and tabs through it in the window's order.
  kv_group_add: function (group, control) {
    var box = KV.items[group].box;
    var member = KV.items[control].box;
    if (member.parentNode === box) return;
    if (!box.firstChild && box.classList.contains('kv-group') && member.parentNode)
      member.parentNode.insertBefore(box, member);
    box.appendChild(member);
  },

  kv_group_set_visible__deps: ['$KV'],
  kv_group_set_visible: function (group, visible) {
    KV.items[group].box.classList.toggle('kv-hidden', !visible);
  },

  // Device pixels per window pixel: the screen's, times how much wider the
  // shown window is than its client width, on a screen it fills.
  kv_screen_scale: function () {
    var ratio = window.devicePixelRatio || 1;
    var item = KV.lastForm ? KV.items[KV.lastForm] : null;
    if (!item || !item.width || !item.box.clientWidth) return ratio;
    return ratio * Math.max(1, item.box.getBoundingClientRect().width / item.width);
  },

  kv_viewport_size: function (size) {
    HEAP32[size >> 2] = document.documentElement.clientWidth;
    HEAP32[(size >> 2) + 1] = document.documentElement.clientHeight;
  },

  kv_now: function () {
    return performance.now();
  },

  kv_system_color: function (name) {
    var probe = document.createElement('div');
    probe.style.color = UTF8ToString(name);
    document.body.appendChild(probe);
    var parts = getComputedStyle(probe).color.match(/\d+/g) || [0, 0, 0];
    probe.remove();
    return (parts[0] & 255) | (parts[1] & 255) << 8 | (parts[2] & 255) << 16;
  },

  kv_page_has_icon: function () {
    return document.querySelector('link[rel~="icon"]') ? 1 : 0;
  },

  kv_offer_icon: function (pixels, width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var bytes = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4));
    canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    var link = document.createElement('link');
    link.rel = 'icon';
    link.href = canvas.toDataURL();
    document.head.appendChild(link);
  },
});
