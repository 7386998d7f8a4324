#include "Native.h"

TLabel::TLabel(TForm& form, const std::string& name, TRect bounds, const std::string& caption)
    : TControl(form, bounds, LabelRole,
               new Native(form, new QLabel(ToQString(caption), ClientOf(form)), name, bounds))
{
    LabelOf(*this)->setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const std::string& caption)
{
    LabelOf(*this)->setText(ToQString(caption));
    FitToCaption();
}

std::string TLabel::Caption() const
{
    return LabelOf(*this)->text().toStdString();
}

void TLabel::FitToCaption()
{
    LabelOf(*this)->adjustSize();
}
