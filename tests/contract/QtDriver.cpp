// The contract on Qt's widgets, on the offscreen platform: keys go to the focused
// widget, a case waits on Qt's event loop, and the notes are heard as a screen reader
// hears them, through Qt's accessibility with its platform's bridge switched on.
#include "Contract.h"

#include "FrameworkTest.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace
{
std::vector<std::string>& Notes()
{
    static std::vector<std::string> notes;
    return notes;
}

// Each note on the route its platform raises it by: a shown notification for AT-SPI, a
// value change of the window for UI Automation.
void Hear(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ObjectShow &&
        event->accessibleInterface()->role() == QAccessible::Notification)
        Notes().push_back(event->accessibleInterface()->text(QAccessible::Name).toStdString());
    else if (event->type() == QAccessible::ValueChanged)
        Notes().push_back(
            static_cast<QAccessibleValueChangeEvent*>(event)->value().toString().toStdString());
}
} // namespace

void Contract::Show(TForm& form)
{
    WindowOf(form)->show();
    Check(QTest::qWaitForWindowActive(WindowOf(form)), "the window comes up", __FILE__, __LINE__);
}

void Contract::Arrow(TForm&, int across, int down)
{
    const Qt::Key key = across < 0   ? Qt::Key_Left
                        : across > 0 ? Qt::Key_Right
                        : down < 0   ? Qt::Key_Up
                                     : Qt::Key_Down;
    QTest::keyClick(QApplication::focusWidget(), key);
}

bool Contract::WaitUntil(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 5000);
}

std::chrono::milliseconds Contract::Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::vector<Contract::ErrorBox> Contract::ErrorBoxesDuring(const std::function<void()>& act)
{
    ErrorBoxWatcher watcher;
    act();
    std::vector<ErrorBox> boxes;
    for (const ErrorBoxWatcher::Box& box : watcher.boxes)
        boxes.push_back({box.caption.toStdString(), box.text.toStdString()});
    return boxes;
}

void Contract::Listen()
{
    Notes().clear();
    QAccessible::installUpdateHandler(Hear);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

std::vector<std::string> Contract::Heard()
{
    return Notes();
}

void Contract::Quiet()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

TSize Contract::ClientExtent(const TForm& form)
{
    const QSize extent = ClientOf(form)->minimumSize() / form.Scale();
    return {extent.width(), extent.height()};
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    return Contract::RunAll() == 0 ? 0 : 1;
}
