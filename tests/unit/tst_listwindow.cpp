// «Букволаз — свои слова», the list tool's window, on Qt's offscreen platform: a teacher's
// words pasted, counted, saved as lists, and the real game started on them.
#include "CommandLine.h"
#include "GameRows.h"
#include "ListChecker.h"
#include "ListFixtures.h"
#include "ListFormat.h"
#include "ListServices.h"
#include "ListText.h"
#include "ListWindow.h"
#include "PageWriter.h"
#include "Places.h"
#include "RussianDialogs.h"
#include "ScormPackage.h"
#include "SourceWords.h"
#include "wordlists/DrawWord.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTreeView>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <sstream>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

// Drives ListWindow as a user would, by pasting, typing, clicking and opening files, then judges
// it by its labels, its lists, its signals and the files it leaves on disk. The helpers find
// controls by their accessible names, so a renamed control fails the tests that look for it. Short
// texts are read back straight after the input, while long ones are awaited through the
// WordsCounted signal. Before each test init() sets up a fresh home, and afterwards cleanup() ends
// the recorded processes before it removes the recorded folders. Tests that start games or make
// folders in Documents must therefore record them in started_ and made_.
static const QString SixWords = "кошка\nсобака\nшкола\nучитель\nтетрадь\nкарандаш\n";
// What a row's line says after its length when the text has no word for that row. It is compared
// literally, so it must match the window's own wording to the letter.
static const QString Bundled = "ваших слов нет — слова игры";

// Set once in main() before the tests run. The tests of Qt's own dialogs and boxes skip themselves
// while it is false, since those texts would not be Russian.
static bool qtTextsInRussian = false;

// Looks through all descendants of the type, at any depth, and returns the first whose accessible
// name matches exactly. The same name is what a screen reader gets, so finding a control also
// proves that it is named. An unknown name gives null.
template <class Control> static Control* Find(const QWidget& window, const QString& name)
{
    for (Control* control : window.findChildren<Control*>())
        if (control->accessibleName() == name)
            return control;
    return nullptr;
}

// The rows' texts from top to bottom. In the list of counts the index is the row length less 3, so
// index 2 is the row of five letters.
static QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Pastes the text into a box in place of what it holds, as a teacher does, through the
// clipboard.
static void Paste(QWidget* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    // Selecting everything first makes the paste replace the old text; without it the new words
    // would be put in at the cursor, beside the old ones.
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keySequence(box, QKeySequence::Paste);
}

// Pastes into the word box, which is found by its type and not by its name.
static void Paste(const ListWindow& window, const QString& text)
{
    Paste(window.findChild<QPlainTextEdit*>(), text);
}

// Types the text key by key, as a Russian keyboard sends it.
static void Type(QWidget* box, const QString& text)
{
    // The letter travels in the event's text and the key code stays unknown, so the box has to go
    // by the text. Click sends a press and a release for each letter.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Far more than goes into the box at once: 60 000 lines, 5 and 6 letters long.
static QString LongText()
{
    QString text;
    // The repeats matter: 60 000 lines hold three different words, so a right count is still two
    // words of five letters and one of six.
    for (int i = 0; i < 20000; ++i)
        text += "кошка\nсобака\nшкола\n";
    return text;
}

// What a screen reader reads in a list: each item's name.
static QStringList AccessibleItems(QListWidget* list)
{
    // Reads through the accessibility interface and not the widget's items, so a list that changes
    // on screen without telling a screen reader is caught.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(list);
    QStringList items;
    for (int i = 0; i < shown->childCount(); ++i)
        items << shown->child(i)->text(QAccessible::Name);
    return items;
}

// A window, shown, and a file of LongText() in a folder of its own to open in it.
struct LongTextWindow {
    // The order of the fields is their order of construction. The file's path needs the folder,
    // and the spy and the box need the window. Destruction runs backwards, so the window goes
    // before the folder it may have read from.
    QTemporaryDir folder;
    const QString text = LongText();
    const QString file = QDir(folder.path()).filePath("Все слова.txt");
    ListWindow window{BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM};
    // Connected before any text goes in, so that no count is missed. Tests that put in a text of
    // their own first clear it before the step they measure.
    QSignalSpy counted{&window, &ListWindow::WordsCounted};
    QPlainTextEdit* const box = window.findChild<QPlainTextEdit*>();

    LongTextWindow() { window.show(); }
    // Writes the file, and reports whether that worked. It is separate from the constructor
    // because QVERIFY has to stand in the test function itself, so a test must call this before it
    // opens the file.
    bool FileWritten() const
    {
        return folder.isValid() &&
               WriteTestFile(QDir(folder.path()), "Все слова.txt", text.toUtf8());
    }
};

// The status line is the one label that Tab can reach, and that is how it is told from the other
// labels. With no such label the result is empty, and the checks on its wording then fail.
static QString Status(const ListWindow& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->focusPolicy() & Qt::TabFocus)
            return label->text();
    return {};
}

// Ends a game by its process id. On Windows it waits up to ten seconds for the process to be gone;
// elsewhere it sends SIGTERM and returns at once.
static void EndProcess(qint64 processId)
{
#ifdef Q_OS_WIN
    // Waited for: Windows keeps a folder that a running process works in.
    if (HANDLE process =
            OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(processId))) {
        // A process that has already ended may not open any more; the handle is then null and this
        // block is skipped.
        TerminateProcess(process, 0);
        WaitForSingleObject(process, 10000);
        CloseHandle(process);
    }
#else
    kill(static_cast<pid_t>(processId), SIGTERM);
#endif
}

#ifdef Q_OS_LINUX
// The folder a running process works in, and its program, as the system sees them.
static QString WorkingFolder(qint64 processId)
{
    // The link in /proc leads to the resolved folder, so callers compare it with a canonical path.
    // A temporary folder reached through a symbolic link would otherwise look different.
    return QFileInfo(QString("/proc/%1/cwd").arg(processId)).symLinkTarget();
}

