/*
 * Feeds word lists, built as bytes in memory or written to a temporary folder, to the list checker
 * and compares the faults it reports with those expected. Table-driven slots take their rows from
 * the slot of the same name ending in _data, and FaultsOf reduces a ListCheck to pairs that
 * QCOMPARE can compare. One test also sets the checker's count of drawable words against the
 * game's own DrawWord, using generators seeded to give a chosen first value. The last two tests
 * call RunCheck on a folder and look at its exit code and two output streams.
 */
#include "CommandLine.h"
#include "ListChecker.h"
#include "ListFixtures.h"
#include "game/BoardRows.h"
#include "wordlists/DrawWord.h"

#include <QtTest>

#include <sstream>
#include <utility>

Q_DECLARE_METATYPE(ListFaultKind)

using FaultAt = std::pair<int, ListFaultKind>; // line, kind
// The alias is needed here: written out, std::pair<int, ListFaultKind> has a comma that the
// preprocessor would take for the start of a second macro argument.
Q_DECLARE_METATYPE(std::vector<FaultAt>)

// A list for rows of the given length that the game plays as its maker means: every
// word can be drawn, since the first is repeated last.
static QByteArray GoodList(int rowLength)
{
    QByteArray bytes;
    for (const char* letter : {"А", "Б", "В", "А"})
        bytes += Win1251(letter).repeated(rowLength) + "\r\n";
    return bytes + ".\r\n";
}

// Leaves out the message, so the tests hold the checker to lines, kinds and their order but not to
// its wording.
static std::vector<FaultAt> FaultsOf(const ListCheck& check)
{
    std::vector<FaultAt> faults;
    for (const ListFault& fault : check.Faults)
        faults.emplace_back(fault.Line, fault.Kind);
    return faults;
}

class TestListChecker : public QObject
{
    Q_OBJECT

private slots:
    void eachFaultIsFoundOnItsLine_data();
    void eachFaultIsFoundOnItsLine();
    void goodListsHaveNoFault_data();
    void goodListsHaveNoFault();
    void onlyWarningsLeaveTheListPlayable();
    void wordsPastTheGeneratorsRangeAreCounted();
    void checkerCountsTheWordsTheDrawReaches_data();
    void checkerCountsTheWordsTheDrawReaches();

    void checkingAGoodFolderSaysOkForEveryList();
    void checkingABrokenFolderNamesFileAndLine();
};

void TestListChecker::eachFaultIsFoundOnItsLine_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("line");
    QTest::addColumn<ListFaultKind>("kind");

    const auto row = [](const char* name, const QByteArray& list, int line, ListFaultKind kind) {
        QTest::newRow(name) << list << line << kind;
    };
    using K = ListFaultKind;
    // The list is checked for rows of three, so КИТЫ with its four letters is the fault. КОТ
    // closes the list as it opened it, which keeps a LastWordNeverDrawn warning out of the result.
    row("word too long", Win1251("КОТ\r\nКИТЫ\r\nКОТ\r\n.\r\n"), 2, K::WrongLength);
    row("word too short", Win1251("КОТ\r\nСОМ\r\nКИ\r\nКОТ\r\n.\r\n"), 3, K::WrongLength);
    row("small letters", Win1251("КОТ\r\nкит\r\nКОТ\r\n.\r\n"), 2, K::NotALetter);
    row("Ё", Win1251("КОТ\r\nЁРШ\r\nКОТ\r\n.\r\n"), 2, K::NotALetter);
    row("Latin letters", Win1251("КОТ\r\nCAT\r\nКОТ\r\n.\r\n"), 2, K::NotALetter);
    // КОТ and a space make four bytes, yet the expected kind is the bad character and not the
    // length: one line gives one fault.
    row("trailing space", Win1251("КИТ\r\nКОТ \r\nКИТ\r\n.\r\n"), 2, K::NotALetter);
    // ". " is a word to the game, so the real end line comes later.
    row("end line with a space", Win1251("КОТ\r\nКИТ\r\n. \r\nКОТ\r\n.\r\n"), 3, K::NotALetter);
    row("empty line among words", Win1251("КОТ\r\n\r\nКИТ\r\nКОТ\r\n.\r\n"), 2, K::EmptyLine);
    row("NUL byte", Win1251("КОТ\r\nК") + QByteArray(1, '\0') + Win1251("Т\r\nКОТ\r\n.\r\n"), 2,
        K::NulByte);
    row("UTF-8 byte-order mark", "\xEF\xBB\xBF" + GoodList(3), 1, K::ByteOrderMark);
    row("saved as UTF-8", QByteArray("КОТ\nКИТ\nСОМ\n.\n"), 1, K::Utf8Text);
    row("UTF-8 after ASCII lines", QByteArray("CAT\nКИТ\nCAT\n.\n"), 2, K::Utf8Text);
    row("no end line", Win1251("КОТ\r\nКИТ\r\nКОТ\r\n"), 3, K::NoTerminator);
    row("empty file", QByteArray(), 1, K::NoTerminator);
    row("one word", Win1251("КОТ\r\n.\r\n"), 2, K::TooFewWords);
    row("no words", QByteArray(".\r\n"), 1, K::TooFewWords);
    row("last word never drawn", Win1251("КОТ\r\nКИТ\r\n.\r\n"), 2, K::LastWordNeverDrawn);
    // Line numbers count every kind of line end.
    row("line ends LF, CR and CR LF", Win1251("КОТ\nКИТ\rКИТЫ\r\nКОТ\n."), 3, K::WrongLength);
}

