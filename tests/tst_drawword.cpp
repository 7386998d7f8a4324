/*
 * Checks how a word is drawn from a text list on disk and how the random numbers behind the draw
 * behave. The draw tests write a list named after a row length, such as 5.txt, into a temporary
 * folder that is the current directory while a test runs, and DrawWord then finds the list there
 * by its row length. The caller passes in both the line store, which receives the list, and the
 * generator, which makes the choice, so a test can inspect the two afterwards. Tests with a fixed
 * seed pin exact numbers and words.
 */
#include "game/Exception.h"
#include "wordlists/DrawWord.h"

#include <QtTest>

#include <set>
#include <sys/stat.h>

using Lines = QList<QByteArray>;

// QByteArray holds the bytes undecoded, so lines in an 8-bit encoding are compared exactly as they
// were read.
static Lines ToLines(const LineStore& store)
{
    Lines lines;
    for (const std::string& line : store)
        lines << QByteArray::fromStdString(line);
    return lines;
}

class TestDrawWord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linesSplitAtAnyLineEnd_data();
    void linesSplitAtAnyLineEnd();
    void drawsOnlyWordsBeforeTheTerminatorButTheLast_data();
    void drawsOnlyWordsBeforeTheTerminatorButTheLast();
    void wordIsReturnedByteForByte();
    void storeHoldsTheWholeListAfterADraw();
    void listReplacedBetweenDrawsGivesTheNewWord();
    void brokenListsFailWithTheirNameAndChangeNothing_data();
    void brokenListsFailWithTheirNameAndChangeNothing();
    void listOverCapacityIsRefused();

    void generatorSequenceIsPinnedBySeed();
    void generatorSpreadsEvenlyOverItsRange();
    void drawSequenceIsPinnedBySeed();

private:
    void WriteList(const QString& name, const QByteArray& bytes);
    std::set<std::string> DrawMany(int rowLength, int draws);

    // One folder serves the whole run, so whatever a test leaves in it has to be gone before the
    // next one starts.
    QTemporaryDir folder_;
    QString previousFolder_;
};

// Qt Test calls this before each test function and each data row. Lists are opened by bare name,
// so the current directory has to be the temporary folder.
void TestDrawWord::init()
{
    QVERIFY(folder_.isValid());
    previousFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_.path()));
}

// Also runs after a failed test. The process leaves the folder before it is deleted, and the
// folder is made again, empty, because init() changes into the same path next time.
void TestDrawWord::cleanup()
{
    QDir::setCurrent(previousFolder_);
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
}

// The name is relative, so the file lands in the folder set by init(). A failed check in here
// returns from this helper only: the failure is recorded, but the calling test goes on.
void TestDrawWord::WriteList(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gathers the different words seen over many draws from one generator and one store. The fixed
// seed makes the set the same on every run, so chance cannot make a test fail now and then.
std::set<std::string> TestDrawWord::DrawMany(int rowLength, int draws)
{
    LineStore store;
    RandomGenerator random(2024);
    std::set<std::string> words;
    for (int i = 0; i < draws; ++i)
        words.insert(DrawWord(rowLength, store, random));
    return words;
}

void TestDrawWord::linesSplitAtAnyLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lines>("lines");
    const Lines three = {"AB", "CD", "."};
    QTest::newRow("CR LF") << QByteArray("AB\r\nCD\r\n.\r\n") << three;
    QTest::newRow("LF") << QByteArray("AB\nCD\n.\n") << three;
    QTest::newRow("CR") << QByteArray("AB\rCD\r.\r") << three;
    QTest::newRow("mixed") << QByteArray("AB\rCD\n.\r\n") << three;
    QTest::newRow("no end after the last line") << QByteArray("AB\r\nCD\r\n.") << three;
    // Only CR followed by LF counts as a single end. In this order LF closes AB, CR closes an
    // empty line, and CD follows.
    QTest::newRow("LF CR is two line ends") << QByteArray("AB\n\rCD") << Lines{"AB", "", "CD"};
    // LF, CR LF and CR close three empty lines, and no fourth line starts after the final CR.
    QTest::newRow("empty lines kept") << QByteArray("\n\r\n\r") << Lines{"", "", ""};
    QTest::newRow("empty text") << QByteArray() << Lines{};
    QTest::newRow("spaces are kept") << QByteArray(" . \n.") << Lines{" . ", "."};
}

void TestDrawWord::linesSplitAtAnyLineEnd()
{
    QFETCH(QByteArray, bytes);
    QTEST(ToLines(SplitLines(bytes.toStdString())), "lines");
}

