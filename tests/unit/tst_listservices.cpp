// The two services, the lists and the page, through the command line that calls them and
// with no window: a table of folders as a teacher, a crash or a second build leaves them,
// each with what the build must say and leave.
#include "CommandLine.h"
#include "ListFiles.h"
#include "ListFixtures.h"
#include "ListFormat.h"
#include "ListSet.h"
#include "PageWriter.h"
#include "SourceWords.h"
#include "wordlists/Win1251.h"
#include "wordlists/WordListFile.h"

#include <QtTest>

#include <filesystem>
#include <functional>
#include <sstream>

// Each set's words one letter repeated, so that every list tells the set it is from.
static QByteArray SetSource(const char* letter)
{
    // The source is UTF-8 text with one word for each row length: "а" is two bytes, so repeated(3)
    // gives six bytes that are three letters.
    QByteArray source;
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        source += QByteArray(letter).repeated(length) + "\n";
    return source;
}

static std::filesystem::path Path(const QDir& dir, const QString& name = {})
{
    // UTF-16 keeps Cyrillic names whole where the system's narrow encoding could not hold them;
    // with no name the result is the folder itself.
    return std::filesystem::path(
        (name.isEmpty() ? dir.path() : dir.filePath(name)).toStdU16String());
}

static QString ListName(int rowLength)
{
    return QString::fromStdString(WordListName(rowLength));
}

// Which set each list of the folder is from, "А", "Б", "В", or "-" when missing or foreign.
static QString SetsIn(const QDir& folder)
{
    // The result has one letter for each list, shortest rows first, so with rows starting at 3,
    // index 2 is 5.txt. Only the first byte of a list is looked at: КОШКА made by hand shows as К.
    QString sets;
    for (int length = MinRowLength; length <= MaxRowLength; ++length) {
        const QByteArray list = ReadTestFile(folder, ListName(length));
        const QString first = QString::fromStdString(Win1251ToUtf8(list.left(1).toStdString()));
        sets += first.isEmpty() ? QStringLiteral("-") : first;
    }
    return sets;
}

using Setup = std::function<void(const QDir& folder)>;
// Lets a table row carry code: each row brings the folder to its own state, and one test body then
// takes the same steps for them all.
Q_DECLARE_METATYPE(Setup)

class TestListServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildFinishesOrRefusesAndSaysWhy_data();
    void buildFinishesOrRefusesAndSaysWhy();
    void checkTellsAnUnfinishedSetFromAWholeOne_data();
    void checkTellsAnUnfinishedSetFromAWholeOne();
    void pageReplacesOnlyItsOwnFileUnlessForced_data();
    void pageReplacesOnlyItsOwnFileUnlessForced();
    void commandLineTakesNamesAfterTwoDashes();
    void anEmptyNameIsSaidToBeEmpty();

private:
    // Builds set `letter` into the folder; returns the exit code, what was said on both.
    int Build(const char* letter, const QDir& folder, std::string& said);
    QTemporaryDir work_;
};

void TestListServices::initTestCase()
{
    QVERIFY(work_.isValid());
    const QDir work(work_.path());
    for (const char* letter : {"а", "б", "в"})
        QVERIFY(WriteTestFile(work, QString::fromUtf8(letter) + ".txt", SetSource(letter)));
}

int TestListServices::Build(const char* letter, const QDir& folder, std::string& said)
{
    std::ostringstream out, faults;
    const int code = RunBuild(Path(QDir(work_.path()), QString::fromUtf8(letter) + ".txt"),
                              Path(folder), BUKVOLAZ_DATA, false, out, faults);
    // Replaces what the last call left in said, so a test that builds twice sees the words of the
    // second build.
    said = out.str() + faults.str();
    return code;
}