void TestListChecker::eachFaultIsFoundOnItsLine()
{
    QFETCH(QByteArray, list);
    QFETCH(int, line);
    QFETCH(ListFaultKind, kind);

    const ListCheck check = CheckList(list.toStdString(), 3);

    // Exactly one fault: a broken word or encoding must not drown in follow-up faults.
    QCOMPARE(FaultsOf(check), std::vector<FaultAt>({{line, kind}}));
    QVERIFY(!check.Faults.front().Message.empty());
}

void TestListChecker::goodListsHaveNoFault_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("rowLength");
    QTest::addColumn<int>("drawableWords");

    QTest::newRow("CR LF") << GoodList(5) << 5 << 3;
    QTest::newRow("LF") << GoodList(3).replace("\r\n", "\n") << 3 << 3;
    QTest::newRow("CR") << GoodList(12).replace("\r\n", "\r") << 12 << 3;
    QTest::newRow("no line end after the dot") << GoodList(4).chopped(2) << 4 << 3;
    QTest::newRow("two words, the last repeated") << Win1251("КОТ\r\nКОТ\r\n.\r\n") << 3 << 1;
    QTest::newRow("anything after the end line")
        << GoodList(3) + "заметки в UTF-8, \x01 и " + QByteArray(1, '\0') + "\r\n\r\n"
        << 3 << 3;
}

void TestListChecker::goodListsHaveNoFault()
{
    QFETCH(QByteArray, list);
    QFETCH(int, rowLength);
    QFETCH(int, drawableWords);

    const ListCheck check = CheckList(list.toStdString(), rowLength);

    QCOMPARE(FaultsOf(check), std::vector<FaultAt>());
    QCOMPARE(check.DrawableWords, drawableWords);
}

void TestListChecker::onlyWarningsLeaveTheListPlayable()
{
    // СОМ stands last and nowhere else, so it is never drawn: a warning that leaves two drawable
    // words. КИТЫ below has the wrong length, which is an error.
    const ListCheck warned = CheckList(Win1251String("КОТ\r\nКИТ\r\nСОМ\r\n.\r\n"), 3);
    QVERIFY(!warned.HasErrors());
    QCOMPARE(warned.DrawableWords, 2);

    const ListCheck broken = CheckList(Win1251String("КОТ\r\nКИТЫ\r\nСОМ\r\n.\r\n"), 3);
    QVERIFY(broken.HasErrors());
}

void TestListChecker::wordsPastTheGeneratorsRangeAreCounted()
{
    // The draw takes a value 0..32767 as the index, so line 32769 on is never drawn.
    std::string list;
    // КИТ and КОТ take turns, so the last word also stands earlier and brings no warning of its
    // own. The count is of lines, not of different words: indices 0 to 32767 give 32768.
    for (int i = 0; i < 32770; ++i)
        list += Win1251String(i % 2 ? "КОТ\r\n" : "КИТ\r\n");
    list += ".\r\n";

    const ListCheck check = CheckList(list, 3);

    QCOMPARE(FaultsOf(check), std::vector<FaultAt>({{32769, ListFaultKind::BeyondDrawRange}}));
    QCOMPARE(check.DrawableWords, 32768);
}

// A distinct word of four capitals for each number below 32^4, so that a drawn word tells
// its line.
static std::string NumberedWord(int number)
{
    // The number is written in base 32 with the lowest digit first: 33 is 1 + 1 * 32, so it
    // becomes ББАА.
    std::string word(4, '\0');
    for (char& letter : word) {
        letter = static_cast<char>(0xC0 + number % 32); // А..Я
        number /= 32;
    }
    return word;
}

// A seed whose generator gives this value first.
static std::uint64_t SeedGivingFirst(int value)
{
    // Only the first value counts, so each seed gets a new generator. The value must be one the
    // generator can give, 0 to MaxValue, or the loop does not end.
    for (std::uint64_t seed = 0;; ++seed)
        if (RandomGenerator(seed).Next() == value)
            return seed;
}

