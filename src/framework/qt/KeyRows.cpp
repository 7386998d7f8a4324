/*
 * Moves the focus among rows of controls by arrow key, before the focused widget handles the press
 * itself. Native filters the events of the rows' widgets, turns an arrow into a step across or
 * down, and focuses the control that KeyRows::Next picks.
 */
#include "framework/KeyRows.h"

#include "Native.h"

#include <QKeyEvent>
#include <QWidget>

// The rows' key presses, watched on each of their widgets.
class KeyRows::Native : public QObject
{
public:
    explicit Native(const std::vector<std::vector<TControl*>>& rows) : rows_(rows)
    {
        for (const auto& row : rows_)
            for (const TControl* control : row)
                WidgetOf(*control)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::vector<TControl*>> rows_;
};

KeyRows::KeyRows(std::vector<std::vector<TControl*>> rows) : native_(std::make_unique<Native>(rows))
{
}

// Deleting Native, a QObject, also removes it as a filter from the widgets.
KeyRows::~KeyRows() = default;

bool KeyRows::Native::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // Arrows may arrive flagged as keypad keys, so that flag is ignored; with Shift, Ctrl or Alt
    // held, the press goes on to the widget.
    if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int across = 0;
    int down = 0;
    switch (press->key()) {
    case Qt::Key_Left:
        across = -1;
        break;
    case Qt::Key_Right:
        across = +1;
        break;
    case Qt::Key_Up:
        down = -1;
        break;
    case Qt::Key_Down:
        down = +1;
        break;
    default:
        return false;
    }
    for (const auto& row : rows_)
        for (const TControl* key : row) {
            if (WidgetOf(*key) != watched)
                continue;
            // Taken even at an end: a button's own arrows would walk the tab chain.
            if (TControl* next = KeyRows::Next(rows_, *key, across, down))
                WidgetOf(*next)->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
}
