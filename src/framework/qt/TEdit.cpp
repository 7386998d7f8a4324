#include "Native.h"
#include "Win1251.h"

#include <QFocusEvent>

#include <optional>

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

    std::optional<TFont> textFont; // until the box takes it

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QFocusEvent withoutSelecting(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&withoutSelecting);
    }
};

ReadOnlyLineEdit* LineEditOf(const TEdit& edit)
{
    return static_cast<ReadOnlyLineEdit*>(BoxOf(edit));
}

void TakeTextFont(TEdit& edit)
{
    ReadOnlyLineEdit* box = LineEditOf(edit);
    if (!box->textFont)
        return;
    edit.SetFont(*box->textFont);
    box->textFont.reset();
}
} // namespace

TEdit::TEdit(TForm& form, const std::string& name, TRect bounds)
    : TControl(form, bounds, TabStopRole, {},
               new Native(form, new ReadOnlyLineEdit(ClientOf(form)), name, bounds))
{
    BoxOf(*this)->setReadOnly(true);
}

void TEdit::ApplyText()
{
    const QString text = FromWin1251(text_);
    if (!text.isEmpty())
        TakeTextFont(*this); // before the text, so that it is laid out once
    BoxOf(*this)->setText(text);
}

void TEdit::SetTextFont(const TFont& font)
{
    LineEditOf(*this)->textFont = font;
    if (!BoxOf(*this)->text().isEmpty())
        TakeTextFont(*this);
}

void TEdit::SetAlignment(TAlignment alignment)
{
    BoxOf(*this)->setAlignment(ToQtAlignment(alignment));
}