static QString ProgramOf(qint64 processId)
{
    return QFileInfo(QString("/proc/%1/exe").arg(processId)).symLinkTarget();
}
#endif

// Qt Test runs each private slot as a test, and those with a _data partner once for each row.
// init() and cleanup() go round every such run, so the rows share no home, process or folder.
class TestListWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pastedWordsAreCountedRowByRow_data();
    void pastedWordsAreCountedRowByRow();
    void saveAndPlayStartsTheGameOnTheTeachersLists();
    void folderWithListsMadeElsewhereIsNeverWritten();
    void folderGivenByNameAloneGoesIntoDocuments();
    void openedFileFillsTheBoxAndNamesTheSet_data();
    void openedFileFillsTheBoxAndNamesTheSet();
    void everyControlIsReachedByTabAndNamedInRussian();
    void windowIsAFrameToAScreenReader();
    void fileAndFolderDialogsSpeakRussian_data();
    void fileAndFolderDialogsSpeakRussian();
    void openDialogCountsBytesInRussian();
    void boxesSayOkInRussian();
    void longTextIsCountedAwayFromTheWindow();
    void longFileGoesInPiecesAndIsCountedWhole();
    void fileOpenedWhileALongOneGoesInTakesItsPlace();
    void longTextIsUndoneWhole_data();
    void longTextIsUndoneWhole();
    void countsOfTheTextBeforeAreNeverShownAsCurrent_data();
    void countsOfTheTextBeforeAreNeverShownAsCurrent();
    void keysPressedWhileALongTextGoesInAreSaid_data();
    void keysPressedWhileALongTextGoesInAreSaid();
    void longNameIsCutAndSaid();
    void nameOfManyBytesGetsItsFolderAndShortcut();
    void packageForMoodleIsSavedWhereChosen_data();
    void packageForMoodleIsSavedWhereChosen();

private:
    // Every game a window starts is ended with the test, whatever its outcome.
    void EndGamesWith(const ListWindow& window)
    {
        // Has to be called before the click that starts a game, because the process id comes only
        // with the signal. The test object is the context, and started_ outlives the window.
        connect(&window, &ListWindow::GameStarted, this,
                [this](qint64 processId) { started_ << processId; });
    }

    // A home of the test's own, where the window finds Documents and the desktop.
    std::unique_ptr<QTemporaryDir> home_;
    // Process ids of the games started in the current test, from the signal or added by hand.
    QList<qint64> started_;
    // Folders made where Windows keeps Documents whatever the home, removed at the end.
    QStringList made_;
};

void TestListWindow::init()
{
    // Replacing the pointer gives a new empty folder, so shortcuts and lists of an earlier test
    // cannot satisfy the checks of this one.
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // On Linux, Qt works out Documents and the desktop from HOME and from the user's folder
    // settings under XDG_CONFIG_HOME. Both are redirected, or the desktop user's own settings
    // could still lead out of the test's home.
    qputenv("HOME", QFile::encodeName(home_->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath(".config")));
}

void TestListWindow::cleanup()
{
    // Processes go first: a game still working in one of the folders could keep Windows from
    // removing it below.
    for (const qint64 processId : std::as_const(started_))
        EndProcess(processId);
    // Emptied so that a later cleanup does not signal these ids again, when the system may have
    // given them to other processes.
    started_.clear();
    for (const QString& folder : std::as_const(made_))
        QVERIFY(QDir(folder).removeRecursively());
    made_.clear();
    // Deletes the temporary home and what the window wrote in it, shortcuts included.
    home_.reset();
}

void TestListWindow::pastedWordsAreCountedRowByRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QStringList>("refused");

    // The words have 5, 6, 5, 7, 7 and 8 letters, which gives 2, 1, 2 and 1 for rows 5 to 8. The
    // other six rows, 3, 4 and 9 to 12, fall back on the game's words.
    const QStringList sixWords = {
        "3 буквы: " + Bundled, "4 буквы: " + Bundled, "5 букв: 2 слова",    "6 букв: 1 слово",
        "7 букв: 2 слова",     "8 букв: 1 слово",     "9 букв: " + Bundled, "10 букв: " + Bundled,
        "11 букв: " + Bundled, "12 букв: " + Bundled};
    QTest::newRow("six words") << SixWords << sixWords << QStringList();
    // The same six words with capitals, commas, a semicolon, spaces and a Windows line end between
    // them must give the same counts. The hyphenated word is refused whole and not split into two,
    // and each refusal names the line it stood on.
    QTest::newRow("a line copied from a document, with a word that cannot be played")
        << "Кошка, собака; школа иван-чай\r\nучитель тетрадь карандаш Ёж" << sixWords
        << QStringList{"строка 1: пропущено «иван-чай»: знак «-» — не русская буква",
                       "строка 2: пропущено «Ёж»: длина 2, а слова бывают длины от 3 до 12"};
    QTest::newRow("Latin letters, named as typed")
        << SixWords + "cat кoт" << sixWords
        << QStringList{"строка 7: пропущено «cat»: знак «c» — не русская буква",
                       "строка 7: пропущено «кoт»: знак «o» — не русская буква"};
    // The ten empty strings only say how many rows to expect; the test compares their number and
    // not their text.
    QTest::newRow("nothing yet") << QString() << QStringList(10, QString()) << QStringList();
}

