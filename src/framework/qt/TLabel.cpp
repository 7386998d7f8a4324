#include "TLabel.h"

#include "Win1251.h"

TLabel::TLabel(QWidget* parent, const QString& name, QRect bounds, const QString& caption)
    : TControl(Place(new QLabel(caption, parent), name, bounds))
{
    Label()->setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const std::string& win1251)
{
    Label()->setText(FromWin1251(win1251));
    FitToCaption();
}

std::string TLabel::Caption() const
{
    return ToWin1251(Label()->text());
}
