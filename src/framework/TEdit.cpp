#include "TEdit.h"

#include "Win1251.h"

TEdit::TEdit(QWidget* parent, const QString& name, QRect bounds)
    : TControl(Place(new QLineEdit(parent), name, bounds))
{
    Box()->setReadOnly(true);
}

void TEdit::SetText(const std::string& win1251)
{
    Box()->setText(FromWin1251(win1251));
}

std::string TEdit::Text() const
{
    return ToWin1251(Box()->text());
}