void TestListWindow::pastedWordsAreCountedRowByRow()
{
    QFETCH(QString, text);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, refused);
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();

    // A text this short is counted before the paste returns, so the lists can be read at once with
    // no wait for a signal.
    Paste(window, text);

    const QStringList shown = Items(Find<QListWidget>(window, "Слов в каждом ряду"));
    if (text.isEmpty()) {
        // Every row then plays the game's words.
        QVERIFY(std::ranges::all_of(shown, [](const QString& s) { return s.endsWith(Bundled); }));
        QCOMPARE(shown.size(), counts.size());
    } else {
        QCOMPARE(shown, counts);
    }
    QCOMPARE(Items(Find<QListWidget>(window, "Не вошли в игру")), refused);
}

// Follows one set of words the whole way: from the box to the folder, the list files, the drawn
// word, the running game and the shortcut on the desktop.
void TestListWindow::saveAndPlayStartsTheGameOnTheTeachersLists()
{
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    // Connected before the click, so that the game is ended in cleanup() even if a check below
    // fails.
    EndGamesWith(window);
    window.show();
    QSignalSpy started(&window, &ListWindow::GameStarted);
    Paste(window, SixWords);
    Paste(Find<QLineEdit>(window, "Название набора слов"), "Неделя 5");
    // The folder follows the name: a new folder in Documents.
    const QDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                          .filePath("Неделя 5"));
    QCOMPARE(Find<QLineEdit>(window, "Папка для списков")->text(),
             QDir::toNativeSeparators(folder.path()));

    QTest::mouseClick(Find<QAbstractButton>(window, "Сохранить и играть"), Qt::LeftButton);
    made_ << folder.path();

    // The signal is expected by the time the click returns, so there is no wait here.
    QCOMPARE(started.count(), 1);
    QVERIFY2(Status(window).endsWith("Игра запущена."), qPrintable(Status(window)));
    std::ostringstream out, faults;
    // The folder must also pass the list checker, which is called directly here; 0 is its result
    // for lists without faults.
    QCOMPARE(RunCheck(std::filesystem::path(folder.path().toStdU16String()), out, faults), 0);
    // The form of a list on disk: capitals in Windows-1251, one word on each line with CR LF, the
    // first word repeated after the last, then a line with a single dot.
    QCOMPARE(ReadTestFile(folder, "5.txt"), Win1251("КОШКА\r\nШКОЛА\r\nКОШКА\r\n.\r\n"));
    // No pasted word has three letters, so this row must be the bundled list byte for byte.
    QCOMPARE(ReadTestFile(folder, "3.txt"), ReadTestFile(QDir(BUKVOLAZ_DATA), "3.txt"));
    // The game in that folder draws the teacher's one word of eight letters.
    {
        // DrawWord is given no folder, so the test steps into the teacher's folder for the draw.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        LineStore store;
        RandomGenerator random(SeedFromClock());
        // The list has one word of eight letters, so the draw must give it whatever the seed from
        // the clock.
        const std::string drawn = DrawWord(8, store, random);
        // Goes back before the word is compared: a failed comparison leaves the function at once
        // and would strand the following tests in this folder.
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(drawn, Win1251String("КАРАНДАШ"));
    }
    const QString shortcut = QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                                 .filePath("Букволаз — Неделя 5");
#ifdef Q_OS_WIN
    QVERIFY2(QFile::exists(shortcut + ".lnk"), qPrintable(shortcut));
    // On Windows the desktop is not in the test's home, so the test removes its own shortcut.
    QVERIFY(QFile::remove(shortcut + ".lnk"));
#else
    // The first argument of the first signal is the process id of the game.
    const qint64 game = started.front().front().toLongLong();
    QCOMPARE(WorkingFolder(game), folder.canonicalPath());
    QCOMPARE(ProgramOf(game), QFileInfo(BUKVOLAZ_PROGRAM).canonicalFilePath());
    // The shortcut starts the same game in the same folder.
    QSettings entry(shortcut + ".desktop", QSettings::IniFormat);
    // A .desktop file has the form of an INI file, so QSettings can read its entries as the
    // desktop would see them.
    entry.beginGroup("Desktop Entry");
    QCOMPARE(entry.value("Exec").toString(), QString(BUKVOLAZ_PROGRAM));
    QCOMPARE(entry.value("Path").toString(), folder.path());
    QVERIFY(QFileInfo(shortcut + ".desktop").isExecutable());
    qint64 again = 0;
    // Starts the game from the values read out of the shortcut and not from the test's own
    // constants, so a wrong entry shows up here.
    QVERIFY(QProcess::startDetached(entry.value("Exec").toString(), {},
                                    entry.value("Path").toString(), &again));
    // Added by hand, since no window announced this process and cleanup() would otherwise leave it
    // running.
    started_ << again;
    QCOMPARE(WorkingFolder(again), folder.canonicalPath());
#endif
}

void TestListWindow::folderWithListsMadeElsewhereIsNeverWritten()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QDir folder(elsewhere.path());
    // A well-formed list with the first word repeated and the closing dot, so it is not a broken
    // file that makes the window refuse.
    const QByteArray handMade = Win1251("КОТ\r\nДОМ\r\nКОТ\r\n.\r\n");
    QVERIFY(WriteTestFile(folder, "3.txt", handMade));
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    EndGamesWith(window);
    window.show();
    QSignalSpy started(&window, &ListWindow::GameStarted);
    Paste(window, SixWords);
    Paste(Find<QLineEdit>(window, "Папка для списков"), QDir::toNativeSeparators(folder.path()));

    QTest::mouseClick(Find<QAbstractButton>(window, "Сохранить и играть"), Qt::LeftButton);

    QVERIFY2(Status(window).contains("Ничего не записано"), qPrintable(Status(window)));
    QCOMPARE(started.count(), 0);
    QCOMPARE(ReadTestFile(folder, "3.txt"), handMade);
    // Row 5 has words of its own and no file in the way, yet it must not appear: the refusal
    // covers the whole folder and not just the list that is already there.
    QVERIFY(!folder.exists("5.txt"));
}