namespace
{
// Set А built, then a build of set Б left as a crash leaves it: its lists staged and ready,
// the first `moved` of them in place.
void KilledAmongTheRenames(const QDir& folder, int moved, std::string_view journal)
{
    // The journal is a folder, and its name tells how far the build had got: the callers pass the
    // ready, the undo or the staging name. The lists of set А must already be in place, since
    // their files are linked below.
    const QDir ready(folder.filePath(QString::fromLatin1(journal)));
    QVERIFY(folder.mkdir(QString::fromLatin1(journal)));
    for (int length = MinRowLength; length <= MaxRowLength; ++length) {
        const std::string list = RenderList({std::string(length, '\xC1')}); // Б…
        QVERIFY(WriteTestFile(ready, ListName(length), QByteArray::fromStdString(list)));
        // The hard link is a second name for the old list, so its words outlive the rename below
        // that puts the new list over the first name. Putting the old lists back depends on these
        // links.
        std::filesystem::create_hard_link(Path(folder, ListName(length)),
                                          Path(ready, "old-" + ListName(length)));
    }
    // With moved = 4 the lists for rows of 3 to 6 are from Б and the longer ones still from А. The
    // moved lists are gone from the journal, but every old- backup remains there.
    for (int length = MinRowLength; length < MinRowLength + moved; ++length)
        std::filesystem::rename(Path(ready, ListName(length)), Path(folder, ListName(length)));
}
} // namespace

void TestListServices::buildFinishesOrRefusesAndSaysWhy_data()
{
    QTest::addColumn<Setup>("setup"); // after set А is built into the folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("sets"); // after the build of set В
    QTest::addColumn<QString>("said"); // a part of what the build says

    const QString allА = QString(RowCount, u'А'), allВ = QString(RowCount, u'В');
    QTest::newRow("last week's lists")
        << Setup([](const QDir&) {}) << 0 << allВ << "Ваши слова — во всех рядах.";
    // The ready name means going forward: the remaining Б lists are put in place first, then В is
    // built over the whole set.
    QTest::newRow("a build killed among the renames")
        << Setup([](const QDir& folder) { KilledAmongTheRenames(folder, 4, ReadyName); }) << 0
        << allВ
        << "Прошлая запись списков в эту папку прервалась на полпути: её новые списки дописаны.";
    // The undo name means going back, with the same kinds of file in the journal: ten Б lists give
    // way to the А backups before В is built.
    QTest::newRow("a build killed while putting the old lists back")
        << Setup([](const QDir& folder) { KilledAmongTheRenames(folder, 10, UndoName); }) << 0
        << allВ << "прежние списки возвращены.";
    QTest::newRow("a build killed before replacing") << Setup([](const QDir& folder) {
        QVERIFY(folder.mkdir(QString::fromLatin1(StagingName)));
        QVERIFY(WriteTestFile(QDir(folder.filePath(QString::fromLatin1(StagingName))), "3.txt",
                              "half"));
    }) << 0 << allВ << "до замены списков: прежние списки не тронуты.";
    // One foreign list stops the whole build: the other lists keep А, and only index 2 shows the К
    // of КОШКА.
    QTest::newRow("a list made by hand")
        << Setup([](const QDir& folder) {
               QVERIFY(WriteTestFile(folder, "5.txt", Win1251("КОШКА\r\nШКОЛА\r\n.\r\n")));
           })
        << 1 << QString(allА).replace(2, 1, u'К')
        << "5.txt: ошибка: файл уже есть, и записан он не этой программой (или изменён после "
           "неё); чтобы заменить его, добавьте --force\nНичего не записано.";
    QTest::newRow("a list of ours that cannot be read")
        << Setup([](const QDir& folder) { QFile::setPermissions(folder.filePath("5.txt"), {}); })
        << 1 << allА << "5.txt: ошибка: файл уже есть, и его не прочитать";
    // The setup does nothing here; the test body knows this row by its message and takes the lock
    // itself, as the lock must outlive the setup call.
    QTest::newRow("the folder written by another build")
        << Setup([](const QDir&) {}) << 1 << allА << QString::fromUtf8(FolderInUse.data());
}

