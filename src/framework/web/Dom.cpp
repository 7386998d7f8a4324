#include "Dom.h"

#include <emscripten.h>

#include <initializer_list>
#include <string>
#include <vector>

// The page keeps the elements in one table, Module.bukvolaz.elements; C++ knows each
// by its place there. Events reach C++ through the two exported functions in
// TApplication.cpp, from one listener per form.
//
// What only changes the page is not sent at once: it is written into one batch, and the
// page carries the whole batch out in one call, at the next call that asks the page
// something or must be seen in order, and at the latest as the event that made it ends.
// An element made in the batch gets its whole inline style in one go, as it would from
// the page's own markup.

// clang-format off
EM_JS(void, bk_apply, (const int* words, int count, const char* texts), {
    const page = Module.bukvolaz;
    const op = page.ops;
    const text = at => UTF8ToString(texts + at);
    const fresh = new Map(); // element → its inline style, property by property
    const style = (index, property, value) => {
        const declared = fresh.get(index);
        if (declared) declared[property] = value;
        else page.elements[index].style.setProperty(property, value);
    };
    let at = words >> 2;
    const end = at + count;
    const next = () => HEAP32[at++];
    while (at < end) {
        const code = next();
        if (code == op.Create) {
            const kind = next();
            const parent = next();
            const name = text(next());
            const index = page.create(kind, parent, name, text(next()));
            fresh.set(index, {});
            continue;
        }
        const index = next();
        const target = page.elements[index];
        switch (code) {
        case op.Remove:
            target.remove();
            page.elements[index] = null;
            fresh.delete(index);
            break;
        case op.Place: {
            const left = next(), top = next(), width = next(), height = next();
            style(index, 'left', left + 'px');
            style(index, 'top', top + 'px');
            style(index, 'width', width < 0 ? "" : width + 'px');
            style(index, 'height', height + 'px');
            break;
        }
        case op.SetText:
            if (target.tagName != 'INPUT') {
                target.textContent = text(next());
                break;
            }
            target.value = text(next());
            page.describeEmpty(target);
            break;
        case op.SetEnabled:
            if (target.tagName == 'BUTTON') target.disabled = !next();
            else target.classList.toggle('disabled', !next());
            break;
        case op.SetVisible:
            target.hidden = !next();
            break;
        case op.SetFont:
            style(index, 'font-family', text(next()));
            style(index, 'font-size', next() + 'px');
            style(index, 'font-weight', next() ? 'bold' : 'normal');
            style(index, 'font-stretch', next() + '%');
            break;
        case op.SetColor: {
            const red = next(), green = next(), blue = next();
            style(index, 'color', 'rgb(' + red + ',' + green + ',' + blue + ')');
            break;
        }
        case op.SetAlignment:
            style(index, 'text-align', text(next()));
            break;
        case op.SetName:
            target.setAttribute('aria-label', text(next()));
            break;
        case op.SetWhenEmpty:
            target.dataset.whenEmpty = text(next());
            page.describeEmpty(target);
            break;
        case op.Order: {
            // The elements in this order at the front of their parent: the order Tab takes.
            const parent = target.parentNode;
            const ordered = document.createDocumentFragment();
            ordered.append(target);
            for (let rest = next(); rest > 0; --rest) ordered.append(page.elements[next()]);
            parent.prepend(ordered);
            break;
        }
        case op.MarkKey:
            target.classList.add('key');
            break;
        }
    }
    fresh.forEach((declared, index) => {
        const css = Object.keys(declared).filter(property => declared[property] !== "")
                        .map(property => property + ':' + declared[property]).join(';');
        if (css) page.elements[index].setAttribute('style', css);
    });
});

// The batch is carried out once the code that is running now has returned to the page.
EM_JS(void, bk_apply_soon, (), {
    queueMicrotask(() => Module._bukvolaz_apply());
});

EM_JS(void, bk_focus, (int element), {
    Module.bukvolaz.elements[element].focus({preventScroll: true});
});

EM_JS(bool, bk_focused, (int element), {
    return document.activeElement === Module.bukvolaz.elements[element];
});

EM_JS(void, bk_scale_form, (int form, double scale, int width, int height), {
    const element = Module.bukvolaz.elements[form];
    const client = element.bukvolazInner;
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    client.style.transform = scale == 1 ? "none" : 'scale(' + scale + ')';
    const stage = client.parentNode.style;
    stage.width = Math.floor(width * scale) + 'px';
    stage.height = Math.floor(height * scale) + 'px';
});

// The page's own place for the window, which may have kept a drawing of it hidden
// while the screen is not one it was drawn for.
EM_JS(void, bk_show_form, (int form), {
    const element = Module.bukvolaz.elements[form];
    const place = document.getElementById('bukvolaz') || document.body;
    place.hidden = false;
    place.append(element);
});