// A bare name in the folder field must be taken as a folder inside Documents, not as one relative
// to the folder the program happens to run in.
void TestListWindow::folderGivenByNameAloneGoesIntoDocuments()
{
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    EndGamesWith(window);
    window.show();
    Paste(window, SixWords);
    Paste(Find<QLineEdit>(window, "Папка для списков"), "Свой набор");

    QTest::mouseClick(Find<QAbstractButton>(window, "Сохранить и играть"), Qt::LeftButton);

    const QDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                          .filePath("Свой набор"));
    std::ostringstream out, faults;
    // Recorded before the check, so that the folder is removed even when the check fails.
    made_ << folder.path();
    QCOMPARE(RunCheck(std::filesystem::path(folder.path().toStdU16String()), out, faults), 0);
}

void TestListWindow::openedFileFillsTheBoxAndNamesTheSet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loaded");

    QByteArray utf16 = "\xFF\xFE";
    const QString words = "кошка\r\nсобака\r\n";
    // The length is given in bytes, two for each UTF-16 unit: 15 units make 30 bytes. Without a
    // length the append would stop at the first zero byte, and such text has one in every line
    // end.
    utf16.append(reinterpret_cast<const char*>(words.utf16()), words.size() * 2);
    QTest::newRow("Notepad's Unicode") << utf16 << true;
    QTest::newRow("bytes of no Russian text") << QByteArray("\x81\x82\x83") << false;
}

void TestListWindow::openedFileFillsTheBoxAndNamesTheSet()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loaded);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteTestFile(QDir(folder.path()), "Неделя 6.txt", bytes));
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);

    window.OpenFile(QDir(folder.path()).filePath("Неделя 6.txt"));

    const QStringList counts = Items(Find<QListWidget>(window, "Слов в каждом ряду"));
    // Index 2 is the row of five letters. A loaded file brings one such word; a refused one leaves
    // the box empty and the row with the game's words.
    QCOMPARE(counts[2], "5 букв: " + (loaded ? QString("1 слово") : Bundled));
    // A loaded file gives the set its name without the extension. A refused file must leave the
    // default name alone.
    QCOMPARE(Find<QLineEdit>(window, "Название набора слов")->text(),
             loaded ? QString("Неделя 6") : QString("Мои слова"));
    if (!loaded)
        QVERIFY2(Status(window).contains("сохраните заново"), qPrintable(Status(window)));
}

// Walks the window with Tab alone, notes where the focus lands, then compares that with the
// controls found by type.
void TestListWindow::everyControlIsReachedByTabAndNamedInRussian()
{
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();
    window.activateWindow();
    // Tab moves the focus only in an active window, so the walk waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* box = window.findChild<QPlainTextEdit*>();
    box->setFocus();

    QSet<QWidget*> reached;
    // Ends when the focus comes back to a widget already seen, or is nowhere. If the word box took
    // Tab as a character, the focus would stay there and the walk would end after one step.
    for (QWidget* focus = box; focus && !reached.contains(focus); focus = window.focusWidget()) {
        reached << focus;
        const QString name = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
        QVERIFY2(name.contains(QRegularExpression("[А-Яа-я]")),
                 qPrintable(focus->metaObject()->className() + (": " + name)));
        QTest::keyClick(focus, Qt::Key_Tab);
    }

    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QAbstractButton*>())
        controls << control;
    for (QWidget* control : window.findChildren<QLineEdit*>())
        controls << control;
    for (QWidget* control : window.findChildren<QListWidget*>())
        controls << control;
    controls << box;
    // A fixed number on purpose: a control added or removed fails here, so someone has to look at
    // its place in the Tab order. A control of another type is not in this count and needs a loop
    // of its own above.
    QCOMPARE(controls.size(), 11);
    for (QWidget* control : controls)
        QVERIFY2(reached.contains(control), qPrintable(control->accessibleName()));
}

void TestListWindow::windowIsAFrameToAScreenReader()
{
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();

    // A frame on AT-SPI, a window on UI Automation, as the game's main window is.
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
             QString("Букволаз — свои слова"));
}

void TestListWindow::fileAndFolderDialogsSpeakRussian_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    // Lists the labels each dialog really shows. A dialog for folders has no choice of file type,
    // so that label is left out of its row.
    QTest::addColumn<QList<int>>("labels"); // QFileDialog::DialogLabel

    QTest::newRow("open a file") << "Открыть файл"
                                 << "Открыть файл со словами"
                                 << QList<int>{QFileDialog::LookIn, QFileDialog::FileName,
                                               QFileDialog::FileType, QFileDialog::Accept,
                                               QFileDialog::Reject};
    QTest::newRow("choose a folder") << "Выбрать папку"
                                     << "Папка для списков"
                                     << QList<int>{QFileDialog::LookIn, QFileDialog::FileName,
                                                   QFileDialog::Accept, QFileDialog::Reject};
}

void TestListWindow::fileAndFolderDialogsSpeakRussian()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QList<int>, labels);
    if (!qtTextsInRussian)
        QSKIP("Qt's Russian translation (qtbase_ru.qm) is not installed");
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();
    QString shownTitle;
    QStringList shown;
    // Runs in the dialog's own event loop, once it is up.
    QTimer::singleShot(0, this, [&] {
        // The dialog belongs to the window's code and the test has no pointer to it, so it is
        // looked for among the visible top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            shownTitle = dialog->windowTitle();
            for (const int label : labels)
                shown << dialog->labelText(static_cast<QFileDialog::DialogLabel>(label));
            // Closes the dialog without a choice. The click below does not return until this
            // happens.
            dialog->reject();
        }
    });

    Find<QAbstractButton>(window, button)->click();

    QCOMPARE(shownTitle, title);
    // Without this, a dialog that never came up would leave an empty list, and the loop below
    // would pass with nothing to check.
    QCOMPARE(shown.size(), labels.size());
    // At least one Russian letter and no Latin letter anywhere. Shortcut marks, colons and spaces
    // are allowed.
    for (const QString& text : std::as_const(shown))
        QVERIFY2(text.contains(QRegularExpression("^[^A-Za-z]*[А-Яа-я][^A-Za-z]*$")),
                 qPrintable(text));
}