void TestListServices::buildFinishesOrRefusesAndSaysWhy()
{
    QFETCH(Setup, setup);
    QFETCH(int, exitCode);
    QFETCH(QString, sets);
    QFETCH(QString, said);
    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    std::string told;
    QCOMPARE(Build("а", folder, told), 0);
    setup(folder);
    // A QVERIFY that fails inside the setup leaves only the lambda, so the failure has to be asked
    // for here.
    if (QTest::currentTestFailed())
        return;
    // Root reads a file of mode 000, and Windows has no such mode: there the case cannot be set.
    if (QByteArrayView(QTest::currentDataTag()).contains("cannot be read")
        && QFile(folder.filePath("5.txt")).open(QIODevice::ReadOnly))
        QSKIP("this user reads a list that no one may read");
    // Held to the end of the test: the build must find the folder taken, and the lock's own file
    // is then the one entry expected beside the lists.
    std::optional<FolderLock> otherBuild;
    if (said == QString::fromUtf8(FolderInUse.data()))
        otherBuild.emplace(Path(folder));

    const int code = Build("в", folder, told);

    const QString shown = QString::fromStdString(told);
    QVERIFY2(shown.contains(said), qPrintable(shown));
    QCOMPARE(code, exitCode);
    // One row took every permission from 5.txt; without this step SetsIn could not read it and
    // would show "-" in place of А.
    QFile::setPermissions(folder.filePath("5.txt"), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(SetsIn(folder), sets);
    // Nothing of a build is left beside the lists, but for the other build's lock.
    QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeIf([](const QString& name) { return name.endsWith(".txt"); });
    QCOMPARE(left, otherBuild ? QStringList{QString::fromLatin1(FolderLockName)} : QStringList());
    if (code == 0) {
        std::ostringstream out, faults;
        QCOMPARE(RunCheck(Path(folder), out, faults), 0);
    }
}

void TestListServices::checkTellsAnUnfinishedSetFromAWholeOne_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("whole") << Setup([](const QDir&) {}) << 0 << QString();
    QTest::newRow("killed among the renames")
        << Setup([](const QDir& folder) { KilledAmongTheRenames(folder, 4, ReadyName); }) << 1
        << "ошибка: запись списков в эту папку прервалась на полпути";
    QTest::newRow("killed while putting back")
        << Setup([](const QDir& folder) { KilledAmongTheRenames(folder, 6, UndoName); }) << 1
        << "ошибка: запись списков в эту папку прервалась на полпути";
    // The name of the folder does not decide alone: a staging folder with old- backups means a set
    // broken off halfway, exit code 1, while the empty one in the next row brings only a warning,
    // exit code 0.
    QTest::newRow("an older version killed among the renames, its backups in the staging folder")
        << Setup([](const QDir& folder) { KilledAmongTheRenames(folder, 4, StagingName); }) << 1
        << "ошибка: запись списков в эту папку прервалась на полпути";
    QTest::newRow("killed before replacing") << Setup([](const QDir& folder) {
        QVERIFY(folder.mkdir(QString::fromLatin1(StagingName)));
    }) << 0 << "предупреждение: запись списков в эту папку прервалась (или идёт сейчас) до замены";
}

void TestListServices::checkTellsAnUnfinishedSetFromAWholeOne()
{
    QFETCH(Setup, setup);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    std::string told;
    QCOMPARE(Build("а", folder, told), 0);
    setup(folder);
    std::ostringstream out, faults;

    QCOMPARE(RunCheck(Path(folder), out, faults), exitCode);

    // Taken before the later RunCheck, which writes to the same streams and would add to the text.
    const QString shown = QString::fromStdString(faults.str());
    if (said.isEmpty())
        QCOMPARE(shown, QString());
    else
        QVERIFY2(shown.startsWith(QDir::toNativeSeparators(folder.path()) + ": " + said),
                 qPrintable(shown));
    // The next build finishes it, whichever way, and says so.
    QCOMPARE(Build("в", folder, told), 0);
    QCOMPARE(SetsIn(folder), QString(RowCount, u'В'));
    QCOMPARE(RunCheck(Path(folder), out, faults), 0);
    if (!said.isEmpty())
        QVERIFY2(QString::fromStdString(told).startsWith("Прошлая запись списков"), told.c_str());
}

void TestListServices::pageReplacesOnlyItsOwnFileUnlessForced_data()
{
    QTest::addColumn<QString>("before"); // "ours", "foreign", "link" or "none"
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("no page yet") << "none" << false << 0 << "записана страница игры";
    QTest::newRow("last week's page") << "ours" << false << 0 << "записана страница игры";
    QTest::newRow("a file of someone else's")
        << "foreign" << false << 1
        << "ошибка: файл уже есть, и записан он не этой программой (или изменён после неё); "
           "чтобы заменить его, добавьте --force";
    QTest::newRow("a file of someone else's, forced") << "foreign" << true << 0 << "записана";
    QTest::newRow("a link to another file")
        << "link" << false << 1
        << "ошибка: на этом месте — ссылка на другой файл; чтобы заменить саму ссылку, добавьте "
           "--force";
    // Force replaces the link and not the file behind it: the page takes the link's name, and
    // other.html keeps its bytes.
    QTest::newRow("a link to another file, forced") << "link" << true << 0 << "записана";
}

