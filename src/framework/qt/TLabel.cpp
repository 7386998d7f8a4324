/*
 * Shows a caption in a QLabel that can be resized to fit it.
 */
#include "Native.h"

TLabel::TLabel(TForm& form, const std::string& name, TRect bounds, const std::string& caption)
    : TControl(form, bounds, LabelRole, caption,
               new Native(form, new QLabel(ToQString(caption), ClientOf(form)), name, bounds))
{
    // Otherwise Qt could take a caption holding tags for rich text.
    LabelOf(*this)->setTextFormat(Qt::PlainText);
}

void TLabel::ApplyCaption()
{
    LabelOf(*this)->setText(ToQString(text_));
}

void TLabel::FitToCaption()
{
    LabelOf(*this)->adjustSize();
}