// Qt's locale data has «байты» for every number; the dialog counts as Russian does.
void TestListWindow::openDialogCountsBytesInRussian()
{
    if (!qtTextsInRussian)
        QSKIP("Qt's Russian translation (qtbase_ru.qm) is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    // Sizes picked for the Russian plural: 1 and 21 go together, 2 has a form of its own, and 11
    // counts like 5 although it ends in 1. Each file has exactly the bytes its name says.
    for (const auto& [name, size] : {std::pair{"один.txt", 1},
                                     {"два.txt", 2},
                                     {"пять.txt", 5},
                                     {"одиннадцать.txt", 11},
                                     {"двадцать один.txt", 21}})
        QVERIFY(WriteTestFile(dir, name, QByteArray(size, 'x')));
    QMap<QString, QString> sizes;
    // Runs in the dialog's own event loop, once it is up.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* view = dialog->findChild<QTreeView*>("treeView");
        QVERIFY(view);
        // Sizes are shown only in the detailed view, and the columns read below are those of that
        // view.
        dialog->setViewMode(QFileDialog::Detail);
        // The dialog lists the folder in the background, so the rows are awaited; reading at once
        // could find fewer than five.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 5);
        for (int row = 0; row < 5; ++row)
            sizes[view->model()->index(row, 0, view->rootIndex()).data().toString()] =
                view->model()->index(row, 1, view->rootIndex()).data().toString();
        dialog->reject();
    });

    // Blocks until the lambda above has read the sizes and rejected the dialog. The chosen name is
    // of no interest here.
    ChooseFileToOpen(nullptr, "Открыть", folder.path(), "Все файлы (*)");

    QCOMPARE(sizes.value("один.txt"), QString("1 байт"));
    QCOMPARE(sizes.value("два.txt"), QString("2 байта"));
    QCOMPARE(sizes.value("пять.txt"), QString("5 байт"));
    QCOMPARE(sizes.value("одиннадцать.txt"), QString("11 байт"));
    QCOMPARE(sizes.value("двадцать один.txt"), QString("21 байт"));
}

// «Файл не найден» and every box of Qt's: Qt's Russian texts keep the English "OK".
void TestListWindow::boxesSayOkInRussian()
{
    if (!qtTextsInRussian)
        QSKIP("Qt's Russian translation (qtbase_ru.qm) is not installed");
    QMessageBox box(QMessageBox::Warning, "Открыть", "Файл не найден", QMessageBox::Ok);
    // The expected letters are the Cyrillic О and К, which look just like the Latin ones on screen
    // but do not compare equal to them.
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("ОК"));
}

void TestListWindow::longTextIsCountedAwayFromTheWindow()
{
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();
    QSignalSpy counted(&window, &ListWindow::WordsCounted);
    // Far more than is counted at once: 30 000 lines.
    QString text;
    // Each round adds three lines: one of the six words in turn, then коза, then ёлка and шишка.
    // However many rounds there are, that makes nine different words.
    for (int i = 0; i < 10000; ++i)
        text += SixWords.section('\n', i % 6, i % 6) + "\nкоза\nёлка, шишка\n";
    auto* box = window.findChild<QPlainTextEdit*>();
    box->setPlainText(text);
    QLabel* summary = nullptr;
    // The label is recognised by its waiting text, and the pointer is kept, because the same label
    // shows the totals later under another text.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text().startsWith("Считаю слова"))
            summary = label;
    QVERIFY2(summary, "the window says that it counts");
    QCOMPARE(counted.count(), 0);

    // Saving before the words are counted waits for them.
    QTest::mouseClick(Find<QAbstractButton>(window, "Сохранить и играть"), Qt::LeftButton);
    QVERIFY2(Status(window).startsWith("Слова ещё считаются"), qPrintable(Status(window)));

    // Typing on meanwhile: only the text as it now stands is shown.
    Type(box, "кот ");
    QVERIFY(counted.wait(60000));
    // One signal and not two: the count begun before the typing is out of date and must not be
    // announced.
    QCOMPARE(counted.count(), 1);
    // Nine words from the long text and кот typed at its start make ten. They fill rows 3 to 8
    // with 1, 2, 3, 1, 2 and 1 words, so rows 9 to 12 are left to the game.
    QCOMPARE(summary->text(), QString("Ваших слов: 10. В рядах из 9, 10, 11, 12 букв будут "
                                      "слова игры."));
    QCOMPARE(Items(Find<QListWidget>(window, "Слов в каждом ряду"))[0], "3 буквы: 1 слово");
}

void TestListWindow::longFileGoesInPiecesAndIsCountedWhole()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString text = LongText();
    QVERIFY(WriteTestFile(QDir(folder.path()), "Неделя 7.txt", text.toUtf8()));
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();
    QSignalSpy counted(&window, &ListWindow::WordsCounted);
    auto* box = window.findChild<QPlainTextEdit*>();

    window.OpenFile(QDir(folder.path()).filePath("Неделя 7.txt"));

    // The box takes the text a piece at a time, and nothing can be typed into it meanwhile.
    QVERIFY(box->isReadOnly());
    // Only a part is in when OpenFile returns; the rest follows from the event loop, which first
    // runs in the wait below.
    QVERIFY(box->toPlainText().size() < text.size());
    QCOMPARE(counted.count(), 0);
    QVERIFY(counted.wait(60000));
    // However many pieces went in, the words are announced once, for the whole text.
    QCOMPARE(counted.count(), 1);
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->toPlainText(), text);
    QCOMPARE(Items(Find<QListWidget>(window, "Слов в каждом ряду"))[2], "5 букв: 2 слова");
    QCOMPARE(Find<QLineEdit>(window, "Название набора слов")->text(), QString("Неделя 7"));
}

