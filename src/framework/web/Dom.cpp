#include "Dom.h"

#include <emscripten.h>

// The page keeps the elements in one table, Module.bukvolaz.elements; C++ knows each
// by its place there. Events reach C++ through the two exported functions at the end
// of this file, from one listener per form.

// clang-format off
EM_JS(int, bk_create, (int kind, int parent, const char* name, const char* text), {
    const page = Module.bukvolaz;
    const make = (tag, className) => {
        const element = document.createElement(tag);
        if (className) element.className = className;
        return element;
    };
    let element;
    let inner = null;
    const caption = UTF8ToString(text);
    switch (kind) {
    case 0: {
        element = make('div', 'form');
        const menuBar = make('div', 'menubar');
        menuBar.setAttribute('role', 'menubar');
        const stage = make('div', 'stage');
        const client = make('div', 'client');
        stage.append(client);
        element.append(menuBar, stage);
        element.setAttribute('aria-label', caption);
        element.bukvolazMenuBar = menuBar;
        inner = client;
        page.listen(element);
        break;
    }
    case 1:
        element = make('input', 'edit');
        element.readOnly = true;
        element.setAttribute('inputmode', 'none');
        element.autocomplete = 'off';
        element.spellcheck = false;
        break;
    case 2:
        element = make('button', 'button');
        element.type = 'button';
        element.textContent = caption;
        break;
    case 3:
        element = make('span', 'label');
        element.textContent = caption;
        break;
    case 4:
        element = make('textarea', 'memo');
        element.hidden = true;
        element.value = caption;
        break;
    case 5: {
        element = make('div', 'dropdown');
        const opener = make('button', 'opener');
        opener.type = 'button';
        opener.tabIndex = -1;
        opener.textContent = caption;
        opener.setAttribute('aria-haspopup', 'menu');
        opener.setAttribute('aria-expanded', 'false');
        const list = make('div', 'commands');
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-label', caption);
        list.hidden = true;
        element.append(opener, list);
        inner = list;
        break;
    }
    default:
        element = make('button', 'command');
        element.type = 'button';
        element.tabIndex = -1;
        element.setAttribute('role', 'menuitem');
        element.textContent = caption;
    }
    element.id = UTF8ToString(name);
    element.bukvolazInner = inner || element;
    const index = page.elements.length;
    element.dataset.bukvolaz = index;
    page.elements.push(element);
    if (parent >= 0) {
        const into = page.elements[parent];
        (kind == 5 ? into.bukvolazMenuBar : into.bukvolazInner).append(element);
    }
    return index;
});

EM_JS(void, bk_remove, (int element), {
    Module.bukvolaz.elements[element].remove();
    Module.bukvolaz.elements[element] = null;
});

EM_JS(void, bk_place, (int element, int left, int top, int width, int height), {
    const style = Module.bukvolaz.elements[element].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width < 0 ? "" : width + 'px';
    style.height = height + 'px';
});

EM_JS(void, bk_set_text, (int element, const char* text), {
    const target = Module.bukvolaz.elements[element];
    if (target.tagName != 'INPUT') {
        target.textContent = UTF8ToString(text);
        return;
    }
    target.value = UTF8ToString(text);
    Module.bukvolaz.describeEmpty(target);
});

EM_JS(void, bk_set_enabled, (int element, bool enabled), {
    const target = Module.bukvolaz.elements[element];
    if (target.tagName == 'BUTTON')
        target.disabled = !enabled;
    else
        target.classList.toggle('disabled', !enabled);
});

EM_JS(void, bk_set_visible, (int element, bool visible), {
    Module.bukvolaz.elements[element].hidden = !visible;
});

EM_JS(void, bk_set_font, (int element, const char* families, int height, bool bold, int stretch), {
    const style = Module.bukvolaz.elements[element].style;
    style.fontFamily = UTF8ToString(families);
    style.fontSize = height + 'px';
    style.fontWeight = bold ? 'bold' : 'normal';
    style.fontStretch = stretch + '%';
});

EM_JS(void, bk_set_color, (int element, int red, int green, int blue), {
    Module.bukvolaz.elements[element].style.color = 'rgb(' + red + ',' + green + ',' + blue + ')';
});

EM_JS(void, bk_set_alignment, (int element, const char* alignment), {
    Module.bukvolaz.elements[element].style.textAlign = UTF8ToString(alignment);
});

EM_JS(void, bk_set_name, (int element, const char* name), {
    Module.bukvolaz.elements[element].setAttribute('aria-label', UTF8ToString(name));
});

EM_JS(void, bk_set_when_empty, (int element, const char* text), {
    const box = Module.bukvolaz.elements[element];
    box.dataset.whenEmpty = UTF8ToString(text);
    Module.bukvolaz.describeEmpty(box);
});

// Every control is on screen, so none needs scrolling to; and the page is not laid out for it.
EM_JS(void, bk_focus, (int element), {
    Module.bukvolaz.elements[element].focus({preventScroll: true});
});

EM_JS(bool, bk_focused, (int element), {
    return document.activeElement === Module.bukvolaz.elements[element];
});