// With n words before the first line that is exactly a dot, the first n - 1 can be drawn: AAA, BBB
// and CCC give AAA and BBB.
void TestDrawWord::drawsOnlyWordsBeforeTheTerminatorButTheLast_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<Lines>("drawable");
    QTest::newRow("two words give the first") << QByteArray("AAA\r\nBBB\r\n.\r\n") << Lines{"AAA"};
    QTest::newRow("three words give the first two")
        << QByteArray("AAA\r\nBBB\r\nCCC\r\n.\r\n") << Lines{"AAA", "BBB"};
    QTest::newRow("dot and space is a word")
        << QByteArray("AAA\n. \nCCC\n.\n") << Lines{"AAA", ". "};
    QTest::newRow("space and dot is a word")
        << QByteArray(" .\nBBB\nCCC\n.\n") << Lines{" .", "BBB"};
    QTest::newRow("lines after the terminator never drawn")
        << QByteArray("AAA\nBBB\n.\nCCC\nDDD\nEEE\n") << Lines{"AAA"};
    QTest::newRow("second terminator is a word after the first")
        << QByteArray("AAA\nBBB\nCCC\n.\n.\nDDD\n") << Lines{"AAA", "BBB"};
    QTest::newRow("terminator without line end")
        << QByteArray("AAA\rBBB\rCCC\r.") << Lines{"AAA", "BBB"};
}

void TestDrawWord::drawsOnlyWordsBeforeTheTerminatorButTheLast()
{
    QFETCH(QByteArray, list);
    QFETCH(Lines, drawable);
    // The row length picks only the file: the three-letter words in the list for 5 are drawn as
    // they stand.
    WriteList("5.txt", list);
    std::set<std::string> expected;
    for (const QByteArray& word : drawable)
        expected.insert(word.toStdString());
    // Comparing whole sets checks both directions: no other word came up, and each drawable one
    // did within 200 draws.
    QCOMPARE(DrawMany(5, 200), expected);
}

void TestDrawWord::wordIsReturnedByteForByte()
{
    // Lower case, Ё and a trailing space are the list maker's business, not the draw's.
    const QByteArray word("\xB8\xEB\xEA\xE0 ");
    // Of two words only the first can be drawn, so the result does not depend on the generator's
    // state.
    WriteList("4.txt", word + "\r\nXXXX\r\n.\r\n");
    LineStore store;
    RandomGenerator random;
    QCOMPARE(QByteArray::fromStdString(DrawWord(4, store, random)), word);
}

void TestDrawWord::storeHoldsTheWholeListAfterADraw()
{
    WriteList("12.txt", "AAA\nBBB\n.\nafter\n");
    // The store starts with other text to show that a draw replaces the content instead of adding
    // to it. The terminator and the lines after it are kept too.
    LineStore store = {"Memo1"};
    RandomGenerator random;
    DrawWord(12, store, random);
    QCOMPARE(ToLines(store), (Lines{"AAA", "BBB", ".", "after"}));
}

void TestDrawWord::listReplacedBetweenDrawsGivesTheNewWord()
{
    LineStore store;
    RandomGenerator random;
    WriteList("6.txt", "OLDOLD\nZZZZZZ\n.\n");
    QCOMPARE(DrawWord(6, store, random), std::string("OLDOLD"));
    WriteList("6.txt", "NEWNEW\nZZZZZZ\n.\n");
    // The store still holds the old lines here, so this passes only if the draw reads the file
    // again.
    QCOMPARE(DrawWord(6, store, random), std::string("NEWNEW"));
}

void TestDrawWord::brokenListsFailWithTheirNameAndChangeNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("errorClass");
    QTest::addColumn<QString>("message");
    const QString noTerminator = "В списке слов 7.txt нет завершающей строки «.»";
    const QString tooFew = "В списке слов 7.txt меньше двух слов перед строкой «.»";
    QTest::newRow("missing") << "none" << QByteArray() << "EFOpenError"
                             << "Cannot open file 7.txt";
    QTest::newRow("a folder") << "folder" << QByteArray() << "EFOpenError"
                              << "Cannot open file 7.txt";
    // Opening a FIFO for reading normally waits for a writer. None comes here, so a plain blocking
    // open would hang the test.
    QTest::newRow("a FIFO, which must not block") << "fifo" << QByteArray() << "EFOpenError"
                                                  << "Cannot open file 7.txt";
    QTest::newRow("unreadable") << "unreadable" << QByteArray("AAAAAAA\nBBBBBBB\n.\n")
                                << "EFOpenError"
                                << "Cannot open file 7.txt";
    QTest::newRow("empty file") << "file" << QByteArray() << "EWordListError" << noTerminator;
    QTest::newRow("no terminator")
        << "file" << QByteArray("AAAAAAA\nBBBBBBB\n") << "EWordListError" << noTerminator;
    QTest::newRow("terminator with a space")
        << "file" << QByteArray("AAAAAAA\nBBBBBBB\n. \n") << "EWordListError" << noTerminator;
    QTest::newRow("no words") << "file" << QByteArray(".\n") << "EWordListError" << tooFew;
    // The last word before the terminator is never drawn, so a single word would leave nothing to
    // choose from.
    QTest::newRow("one word") << "file" << QByteArray("AAAAAAA\r\n.\r\n") << "EWordListError"
                              << tooFew;
}

