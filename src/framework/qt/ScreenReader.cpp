#include "ScreenReader.h"

#include "Native.h"
#include "ScreenReaderNote.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace
{

// The notes of one moment, gathered on their window and raised as one note when
// the moment's time is up.
class OpenMoment : public QObject
{
public:
    explicit OpenMoment(QWidget* window) : QObject(window), window_(window)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            ScreenReader::RaiseNote(window_, ToQString(notes_.Take()));
            deleteLater();
        });
        timer_.start(ScreenReader::JoinWindow);
    }

    bool IsOpenOn(const QWidget* window) const { return window == window_ && timer_.isActive(); }
    void Add(const std::string& note) { notes_.Add(note); }

private:
    QWidget* window_;
    QTimer timer_;
    ScreenReader::Moment notes_;
};

// The boxes read whole, each with what it says while empty. A table rather than
// properties on the boxes: looking a property up by name searches every property
// of the class, and it was a sixtieth of the start's work.
QHash<const QObject*, QString>& WholeLines()
{
    static QHash<const QObject*, QString> lines;
    return lines;
}

// A read-only line edit as one run of text. Qt's own gives a zero-length run of
// text attributes, after which a screen reader reads one character or none.
class WholeLine : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    WholeLine(QLineEdit* box, QString whenEmpty)
        : QAccessibleWidget(box, QAccessible::EditableText), whenEmpty_(std::move(whenEmpty))
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    // UI Automation's Value is what Orca reads as the box's text.
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Spoken() : QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return Spoken().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Spoken().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The characters share the box's width evenly: a screen reader's review of the
    // screen places the text by them, and without them reads the box's name instead.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const QRect box = rect();
        const int left = box.left() + box.width() * offset / count;
        const int right = box.left() + box.width() * (offset + 1) / count;
        return QRect(left, box.top(), right - left, box.height());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QRect box = rect();
        if (!box.contains(point) || characterCount() == 0)
            return -1;
        return (point.x() - box.left()) * characterCount() / box.width();
    }
    void scrollToSubstring(int, int) override {}

private:
    QString Spoken() const
    {
        const QString shown = static_cast<QLineEdit*>(widget())->text();
        return shown.isEmpty() ? whenEmpty_ : shown;
    }

    QString whenEmpty_;
};

QAccessibleInterface* WholeLineFactory(const QString&, QObject* object)
{
    const auto line = WholeLines().constFind(object);
    if (line == WholeLines().constEnd())
        return nullptr;
    return new WholeLine(static_cast<QLineEdit*>(object), *line);
}

} // namespace

bool ScreenReader::MayListen()
{
    return QAccessible::isActive();
}

void ScreenReader::ReadWhole(QLineEdit* box, const QString& whenEmpty)
{
    static const bool installed = (QAccessible::installFactory(WholeLineFactory), true);
    Q_UNUSED(installed);
    WholeLines().insert(box, whenEmpty);
    QObject::connect(box, &QObject::destroyed, [](QObject* gone) { WholeLines().remove(gone); });
    // Qt may have made the box its own interface already, when its name was set.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box))
        if (!dynamic_cast<WholeLine*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ScreenReader::Reintroduce(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void ScreenReader::Announce(TForm& form, const std::string& text)
{
    if (!MayListen())
        return;
    QWidget* window = WindowOf(form);
    static QPointer<OpenMoment> open;
    if (!open || !open->IsOpenOn(window))
        open = new OpenMoment(window);
    open->Add(text);
}

void ScreenReader::ReadWhole(TEdit& box, const std::string& whenEmpty)
{
    ReadWhole(BoxOf(box), ToQString(whenEmpty));
}
