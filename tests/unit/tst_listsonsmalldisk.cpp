// A teacher's lists on a memory stick that fills up, or is locked: a real tmpfs of a few
// pages. The command line and the window each fail with the file and the cause named, and
// the folder keeps last week's ten lists byte for byte, or holds none, never a mix.
#include "CommandLine.h"
#include "GameRows.h"
#include "ListFixtures.h"
#include "ListFormat.h"
#include "ListServices.h"
#include "ListWindow.h"
#include "SmallDisk.h"
#include "SourceWords.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>

// Every row's words, so that every list is the teacher's and one page small.
static const char* const LastWeek = "кот\nлиса\nжираф\nсобака\nбелочка\nмороженое\nсамолёт\n"
                                    "крокодил\nвертолёт\nмотоциклет\nхолодильник\nвелосипедист\n";
static const char* const ThisWeek =
    "кит\nволк\nзебра\nкурица\nкенгуру\nмуравьед\nпароход\n"
    "бегемотик\nпаровозик\nмотоциклист\n"
    "сковородка\nэлектричка\nпарикмахер\nтелевизоры\nхолодильники\n";

static bool namespaceEntered = false;

// What the folder holds, as the test finds it.
enum class Holds { LastWeeks, ThisWeeks, NoList };
Q_DECLARE_METATYPE(Holds)

static QString ListName(int rowLength)
{
    return QString::fromStdString(WordListName(rowLength));
}

// The lists a build writes from the source's words, each a row of the source's own.
static QByteArray ExpectedList(const char* source, int rowLength)
{
    return QByteArray::fromStdString(RenderList(ReadSourceWords(source).OfLength(rowLength)));
}

static QStringList TenLists()
{
    QStringList names;
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        names << ListName(length);
    names.sort();
    return names;
}

// Last week's lists, this week's, or none: never a mix, never an empty list, nothing else.
static void VerifyFolderHolds(const QDir& folder, Holds holds)
{
    if (holds == Holds::NoList) {
        for (int length = MinRowLength; length <= MaxRowLength; ++length)
            QVERIFY2(!folder.exists(ListName(length)), qPrintable(ListName(length)));
        return;
    }
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name),
             TenLists());
    const char* source = holds == Holds::LastWeeks ? LastWeek : ThisWeek;
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        QCOMPARE(ReadTestFile(folder, ListName(length)), ExpectedList(source, length));
}

// What the tool says the folder holds after it failed.
static QString FolderAfterFailure(Holds holds)
{
    return holds == Holds::LastWeeks ? "Ничего не записано: в папке остались прежние списки."
                                     : "Ничего не записано: списков в папке нет.";
}

struct Outcome {
    QString faultyFile; // in the stick, as the message names it
    QString cause;
    Holds holds;
};

static Outcome ExpectedOutcome()
{
    QFETCH(QString, faultyFile);
    QFETCH(QString, cause);
    QFETCH(Holds, holds);
    return {faultyFile, cause, holds};
}

class TestListsOnSmallDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandLineTellsWhatFailedAndKeepsTheFolderWhole_data();
    void commandLineTellsWhatFailedAndKeepsTheFolderWhole();
    void windowTellsWhatFailedAndStartsNothing_data();
    void windowTellsWhatFailedAndStartsNothing();
    void pageOnAFullDiskKeepsLastWeeksPage();

private:
    void Rows();
    // The stick as the row has it: last week's lists built on it, and locked, if so. None
    // where it cannot be made so.
    std::unique_ptr<SmallDisk> PrepareDisk() const;
    QString Source(const char* words) const;

    QTemporaryDir work_; // the sources and the test's home, on the ordinary disk
    std::unique_ptr<QTemporaryDir> home_;
    QList<qint64> started_;
};

void TestListsOnSmallDisk::initTestCase()
{
    if (!namespaceEntered)
        QSKIP("no user and mount namespace to be had here: a small disk cannot be mounted");
    QVERIFY(work_.isValid());
    QVERIFY(WriteTestFile(QDir(work_.path()), "last-week.txt", LastWeek));
    QVERIFY(WriteTestFile(QDir(work_.path()), "this-week.txt", ThisWeek));
}

void TestListsOnSmallDisk::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    qputenv("HOME", QFile::encodeName(home_->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath(".config")));
}

