/*
 * Puts a form on the page and keeps it fitted to the viewport. A new extent, moved controls and a
 * resized window all lead to Arrange(), which computes the layout afresh from the design bounds
 * and hands it to the page. Until Show() it does nothing, so a form can be built up without being
 * laid out at each step.
 */
#include "Native.h"

#include "Arrangement.h"

#include <emscripten/html5.h>

#include <algorithm>

// Families A and B give "A", "B", sans-serif; without families sans-serif stands alone.
std::string CssFamilies(const TFont& font)
{
    std::string families;
    for (const std::string& family : font.Families)
        families += "\"" + family + "\", ";
    return families + "sans-serif";
}

TForm::Native::Native(TForm& form, const std::string& name, const std::string& caption,
                      const TFont& font)
    : owner(form), element(Dom::Create(Dom::Kind::Form, -1, name.c_str(), caption.c_str()))
{
    Dom::SetFont(element, CssFamilies(font).c_str(), font.Height, font.Bold, font.Stretch);
}

TForm::Native::~Native()
{
    // The resize callback holds a raw pointer to this object and must go with it; after Close() it
    // is gone already.
    if (shown)
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    Dom::Remove(element);
}

void TForm::Native::Arrange()
{
    if (!shown)
        return; // drawn once, as it shows
    Arrangement::Design design;
    design.extent = extent;
    const std::vector<TControl*>& controls = owner.Controls();
    for (const TControl* control : controls)
        design.controls.push_back(control->Bounds());
    // Key rows are passed as indexes into design.controls, which has the order of the form's
    // controls. A key must be one of them: otherwise its index would be one past the end.
    for (const KeyRows::Native* keyboard : keyboards)
        for (const std::vector<TControl*>& row : keyboard->rows) {
            std::vector<int> keys;
            for (TControl* key : row) {
                const auto at = std::find(controls.begin(), controls.end(), key);
                keys.push_back(static_cast<int>(at - controls.begin()));
            }
            design.keyRows.push_back(std::move(keys));
        }
    const Arrangement::Drawn drawn = Arrangement::Arrange(
        design, {Dom::ViewportWidth(), Dom::ViewportHeight() - Dom::MenuBarHeight(element)});
    scale = drawn.scale;
    Dom::ScaleForm(element, drawn.scale, drawn.extent.Width, drawn.extent.Height, drawn.keyFont);
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->NativeControl().Draw(drawn.controls[i]);
}

void TForm::Native::Show()
{
    // Drawn while still off the page, and then put on it: the page lays it out once.
    shown = true;
    Arrange();
    Dom::ShowForm(element);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                   [](int, const EmscriptenUiEvent*, void* form) {
                                       static_cast<TForm::Native*>(form)->Arrange();
                                       return EM_TRUE;
                                   });
    // Only now is the element on the page and able to take the focus that SetFocus() left here.
    if (focusOnShow)
        Dom::Focus(focusOnShow->element);
    focusOnShow = nullptr;
    Dom::MarkReady();
}

void TForm::Native::Close()
{
    if (!shown)
        return;
    // From here SetFocus() is only remembered, and the destructor leaves the callback alone.
    shown = false;
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    Dom::CloseForm(element);
}

// The outer bounds place a desktop window on its screen; a page is the window itself,
// so only the controls' own extent counts.
TForm::TForm(const std::string& name, const std::string& caption, TRect, const TFont& font)
    : native_(std::make_unique<Native>(*this, name, caption, font))
{
}

TForm::~TForm() = default;

// The page's focus order is the order of the elements, so the controls are put in it.
void TForm::ApplyTabOrder()
{
    std::vector<int> elements;
    elements.reserve(tabOrder_.size());
    for (const TControl* control : tabOrder_)
        elements.push_back(control->NativeControl().element);
    Dom::Order(elements.data(), static_cast<int>(elements.size()));
}

void TForm::ApplyClientExtent(TSize extent)
{
    // Stored first, since Arrange() reads it; before Show() storing is all that happens.
    native_->extent = extent;
    native_->Arrange();
}

void TForm::Close()
{
    native_->Close();
}

double TForm::Scale() const
{
    return native_->scale;
}
