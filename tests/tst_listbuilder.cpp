/*
 * Checks the code that turns a UTF-8 source of words into the list files, one per row length.
 * ReadSourceWords sorts source lines into words by length, repeats, dropped lines and errors;
 * RenderList lays out the words of one length as a Windows-1251 list. RunBuild goes from a source
 * file to a folder of lists, and RunCheck then examines such a folder. A build is all or nothing:
 * a length without words, or a file in the way that was not built here, makes it return 1 with no
 * list written.
 */
#include "ListBuilder.h"
#include "ListChecker.h"
#include "ListFixtures.h"
#include "wordlists/WordListFile.h"

#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <sstream>

// One word of every length, in the mixed case and spelling a list maker types.
static const char* const EveryLength = "кот\nЛиса\nжираф\nсобака\nбелочка\nМОРОЖЕНОЕ\n"
                                       "ёжик\nсамолёт\nкрокодил\nвертолёт\nхолодильник\n"
                                       "велосипедист\nпутешествие\nсковородка\n";

static QString ListName(int rowLength)
{
    return QString::fromStdString(WordListName(rowLength));
}

class TestListBuilder : public QObject
{
    Q_OBJECT

private slots:
    void sourceLineBecomesAWordOrIsDropped_data();
    void sourceLineBecomesAWordOrIsDropped();
    void sourceKeepsEachWordOnceAndCountsEveryLine();
    void sourceNotInUtf8IsAnErrorOnItsLine();
    void listRepeatsItsFirstWordBeforeTheEndLine();

    void builtListsPassTheCheckAndOfferEveryWord();
    void existingFileIsReplacedOnlyWhenBuiltHere_data();
    void existingFileIsReplacedOnlyWhenBuiltHere();
    void lengthWithoutWordsWritesNothing();
    void listIsReplacedWholeNotRewrittenInPlace();
};

// A line has three possible fates: it gives a word, it is passed over silently (comments and blank
// lines), or it is reported as dropped. The last two both leave the word column empty, so a
// separate flag tells them apart.
void TestListBuilder::sourceLineBecomesAWordOrIsDropped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("word"); // Windows-1251; empty when no word comes of it
    QTest::addColumn<bool>("dropped");

    QTest::newRow("small letters") << QByteArray("кот") << Win1251("КОТ") << false;
    QTest::newRow("capitals") << QByteArray("КОТ") << Win1251("КОТ") << false;
    QTest::newRow("Ё becomes Е") << QByteArray("Ёлка") << Win1251("ЕЛКА") << false;
    QTest::newRow("blanks around") << QByteArray(" \tжираф  ") << Win1251("ЖИРАФ") << false;
    QTest::newRow("twelve letters")
        << QByteArray("велосипедист") << Win1251("ВЕЛОСИПЕДИСТ") << false;
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBFкот") << Win1251("КОТ") << false;
    QTest::newRow("comment") << QByteArray("# звери") << QByteArray() << false;
    QTest::newRow("blank line") << QByteArray("   ") << QByteArray() << false;
    QTest::newRow("two letters") << QByteArray("ёж") << QByteArray() << true;
    QTest::newRow("thirteen letters") << QByteArray("стихотворение") << QByteArray() << true;
    QTest::newRow("hyphen") << QByteArray("иван-чай") << QByteArray() << true;
    QTest::newRow("two words") << QByteArray("белый гриб") << QByteArray() << true;
    QTest::newRow("Latin letters") << QByteArray("cat") << QByteArray() << true;
    // This letter exists in Windows-1251, so being encodable is not enough: the word must also be
    // spelled with Russian letters.
    QTest::newRow("Ukrainian letter") << QByteArray("їжак") << QByteArray() << true;
}

void TestListBuilder::sourceLineBecomesAWordOrIsDropped()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, word);
    QFETCH(bool, dropped);

    const SourceWords words = ReadSourceWords(line.toStdString());

    // Words are merged over all lengths, so a stray extra word filed under another length would
    // show up as well.
    std::set<std::string> all;
    for (const auto& ofLength : words.ByLength)
        all.insert(ofLength.begin(), ofLength.end());
    QCOMPARE(all, word.isEmpty() ? std::set<std::string>() : std::set{word.toStdString()});
    QCOMPARE(words.Dropped.size(), std::size_t(dropped ? 1 : 0));
    if (dropped)
        QCOMPARE(words.Dropped.front().Line, 1);
    // A dropped line is not an error; the two are kept in separate collections.
    QVERIFY(words.Errors.empty());
}