void TestDrawWord::brokenListsFailWithTheirNameAndChangeNothing()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, content);
    QFETCH(QString, errorClass);
    QFETCH(QString, message);
    if (setup == "folder")
        QVERIFY(QDir().mkdir("7.txt"));
    if (setup == "fifo")
        QCOMPARE(mkfifo("7.txt", 0600), 0);
    if (setup == "file" || setup == "unreadable")
        WriteList("7.txt", content);
    if (setup == "unreadable") {
        // Only write permission is left. A superuser can read the file all the same, hence the
        // trial open; the skip ends this data row alone.
        QVERIFY(QFile::setPermissions("7.txt", QFileDevice::WriteOwner));
        if (QFile("7.txt").open(QIODevice::ReadOnly))
            QSKIP("running with the power to read any file");
    }

    LineStore store = {"previous", "list"};
    RandomGenerator random(99);
    // Has the same seed but is never given to the draw, so equal next numbers at the end show that
    // the failed draw consumed none.
    RandomGenerator untouched(99);
    try {
        DrawWord(7, store, random);
        QFAIL("the draw succeeded");
    } catch (const EFOpenError& error) {
        QCOMPARE(QStringLiteral("EFOpenError"), errorClass);
        QCOMPARE(QString::fromStdString(error.Message()), message);
    } catch (const EWordListError& error) {
        QCOMPARE(QStringLiteral("EWordListError"), errorClass);
        QCOMPARE(QString::fromStdString(error.Message()), message);
    }
    QCOMPARE(ToLines(store), (Lines{"previous", "list"}));
    QCOMPARE(random.Next(), untouched.Next());
}

void TestDrawWord::listOverCapacityIsRefused()
{
    QByteArray list = "AAAAAAAAAA\nBBBBBBBBBB\n.\n";
    // The text so far is 24 bytes, so adding capacity - 24 + 1 bytes makes it one byte too long.
    // The padding stands after the terminator and changes the size without touching the words.
    list.append(QByteArray(static_cast<qsizetype>(WordListCapacity) - list.size() + 1, 'x'));
    WriteList("10.txt", list);
    LineStore store = {"previous"};
    RandomGenerator random;
    QVERIFY_THROWS_EXCEPTION(EInvalidOperation, DrawWord(10, store, random));
    try {
        DrawWord(10, store, random);
    } catch (const EInvalidOperation& error) {
        QCOMPARE(error.Message(), std::string("Text exceeds memo capacity"));
    }
    QCOMPARE(ToLines(store), Lines{"previous"});

    list.chop(1); // exactly at capacity: still a list
    WriteList("10.txt", list);
    QCOMPARE(DrawWord(10, store, random), std::string("AAAAAAAAAA"));
}

// The draw must give the same words from the same seed on every platform.
void TestDrawWord::generatorSequenceIsPinnedBySeed()
{
    RandomGenerator random(1765807200);
    QList<int> values;
    for (int i = 0; i < 8; ++i)
        values << random.Next();
    QCOMPARE(values, (QList<int>{18162, 620, 31371, 16106, 12753, 7710, 27094, 6477}));

    random.Seed(1765807200);
    QCOMPARE(random.Next(), values.first());
    random.Seed(1765807201);
    // A single number may agree by chance between two seeds, so the test fails only if the first
    // two both agree.
    QVERIFY(random.Next() != values.first() || random.Next() != values[1]);
}

void TestDrawWord::generatorSpreadsEvenlyOverItsRange()
{
    constexpr int Buckets = 16;
    constexpr int Draws = 32 * 1024 * Buckets;
    RandomGenerator random(7);
    std::array<int, Buckets> counts{};
    int lowest = RandomGenerator::MaxValue, highest = 0;
    for (int i = 0; i < Draws; ++i) {
        const int value = random.Next();
        QVERIFY(value >= 0 && value <= RandomGenerator::MaxValue);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // Scales 0..MaxValue onto buckets 0..15. Dividing by MaxValue + 1 keeps the largest value
        // in bucket 15 instead of running past the array.
        ++counts[value * Buckets / (RandomGenerator::MaxValue + 1)];
    }
    QCOMPARE(lowest, 0);
    QCOMPARE(highest, RandomGenerator::MaxValue);
    // There are 524288 draws, so an even share is 32768 per bucket. The tolerance is 32768 / 50 =
    // 655, about two percent either way.
    for (int count : counts)
        QVERIFY2(std::abs(count - Draws / Buckets) < Draws / Buckets / 50,
                 qPrintable(QString("bucket holds %1 of %2").arg(count).arg(Draws)));
}

void TestDrawWord::drawSequenceIsPinnedBySeed()
{
    WriteList("3.txt", "AAA\nBBB\nCCC\nDDD\nEEE\nFFF\n.\n");
    LineStore store;
    RandomGenerator random(1765807200);
    QString words;
    for (int i = 0; i < 12; ++i)
        words += QString::fromStdString(DrawWord(3, store, random)) + ' ';
    // The words follow from the numbers pinned for this seed, one per draw, modulo the five
    // drawable words: 18162 % 5 = 2 gives CCC, 620 % 5 = 0 gives AAA, 31371 % 5 = 1 gives BBB. FFF
    // is last in the list and cannot appear.
    QCOMPARE(words, QStringLiteral("CCC AAA BBB BBB DDD AAA EEE CCC DDD CCC BBB EEE "));
}

QTEST_GUILESS_MAIN(TestDrawWord)
#include "tst_drawword.moc"
