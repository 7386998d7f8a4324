// The window under a real Wayland compositor, natively or through its XWayland:
// wayland.sh starts the compositor at a screen size and scale and runs this. Where
// the window stands only the compositor knows, and it is asked: GNOME Shell through
// its Eval, KWin through a script. The window is then checked against the
// compositor's own account of it and of its work area, and the screen is taken
// through the compositor's screenshot interface.
#include "Unit1.h"
#include "WindowTest.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScrollBar>

#include <unistd.h>

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void windowLiesOnTheScreen();
};

// The window's frame and the work area of its screen, as the compositor has them,
// in its logical pixels; empty where it cannot tell.
struct CompositorView {
    QRect frame;
    QRect workArea;
};

static QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

static CompositorView FromNumbers(const QJsonArray& numbers)
{
    if (numbers.size() != 8)
        return {};
    const auto at = [&numbers](int index) { return numbers[index].toInt(); };
    return {QRect(at(0), at(1), at(2), at(3)), QRect(at(4), at(5), at(6), at(7))};
}

// GNOME Shell, run in its unsafe mode, evaluates JavaScript sent over D-Bus and
// answers with the value as JSON.
static CompositorView AskGnome(const QString& title)
{
    const QString script =
        QString("const w = global.display.list_all_windows().find(w => w.get_title() == '%1');"
                "const f = w.get_frame_rect(), a = w.get_work_area_current_monitor();"
                "[f.x, f.y, f.width, f.height, a.x, a.y, a.width, a.height]")
            .arg(title);
    const QString reply =
        Run("gdbus", {"call", "--session", "--dest", "org.gnome.Shell", "--object-path",
                      "/org/gnome/Shell", "--method", "org.gnome.Shell.Eval", script});
    // (true, '[…]')
    const QString json = QRegularExpression(R"(\(true, '(.*)'\))").match(reply).captured(1);
    return FromNumbers(QJsonDocument::fromJson(json.toUtf8()).array());
}

// KWin runs a script loaded over D-Bus; what it prints lands in KWin's log.
static CompositorView AskKWin(const QString& title)
{
    static int run = 0;
    const QString tag = QString("bukvolaz-%1").arg(++run);
    QTemporaryFile script;
    if (!script.open())
        return {};
    script.write(
        QString("for (const c of workspace.clientList()) if (c.caption == '%1') {"
                "const f = c.frameGeometry, a = workspace.clientArea(KWin.PlacementArea, c);"
                "print('%2 ' + JSON.stringify([f.x, f.y, f.width, f.height, a.x, a.y, "
                "a.width, a.height])); }")
            .arg(title, tag)
            .toUtf8());
    script.close();
    const QStringList call = {"call",          "--session",  "--dest",  "org.kde.KWin",
                              "--object-path", "/Scripting", "--method"};
    if (Run("gdbus",
            call + QStringList{"org.kde.kwin.Scripting.loadScript", script.fileName(), tag})
            .isEmpty() ||
        Run("gdbus", call + QStringList{"org.kde.kwin.Scripting.start"}).isEmpty())
        return {};
    QString line;
    const bool printed = QTest::qWaitFor(
        [&] {
            QFile log(qEnvironmentVariable("BUKVOLAZ_COMPOSITOR_LOG"));
            if (!log.open(QIODevice::ReadOnly))
                return false;
            line = QRegularExpression(tag + R"( (\[.*\]))")
                       .match(QString::fromUtf8(log.readAll()))
                       .captured(1);
            return !line.isEmpty();
        },
        10000);
    if (!printed)
        return {};
    return FromNumbers(QJsonDocument::fromJson(line.toUtf8()).array());
}

