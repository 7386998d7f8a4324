// The game on a real X server under a real window manager, with only the DejaVu
// fonts visible and a Russian locale: desktop.sh sets that scene and runs this.
// The window is checked twice: the installed program from outside, as a desktop
// sees it, and the same window built in here, as the player reads it.
#include "Unit1.h"
#include "WindowTest.h"
#include "game/Exception.h"

#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void programWindowIsDressedForTheDesktop();
    void windowKeepsItsOuterSizeUnderTheWindowManager();
    void captionsKeepTheirRoomInTheFallbackFont();
    void standardTextsAreRussian();
    void windowFitsTheScreen();
    void listToolWindowFitsTheScreen();
    void listToolOpensItsWindowWithTheFileGiven();
};

// What an X tool prints about a window.
static QString Ask(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window's frame on screen: its client area grown by the frame the window
// manager reports.
static QRect OuterBounds(const QString& window)
{
    const QString info = Ask("xwininfo", {"-id", window});
    const auto number = [&info](const char* field) {
        return QRegularExpression(QString(field) + R"(:\s+(-?\d+))")
            .match(info)
            .captured(1)
            .toInt();
    };
    const QStringList frame =
        Ask("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (frame.size() != 4)
        return {};
    const int left = frame[0].toInt(), right = frame[1].toInt();
    const int top = frame[2].toInt(), bottom = frame[3].toInt();
    return QRect(number("Absolute upper-left X") - left, number("Absolute upper-left Y") - top,
                 number("Width") + left + right, number("Height") + top + bottom);
}

// The window's icon, as the window manager reads it: each image is its width, its
// height and that many pixels, ARGB.
static QList<QImage> WindowIcons(const QString& window)
{
    const QString icon = Ask("xprop", {"-id", window, "-len", "10000000", "-notype", "-f",
                                       "_NET_WM_ICON", "32c", "_NET_WM_ICON"});
    const QStringList numbers = icon.section('=', 1).split(',');
    QList<QImage> images;
    for (qsizetype at = 0; at + 1 < numbers.size();) {
        QImage image(numbers[at].toInt(), numbers[at + 1].toInt(), QImage::Format_ARGB32);
        at += 2;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, numbers.value(at++).toUInt());
        images << image;
    }
    return images;
}

// A program's window: the program started as a player starts it, the window found by its
// process.
class RunningProgram
{
public:
    explicit RunningProgram(const QString& program = BUKVOLAZ_PROGRAM,
                            const QStringList& arguments = {})
    {
        program_.setWorkingDirectory(QDir::tempPath());
        program_.start(program, arguments);
    }
    ~RunningProgram()
    {
        program_.terminate();
        program_.waitForFinished();
    }
    QString Window() const
    {
        return Ask("xdotool",
                   {"search", "--onlyvisible", "--pid", QString::number(program_.processId())})
            .trimmed();
    }

private:
    QProcess program_;
};

// The window class by which docks find a menu entry's windows.
static QString EntryWindowClass(const QString& desktopEntry)
{
    QFile entry(desktopEntry);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QRegularExpression("^StartupWMClass=(.+)$", QRegularExpression::MultilineOption)
        .match(QString::fromUtf8(entry.readAll()))
        .captured(1);
}

void TestDesktop::programWindowIsDressedForTheDesktop()
{
    RunningProgram game;
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = game.Window()).isEmpty(), 10000);

    // The sizes a window manager shows; the larger ones come from the installed theme
    // (installed_icons_cover_every_size).
    QList<QImage> icons = WindowIcons(window);
    std::sort(icons.begin(), icons.end(),
              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    QList<QSize> sizes;
    for (const QImage& icon : icons)
        sizes << icon.size();
    QCOMPARE(sizes, QList<QSize>({{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    // Each shows its size's PNG, the picture the theme and Explorer show, its colours
    // as exact as the window system's premultiplied alpha keeps them.
    for (const QImage& icon : icons) {
        const QString png = QString(BUKVOLAZ_ICONS "/%1x%1/bukvolaz.png").arg(icon.width());
        const QImage expected = QImage(png)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                    .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!expected.isNull(), qPrintable(png));
        QCOMPARE(icon, expected);
    }

    // Docks find the menu entry by the window's class.
    const QString entryClass = EntryWindowClass(BUKVOLAZ_DESKTOP_ENTRY);
    QVERIFY(!entryClass.isEmpty());
    const QString classes = Ask("xprop", {"-id", window, "WM_CLASS"});
    QCOMPARE(classes.section('"', 3, 3), entryClass);
}

void TestDesktop::windowKeepsItsOuterSizeUnderTheWindowManager()
{
    RunningProgram game;
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = game.Window()).isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(OuterBounds(window), QRect(192, 117, 755, 814), 5000);

    // Moved by the player, it keeps its size.
    Ask("xdotool", {"windowmove", window, "300", "200"});
    QTRY_VERIFY_WITH_TIMEOUT(OuterBounds(window).topLeft() != QPoint(192, 117), 5000);
    QCOMPARE(OuterBounds(window).size(), QSize(755, 814));
}

void TestDesktop::captionsKeepTheirRoomInTheFallbackFont()
{
    TForm1 form;
    WindowOf(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WindowOf(form)));
    QCOMPARE(QFontInfo(WidgetOf(form.Label1)->font()).family(), QString("DejaVu Sans"));
    VerifyCaptionsKeepTheirRoom(form);
    QTRY_COMPARE_WITH_TIMEOUT(WindowOf(form)->frameGeometry(), QRect(192, 117, 755, 814), 5000);
}

void TestDesktop::standardTextsAreRussian()
{
    TForm1 form;
    std::unique_ptr<QMenu> menu(BoxOf(form.Edit(1))->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    QCOMPARE(texts, QStringList({"&Копировать\tCtrl+C", "Выделить всё\tCtrl+A"}));

    // The game's own texts stay as they are.
    ErrorBoxWatcher watcher;
    Application->ShowException(EFOpenError("Cannot open file 12.txt"));
    QCOMPARE(watcher.boxes.size(), 1u);
    QCOMPARE(watcher.boxes[0].text, QString("Cannot open file 12.txt."));
    QCOMPARE(watcher.boxes[0].caption, QString("tst_desktop"));
}

// The work area as the window manager publishes it, in the screen's own pixels.
static QRect WorkArea()
{
    const QStringList area = Ask("xprop", {"-root", "_NET_WORKAREA"}).section('=', 1).split(',');
    if (area.size() < 4)
        return {};
    return QRect(area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt());
}

// A control's place on the screen, in Qt's pixels.
static QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

// Run by the table of screens (tests/CMakeLists.txt) on each screen, its panel reserved
// and its scale set: the whole window opens on the work area at the expected scale,
// and a game is played to its score there.
void TestDesktop::windowFitsTheScreen()
{
    const QByteArray expected = qgetenv("BUKVOLAZ_EXPECTED_SCALE");
    if (expected.isEmpty())
        QSKIP("run only by the table of screens");
    const bool belowLegible = qEnvironmentVariableIsSet("BUKVOLAZ_BELOW_LEGIBLE");

    ListFolder lists;
    WriteOneLetterLists(lists);
    TForm1 form;
    WindowOf(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WindowOf(form)));
    const QString window = QString::number(WindowOf(form)->winId());
    const QRect workArea = WorkArea();
    QVERIFY(!workArea.isEmpty());
    // The frame as the window manager draws it, in the screen's pixels.
    QTRY_VERIFY_WITH_TIMEOUT(workArea.contains(OuterBounds(window)), 5000);
    qInfo("drawn at %.3f of the design on the device, its frame at %d,%d, %dx%d",
          form.Scale() * WindowOf(form)->devicePixelRatio(), WindowOf(form)->frameGeometry().x(),
          WindowOf(form)->frameGeometry().y(), WindowOf(form)->frameGeometry().width(),
          WindowOf(form)->frameGeometry().height());
    QVERIFY2(
        qAbs(form.Scale() * WindowOf(form)->devicePixelRatio() - expected.toDouble()) < 0.015,
        qPrintable(QString("drawn at %1").arg(form.Scale() * WindowOf(form)->devicePixelRatio())));

    bool scrollBars = false;
    for (const QScrollBar* bar : WindowOf(form)->findChildren<QScrollBar*>())
        scrollBars = scrollBars || bar->isVisible();
    QCOMPARE(scrollBars, belowLegible);

    // Every cell, key, «Вверх» and the attempts box in view, in the work area.
    const QRect view = OnScreen(ClientOf(form)->parentWidget());
    const QRect logicalWorkArea = WindowOf(form)->screen()->availableGeometry();
    std::vector<const TControl*> controls = {&form.Start};
    for (int number = 1; number <= 76; ++number)
        controls.push_back(&form.Edit(number));
    for (int number = 1; number <= 32; ++number)
        controls.push_back(&form.Button(number));
    if (!belowLegible)
        for (const TControl* control : controls) {
            const QRect place = OnScreen(WidgetOf(*control));
            QVERIFY2(view.contains(place) && logicalWorkArea.contains(place),
                     qPrintable(WidgetOf(*control)->objectName()));
        }

    QVERIFY(PlayOneLetterGame(form));
    QCOMPARE(form.Label3.Caption(), std::string("750"));
    for (const TLabel* result : {&form.Label2, &form.Label3}) {
        const QRect place = OnScreen(WidgetOf(*result));
        if (belowLegible) // within the scroll bars' reach
            QVERIFY(
                QRect(QPoint(), ClientOf(form)->size()).contains(WidgetOf(*result)->geometry()));
        else
            QVERIFY2(view.contains(place) && logicalWorkArea.contains(place),
                     qPrintable(WidgetOf(*result)->objectName()));
    }
}

// Run by the table of screens as well: the list tool's window, frame and all, opens on the
// work area, so that the outcome of «Сохранить и играть» at its foot is seen on a netbook too.
void TestDesktop::listToolWindowFitsTheScreen()
{
    if (qEnvironmentVariableIsEmpty("BUKVOLAZ_EXPECTED_SCALE"))
        QSKIP("run only by the table of screens");
    const QRect workArea = WorkArea();
    QVERIFY(!workArea.isEmpty());

    RunningProgram tool(BUKVOLAZ_LISTS_TOOL);
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = tool.Window()).isEmpty(), 10000);

    QTRY_VERIFY_WITH_TIMEOUT(workArea.contains(OuterBounds(window)), 5000);
}

