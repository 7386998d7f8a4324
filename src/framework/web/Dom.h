#pragma once

// The page's elements as the web backend sees them: each control, menu item and form
// is one element, known by its number in the page's table of elements. The calls that
// only change the page are gathered and carried out together, in one crossing into the
// page, before any call that asks the page something and as the running event ends; the
// form is built while it is off the document, so that nothing is laid out until the
// whole form is shown.
namespace Dom
{
// In the order of the page's kinds (page.js), which numbers them by it.
enum class Kind { Form, Edit, Button, Label, Memo, DropDown, Command };

// A new element of the kind, named `name` (its id) and showing `text` (UTF-8), at the
// end of its parent: a form's client area, a form's menu bar, or a drop-down's list.
int Create(Kind kind, int parent, const char* name, const char* text);
void Remove(int element);

void Place(int element, int left, int top, int width, int height);
// A label takes the width of its caption.
void PlaceAutoWidth(int element, int left, int top, int height);
void SetText(int element, const char* utf8);
void SetEnabled(int element, bool enabled);
void SetVisible(int element, bool visible);
void SetFont(int element, const char* families, int height, bool bold, int stretch);
void SetColor(int element, int red, int green, int blue);
void SetAlignment(int element, const char* alignment);
void SetAccessibleName(int element, const char* utf8);
void SetWhenEmpty(int element, const char* utf8);
void Focus(int element);
bool Focused(int element);
// Puts the elements in this order at the front of their parent: the order Tab takes.
void Order(const int* elements, int count);

// The form's client area drawn at `scale`, `width` by `height` design pixels.
void ScaleForm(int form, double scale, int width, int height);
// Marks a control as a key of a keyboard row.
void MarkKey(int element);
void ShowForm(int form);
void MarkReady();
void CloseForm(int form);
int ViewportWidth();
int ViewportHeight();
int MenuBarHeight(int form);

void ShowErrorBox(const char* caption, const char* message);
void SayNote(const char* utf8);
// The character each byte of Windows-1251 stands for, as the page's own decoder
// reads the code page: `out` receives 128 UTF-8 texts for 0x80..0xFF, NUL-separated.
} // namespace Dom