// The window is shown with its focus given: the player can play. A press on the page's
// drawing of the window, before the program had it, is made again now.
EM_JS(void, bk_mark_ready, (), {
    performance.mark('bukvolaz-ready');
    if (window.bukvolazEarly) bukvolazEarly.replay();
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

// clang-format on

namespace
{
// In the order of the page's ops (page.js), which numbers them by it.
enum class Op {
    Create,
    Remove,
    Place,
    SetText,
    SetEnabled,
    SetVisible,
    SetFont,
    SetColor,
    SetAlignment,
    SetName,
    SetWhenEmpty,
    Order,
    MarkKey
};

// What the page is still to do: operations with their numbers, and the texts they name
// by their place in `texts`, each ended by a NUL.
struct Batch {
    std::vector<int> words;
    std::string texts;
    int elements = 0; // the page's table grows by one at every Create, in order
};

Batch& Pending()
{
    static Batch batch;
    return batch;
}

void Put(Op op, int element, std::initializer_list<int> arguments = {})
{
    Batch& batch = Pending();
    if (batch.words.empty())
        bk_apply_soon();
    batch.words.push_back(static_cast<int>(op));
    batch.words.push_back(element);
    batch.words.insert(batch.words.end(), arguments);
}

int Text(const char* utf8)
{
    std::string& texts = Pending().texts;
    const int at = static_cast<int>(texts.size());
    texts += utf8;
    texts += '\0';
    return at;
}

// Carries out the batch: before anything that asks the page or must come after it.
void Apply()
{
    Batch& batch = Pending();
    if (batch.words.empty())
        return;
    bk_apply(batch.words.data(), static_cast<int>(batch.words.size()), batch.texts.data());
    batch.words.clear();
    batch.texts.clear();
}
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bukvolaz_apply()
{
    Apply();
}

namespace Dom
{
int Create(Kind kind, int parent, const char* name, const char* text)
{
    Put(Op::Create, static_cast<int>(kind), {parent, Text(name), Text(text)});
    return Pending().elements++;
}
void Remove(int element)
{
    Put(Op::Remove, element);
}
void Place(int element, int left, int top, int width, int height)
{
    Put(Op::Place, element, {left, top, width, height});
}
void PlaceAutoWidth(int element, int left, int top, int height)
{
    Place(element, left, top, -1, height);
}
void SetText(int element, const char* utf8)
{
    Put(Op::SetText, element, {Text(utf8)});
}
void SetEnabled(int element, bool enabled)
{
    Put(Op::SetEnabled, element, {enabled});
}
void SetVisible(int element, bool visible)
{
    Put(Op::SetVisible, element, {visible});
}
void SetFont(int element, const char* families, int height, bool bold, int stretch)
{
    Put(Op::SetFont, element, {Text(families), height, bold, stretch});
}
void SetColor(int element, int red, int green, int blue)
{
    Put(Op::SetColor, element, {red, green, blue});
}
void SetAlignment(int element, const char* alignment)
{
    Put(Op::SetAlignment, element, {Text(alignment)});
}
void SetAccessibleName(int element, const char* utf8)
{
    Put(Op::SetName, element, {Text(utf8)});
}
void SetWhenEmpty(int element, const char* utf8)
{
    Put(Op::SetWhenEmpty, element, {Text(utf8)});
}
void Focus(int element)
{
    Apply();
    bk_focus(element);
}
bool Focused(int element)
{
    Apply();
    return bk_focused(element);
}
void Order(const int* elements, int count)
{
    if (count == 0)
        return;
    Put(Op::Order, elements[0], {count - 1});
    Pending().words.insert(Pending().words.end(), elements + 1, elements + count);
}
void ScaleForm(int form, double scale, int width, int height)
{
    Apply();
    bk_scale_form(form, scale, width, height);
}
void MarkKey(int element)
{
    Put(Op::MarkKey, element);
}
void ShowForm(int form)
{
    Apply();
    bk_show_form(form);
}
void MarkReady()
{
    Apply();
    bk_mark_ready();
}
void CloseForm(int form)
{
    Apply();
    bk_close_form(form);
}
int ViewportWidth()
{
    Apply();
    return bk_viewport_width();
}
int ViewportHeight()
{
    Apply();
    return bk_viewport_height();
}
int MenuBarHeight(int form)
{
    Apply();
    return bk_menu_bar_height(form);
}
void ShowErrorBox(const char* caption, const char* message)
{
    Apply();
    bk_show_error_box(caption, message);
}
void SayNote(const char* utf8)
{
    Apply();
    bk_say_note(utf8);
}
} // namespace Dom
