#include "../TEdit.h"

#include "Native.h"
#include "wordlists/Win1251.h"

TEdit::TEdit(TForm& form, const std::string& name, TRect bounds)
    : TControl(form, bounds, TabStopRole, {},
               new Native(form, Dom::Kind::Edit, name, bounds, std::string()))
{
}

void TEdit::ApplyText()
{
    Dom::SetText(NativeControl().element, Win1251ToUtf8(text_).c_str());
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
