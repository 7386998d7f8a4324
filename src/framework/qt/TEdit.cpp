#include "TEdit.h"

#include "Win1251.h"

#include <QFocusEvent>

namespace
{
// Qt selects a line edit's text when the focus arrives by Tab, and also when a
// pressed letter's button is disabled under the focus and passes it on: a cell
// would then light up for no reason. Nothing in a read-only box is worth selecting.
// Nor is it selected and let go: a screen reader hears that as the caret moving,
// takes the box for its focus and never announces it.
class ReadOnlyLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QFocusEvent withoutSelecting(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&withoutSelecting);
    }
};
} // namespace

TEdit::TEdit(QWidget* parent, const QString& name, QRect bounds)
    : TControl(Place(new ReadOnlyLineEdit(parent), name, bounds))
{
    Box()->setReadOnly(true);
}

void TEdit::SetText(const std::string& win1251)
{
    const QString text = FromWin1251(win1251);
    if (!text.isEmpty())
        TakeTextFont(); // before the text, so that it is laid out once
    Box()->setText(text);
}

void TEdit::SetTextFont(const QFont& font)
{
    textFont_ = font;
    if (!Box()->text().isEmpty())
        TakeTextFont();
}

void TEdit::TakeTextFont()
{
    if (!textFont_)
        return;
    SetFont(*textFont_);
    textFont_.reset();
}

std::string TEdit::Text() const
{
    return ToWin1251(Box()->text());
}