void TestListsOnSmallDisk::cleanup()
{
#ifdef Q_OS_LINUX // the only system with a small disk of its own, and so with games started
    for (const qint64 processId : std::as_const(started_))
        kill(static_cast<pid_t>(processId), SIGTERM);
#endif
    started_.clear();
    home_.reset();
}

QString TestListsOnSmallDisk::Source(const char* words) const
{
    return QDir(work_.path()).filePath(words == LastWeek ? "last-week.txt" : "this-week.txt");
}

std::unique_ptr<SmallDisk> TestListsOnSmallDisk::PrepareDisk() const
{
    QFETCH(int, pages);
    QFETCH(bool, lastWeek);
    QFETCH(bool, readOnly);
    auto disk = std::make_unique<SmallDisk>(pages);
    if (!disk->IsMounted())
        return nullptr;
    const QString folder = QDir(disk->Path()).filePath("Неделя");
    if (lastWeek) {
        QProcess build;
        build.start(BUKVOLAZ_LISTS_TOOL, {"build", Source(LastWeek), folder});
        if (!build.waitForFinished() || build.exitCode() != 0)
            return nullptr;
        VerifyFolderHolds(QDir(folder), Holds::LastWeeks);
    }
    if (readOnly && !disk->MakeReadOnly())
        return nullptr;
    return disk;
}

void TestListsOnSmallDisk::Rows()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("lastWeek");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("faultyFile"); // in the stick, as the message names it
    QTest::addColumn<QString>("cause");
    QTest::addColumn<Holds>("holds");

    // Each list takes a page; a build stages its ten beside the old ones.
    QTest::newRow("a fresh folder with room for three lists")
        << 3 << false << false << "Неделя/6.txt"
        << "на диске не хватило места" << Holds::NoList;
    QTest::newRow("last week's lists, and room for three more")
        << 13 << true << false << "Неделя/6.txt"
        << "на диске не хватило места" << Holds::LastWeeks;
    QTest::newRow("last week's lists on a locked stick")
        << 30 << true << true << "Неделя"
        << "диск только для чтения" << Holds::LastWeeks;
    QTest::newRow("a fresh folder on a locked stick") << 30 << false << true << "Неделя"
                                                      << "диск только для чтения" << Holds::NoList;
    QTest::newRow("last week's lists, and room for this week's")
        << 20 << true << false << QString() << QString() << Holds::ThisWeeks;
    // The disk full at each one of the ten lists in turn.
    for (int room = 0; room < RowCount; ++room) {
        if (room == 3)
            continue; // the rows above
        const QString list = "Неделя/" + ListName(MinRowLength + room);
        QTest::addRow("last week's lists, and room for %d more", room)
            << RowCount + room << true << false << list << "на диске не хватило места"
            << Holds::LastWeeks;
        // A tmpfs of no pages at all has no bound.
        if (room > 0)
            QTest::addRow("a fresh folder with room for %d lists", room)
                << room << false << false << list << "на диске не хватило места" << Holds::NoList;
    }
}

void TestListsOnSmallDisk::commandLineTellsWhatFailedAndKeepsTheFolderWhole_data()
{
    Rows();
}

void TestListsOnSmallDisk::commandLineTellsWhatFailedAndKeepsTheFolderWhole()
{
    const auto [faultyFile, cause, holds] = ExpectedOutcome();
    const std::unique_ptr<SmallDisk> disk = PrepareDisk();
    QVERIFY(disk);
    const QDir stick(disk->Path());

    QProcess build;
    build.start(BUKVOLAZ_LISTS_TOOL, {"build", Source(ThisWeek), stick.filePath("Неделя")});
    QVERIFY(build.waitForFinished());

    const QString faults = QString::fromUtf8(build.readAllStandardError());
    if (holds == Holds::ThisWeeks) {
        QCOMPARE(build.exitCode(), 0);
        QCOMPARE(faults, QString());
    } else {
        QCOMPARE(build.exitCode(), 1);
        QVERIFY2(faults.startsWith(stick.filePath(faultyFile) + ": ошибка: " + cause + "\n"),
                 qPrintable(faults));
        QVERIFY2(faults.endsWith(FolderAfterFailure(holds) + "\n"), qPrintable(faults));
        // Not a word of success.
        QCOMPARE(build.readAllStandardOutput(), QByteArray());
    }
    VerifyFolderHolds(QDir(stick.filePath("Неделя")), holds);
}

