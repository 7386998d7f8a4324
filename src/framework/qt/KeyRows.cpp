#include "framework/KeyRows.h"

#include "Native.h"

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

// The rows' key presses, watched on each of their widgets.
class KeyRows::Native : public QObject
{
public:
    explicit Native(const std::vector<std::vector<TControl*>>& rows)
    {
        for (const auto& row : rows) {
            rows_.emplace_back();
            for (const TControl* control : row) {
                QWidget* key = WidgetOf(*control);
                rows_.back().push_back(key);
                key->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Along(std::size_t row, std::size_t key, int step) const;
    QWidget* Across(std::size_t row, std::size_t key, int step) const;

    std::vector<std::vector<QWidget*>> rows_;
};

KeyRows::KeyRows(std::vector<std::vector<TControl*>> rows) : native_(std::make_unique<Native>(rows))
{
}

KeyRows::~KeyRows() = default;

bool KeyRows::Native::eventFilter(QObject* watched, QEvent* event)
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
QWidget* KeyRows::Native::Along(std::size_t row, std::size_t key, int step) const
{
    for (auto at = static_cast<std::ptrdiff_t>(key) + step;
         at >= 0 && at < static_cast<std::ptrdiff_t>(rows_[row].size()); at += step)
        if (CanTakeFocus(rows_[row][at]))
            return rows_[row][at];
    return nullptr;
}

// The key of the next row, `step` rows at a time, nearest across to the given one
// and able to take the focus; on a tie the one on the left.
QWidget* KeyRows::Native::Across(std::size_t row, std::size_t key, int step) const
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
