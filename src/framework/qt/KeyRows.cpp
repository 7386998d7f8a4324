#include "KeyRows.h"

#include <QKeyEvent>
#include <QWidget>

namespace
{

bool CanTakeFocus(const QWidget* key)
{
    return key->isEnabled() && key->isVisible();
}

int CentreX(const QWidget* key)
{
    return key->geometry().center().x();
}

} // namespace

KeyRows::KeyRows(QWidget* window, std::vector<std::vector<QWidget*>> rows)
    : QObject(window), rows_(std::move(rows))
{
    for (const auto& row : rows_)
        for (QWidget* key : row)
            key->installEventFilter(this);
}

bool KeyRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        for (std::size_t key = 0; key < rows_[row].size(); ++key) {
            if (rows_[row][key] != watched)
                continue;
            QWidget* next = nullptr;
            switch (press->key()) {
            case Qt::Key_Left:
                next = Along(row, key, -1);
                break;
            case Qt::Key_Right:
                next = Along(row, key, +1);
                break;
            case Qt::Key_Up:
                next = Across(row, key, -1);
                break;
            case Qt::Key_Down:
                next = Across(row, key, +1);
                break;
            default:
                return false;
            }
            // Taken even at an end: a button's own arrows would walk the tab chain.
            if (next)
                next->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
}

// The next key that can take the focus, `step` at a time along the row.
QWidget* KeyRows::Along(std::size_t row, std::size_t key, int step) const
{
    for (auto at = static_cast<std::ptrdiff_t>(key) + step;
         at >= 0 && at < static_cast<std::ptrdiff_t>(rows_[row].size()); at += step)
        if (CanTakeFocus(rows_[row][at]))
            return rows_[row][at];
    return nullptr;
}

// The key of the next row, `step` rows at a time, nearest across to the given one
// and able to take the focus; on a tie the one on the left.
QWidget* KeyRows::Across(std::size_t row, std::size_t key, int step) const
{
    const int from = CentreX(rows_[row][key]);
    for (auto at = static_cast<std::ptrdiff_t>(row) + step;
         at >= 0 && at < static_cast<std::ptrdiff_t>(rows_.size()); at += step) {
        QWidget* nearest = nullptr;
        for (QWidget* candidate : rows_[at])
            if (CanTakeFocus(candidate) && (!nearest || std::abs(CentreX(candidate) - from) <
                                                            std::abs(CentreX(nearest) - from)))
                nearest = candidate;
        if (nearest)
            return nearest;
    }
    return nullptr;
}
