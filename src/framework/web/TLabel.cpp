#include "../TLabel.h"

#include "Native.h"

// The page sizes a label to its caption by itself: it is drawn without a width.
TLabel::TLabel(TForm& form, const std::string& name, TRect bounds, const std::string& caption)
    : TControl(form, bounds, LabelRole, new Native(form, Dom::Kind::Label, name, bounds, caption))
{
}

void TLabel::SetCaption(const std::string& caption)
{
    NativeControl().text = caption;
    Dom::SetText(NativeControl().element, caption.c_str());
}

std::string TLabel::Caption() const
{
    return NativeControl().text;
}

void TLabel::FitToCaption() {}
