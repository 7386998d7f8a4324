/*
 * Puts a QPushButton behind the control, passes its clicks to RunHandler and works out the width
 * left for a caption.
 */
#include "Native.h"

#include "framework/TApplication.h"

#include <QStyle>

TButton::TButton(TForm& form, const std::string& name, TRect bounds, const std::string& caption)
    : TControl(form, bounds, TabStopRole, caption,
               new Native(form, new QPushButton(ToQString(caption), ClientOf(form)), name, bounds))
{
    // Enter, like Space, presses the focused button.
    ButtonOf(*this)->setAutoDefault(true);
}

void TButton::SetOnClick(std::function<void()> handler)
{
    QPushButton* button = ButtonOf(*this);
    // A second call adds its handler beside the first.
    QObject::connect(button, &QPushButton::clicked, button,
                     [handler = std::move(handler)] { RunHandler(handler); });
}

int TButton::CaptionRoom() const
{
    const QPushButton* button = ButtonOf(*this);
    const QStyle* style = button->style();
    // Margin and frame count on both sides: with 6 and 2, a width of 100 leaves 100 - 2 * 8 = 84.
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                        style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return Bounds().Width - 2 * margins;
}
