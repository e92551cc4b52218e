// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a window's paint draws, laid over its picture as the page's own
// text, so that they grow with the visitor's minimum font size, zoom and
// text spacing as every other text of the page does. Each stands on its
// painted cell, in the cell's font and colours; at the browser's own
// settings it covers the cell exactly and the picture looks as painted.
//
// A text that outgrows its cell grows the picture with it, up to the page's
// width, so that every text keeps its cell and its distance from the others.
// Past the page's width the picture cannot grow: the texts then stand
// beside it, below, in the order they read, wrapping as the page's texts
// do, and the picture is painted without them. A text inside the ellipse
// drawn just before it (a disc with its number) stays in it, and the
// ellipse grows around it, centred where it was.
//
// What the picture shows is told to screen readers by the window's own
// description, so these texts are hidden from them.

mergeInto(LibraryManager.library, {
  $kvWords__deps: ['$KV'],
  $kvWords: {
    // A text may stand past its cell by less than a pixel, as the browser
    // measures it apart from the canvas, and still fit it.
    slack: 1,

    of: function (form) {
      var item = KV.items[form];
      if (item.words) return item.words;
      var over = document.createElement('div');
      over.className = 'kv-words';
      var beside = document.createElement('div');
      beside.className = 'kv-words kv-words-beside';
      [over, beside].forEach(function (layer) {
        layer.setAttribute('aria-hidden', 'true');
        item.box.appendChild(layer);
      });
      var pending = false;
      // A text's size changes with the visitor's settings, which the page
      // hears of only from the text itself; it is laid out again for the
      // next frame.
      var observer = new ResizeObserver(function () {
        if (pending) return;
        pending = true;
        requestAnimationFrame(function () {
          pending = false;
          kvWords.layOut(form);
        });
      });
      item.words = {over: over, beside: beside, list: [], count: 0, shownBeside: false,
                    observer: observer};
      item.layOutWords = function () { kvWords.layOut(form); };
      return item.words;
    },

    // The word's elements: the cell, and the text in it, which the page
    // measures.
    make: function (words) {
      var cell = document.createElement('div');
      cell.className = 'kv-word';
      var text = document.createElement('span');
      cell.appendChild(text);
      words.observer.observe(text);
      return {cell: cell, text: text};
    },

    // The text's own size, on one line, in CSS pixels.
    measure: function (word) {
      var box = word.text.getBoundingClientRect();
      return {width: box.width, height: box.height};
    },

    // The window's own width in the page, before its texts have grown it.
    baseWidth: function (item) {
      var style = item.box.style;
      style.width = item.width + 'px';
      if (item.place) {
        style.left = item.place[0] + 'px';
        style.top = item.place[1] + 'px';
      }
      return item.box.getBoundingClientRect().width;
    },

    layOut: function (form) {
      var item = KV.items[form];
      if (!item || !item.words || !item.width || !item.height) return;
      var words = item.words;
      var list = words.list.slice(0, words.count);
      var base = kvWords.baseWidth(item);
      var baseScale = base / item.width;
      var wasBeside = words.shownBeside;
      // Each text is measured on one line over the picture, at its font's
      // size as the picture is scaled to the window's own width.
      list.forEach(function (word) {
        word.text.style.fontSize = word.fontSize * baseScale + 'px';
        // Lines as high as the cell at the font's own size, and in step with
        // it at any other.
        word.text.style.lineHeight = String(word.height / word.fontSize);
        if (word.cell.parentNode !== words.over) words.over.appendChild(word.cell);
        word.cell.className = 'kv-word';
        word.size = kvWords.measure(word);
      });
      // How much the picture must grow for every text to fit its cell.
      var growth = 1;
      list.forEach(function (word) {
        var across = (word.size.width - kvWords.slack) / (word.width * baseScale);
        var down = (word.size.height - kvWords.slack) / (word.height * baseScale);
        growth = Math.max(growth, across, down);
      });
      var pageWidth = document.documentElement.clientWidth;
      var widest = Math.max(base, pageWidth);
      var beside = base * growth > widest;
      var width = beside ? widest : base * growth;
      if (width > base) {
        var style = item.box.style;
        style.width = width + 'px';
        // Grown around the place the program gave it, within the page.
        var place = item.place || [0, 0];
        var left = Math.min(place[0] - (width - base) / 2, pageWidth - width);
        var grownBy = (width - base) * item.height / item.width;
        style.left = Math.max(0, left) + 'px';
        style.top = Math.max(0, place[1] - grownBy / 2) + 'px';
      }
      var scale = item.box.getBoundingClientRect().width / item.width;
      words.shownBeside = beside;
      item.box.classList.toggle('kv-words-shown-beside', beside);
      list.forEach(function (word) {
        if (beside && !word.ellipse) kvWords.placeBeside(word, words);
        else kvWords.placeOver(word, scale);
      });
      if (beside) kvWords.orderBeside(list, words, item, scale);
      // The picture is painted again where it must show or leave out the
      // texts now beside it, or where its resolution has changed (as
      // kv_screen_scale gives it); once for each change, never from within
      // that paint.
      var ratio = window.devicePixelRatio || 1;
      var wanted = Math.round(item.width * (ratio * Math.max(1, scale)));
      var stale = beside !== wasBeside || (item.canvas.width && item.canvas.width !== wanted);
      if (stale && !words.repainting && !words.repaintQueued) {
        words.repaintQueued = true;
        queueMicrotask(function () {
          words.repaintQueued = false;
          words.repainting = true;
          try {
            Module['_kv_on_form_words_moved'](form);
          } finally {
            words.repainting = false;
          }
        });
      }
    },

    // On its cell, scaled as the picture is; grown around the cell's centre
    // where the text is larger.
    placeOver: function (word, scale) {
      var cell = word.cell;
      var style = cell.style;
      var width = word.width * scale;
      var height = word.height * scale;
      var centreX = (word.left + word.width / 2) * scale;
      var centreY = (word.top + word.height / 2) * scale;
      var fits = word.size.width <= width + kvWords.slack && word.size.height <= height + kvWords.slack;
      if (!fits && word.ellipse) {
        // The disc around the text: its corners within the circle, the pen's
        // width outside them.
        var e = word.ellipse;
        var pen = Math.max(1, e.pen * scale);
        var diameter = Math.max((e.right - e.left) * scale,
                                Math.ceil(Math.hypot(word.size.width, word.size.height)) + 2 * pen);
        cell.classList.add('kv-word-disc');
        style.borderWidth = pen + 'px';
        style.borderColor = KV.css(e.penColor);
        style.backgroundColor = KV.css(e.brush);
        width = height = diameter;
        centreX = (e.left + e.right) / 2 * scale;
        centreY = (e.top + e.bottom) / 2 * scale;
      } else {
        style.borderWidth = '';
        style.borderColor = '';
        style.backgroundColor = KV.css(word.brush);
        if (!fits) {
          width = Math.max(width, word.size.width);
          height = Math.max(height, word.size.height);
        }
      }
      style.left = centreX - width / 2 + 'px';
      style.top = centreY - height / 2 + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
    },

    placeBeside: function (word, words) {
      var style = word.cell.style;
      word.cell.classList.add('kv-word-beside');
      style.left = style.top = style.width = style.height = '';
      style.borderWidth = style.borderColor = '';
      style.backgroundColor = KV.css(word.brush);
      words.beside.appendChild(word.cell);
    },

    // Top to bottom, then left to right, as the picture reads; below it.
    orderBeside: function (list, words, item, scale) {
      list.filter(function (word) { return word.cell.parentNode === words.beside; })
          .sort(function (a, b) { return a.top - b.top || a.left - b.left; })
          .forEach(function (word) { words.beside.appendChild(word.cell); });
      var paddingTop = parseFloat(getComputedStyle(item.box).paddingTop) || 0;
      words.beside.style.marginTop = item.height * scale - paddingTop + 'px';
    },
  },

  kv_form_words_begin__deps: ['$kvWords'],
  kv_form_words_begin: function (form) {
    if (KV.items[form].words) KV.items[form].words.count = 0;
  },

  kv_form_word__deps: ['$kvWords'],
  kv_form_word: function (form, left, top, width, height, text, font, color, brush, ellipse,
                          ellipsePen, ellipseBrush) {
    var words = kvWords.of(form);
    var word = words.list[words.count];
    if (!word) {
      word = kvWords.make(words);
      words.list.push(word);
    }
    words.count++;
    var fontText = KV.text(font);
    word.left = left;
    word.top = top;
    word.width = width;
    word.height = height;
    word.brush = brush;
    word.fontSize = parseFloat(/([\d.]+)px/.exec(fontText)[1]);
    word.ellipse = ellipse ? {left: HEAP32[ellipse >> 2], top: HEAP32[(ellipse >> 2) + 1],
                              right: HEAP32[(ellipse >> 2) + 2], bottom: HEAP32[(ellipse >> 2) + 3],
                              pen: HEAP32[(ellipse >> 2) + 4], penColor: ellipsePen,
                              brush: ellipseBrush} : null;
    if (word.cell.style.font !== fontText) word.cell.style.font = fontText;
    word.cell.style.color = KV.css(color);
    KV.setText(word.text, KV.text(text));
    if (!word.cell.parentNode) words.over.appendChild(word.cell);
    return words.shownBeside && !word.ellipse ? 0 : 1;
  },

  kv_form_words_end__deps: ['$kvWords'],
  kv_form_words_end: function (form) {
    var words = KV.items[form].words;
    if (!words) return;
    words.list.splice(words.count).forEach(function (word) {
      words.observer.unobserve(word.text);
      word.cell.remove();
    });
    kvWords.layOut(form);
  },
});
