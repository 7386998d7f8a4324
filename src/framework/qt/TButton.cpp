#include "TButton.h"

#include "TApplication.h"

#include <QStyle>

TButton::TButton(QWidget* parent, const QString& name, QRect bounds, const QString& caption)
    : TControl(Place(new QPushButton(caption, parent), name, bounds))
{
    // Enter, like Space, presses the focused button.
    Button()->setAutoDefault(true);
}

void TButton::SetOnClick(std::function<void()> handler)
{
    QObject::connect(Button(), &QPushButton::clicked, Button(),
                     [handler = std::move(handler)] { RunHandler(handler); });
}

int TButton::CaptionRoom() const
{
    const QStyle* style = Button()->style();
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, Button()) +
                        style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Button());
    return Bounds().width() - 2 * margins;
}
