// AT-SPI, on Linux: a note reaches the screen reader as a notification object shown on
// the window, which it speaks and keeps in its list of notifications.
#include "ScreenReaderNote.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace
{

// A note with no widget of its own: shown once, it is spoken and kept in the
// screen reader's list of notifications.
class Notification : public QAccessibleInterface
{
public:
    Notification(QWidget* window, QString text) : window_(window), text_(std::move(text)) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(window_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString text_;
};

// The screen reader reads a note some time after it is shown, so the last few stay.
constexpr std::size_t NotesKept = 8;

} // namespace

void ScreenReader::RaiseNote(QWidget* window, const QString& text)
{
    static std::deque<QAccessible::Id> notes;
    if (notes.size() == NotesKept) {
        QAccessible::deleteAccessibleInterface(notes.front());
        notes.pop_front();
    }
    auto* note = new Notification(window, text);
    notes.push_back(QAccessible::registerAccessibleInterface(note));
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
