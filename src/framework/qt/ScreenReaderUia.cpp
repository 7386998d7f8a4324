// Windows: Qt's UI Automation bridge raises a text value change of the window as a
// notification (UiaRaiseNotificationEvent, "important, most recent"), the one note
// it passes on that a screen reader speaks unprompted; it drops a shown object.
#include "ScreenReaderNote.h"

#include <QAccessible>
#include <QWidget>

void ScreenReader::RaiseNote(QWidget* window, const QString& text)
{
    QAccessibleValueChangeEvent note(window, text);
    QAccessible::updateAccessibility(&note);
}