void TestListWindow::fileOpenedWhileALongOneGoesInTakesItsPlace()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString text = LongText();
    QVERIFY(WriteTestFile(QDir(folder.path()), "Все слова.txt", text.toUtf8()));
    QVERIFY(WriteTestFile(QDir(folder.path()), "Неделя 8.txt", SixWords.toUtf8()));
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();
    auto* box = window.findChild<QPlainTextEdit*>();

    // The teacher opened the wrong file, and opens the right one before the first is in.
    window.OpenFile(QDir(folder.path()).filePath("Все слова.txt"));
    QVERIFY(box->isReadOnly());
    // The second file is opened with no events run in between, so the first is certain to be
    // unfinished.
    window.OpenFile(QDir(folder.path()).filePath("Неделя 8.txt"));

    // The rest of the first file never follows: the box holds the second alone.
    QCoreApplication::processEvents();
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->toPlainText(), SixWords);
    QCOMPARE(Items(Find<QListWidget>(window, "Слов в каждом ряду"))[2], "5 букв: 2 слова");
}

void TestListWindow::longTextIsUndoneWhole_data()
{
    QTest::addColumn<bool>("opened");
    QTest::newRow("pasted") << false;
    QTest::newRow("opened") << true;
}

// However many pieces a long text goes in by, one undo takes it all out: never a part of
// it is left, to be saved as the teacher's lists.
void TestListWindow::longTextIsUndoneWhole()
{
    QFETCH(bool, opened);
    LongTextWindow w;
    QVERIFY(w.FileWritten());
    // The text that one undo must bring back. An empty box would not show whether the undo stops
    // at the right place.
    w.box->setPlainText(SixWords);
    w.counted.clear();

    if (opened)
        w.window.OpenFile(w.file);
    else
        Paste(w.window, w.text);
    // The undo is tried only once the text is in and counted, since the box takes no edits while
    // the pieces go in.
    QVERIFY(w.counted.wait(60000));
    QCOMPARE(w.box->toPlainText(), w.text);

    QTest::keySequence(w.box, QKeySequence::Undo);
    QCOMPARE(w.box->toPlainText(), SixWords);
}

void TestListWindow::countsOfTheTextBeforeAreNeverShownAsCurrent_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a long file opened") << "opened";
    QTest::newRow("a long text pasted") << "pasted";
    QTest::newRow("a letter typed into a long text") << "typed";
}

// A long text is in the box before its words are counted: meanwhile the window, and a screen
// reader, say that the words are being counted, never the counts of the text before.
void TestListWindow::countsOfTheTextBeforeAreNeverShownAsCurrent()
{
    QFETCH(QString, how);
    LongTextWindow w;
    QVERIFY(w.FileWritten());
    auto* rows = Find<QListWidget>(w.window, "Слов в каждом ряду");
    auto* refused = Find<QListWidget>(w.window, "Не вошли в игру");
    // The text before: six words and one refused, counted at once.
    Paste(w.window, SixWords + "cat");
    QCOMPARE(Items(rows)[2], "5 букв: 2 слова");
    QCOMPARE(refused->count(), 1);
    // Here the long text has to be in and counted first, so that the single letter is the only
    // change being measured. The word кот gives row 3 a count that can be told from the game's
    // words.
    if (how == "typed") {
        w.box->setPlainText(w.text + "кот\n");
        QVERIFY(w.counted.wait(60000));
        QCOMPARE(Items(rows)[0], "3 буквы: 1 слово");
        // The text ends with a line break, so the letter typed at the end is a word of its own
        // with length 1, and it is refused in the final count.
        w.box->moveCursor(QTextCursor::End);
    }
    w.counted.clear();

    if (how == "opened")
        w.window.OpenFile(w.file);
    else if (how == "pasted")
        Paste(w.window, w.text);
    else
        Type(w.box, "ы");

    QCOMPARE(w.counted.count(), 0);
    // Typing leaves the box open for more, so the summary speaks of counting alone. A text going
    // in by pieces also locks the box, and the summary has to say so.
    const QString summary = how == "typed" ? "Считаю слова…"
                                           : "Слова вставляются: пока они не вставлены, в поле "
                                             "нельзя печатать.";
    QStringList waiting;
    // Builds the ending of the noun: rows 3 and 4 take буквы, rows 5 to 12 take букв.
    for (int rowLength = 3; rowLength <= 12; ++rowLength)
        waiting << QString("%1 бук%2: считаю…").arg(rowLength).arg(rowLength <= 4 ? "вы" : "в");
    QCOMPARE(Items(rows), waiting);
    QCOMPARE(AccessibleItems(rows), waiting);
    QCOMPARE(refused->count(), 0);
    QCOMPARE(AccessibleItems(refused), QStringList());
    // The summary and the heading of the refused words. Their pointers are kept, so that the end
    // of the test can check that these same two labels have moved on.
    QList<QLabel*> said;
    for (QLabel* label : w.window.findChildren<QLabel*>())
        if (label->text() == summary || label->text() == "Не вошли в игру: считаю…")
            said << label;
    QCOMPARE(said.size(), 2);
    for (QLabel* label : std::as_const(said))
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 label->text());
    QVERIFY(!rows->item(0)->font().italic());
    // Neither the lists, the page nor the package are made from words not yet counted.
    QTest::mouseClick(Find<QAbstractButton>(w.window, "Сохранить и играть"), Qt::LeftButton);
    QVERIFY2(Status(w.window).startsWith("Слова ещё считаются"), qPrintable(Status(w.window)));
    bool dialogShown = false;
    // A guard for both clicks below. If either opened a dialog, its event loop would fire this
    // timer, which notes the dialog and closes it; otherwise the click would never return.
    QTimer::singleShot(0, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                dialogShown = true;
                dialog->reject();
            }
    });
    Find<QAbstractButton>(w.window, "Сохранить страницу…")->click();
    QVERIFY2(Status(w.window).startsWith("Слова ещё считаются"), qPrintable(Status(w.window)));
    Find<QAbstractButton>(w.window, "Сохранить для Moodle…")->click();
    QVERIFY2(Status(w.window).startsWith("Слова ещё считаются"), qPrintable(Status(w.window)));
    // With no dialog the timer is still pending. It is run here, while the variable it refers to
    // is alive and before the result is read.
    QCoreApplication::processEvents();
    QVERIFY(!dialogShown);

    QVERIFY(w.counted.wait(60000));
    const QString three = how == "typed" ? "3 буквы: 1 слово" : "3 буквы: " + Bundled;
    QCOMPARE(Items(rows)[0], three);
    QCOMPARE(AccessibleItems(rows)[0], three);
    QCOMPARE(Items(rows)[2], "5 букв: 2 слова");
    // The single letter typed at the end is the one refused word; the other two ways put in
    // nothing that is refused.
    QCOMPARE(refused->count(), how == "typed" ? 1 : 0);
    for (const QLabel* label : std::as_const(said))
        QVERIFY2(!label->text().contains("считаю…") && !label->text().contains("вставляются"),
                 qPrintable(label->text()));
}