void TestListChecker::checkerCountsTheWordsTheDrawReaches_data()
{
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<int>("drawableWords");
    QTest::addColumn<std::vector<FaultAt>>("warnings");

    using K = ListFaultKind;
    // The last word is never drawn; nor is anything from index 32768, where the generator's
    // values end.
    QTest::newRow("two words") << 2 << 1 << std::vector<FaultAt>{{2, K::LastWordNeverDrawn}};
    QTest::newRow("three words") << 3 << 2 << std::vector<FaultAt>{{3, K::LastWordNeverDrawn}};
    // The count is the smaller of words - 1 and 32768: 32768 words give 32767, while 32769 and
    // 32770 both give 32768.
    QTest::newRow("32768 words") << 32768 << 32767
                                 << std::vector<FaultAt>{{32768, K::LastWordNeverDrawn}};
    QTest::newRow("32769 words") << 32769 << 32768
                                 << std::vector<FaultAt>{{32769, K::LastWordNeverDrawn}};
    QTest::newRow("32770 words") << 32770 << 32768
                                 << std::vector<FaultAt>{{32769, K::BeyondDrawRange},
                                                         {32770, K::LastWordNeverDrawn}};
}

void TestListChecker::checkerCountsTheWordsTheDrawReaches()
{
    QFETCH(int, wordCount);
    QFETCH(int, drawableWords);
    QFETCH(std::vector<FaultAt>, warnings);
    std::string list;
    for (int i = 0; i < wordCount; ++i)
        list += NumberedWord(i) + "\r\n";
    list += ".\r\n";

    const ListCheck check = CheckList(list, 4);

    QCOMPARE(FaultsOf(check), warnings);
    QCOMPARE(check.DrawableWords, drawableWords);
    QCOMPARE(DrawableWords(static_cast<std::size_t>(wordCount)),
             static_cast<std::size_t>(drawableWords));

    // The game's own draw reaches the checker's last drawable word, and its generator's
    // largest value draws no word past it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteTestFile(QDir(folder.path()), "4.txt", QByteArray::fromStdString(list)));
    // DrawWord is given no folder, so the list's folder is made the current one. The guard goes
    // back on a failed check too, and since it is made after the temporary folder, it runs before
    // that folder is removed.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const auto cleanup = qScopeGuard([&] { QDir::setCurrent(before); });
    LineStore store;
    // For three words this asks for a first value of 1, and the draw must then give the word at
    // index 1, БААА.
    RandomGenerator lastReached(SeedGivingFirst(drawableWords - 1));
    QCOMPARE(DrawWord(4, store, lastReached), NumberedWord(drawableWords - 1));
    RandomGenerator largest(SeedGivingFirst(RandomGenerator::MaxValue));
    const std::string drawn = DrawWord(4, store, largest);
    int line = 0;
    while (line < wordCount && NumberedWord(line) != drawn)
        ++line;
    QVERIFY2(line < drawableWords, qPrintable(QString::number(line)));
}

void TestListChecker::checkingAGoodFolderSaysOkForEveryList()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        QVERIFY(
            WriteTestFile(QDir(folder.path()), QString::number(length) + ".txt", GoodList(length)));
    std::ostringstream out, faults;

    QCOMPARE(RunCheck(folder.path().toStdString(), out, faults), 0);

    QCOMPARE(faults.str(), std::string());
    const QStringList lines = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), RowCount);
    for (const QString& line : lines)
        QVERIFY2(line.contains(": ok, ") && line.endsWith(": 3"), qPrintable(line));
}

void TestListChecker::checkingABrokenFolderNamesFileAndLine()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        if (length != 9)
            QVERIFY(WriteTestFile(dir, QString::number(length) + ".txt", GoodList(length)));
    QVERIFY(WriteTestFile(dir, "7.txt", Win1251("АААААААА\r\nБББББББ\r\nВВВВВВ\r\n.\r\n")));
    std::ostringstream out, faults;

    QCOMPARE(RunCheck(dir.path().toStdString(), out, faults), 1);

    const QString reported = QString::fromStdString(faults.str());
    const QString seven = ShownFilePath(dir, "7.txt"), nine = ShownFilePath(dir, "9.txt");
    QVERIFY2(reported.contains(seven + ":1: ошибка: "), qPrintable(reported));
    QVERIFY2(reported.contains(seven + ":3: ошибка: "), qPrintable(reported));
    QVERIFY2(reported.contains(seven + ":3: предупреждение: "), qPrintable(reported));
    QVERIFY2(reported.contains(nine + ": ошибка: "), qPrintable(reported));
    QCOMPARE(reported.count('\n'), 4);
    const QString ok = QString::fromStdString(out.str());
    QCOMPARE(ok.count(": ok, "), RowCount - 2);
    QVERIFY(!ok.contains(seven) && !ok.contains(nine));
}

QTEST_APPLESS_MAIN(TestListChecker)
#include "tst_listchecker.moc"