// A text file dropped on the tool, or opened with it from the menu entry, opens its window
// with the file's words in the box.
void TestDesktop::listToolOpensItsWindowWithTheFileGiven()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString words = QDir(folder.path()).filePath("Неделя 5.txt");
    QFile file(words);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("кошка\nсобака\nшкола\nучитель\nтетрадь\nкарандаш\n");
    file.close();

    RunningProgram tool(BUKVOLAZ_LISTS_TOOL, {words});
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = tool.Window()).isEmpty(), 10000);

    QCOMPARE(Ask("xdotool", {"getwindowname", window}).trimmed(), QString("Букволаз — свои слова"));
    const QString entryClass = EntryWindowClass(BUKVOLAZ_LISTS_DESKTOP_ENTRY);
    QVERIFY(!entryClass.isEmpty());
    QCOMPARE(Ask("xprop", {"-id", window, "WM_CLASS"}).section('"', 3, 3), entryClass);
    // The box, which has the focus, holds the file's words: copied as a teacher would.
    QGuiApplication::clipboard()->clear();
    Ask("xdotool",
        {"windowactivate", "--sync", window, "key", "--clearmodifiers", "ctrl+a", "ctrl+c"});
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(),
                              QString("кошка\nсобака\nшкола\nучитель\nтетрадь\nкарандаш\n"), 5000);
}

BUKVOLAZ_APPLICATION_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