void TestListBuilder::sourceKeepsEachWordOnceAndCountsEveryLine()
{
    const SourceWords words =
        ReadSourceWords("# звери\r\nкот\r\n\r\nКот\nёж\rКОТ\nкит\n# конец\nсом-рыба");

    QCOMPARE(words.OfLength(3), (std::set{Win1251String("КИТ"), Win1251String("КОТ")}));
    QCOMPARE(words.Repeats, 2);
    QCOMPARE(words.Dropped.size(), std::size_t(2));
    QCOMPARE(words.Dropped[0].Line, 5);
    QCOMPARE(words.Dropped[1].Line, 9);
}

void TestListBuilder::sourceNotInUtf8IsAnErrorOnItsLine()
{
    const SourceWords words = ReadSourceWords("кот\n" + Win1251String("КИТ") + "\nсом\n");

    QCOMPARE(words.Errors.size(), std::size_t(1));
    QCOMPARE(words.Errors.front().Line, 2);
}

// A draw never picks the last word before the end line. Repeating the first word there uses up
// that place, so both КИТ and КОТ can be drawn. The words go in as a pair in the other order and
// come out sorted.
void TestListBuilder::listRepeatsItsFirstWordBeforeTheEndLine()
{
    const std::string list = RenderList({Win1251String("КОТ"), Win1251String("КИТ")});

    QCOMPARE(list, Win1251String("КИТ\r\nКОТ\r\nКИТ\r\n.\r\n"));
    QVERIFY(IsBuiltList(list));
}

void TestListBuilder::builtListsPassTheCheckAndOfferEveryWord()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(WriteTestFile(dir, "words.txt", EveryLength));
    const std::string source = dir.filePath("words.txt").toStdString();
    // This folder does not exist yet, so the first build has to create it.
    const std::string lists = dir.filePath("lists").toStdString();
    std::ostringstream out, faults;

    QCOMPARE(RunBuild(source, lists, false, out, faults), 0);
    // Building again over its own lists needs no --force.
    QCOMPARE(RunBuild(source, lists, false, out, faults), 0);
    QCOMPARE(RunCheck(lists, out, faults), 0);

    // The stream has collected the messages of both builds and the check, so one comparison covers
    // all three runs.
    QCOMPARE(faults.str(), std::string());
    const SourceWords expected = ReadSourceWords(EveryLength);
    for (int length = MinRowLength; length <= MaxRowLength; ++length) {
        const std::string list =
            ReadTestFile(QDir(QString::fromStdString(lists)), ListName(length)).toStdString();
        // String views own no text, so the list is held in a local of its own for as long as the
        // lines are used.
        const std::vector<std::string_view> lines = SplitLines(list);
        // Every line but the last word and the end line can be drawn.
        const std::set<std::string> drawable(lines.begin(), lines.end() - 2);
        // For three letters the list is КОТ, КОТ and the end line; leaving out the last two lines
        // gives the set with КОТ alone, as read from the source.
        QCOMPARE(drawable, expected.OfLength(length));
        QCOMPARE(lines.back(), ListTerminator);
    }
}

void TestListBuilder::existingFileIsReplacedOnlyWhenBuiltHere_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("replacedWithoutForce");

    const QByteArray built = QByteArray::fromStdString(RenderList({Win1251String("ЛИСА")}));
    QTest::newRow("built here") << built << true;
    // The added line makes ЛУНА the first word while ЛИСА is still the last, so the list no longer
    // ends by repeating its first word.
    QTest::newRow("built here, then edited") << Win1251("ЛУНА\r\n") + built << false;
    // This one does repeat its first word at the end, but ЛУНА stands before ЛИСА, while a built
    // list is sorted.
    QTest::newRow("made by hand") << Win1251("ЛУНА\r\nЛИСА\r\nЛУНА\r\n.\r\n") << false;
    QTest::newRow("not a list") << QByteArray("notes\n") << false;
}