void TestListWindow::keysPressedWhileALongTextGoesInAreSaid_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("modifiers");
    // Whether the key would have changed the text in an open box. Only such keys must be answered
    // in the status line; moving and copying must pass without a word.
    QTest::addColumn<bool>("edits");

    QTest::newRow("a Russian letter") << int(Qt::Key_unknown) << "ы" << int(Qt::NoModifier) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << int(Qt::NoModifier) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << int(Qt::NoModifier) << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << int(Qt::NoModifier) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << int(Qt::NoModifier) << true;
    QTest::newRow("paste") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << true;
    QTest::newRow("undo") << int(Qt::Key_Z) << "\x1a" << int(Qt::ControlModifier) << true;
    QTest::newRow("down, which only moves")
        << int(Qt::Key_Down) << QString() << int(Qt::NoModifier) << false;
    QTest::newRow("copy, which changes nothing")
        << int(Qt::Key_C) << "\x03" << int(Qt::ControlModifier) << false;
}

// While a long text goes in, the box is read-only, and says so, to the eye and to a screen
// reader; a key that would have typed is not taken, and that is said too.
void TestListWindow::keysPressedWhileALongTextGoesInAreSaid()
{
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, modifiers);
    QFETCH(bool, edits);
    LongTextWindow w;
    QVERIFY(w.FileWritten());
    // Gives the paste row something to insert; with an empty clipboard it would leave the text
    // alone even in an open box.
    QGuiApplication::clipboard()->setText("кот");
    w.window.OpenFile(w.file);
    w.box->setFocus();
    // Taken after the file is opened, so that a key that edits nothing can be shown to leave the
    // status line as it was.
    const QString statusBefore = Status(w.window);
    QAccessibleInterface* shownBox = QAccessible::queryAccessibleInterface(w.box);
    const QString note = "Слова вставляются: пока они не вставлены, в поле нельзя печатать.";
    QVERIFY(w.box->isReadOnly());
    QVERIFY(shownBox->state().readOnly);
    QVERIFY(!shownBox->state().editable);
    QCOMPARE(shownBox->text(QAccessible::Description), note);
    // The text is still partial here. It is compared again right after the key, with no events run
    // in between, so a difference can come only from the key.
    const QString inSoFar = w.box->toPlainText();

    QTest::sendKeyEvent(QTest::Click, w.box, Qt::Key(key), keyText,
                        Qt::KeyboardModifiers(modifiers));

    QCOMPARE(w.box->toPlainText(), inSoFar);
    if (edits)
        QVERIFY2(Status(w.window).startsWith("Нажатое не вошло в поле: слова ещё вставляются"),
                 qPrintable(Status(w.window)));
    else
        QCOMPARE(Status(w.window), statusBefore);
    // The interface fetched before is read again after this wait, so the state given to a screen
    // reader must change on the same object.
    QVERIFY(w.counted.wait(60000));
    // The text goes in whole, and nothing of the key with it; the box then takes typing.
    QCOMPARE(w.box->toPlainText(), w.text);
    QVERIFY(!w.box->isReadOnly());
    QVERIFY(!shownBox->state().readOnly);
    QVERIFY(shownBox->state().editable);
    QCOMPARE(shownBox->text(QAccessible::Description), QString());
    w.box->moveCursor(QTextCursor::End);
    Type(w.box, "ы");
    QCOMPARE(w.box->toPlainText(), w.text + "ы");
}

// Of 300 letters 100 are kept. They take 200 bytes in UTF-8, so here the limit on characters cuts
// the name and not the one on bytes.
void TestListWindow::longNameIsCutAndSaid()
{
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    window.show();

    Paste(Find<QLineEdit>(window, "Название набора слов"), QString(300, QChar(u'я')));

    QVERIFY2(Status(window).startsWith("Название длиннее 100 знаков"), qPrintable(Status(window)));
    QCOMPARE(QFileInfo(Find<QLineEdit>(window, "Папка для списков")->text()).fileName(),
             QString(100, QChar(u'я')));
}

