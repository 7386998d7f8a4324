/*
 * Wraps a Qt push button and sends its clicks through RunHandler, so that what a handler throws
 * does not reach Qt.
 */
#include "TButton.h"

#include "TApplication.h"

TButton::TButton(QWidget* parent, const QString& name, QRect bounds, const QString& caption)
    : TControl(Place(new QPushButton(caption, parent), name, bounds))
{
    // Enter, like Space, presses the focused button.
    Button()->setAutoDefault(true);
}

void TButton::SetOnClick(std::function<void()> handler)
{
    // With the button as context, the connection ends when the button is destroyed. A second call
    // adds a handler and keeps the first.
    QObject::connect(Button(), &QPushButton::clicked, Button(),
                     [handler = std::move(handler)] { RunHandler(handler); });
}
