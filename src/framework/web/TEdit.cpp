#include "../TEdit.h"

#include "Native.h"
#include "wordlists/Win1251.h"

TEdit::TEdit(TForm& form, const std::string& name, TRect bounds)
    : TControl(std::make_unique<Native>(form, Dom::Kind::Edit, name, bounds, std::string()))
{
}

void TEdit::SetText(const std::string& win1251)
{
    NativeControl().text = win1251;
    Dom::SetText(NativeControl().element, Win1251ToUtf8(win1251).c_str());
}

std::string TEdit::Text() const
{
    return NativeControl().text;
}

// A style costs the page nothing until the box is drawn, so the font is set at once.
void TEdit::SetTextFont(const TFont& font)
{
    SetFont(font);
}

void TEdit::SetAlignment(TAlignment alignment)
{
    const char* css = alignment == TAlignment::Center  ? "center"
                      : alignment == TAlignment::Right ? "right"
                                                       : "left";
    Dom::SetAlignment(NativeControl().element, css);
}