void TestListServices::pageReplacesOnlyItsOwnFileUnlessForced()
{
    QFETCH(QString, before);
    QFETCH(bool, force);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const QDir templateFolder(BUKVOLAZ_TEMPLATE_FOLDER);
    if (!templateFolder.exists(QString::fromLatin1(PageTemplateName)))
        QSKIP("no page template: the browser's edition is not built");
    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    const QByteArray foreign = "<html>a school's own page</html>";
    // Written for every row: it is what the link points to, and in the other rows it shows that a
    // neighbouring file is left alone.
    QVERIFY(WriteTestFile(folder, "other.html", foreign));
    std::ostringstream out, faults;
    const auto page = [&](const char* letter) {
        return RunPage(Path(QDir(work_.path()), QString::fromUtf8(letter) + ".txt"),
                       Path(folder, "класс.html"), BUKVOLAZ_TEMPLATE_FOLDER, force, out, faults);
    };
    if (before == "ours")
        QCOMPARE(page("а"), 0);
    if (before == "foreign")
        QVERIFY(WriteTestFile(folder, "класс.html", foreign));
    // A relative target is looked up from the link's own folder, so this names the other.html
    // beside it.
    if (before == "link")
        std::filesystem::create_symlink("other.html", Path(folder, "класс.html"));
    // Read through a link, this is the text of other.html, and with no page yet it is empty;
    // either way a newly built page must differ from it.
    const QByteArray old = ReadTestFile(folder, "класс.html");
    // Drops what building the page of "а" said; its success message would otherwise satisfy the
    // check even if the second run said nothing.
    out.str({});
    faults.str({});

    QCOMPARE(page("в"), exitCode);

    QVERIFY2(QString::fromStdString(out.str() + faults.str()).contains(said),
             (out.str() + faults.str()).c_str());
    // The file a link names is never written.
    QCOMPARE(ReadTestFile(folder, "other.html"), foreign);
    const QByteArray now = ReadTestFile(folder, "класс.html");
    QCOMPARE(IsLink(Path(folder, "класс.html")), before == "link" && exitCode != 0);
    if (exitCode == 0)
        QVERIFY(IsBuiltPage(now.toStdString()) && now != old);
    else
        QCOMPARE(now, old);
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"other.html", "класс.html"}));
}

// A folder whose name begins with «-» is named after --, not taken for an option.
void TestListServices::commandLineTakesNamesAfterTwoDashes()
{
    QTemporaryDir temporary;
    const QString previous = QDir::currentPath();
    // The folder name must begin with the dash, which a full path would not, so the test works
    // from inside the temporary folder.
    QVERIFY(QDir::setCurrent(temporary.path()));
    std::ostringstream out, faults;
    const std::string source = QDir(work_.path()).filePath("а.txt").toStdString();

    const int refused = RunCommandLine({"build", source, "-класс"}, BUKVOLAZ_DATA, out, faults);
    const int built = RunCommandLine({"build", "--", source, "-класс"}, BUKVOLAZ_DATA, out, faults);

    // Goes back before the checks: a failed one leaves the function, and the process would stay in
    // a folder about to be removed.
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(refused, UsageError);
    // Both runs write to the same stream, so the refusal from the first must stand at its start.
    QVERIFY2(faults.str().starts_with("bukvolaz-lists: неизвестный параметр -класс; имя, которое "
                                      "начинается с «-», пишут после --"),
             faults.str().c_str());
    QCOMPARE(built, 0);
    QCOMPARE(SetsIn(QDir(QDir(temporary.path()).filePath("-класс"))), QString(RowCount, u'А'));
}

void TestListServices::anEmptyNameIsSaidToBeEmpty()
{
    std::ostringstream out, faults;
    const std::string source = QDir(work_.path()).filePath("а.txt").toStdString();

    // The source is a good one, so the empty folder name is the one thing to refuse.
    QCOMPARE(RunCommandLine({"build", source, ""}, BUKVOLAZ_DATA, out, faults), UsageError);

    // The full text is compared, hint line included, and nothing may go to the other stream.
    QCOMPARE(faults.str(), "bukvolaz-lists: имя файла или папки пустое: укажите его, или «.» для "
                           "текущей папки\nПодробнее: bukvolaz-lists --help\n");
    QCOMPARE(out.str(), std::string());
}

QTEST_APPLESS_MAIN(TestListServices)
#include "tst_listservices.moc"