// The screen as the compositor shows it, to a file; false where it has no interface
// for it that a test may call.
static bool TakeScreenshot(const QString& compositor, const QString& file)
{
    if (compositor == "gnome")
        return Run("gdbus", {"call", "--session", "--dest", "org.gnome.Shell.Screenshot",
                             "--object-path", "/org/gnome/Shell/Screenshot", "--method",
                             "org.gnome.Shell.Screenshot.Screenshot", "false", "false", file})
            .startsWith("(true");
    if (compositor == "kwin") {
        // The image comes raw down a pipe, its size and layout in the reply.
        int pipe[2];
        if (::pipe(pipe) != 0)
            return false;
        QDBusInterface screenshots("org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                                   "org.kde.KWin.ScreenShot2");
        const QDBusReply<QVariantMap> reply =
            screenshots.call("CaptureActiveScreen", QVariantMap{{"native-resolution", true}},
                             QVariant::fromValue(QDBusUnixFileDescriptor(pipe[1])));
        ::close(pipe[1]);
        QFile data;
        data.open(pipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        const QByteArray pixels = data.readAll();
        if (!reply.isValid()) {
            qWarning().noquote() << reply.error().message();
            return false;
        }
        const QVariantMap image = reply.value();
        return QImage(reinterpret_cast<const uchar*>(pixels.constData()), image["width"].toInt(),
                      image["height"].toInt(), image["stride"].toInt(),
                      QImage::Format(image["format"].toInt()))
            .save(file);
    }
    return false;
}

static QRect OnScreen(const QWidget* widget, QPoint clientOnScreen)
{
    return QRect(widget->mapTo(widget->window(), QPoint()) + clientOnScreen, widget->size());
}

void TestWayland::windowLiesOnTheScreen()
{
    const QString compositor = qEnvironmentVariable("BUKVOLAZ_COMPOSITOR");
    if (compositor.isEmpty())
        QSKIP("run by wayland.sh, which starts a compositor");
    ListFolder lists;
    WriteOneLetterLists(lists);
    TForm1 form;
    QMainWindow* const window = WindowOf(form);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto ask = [&] {
        return compositor == "gnome"  ? AskGnome(window->windowTitle())
               : compositor == "kwin" ? AskKWin(window->windowTitle())
                                      : CompositorView{};
    };
    // Once the compositor has placed and decorated the window, and the window has
    // fitted itself to that frame, the frame stays as it is.
    CompositorView view;
    if (compositor != "weston")
        QTRY_VERIFY_WITH_TIMEOUT(!(view = ask()).frame.isEmpty() && view.frame == ask().frame,
                                 10000);
    qInfo("%s: drawn at %.3f of the design on the device (Qt's pixel ratio %g), the window "
          "%dx%d, Qt's frame %dx%d; the compositor's frame %d,%d %dx%d on the work area %d,%d "
          "%dx%d",
          qPrintable(QGuiApplication::platformName()), form.Scale() * window->devicePixelRatio(),
          window->devicePixelRatio(), window->width(), window->height(),
          window->frameGeometry().width(), window->frameGeometry().height(), view.frame.x(),
          view.frame.y(), view.frame.width(), view.frame.height(), view.workArea.x(),
          view.workArea.y(), view.workArea.width(), view.workArea.height());
    bool scrollBars = false;
    for (const QScrollBar* bar : window->findChildren<QScrollBar*>())
        scrollBars = scrollBars || bar->isVisible();
    QVERIFY2(!scrollBars, "the design needs scroll bars");

    // Title bar and all: the compositor's frame inside the work area, the panels outside it.
    // weston tells nothing: the window, frame and all, fits its room, the screen less a
    // panel.
    if (compositor == "weston") {
        const QRect screen = window->screen()->geometry();
        QVERIFY(window->frameGeometry().height() <= screen.height() - 32);
        QVERIFY(window->frameGeometry().width() <= screen.width());
    } else {
        QVERIFY2(view.workArea.contains(view.frame), "the frame reaches beyond the work area");
    }
    // The client area at the bottom of the frame, as every decoration here has it, Qt's
    // own too: the title bar above, borders of one width at the sides and the bottom.
    const QSize clientSize = window->size();
    const int side = (view.frame.width() - clientSize.width()) / 2;
    const QPoint clientOnScreen(view.frame.x() + side,
                                view.frame.bottom() + 1 - side - clientSize.height());
    const QRect area = compositor == "weston" ? QRect() : view.workArea;
    const QRect client(QPoint(), clientSize);
    std::vector<const TControl*> controls = {&form.Start};
    for (int number = 1; number <= 76; ++number)
        controls.push_back(&form.Edit(number));
    for (int number = 1; number <= 32; ++number)
        controls.push_back(&form.Button(number));
    for (const TControl* control : controls) {
        const QWidget* widget = WidgetOf(*control);
        QVERIFY2(client.contains(QRect(widget->mapTo(window, QPoint()), widget->size())),
                 qPrintable(widget->objectName()));
        QVERIFY2(area.isEmpty() || area.contains(OnScreen(widget, clientOnScreen)),
                 qPrintable(widget->objectName()));
    }
    QVERIFY(PlayOneLetterGame(form));
    QCOMPARE(form.Label3.Caption(), std::string("750"));
    for (const TLabel* result : {&form.Label2, &form.Label3}) {
        const QWidget* widget = WidgetOf(*result);
        QVERIFY2(client.contains(QRect(widget->mapTo(window, QPoint()), widget->size())),
                 qPrintable(widget->objectName()));
        QVERIFY2(area.isEmpty() || area.contains(OnScreen(widget, clientOnScreen)),
                 qPrintable(widget->objectName()));
    }
    const QString shot = qEnvironmentVariable("BUKVOLAZ_SCREENSHOT");
    if (!shot.isEmpty())
        QVERIFY2(TakeScreenshot(compositor, shot), qPrintable(shot));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
