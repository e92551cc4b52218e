// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text for the drawing surface: which families the browser has, how wide a
// text is, and a text rendered on its cell for the backend to copy.

mergeInto(LibraryManager.library, {
  $kvMeasure__deps: ['$KV'],
  $kvMeasure: function (font, text) {
    if (!KV.measure) KV.measure = document.createElement('canvas').getContext('2d');
    KV.measure.font = font;
    return KV.measure.measureText(text);
  },

  // A face the page has loaded is there; any other family is there when text
  // set in it measures other than in both fallbacks it would otherwise get.
  // Measuring in the fallbacks loads them, which the page's own face spares.
  kv_has_family__deps: ['$KV', '$kvMeasure'],
  kv_has_family: function (family) {
    var wanted = KV.text(family);
    var loaded = false;
    if (document.fonts)
      document.fonts.forEach(function (face) {
        if (face.status === 'loaded' && face.family.replace(/^(["'])(.*)\1$/, '$2') === wanted)
          loaded = true;
      });
    if (loaded) return 1;
    var name = '"' + wanted.replace(/["\\]/g, '\\$&') + '"';
    var sample = 'mmmmmmmmmmlli WИЖ 1234';
    return ['monospace', 'serif'].some(function (fallback) {
      return kvMeasure('32px ' + name + ', ' + fallback, sample).width !==
             kvMeasure('32px ' + fallback, sample).width;
    }) ? 1 : 0;
  },

  kv_text_width__deps: ['$KV', '$kvMeasure'],
  kv_text_width: function (font, text) {
    return kvMeasure(KV.text(font), KV.text(text)).width;
  },

  kv_font_height__deps: ['$KV', '$kvMeasure'],
  kv_font_height: function (font) {
    var metrics = kvMeasure(KV.text(font), 'Mg');
    return metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
  },

  kv_render_text__deps: ['$KV', '$kvMeasure'],
  kv_render_text: function (font, text, scale, brush, color, pixels, width, height) {
    if (!KV.textCanvas) KV.textCanvas = document.createElement('canvas');
    var canvas = KV.textCanvas;
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d', {willReadFrequently: true});
    context.fillStyle = KV.css(brush);
    context.fillRect(0, 0, width, height);
    var fontText = KV.text(font);
    var ascent = Math.round(kvMeasure(fontText, 'Mg').fontBoundingBoxAscent);
    context.setTransform(scale, 0, 0, scale, 0, 0);
    context.font = fontText;
    context.fillStyle = KV.css(color);
    context.fillText(KV.text(text), 0, ascent);
    HEAPU8.set(context.getImageData(0, 0, width, height).data, pixels);
  },
});
