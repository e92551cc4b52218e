// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page as the backend reaches it: the functions of dom.js, dom_text.js
// and dom_message.js, each a small step on the page's elements, which are
// known by handles. Strings go as UTF-8, colours as 0x00BBGGRR.

#include "platform/types.h"

#include <cstdint>

extern "C" {
int kv_form_create(void);
void kv_element_remove(int element);
void kv_document_set_title(const char* title);
void kv_form_set_caption(int form, const char* caption);
void kv_form_set_size(int form, int width, int height);
void kv_form_place(int form, int left, int top);
// A system colour goes by its CSS name too, and null otherwise.
void kv_form_set_color(int form, std::uint32_t color, const char* systemName);
void kv_form_set_font(int form, const char* font);
void kv_form_show(int form);
void kv_form_set_description(int form, const char* description);
void kv_form_announce(int form, const char* text);
void kv_form_present(int form, const void* pixels, int width, int height);
void kv_form_focus(int form);
// The texts a paint draws on the window, laid over its picture (dom_words.js):
// between begin and end, each text's cell in window pixels, and the ellipse
// {left, top, right, bottom, pen width} it stands in, or null. Returns
// whether the picture shows the text in its cell too.
void kv_form_words_begin(int form);
int kv_form_word(int form, int left, int top, int width, int height, const char* text,
                 const char* font, std::uint32_t color, std::uint32_t brush, const int* ellipse,
                 std::uint32_t ellipsePen, std::uint32_t ellipseBrush);
void kv_form_words_end(int form);

// Kinds as ControlKind numbers them.
int kv_control_create(int form, int kind);
void kv_control_set_text(int control, const char* text);
void kv_control_set_bounds(int control, int left, int top, int width, int height);
void kv_control_set_visible(int control, int visible);
void kv_control_set_enabled(int control, int enabled);
int kv_control_focus(int control, int byKeyboard);
int kv_focused_control(void);
void kv_control_set_name(int control, const char* name);
void kv_control_set_description(int control, const char* description);
void kv_label_set_alignment(int label, int alignment);
void kv_label_set_wrap(int label, int wrap);
void kv_label_measure(int label, int wrap, int width, int* size);
void kv_option_set_checked(int option, int checked);
int kv_option_checked(int option);
void kv_bar_set(int bar, int min, int max, int position, int vertical);

int kv_group_create(int form);
void kv_group_add(int group, int control);
void kv_group_set_visible(int group, int visible);
void kv_group_set_name(int group, const char* name);

double kv_screen_scale(void);
void kv_viewport_size(int* size);
double kv_now(void);
int kv_has_family(const char* family);
double kv_text_width(const char* font, const char* text);
double kv_font_height(const char* font);
void kv_render_text(const char* font, const char* text, double scale, std::uint32_t brush,
                    std::uint32_t color, void* pixels, int width, int height);
std::uint32_t kv_system_color(const char* name);
void kv_show_message(const char* title, const char* message);
int kv_page_has_icon(void);
void kv_offer_icon(const void* pixels, int width, int height);
}

// The text as the font renders it on a cell filled with the brush, into
// pixels of the cell's size in device pixels.
inline void RenderTextCell(const String& font, const String& text, double scale,
                           std::uint32_t brush, std::uint32_t color, void* pixels, int width,
                           int height) {
    kv_render_text(font.c_str(), text.c_str(), scale, brush, color, pixels, width, height);
}
inline double MeasureTextWidth(const String& font, const String& text) {
    return kv_text_width(font.c_str(), text.c_str());
}
inline double MeasureFontHeight(const String& font) {
    return kv_font_height(font.c_str());
}