// 84 CJK characters are 252 bytes: within the characters a name may have, beyond the bytes
// the shortcut's name leaves room for. Cut by bytes, the lists and the shortcut are written.
void TestListWindow::nameOfManyBytesGetsItsFolderAndShortcut()
{
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    EndGamesWith(window);
    window.show();
    Paste(window, SixWords);
    Paste(Find<QLineEdit>(window, "Название набора слов"), QString(84, QChar(u'漢')));
    // Each of these characters takes three bytes in UTF-8. The whole-number division drops a
    // remainder, so the cut must fall between characters and never inside one.
    const QString kept(static_cast<qsizetype>(LongestSetNameBytes / 3), QChar(u'漢'));
    QCOMPARE(QFileInfo(Find<QLineEdit>(window, "Папка для списков")->text()).fileName(), kept);
    // The folder is taken from the field, since its name is the shortened one and not the text
    // that was pasted.
    made_ << Find<QLineEdit>(window, "Папка для списков")->text();

    QTest::mouseClick(Find<QAbstractButton>(window, "Сохранить и играть"), Qt::LeftButton);

    QVERIFY2(Status(window).contains("На рабочем столе — ярлык «Букволаз — " + kept + "»."),
             qPrintable(Status(window)));
    QVERIFY2(Status(window).endsWith("Игра запущена."), qPrintable(Status(window)));
    const QString shortcut = QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                                 .filePath("Букволаз — " + kept);
#ifdef Q_OS_WIN
    QVERIFY(QFile::remove(shortcut + ".lnk"));
#else
    // Removing the file also proves that it was there under the shortened name.
    QVERIFY(QFile::remove(shortcut + ".desktop"));
#endif
}

void TestListWindow::packageForMoodleIsSavedWhereChosen_data()
{
    QTest::addColumn<bool>("withTemplate"); // beside the bundled lists, as an install has it
    QTest::newRow("the page template beside the lists") << true;
    QTest::newRow("no page template") << false;
}

// «Сохранить для Moodle…» writes the package of the counted words to the file chosen in the
// save dialog, or says what stood in the way and leaves nothing.
void TestListWindow::packageForMoodleIsSavedWhereChosen()
{
    QFETCH(bool, withTemplate);
    // A copy of the bundled lists in a folder of its own, so that the template can be present or
    // absent without touching the real data.
    QTemporaryDir bundled;
    QVERIFY(bundled.isValid());
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const QString list = QString::fromStdString(WordListName(rowLength));
        QVERIFY(QFile::copy(QDir(BUKVOLAZ_DATA).filePath(list), bundled.filePath(list)));
    }
    // The page as the template holds it, with nothing of the game around the lists' place.
    const QByteArray pageTemplate =
        R"(<html><script type="application/json" id="bukvolaz-lists">{}</script></html>)";
    if (withTemplate)
        QVERIFY(WriteTestFile(QDir(bundled.path()), QString::fromUtf8(PageTemplateName.data()),
                              pageTemplate));
    ListWindow window(PathFromText(bundled.path()), BUKVOLAZ_PROGRAM);
    window.show();
    QSignalSpy counted(&window, &ListWindow::WordsCounted);
    Paste(window, SixWords);
    // A short text may be counted during the paste itself. Waiting alone would then look for a
    // second signal that never comes, and time out.
    QVERIFY(counted.count() > 0 || counted.wait(60000));

    const QString package = QDir(home_->path()).filePath("Класс 5Б.zip");
    QString shownTitle;
    QTimer::singleShot(0, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                shownTitle = dialog->windowTitle();
                dialog->selectFile(package);
                // accept() is protected in QFileDialog but public in QDialog, hence the cast. It
                // is virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept(); // as its Save button does
            }
    });
    Find<QAbstractButton>(window, "Сохранить для Moodle…")->click();
    // Checked in both rows: the dialog is shown even without a template, and the missing file is
    // reported only after a place has been chosen.
    QCOMPARE(shownTitle, QString("Сохранить для Moodle"));

    if (withTemplate) {
        QCOMPARE(Status(window), "Пакет " + QDir::toNativeSeparators(package) +
                                     " записан: загрузите его в курс Moodle как элемент «Пакет "
                                     "SCORM», и оценки учеников будут в журнале оценок.");
        const QByteArray written = ReadTestFile(QDir(home_->path()), "Класс 5Б.zip");
        QVERIFY(IsScormPackage(written.toStdString()));
        // The page inside is the one «Сохранить страницу…» writes of the same words.
        const std::string page =
            PageFor(FillRows(ReadSourceWords(SixWords.toStdString()), PathFromText(bundled.path())),
                    PathFromText(bundled.path()));
        // The page is looked for byte for byte inside the archive, so this holds only while the
        // package stores it uncompressed.
        QVERIFY(written.contains(QByteArray::fromStdString(page)));
    } else {
        // The message must begin with the full path of the missing template, so that the reader
        // knows which file to put back.
        QVERIFY2(Status(window).startsWith(QDir::toNativeSeparators(
                     bundled.filePath(QString::fromUtf8(PageTemplateName.data())))),
                 qPrintable(Status(window)));
        QVERIFY2(Status(window).endsWith(". Пакет не записан."), qPrintable(Status(window)));
        // The hidden names are half-written files waiting for their final name. They are listed
        // too, since a failure must leave neither a package nor a part of one.
        QCOMPARE(QDir(home_->path()).entryList({"*.zip", ".*.new"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }
}

// The texts object stays in scope until the tests are over, as the translations are needed for
// every dialog opened meanwhile. The flag is set before the first test reads it.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt's own texts as the tool loads them, whatever the language of the desktop it runs on.
    const RussianQtTexts qtTexts;
    qtTextsInRussian = qtTexts.Loaded();
    TestListWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_listwindow.moc"