void TestListsOnSmallDisk::windowTellsWhatFailedAndStartsNothing_data()
{
    Rows();
}

void TestListsOnSmallDisk::windowTellsWhatFailedAndStartsNothing()
{
    const auto [faultyFile, cause, holds] = ExpectedOutcome();
    const std::unique_ptr<SmallDisk> disk = PrepareDisk();
    QVERIFY(disk);
    const QDir stick(disk->Path());
    ListWindow window(BUKVOLAZ_DATA, BUKVOLAZ_PROGRAM);
    connect(&window, &ListWindow::GameStarted, this,
            [this](qint64 processId) { started_ << processId; });
    window.show();
    QSignalSpy started(&window, &ListWindow::GameStarted);
    window.findChild<QPlainTextEdit*>()->setPlainText(QString::fromUtf8(ThisWeek));
    QLineEdit* folder = nullptr;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->accessibleName() == "Папка для списков")
            folder = edit;
    QVERIFY(folder);
    folder->setText(stick.filePath("Неделя"));
    QAbstractButton* save = nullptr;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->accessibleName() == "Сохранить и играть")
            save = button;
    QVERIFY(save);

    QTest::mouseClick(save, Qt::LeftButton);

    const QLabel* status = qobject_cast<QLabel*>(window.focusWidget());
    QVERIFY(status);
    const QString shortcut = QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                                 .filePath("Букволаз — Мои слова.desktop");
    if (holds == Holds::ThisWeeks) {
        QVERIFY2(status->text().endsWith("Игра запущена."), qPrintable(status->text()));
        QCOMPARE(started.count(), 1);
        QVERIFY(QFile::exists(shortcut));
    } else {
        QCOMPARE(status->text(), stick.filePath(faultyFile) + ": " + cause + ". " +
                                     (holds == Holds::LastWeeks
                                          ? "Ничего не записано: в папке остались прежние списки."
                                          : "Ничего не записано: списков в папке нет."));
        // The game and the shortcut come only after the lists are whole.
        QCOMPARE(started.count(), 0);
        QVERIFY(!QFile::exists(shortcut));
    }
    VerifyFolderHolds(QDir(stick.filePath("Неделя")), holds);
}

// The new page is written whole beside last week's before it takes its name: a full disk
// leaves last week's page byte for byte, and nothing beside it.
void TestListsOnSmallDisk::pageOnAFullDiskKeepsLastWeeksPage()
{
    if (!QFile::exists(
            QFileInfo(BUKVOLAZ_LISTS_TOOL).dir().filePath("bukvolaz-page-template.html")))
        QSKIP("no page template beside the tool: the browser's edition is not built");
    SmallDisk disk(256);
    QVERIFY(disk.IsMounted());
    const QDir stick(disk.Path());
    const QString page = stick.filePath("класс.html");
    QProcess tool;
    tool.start(BUKVOLAZ_LISTS_TOOL, {"page", Source(LastWeek), page});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray lastWeeks = ReadTestFile(stick, "класс.html");
    QVERIFY(!lastWeeks.isEmpty());
    // The rest of the disk filled, to the last page.
    QFile filler(stick.filePath("filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray page4k(4096, 'x');
    while (filler.write(page4k) == page4k.size() && filler.flush()) {
    }
    filler.close();

    tool.start(BUKVOLAZ_LISTS_TOOL, {"page", Source(ThisWeek), page});
    QVERIFY(tool.waitForFinished());

    const QString faults = QString::fromUtf8(tool.readAllStandardError());
    QCOMPARE(tool.exitCode(), 1);
    QCOMPARE(faults, page + ": ошибка: на диске не хватило места\nСтраница не записана.\n");
    QCOMPARE(ReadTestFile(stick, "класс.html"), lastWeeks);
    QCOMPARE(stick.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
             (QStringList{"filler", "класс.html"}));
}

int main(int argc, char** argv)
{
    // Before Qt starts a thread: a namespace is entered by a program of one thread only.
    namespaceEntered = EnterOwnMountNamespace();
    QApplication application(argc, argv);
    TestListsOnSmallDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listsonsmalldisk.moc"