void TestListBuilder::existingFileIsReplacedOnlyWhenBuiltHere()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, replacedWithoutForce);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(WriteTestFile(dir, "words.txt", EveryLength));
    QVERIFY(WriteTestFile(dir, "4.txt", existing));
    const std::string source = dir.filePath("words.txt").toStdString();
    std::ostringstream out, faults;

    QCOMPARE(RunBuild(source, dir.path().toStdString(), false, out, faults),
             replacedWithoutForce ? 0 : 1);
    // The source has two four-letter words, ЕЖИК and ЛИСА, so a newly built 4.txt differs from the
    // content of every row, and a changed file means a replaced one.
    QCOMPARE(ReadTestFile(dir, "4.txt") != existing, replacedWithoutForce);
    // Nothing is written unless everything can be.
    QCOMPARE(dir.exists("3.txt"), replacedWithoutForce);
    const QString reported = QString::fromStdString(faults.str());
    if (!replacedWithoutForce)
        QVERIFY2(reported.contains(ShownFilePath(dir, "4.txt") + ": ошибка: "),
                 qPrintable(reported));

    // With the force argument set, the same build succeeds whatever 4.txt held before.
    QCOMPARE(RunBuild(source, dir.path().toStdString(), true, out, faults), 0);
    QVERIFY(IsBuiltList(ReadTestFile(dir, "4.txt").toStdString()));
}

void TestListBuilder::lengthWithoutWordsWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    // This is the only twelve-letter word in the source, so taking it out leaves exactly one
    // length empty.
    QVERIFY(WriteTestFile(dir, "words.txt", QByteArray(EveryLength).replace("велосипедист\n", "")));
    std::ostringstream out, faults;

    QCOMPARE(RunBuild(dir.filePath("words.txt").toStdString(), dir.path().toStdString(), false, out,
                      faults),
             1);

    const QString reported = QString::fromStdString(faults.str());
    QVERIFY2(reported.contains(ShownFilePath(dir, "12.txt") + ": ошибка: "), qPrintable(reported));
    // The other lengths do have words, yet their lists must be missing as well.
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        QVERIFY(!dir.exists(ListName(length)));
}

QTEST_APPLESS_MAIN(TestListBuilder)
#include "tst_listbuilder.moc"

// A list open in a game, or linked under another name, keeps the old words whole:
// the new list is a new file renamed into place.
void TestListBuilder::listIsReplacedWholeNotRewrittenInPlace()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(WriteTestFile(dir, "old.txt", EveryLength));
    // The extra word changes the three-letter list from КОТ, КОТ to КИТ, КОТ, КИТ, so the old and
    // new files can be told apart.
    QVERIFY(WriteTestFile(dir, "new.txt", QByteArray(EveryLength) + "кит\n"));
    const std::string lists = folder.path().toStdString();
    std::ostringstream out, faults;
    QCOMPARE(RunBuild(dir.filePath("old.txt").toStdString(), lists, false, out, faults), 0);
    const QByteArray oldList = ReadTestFile(dir, ListName(3));
    // A second name for the same file, as a reader holding it open would see it.
    std::filesystem::create_hard_link(QFile::encodeName(dir.filePath(ListName(3))).constData(),
                                      QFile::encodeName(dir.filePath("kept.txt")).constData());

    QCOMPARE(RunBuild(dir.filePath("new.txt").toStdString(), lists, false, out, faults), 0);
    QCOMPARE(faults.str(), std::string());
    // Both names led to one file on disk. Writing into that file would have changed kept.txt as
    // well; a rename only points the list's name at a new file.
    QCOMPARE(ReadTestFile(dir, "kept.txt"), oldList);
    QCOMPARE(ReadTestFile(dir, ListName(3)),
             QByteArray::fromStdString(RenderList({Win1251String("КИТ"), Win1251String("КОТ")})));
    // No temporary file is left behind.
    QStringList expected = {"kept.txt", "new.txt", "old.txt"};
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        expected << ListName(length);
    // The directory listing is ordered by name as text, where 10.txt comes before 3.txt, so the
    // names added in numeric order have to be sorted the same way.
    expected.sort();
    QCOMPARE(dir.entryList(QDir::Files | QDir::System, QDir::Name), expected);
}