EM_JS(void, bk_order, (const int* elements, int count), {
    const page = Module.bukvolaz;
    if (count == 0) return;
    const parent = page.elements[HEAP32[elements >> 2]].parentNode;
    const ordered = document.createDocumentFragment();
    for (let i = 0; i < count; ++i)
        ordered.append(page.elements[HEAP32[(elements >> 2) + i]]);
    parent.prepend(ordered);
});

EM_JS(void, bk_scale_form, (int form, double scale, int width, int height, int keyFont), {
    const element = Module.bukvolaz.elements[form];
    const client = element.bukvolazInner;
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    client.style.transform = scale == 1 ? "none" : 'scale(' + scale + ')';
    const stage = client.parentNode.style;
    stage.width = Math.floor(width * scale) + 'px';
    stage.height = Math.floor(height * scale) + 'px';
    element.classList.toggle('narrow', keyFont > 0);
    element.style.setProperty('--key-font', keyFont + 'px');
});

EM_JS(void, bk_mark_key, (int element), {
    Module.bukvolaz.elements[element].classList.add('key');
});

EM_JS(void, bk_show_form, (int form), {
    const element = Module.bukvolaz.elements[form];
    (document.getElementById('bukvolaz') || document.body).append(element);
});

// The window is shown with its focus given: the player can play.
EM_JS(void, bk_mark_ready, (), {
    performance.mark('bukvolaz-ready');
});

EM_JS(void, bk_close_form, (int form), {
    Module.bukvolaz.elements[form].remove();
    document.dispatchEvent(new Event('bukvolaz-closed'));
});

EM_JS(int, bk_viewport_width, (), { return document.documentElement.clientWidth; });
EM_JS(int, bk_viewport_height, (), { return document.documentElement.clientHeight; });
// The page's style gives the menu bar's height, so that it is known before the form is laid out.
EM_JS(int, bk_menu_bar_height, (int form), {
    return parseInt(getComputedStyle(document.documentElement).getPropertyValue('--menu-bar'), 10) || 0;
});

EM_JS(void, bk_show_error_box, (const char* caption, const char* message), {
    Module.bukvolaz.showError(UTF8ToString(caption), UTF8ToString(message));
});

EM_JS(void, bk_say_note, (const char* text), {
    Module.bukvolaz.say(UTF8ToString(text));
});

EM_JS(void, bk_decode_upper_half, (char* out, int size), {
    const bytes = new Uint8Array(128);
    for (let i = 0; i < 128; ++i) bytes[i] = 0x80 + i;
    const letters = Array.from(new TextDecoder('windows-1251').decode(bytes));
    const nul = String.fromCharCode(0);
    stringToUTF8(letters.join(nul) + nul, out, size);
});
// clang-format on

namespace Dom
{
int Create(Kind kind, int parent, const char* name, const char* text)
{
    return bk_create(static_cast<int>(kind), parent, name, text);
}
void Remove(int element)
{
    bk_remove(element);
}
void Place(int element, int left, int top, int width, int height)
{
    bk_place(element, left, top, width, height);
}
void PlaceAutoWidth(int element, int left, int top, int height)
{
    bk_place(element, left, top, -1, height);
}
void SetText(int element, const char* utf8)
{
    bk_set_text(element, utf8);
}
void SetEnabled(int element, bool enabled)
{
    bk_set_enabled(element, enabled);
}
void SetVisible(int element, bool visible)
{
    bk_set_visible(element, visible);
}
void SetFont(int element, const char* families, int height, bool bold, int stretch)
{
    bk_set_font(element, families, height, bold, stretch);
}
void SetColor(int element, int red, int green, int blue)
{
    bk_set_color(element, red, green, blue);
}
void SetAlignment(int element, const char* alignment)
{
    bk_set_alignment(element, alignment);
}
void SetAccessibleName(int element, const char* utf8)
{
    bk_set_name(element, utf8);
}
void SetWhenEmpty(int element, const char* utf8)
{
    bk_set_when_empty(element, utf8);
}
void Focus(int element)
{
    bk_focus(element);
}
bool Focused(int element)
{
    return bk_focused(element);
}
void Order(const int* elements, int count)
{
    bk_order(elements, count);
}
void ScaleForm(int form, double scale, int width, int height, int keyFont)
{
    bk_scale_form(form, scale, width, height, keyFont);
}
void MarkKey(int element)
{
    bk_mark_key(element);
}
void ShowForm(int form)
{
    bk_show_form(form);
}
void MarkReady()
{
    bk_mark_ready();
}
void CloseForm(int form)
{
    bk_close_form(form);
}
int ViewportWidth()
{
    return bk_viewport_width();
}
int ViewportHeight()
{
    return bk_viewport_height();
}
int MenuBarHeight(int form)
{
    return bk_menu_bar_height(form);
}
void ShowErrorBox(const char* caption, const char* message)
{
    bk_show_error_box(caption, message);
}
void SayNote(const char* utf8)
{
    bk_say_note(utf8);
}
void DecodeUpperHalf(char* out, int size)
{
    bk_decode_upper_half(out, size);
}
} // namespace Dom
