#include "../TLabel.h"

#include "Native.h"

// The page sizes a label to its caption by itself: it is drawn without a width.
TLabel::TLabel(TForm& form, const std::string& name, TRect bounds, const std::string& caption)
    : TControl(form, bounds, LabelRole, caption,
               new Native(form, Dom::Kind::Label, name, bounds, caption))
{
}

void TLabel::ApplyCaption()
{
    Dom::SetText(NativeControl().element, text_.c_str());
}

void TLabel::FitToCaption() {}
