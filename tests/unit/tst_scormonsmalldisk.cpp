// A teacher's package for Moodle written to a memory stick that fills up, or is locked: a
// real tmpfs of a few pages. The tool says which file and why, and the stick keeps last
// week's package byte for byte, or holds none, and nothing half-written beside it.
#include "ListFixtures.h"
#include "SmallDisk.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <cmath>

static const char* const LastWeek = "кот\nлиса\nжираф\nсобака\n";
static const char* const ThisWeek = "кит\nволк\nзебра\nкурица\nкенгуру\n";

static bool namespaceEntered = false;

class TestScormOnSmallDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void packageIsWrittenWholeOrNotAtAll_data();
    void packageIsWrittenWholeOrNotAtAll();

private:
    // Runs the tool's scorm command; its exit code, and what it wrote to stdout and stderr.
    static int Scorm(const QString& source, const QString& package, QString* out, QString* faults);

    QTemporaryDir work_; // the sources and the packages to compare with, on the ordinary disk
    QByteArray lastWeeks_;
    QByteArray thisWeeks_;
};

int TestScormOnSmallDisk::Scorm(const QString& source, const QString& package, QString* out,
                                QString* faults)
{
    QProcess tool;
    tool.start(BUKVOLAZ_LISTS_TOOL, {"scorm", source, package});
    if (!tool.waitForFinished())
        return -1;
    *out = QString::fromUtf8(tool.readAllStandardOutput());
    *faults = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitCode();
}

void TestScormOnSmallDisk::initTestCase()
{
    if (!namespaceEntered)
        QSKIP("no user and mount namespace to be had here: a small disk cannot be mounted");
    QVERIFY(work_.isValid());
    const QDir work(work_.path());
    QVERIFY(WriteTestFile(work, "last-week.txt", LastWeek));
    QVERIFY(WriteTestFile(work, "this-week.txt", ThisWeek));
    // Each week's package as it is on a disk with room: the same words give the same bytes.
    QString out, faults;
    for (const char* week : {"last-week", "this-week"})
        QCOMPARE(Scorm(work.filePath(QString(week) + ".txt"), work.filePath(QString(week) + ".zip"),
                       &out, &faults),
                 0);
    lastWeeks_ = ReadTestFile(work, "last-week.zip");
    thisWeeks_ = ReadTestFile(work, "this-week.zip");
    QVERIFY(!lastWeeks_.isEmpty() && lastWeeks_ != thisWeeks_);
}

void TestScormOnSmallDisk::packageIsWrittenWholeOrNotAtAll_data()
{
    QTest::addColumn<double>("room"); // in packages
    QTest::addColumn<bool>("lastWeek");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("cause"); // none when it is written
    // A new package is written in full beside the old one before it takes its place.
    QTest::newRow("a fresh stick with room for half a package")
        << 0.5 << false << false << "на диске не хватило места";
    QTest::newRow("last week's package, and room for half another")
        << 1.5 << true << false << "на диске не хватило места";
    QTest::newRow("last week's package on a locked stick")
        << 1.5 << true << true << "диск только для чтения";
    QTest::newRow("last week's package, and room for this week's")
        << 2.5 << true << false << QString();
}

void TestScormOnSmallDisk::packageIsWrittenWholeOrNotAtAll()
{
    QFETCH(double, room);
    QFETCH(bool, lastWeek);
    QFETCH(bool, readOnly);
    QFETCH(QString, cause);
    const long page = sysconf(_SC_PAGESIZE);
    SmallDisk disk(
        static_cast<int>(std::ceil(room * static_cast<double>(thisWeeks_.size()) / page)));
    QVERIFY(disk.IsMounted());
    const QDir stick(disk.Path());
    const QString package = stick.filePath("Неделя.zip");
    const QDir work(work_.path());
    QString out, faults;
    if (lastWeek) {
        QCOMPARE(Scorm(work.filePath("last-week.txt"), package, &out, &faults), 0);
        QCOMPARE(ReadTestFile(stick, "Неделя.zip"), lastWeeks_);
    }
    if (readOnly)
        QVERIFY(disk.MakeReadOnly());

    const int exitCode = Scorm(work.filePath("this-week.txt"), package, &out, &faults);

    const QStringList left = stick.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (cause.isEmpty()) {
        QCOMPARE(exitCode, 0);
        QCOMPARE(faults, QString());
        QCOMPARE(ReadTestFile(stick, "Неделя.zip"), thisWeeks_);
    } else {
        QCOMPARE(exitCode, 1);
        QCOMPARE(out, QString());
        QCOMPARE(faults, package + ": ошибка: " + cause + "\nПакет не записан.\n");
        if (lastWeek)
            QCOMPARE(ReadTestFile(stick, "Неделя.zip"), lastWeeks_);
    }
    QCOMPARE(left, lastWeek || cause.isEmpty() ? QStringList{"Неделя.zip"} : QStringList());
}

int main(int argc, char** argv)
{
    // Before Qt starts a thread: a namespace is entered by a program of one thread only.
    namespaceEntered = EnterOwnMountNamespace();
    QCoreApplication application(argc, argv);
    TestScormOnSmallDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scormonsmalldisk.moc"
