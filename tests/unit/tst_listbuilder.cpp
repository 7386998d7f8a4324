/*
 * Tests the word list builder, from one line of source text up to whole builds on disk. Text
 * passes through DecodeSourceText for its encoding and ReadSourceWords for its words; RenderList
 * makes a list of the words of one length, and RunBuild writes the lists for rows of 3 to 12,
 * taking the bundled list where the source has no word. RunCheck and DrawWord then read the
 * results back. Each build runs in a temporary folder, and its exit code and messages are checked
 * together with the files it leaves or must not leave.
 */
#include "CommandLine.h"
#include "GameRows.h"
#include "ListChecker.h"
#include "ListFixtures.h"
#include "ListFormat.h"
#include "ListServices.h"
#include "ListText.h"
#include "SourceWords.h"
#include "wordlists/DrawWord.h"
#include "wordlists/WordListFile.h"

#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <sstream>

// One word of every length, in the mixed case and spelling a list maker types.
static const char* const EveryLength = "кот\nЛиса\nжираф\nсобака\nбелочка\nМОРОЖЕНОЕ\n"
                                       "ёжик\nсамолёт\nкрокодил\nвертолёт\nхолодильник\n"
                                       "велосипедист\nпутешествие\nсковородка\n";

// Six everyday words, of the lengths 5 to 8 alone.
static const char* const SixWords = "кошка\nсобака\nшкола\nучитель\nтетрадь\nкарандаш\n";

// The builder's name for a row's list, as Qt's file functions want it: row 4 has "4.txt".
static QString ListName(int rowLength)
{
    return QString::fromStdString(WordListName(rowLength));
}

// The game's bundled lists, as this tree holds them.
static std::filesystem::path BundledLists()
{
    // Has to be an absolute path, because rowWithoutSourceWordsPlaysTheBundledList reads from it
    // after changing the current folder.
    return BUKVOLAZ_DATA;
}

// The source's words, each in the game's spelling (Windows-1251), from words written here in
// UTF-8.
static std::set<std::string> GameWords(const QStringList& words)
{
    // A set, like the one AllWords returns, so the order in which a data row names its words does
    // not matter.
    std::set<std::string> spelled;
    for (const QString& word : words)
        spelled.insert(ToWin1251(word));
    return spelled;
}

// Joins the sets of all lengths into one. A word filed under a wrong length would not show here;
// sourceKeepsEachWordOnceAndCountsEveryLine looks at a single length.
static std::set<std::string> AllWords(const SourceWords& words)
{
    std::set<std::string> all;
    for (const auto& ofLength : words.ByLength)
        all.insert(ofLength.begin(), ofLength.end());
    return all;
}

// Apart from the current folder, which one test changes and puts back, the tests share no state
// and can run in any order.
class TestListBuilder : public QObject
{
    Q_OBJECT

private slots:
    void sourceLineBecomesWordsOrIsDropped_data();
    void sourceLineBecomesWordsOrIsDropped();
    void droppedWordNamesItsCharacterAsWritten_data();
    void droppedWordNamesItsCharacterAsWritten();
    void sourceKeepsEachWordOnceAndCountsEveryLine();
    void sourceTextIsReadInItsEncodingOrRefused_data();
    void sourceTextIsReadInItsEncodingOrRefused();
    void listRepeatsItsFirstWordBeforeTheEndLine();

    void builtListsPassTheCheckAndOfferEveryWord();
    void rowWithoutSourceWordsPlaysTheBundledList_data();
    void rowWithoutSourceWordsPlaysTheBundledList();
    void buildThatCannotFillEveryRowWritesNothing_data();
    void buildThatCannotFillEveryRowWritesNothing();
    void existingFileIsReplacedOnlyWhenBuiltHere_data();
    void existingFileIsReplacedOnlyWhenBuiltHere();
    void listIsReplacedWholeNotRewrittenInPlace();
    void setNameBecomesASafeFileName_data();
    void setNameBecomesASafeFileName();
    void folderNameTooLongIsRefusedAndSaid();
};

// A word is taken or dropped as a whole. Blanks, tabs, no-break spaces, commas and semicolons part
// words; a hyphen or a full stop does not, so "иван-чай" is one dropped word and not two good
// ones. Comments and blank lines count as nothing dropped.
void TestListBuilder::sourceLineBecomesWordsOrIsDropped_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words"); // in the game's spelling
    QTest::addColumn<int>("dropped");

    QTest::newRow("small letters") << QString("кот") << QStringList{"КОТ"} << 0;
    QTest::newRow("capitals") << QString("КОТ") << QStringList{"КОТ"} << 0;
    QTest::newRow("Ё becomes Е") << QString("Ёлка") << QStringList{"ЕЛКА"} << 0;
    QTest::newRow("blanks around") << QString(" \tжираф  ") << QStringList{"ЖИРАФ"} << 0;
    QTest::newRow("twelve letters") << QString("велосипедист") << QStringList{"ВЕЛОСИПЕДИСТ"} << 0;
    QTest::newRow("comment") << QString("# звери") << QStringList() << 0;
    QTest::newRow("blank line") << QString("   ") << QStringList() << 0;
    // The limits are 3 and 12 letters: this word is one short of the least and the next row's is
    // one over the most.
    QTest::newRow("two letters") << QString("ёж") << QStringList() << 1;
    QTest::newRow("thirteen letters") << QString("стихотворение") << QStringList() << 1;
    QTest::newRow("hyphen") << QString("иван-чай") << QStringList() << 1;
    QTest::newRow("Latin letters") << QString("cat") << QStringList() << 1;
    QTest::newRow("Ukrainian letter") << QString("їжак") << QStringList() << 1;
    QTest::newRow("full stop after a word") << QString("кот.") << QStringList() << 1;
    // Several to a line, as copied from a document.
    QTest::newRow("spaces") << QString("белый гриб") << QStringList{"БЕЛЫЙ", "ГРИБ"} << 0;
    QTest::newRow("commas") << QString("кот,кит, сом") << QStringList{"КИТ", "КОТ", "СОМ"} << 0;
    QTest::newRow("semicolons and tabs")
        << QString("кошка;\tсобака ;школа") << QStringList{"КОШКА", "СОБАКА", "ШКОЛА"} << 0;
    QTest::newRow("no-break space") << QString("кот\u00A0кит") << QStringList{"КИТ", "КОТ"} << 0;
    QTest::newRow("separators only") << QString(" , ;; ,") << QStringList() << 0;
    QTest::newRow("a word and a dropped one")
        << QString("иван-чай, кошка") << QStringList{"КОШКА"} << 1;
    // The sign starts a comment only at the beginning of a line. Here "#кит" is a word with a
    // wrong character, so it is dropped and reported instead of being passed over in silence.
    QTest::newRow("a word and a comment sign") << QString("кот #кит") << QStringList{"КОТ"} << 1;
}

void TestListBuilder::sourceLineBecomesWordsOrIsDropped()
{
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    QFETCH(int, dropped);

    const SourceWords read = ReadSourceWords(line.toStdString());

    QCOMPARE(AllWords(read), GameWords(words));
    QCOMPARE(std::ssize(read.Dropped), dropped);
    for (const SourceLine& fault : read.Dropped)
        QCOMPARE(fault.Line, 1);
}

void TestListBuilder::droppedWordNamesItsCharacterAsWritten_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");

    QTest::newRow("Latin small letters")
        << QString("cat") << QString("пропущено «cat»: знак «c» — не русская буква");
    QTest::newRow("Latin capital") << QString("Cat")
                                   << QString("пропущено «Cat»: знак «C» — не "
                                              "русская буква");
    QTest::newRow("a Latin o among Russian letters")
        << QString("кoшка") << QString("пропущено «кoшка»: знак «o» — не русская буква");
    QTest::newRow("Ukrainian letter")
        << QString("їжак") << QString("пропущено «їжак»: знак «ї» — не русская буква");
    // The first wrong character is named, here «s». The ß further on becomes two letters as a
    // capital, so positions found in capitals would not fit the word as typed.
    QTest::newRow("German sharp s, two letters as a capital")
        << QString("straße") << QString("пропущено «straße»: знак «s» — не русская буква");
    QTest::newRow("ß after Russian letters")
        << QString("коßт") << QString("пропущено «коßт»: знак «ß» — не русская буква");
    // The cat takes two units of UTF-16 and four bytes of UTF-8. Naming one unit or one byte of it
    // would put a broken character into the message.
    QTest::newRow("a character beyond 16 bits, whole")
        << QString("кот\U0001F408")
        << QString("пропущено «кот\U0001F408»: знак «\U0001F408» — не "
                   "русская буква");
    QTest::newRow("digit") << QString("ко7т")
                           << QString("пропущено «ко7т»: знак «7» — не русская "
                                      "буква");
    // The length is counted in letters: «ёж» is 2, though it takes 4 bytes in UTF-8.
    QTest::newRow("small ё is a letter; the length is said")
        << QString("ёж") << QString("пропущено «ёж»: длина 2, а слова бывают длины от 3 до 12");
}

// The teacher finds the character the message names in the word as typed.
void TestListBuilder::droppedWordNamesItsCharacterAsWritten()
{
    QFETCH(QString, line);
    QFETCH(QString, message);

    const SourceWords read = ReadSourceWords(line.toStdString());

    QCOMPARE(read.Count(), 0);
    QCOMPARE(read.Dropped.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(read.Dropped.front().Message), message);
}

void TestListBuilder::sourceKeepsEachWordOnceAndCountsEveryLine()
{
    const SourceWords words =
        ReadSourceWords("# звери\r\nкот\r\n\r\nКот\nёж\rКОТ\nкит\n# конец\nсом-рыба");

    QCOMPARE(words.OfLength(3), (std::set{Win1251String("КИТ"), Win1251String("КОТ")}));
    QCOMPARE(words.Repeats, 2);
    QCOMPARE(words.Count(), 2);
    QCOMPARE(words.Dropped.size(), std::size_t(2));
    QCOMPARE(words.Dropped[0].Line, 5);
    QCOMPARE(words.Dropped[1].Line, 9);
}

// Writes each 16-bit unit as two bytes in the order asked for, whatever the machine's own: к,
// U+043A, becomes 3A 04 in little-endian and 04 3A in big-endian. No byte order mark is added; the
// callers put it in front where they want one.
static QByteArray Utf16(const QString& text, QSysInfo::Endian order)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(order == QSysInfo::LittleEndian ? low : high);
        bytes.append(order == QSysInfo::LittleEndian ? high : low);
    }
    return bytes;
}

void TestListBuilder::sourceTextIsReadInItsEncodingOrRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words"); // in the game's spelling
    QTest::addColumn<bool>("refused");

    // Holds CR LF, a lone CR and LF, as well as ё, so that every encoding is tried on the line
    // ends and on the letter that must turn into Е.
    const QString text = "кошка, ёжик\r\nшкола\rсобака\n";
    const QStringList words = {"ЕЖИК", "КОШКА", "СОБАКА", "ШКОЛА"};
    QTest::newRow("UTF-8") << text.toUtf8() << words << false;
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + text.toUtf8() << words << false;
    QTest::newRow("UTF-16 LE with its mark")
        << "\xFF\xFE" + Utf16(text, QSysInfo::LittleEndian) << words << false;
    QTest::newRow("UTF-16 BE with its mark")
        << "\xFE\xFF" + Utf16(text, QSysInfo::BigEndian) << words << false;
    // к о ш к а , space ё ж и к CR LF ш к о л а CR с о б а к а LF, byte by byte.
    QTest::newRow("Windows-1251") << QByteArray("\xEA\xEE\xF8\xEA\xE0, \xB8\xE6\xE8\xEA\r\n"
                                                "\xF8\xEA\xEE\xEB\xE0\r"
                                                "\xF1\xEE\xE1\xE0\xEA\xE0\n")
                                  << words << false;
    // «кот» — кит, with a no-break space, as a word processor writes: the marks are the
    // text's, and only «кот» and the dash are dropped.
    QTest::newRow("Windows-1251 with quotes and dashes")
        << QByteArray("\xAB\xEA\xEE\xF2\xBB \x97\xA0\xEA\xE8\xF2") << QStringList{"КИТ"} << false;
    // Nothing is wrong with the encoding, so the text is read and not refused, although its only
    // word is dropped later.
    QTest::newRow("ASCII only") << QByteArray("cat\n") << QStringList() << false;

    // The same bytes as the marked text above, less the mark. Without it they are refused, not
    // read as something else.
    QTest::newRow("UTF-16 without its mark")
        << Utf16(text, QSysInfo::LittleEndian) << QStringList() << true;
    QTest::newRow("bytes of no Russian text")
        << QByteArray("\x81\x82\x83\x84") << QStringList() << true;
    // A lone 0x98 is not valid UTF-8, and Windows-1251 gives that code no character, so neither
    // reading can take the whole text.
    QTest::newRow("UTF-8 with a stray byte") << text.toUtf8() + "\x98" << QStringList() << true;
    // The mark settles the encoding: once the bytes after it fail as UTF-8, the text is refused,
    // even though they spell «кот» in Windows-1251.
    QTest::newRow("UTF-8 mark, then Windows-1251")
        << QByteArray("\xEF\xBB\xBF\xEA\xEE\xF2") << QStringList() << true;
    // Three bytes follow the mark, к whole and the first half of о. An odd byte at the end means
    // that the text was cut short, so the good part is not taken alone.
    QTest::newRow("UTF-16 mark, then half a character")
        << QByteArray("\xFF\xFE\x3A\x04\x3E") << QStringList() << true;
    // The size is given because the bytes contain zeros: without it the array would end at the
    // first one.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << QStringList()
                               << true;
}

void TestListBuilder::sourceTextIsReadInItsEncodingOrRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(bool, refused);

    try {
        const SourceWords read = ReadSourceWords(DecodeSourceText(bytes.toStdString()));
        // Reached only when nothing was thrown, so it catches a text that should have been
        // refused. The opposite case, a refusal of good text, fails in the catch block and shows
        // the error's own words.
        QVERIFY2(!refused, "read without a refusal");
        QCOMPARE(AllWords(read), GameWords(words));
    } catch (const Exception& error) {
        QVERIFY2(refused, error.what());
        // The refusal tells what to do.
        QVERIFY2(QString::fromStdString(error.Message()).contains("сохраните заново"),
                 error.what());
    }
}

void TestListBuilder::listRepeatsItsFirstWordBeforeTheEndLine()
{
    // Handed over out of order to show that the list comes out sorted: КИТ, КОТ, then КИТ again
    // and the end line. A draw does not take the last word before the end line, so the repeat
    // stands in that place and no real word is lost.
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
    const std::string lists = dir.filePath("lists").toStdString();
    // The same two streams serve all three runs, so the one check that faults is empty covers both
    // builds and the check.
    std::ostringstream out, faults;

    QCOMPARE(RunBuild(source, lists, BundledLists(), false, out, faults), 0);
    // Building again over its own lists needs no --force.
    QCOMPARE(RunBuild(source, lists, BundledLists(), false, out, faults), 0);
    QCOMPARE(RunCheck(lists, out, faults), 0);

    QCOMPARE(faults.str(), std::string());
    const SourceWords expected = ReadSourceWords(EveryLength);
    for (int length = MinRowLength; length <= MaxRowLength; ++length) {
        const std::string list =
            ReadTestFile(QDir(QString::fromStdString(lists)), ListName(length)).toStdString();
        // The lines are views into list, which must stay alive and unchanged while they are used.
        const std::vector<std::string_view> lines = SplitLines(list);
        // Every line but the last word and the end line can be drawn.
        const std::set<std::string> drawable(lines.begin(), lines.end() - 2);
        // Even a length with one word gives three lines: the word, its repeat and the end line.
        // Leaving out the last two therefore still leaves the word to be drawn.
        QCOMPARE(drawable, expected.OfLength(length));
        QCOMPARE(lines.back(), ListTerminator);
    }
}

// No separate record says who made a file; its form alone decides. The edited list no longer ends
// with its first word, since ЛУНА now stands first and ЛИСА is repeated. The handmade one does
// repeat its first word and has the end line, but its words are out of order.
void TestListBuilder::existingFileIsReplacedOnlyWhenBuiltHere_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("replacedWithoutForce");

    const QByteArray built = QByteArray::fromStdString(RenderList({Win1251String("ЛИСА")}));
    QTest::newRow("built here") << built << true;
    QTest::newRow("built here, then edited") << Win1251("ЛУНА\r\n") + built << false;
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

    QCOMPARE(RunBuild(source, dir.path().toStdString(), BundledLists(), false, out, faults),
             replacedWithoutForce ? 0 : 1);
    // Comparing contents shows a replacement even for the list built here: the old one holds ЛИСА
    // alone, while the new source gives ЕЖИК as well.
    QCOMPARE(ReadTestFile(dir, "4.txt") != existing, replacedWithoutForce);
    // Nothing is written unless everything can be.
    QCOMPARE(dir.exists("3.txt"), replacedWithoutForce);
    const QString reported = QString::fromStdString(faults.str());
    if (!replacedWithoutForce)
        QVERIFY2(reported.contains(ShownFilePath(dir, "4.txt") + ": ошибка: "),
                 qPrintable(reported));

    // With force set, every kind of existing file is replaced, and the result has the built form
    // whatever stood there before.
    QCOMPARE(RunBuild(source, dir.path().toStdString(), BundledLists(), true, out, faults), 0);
    QVERIFY(IsBuiltList(ReadTestFile(dir, "4.txt").toStdString()));
}

void TestListBuilder::rowWithoutSourceWordsPlaysTheBundledList_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QList<int>>("sourceRows"); // the rows that play the source's words

    QTest::newRow("one word") << QByteArray("кот\n") << QList<int>{3};
    QTest::newRow("two words of a length") << QByteArray("кот кит\n") << QList<int>{3};
    QTest::newRow("six everyday words") << QByteArray(SixWords) << QList<int>{5, 6, 7, 8};
    // Taking out the only 12-letter word leaves that row alone to the bundled list.
    QTest::newRow("none of one length") << QByteArray(EveryLength).replace("велосипедист\n", "")
                                        << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("all lengths") << QByteArray(EveryLength)
                                 << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

void TestListBuilder::rowWithoutSourceWordsPlaysTheBundledList()
{
    QFETCH(QByteArray, source);
    QFETCH(QList<int>, sourceRows);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(WriteTestFile(dir, "words.txt", source));
    // The folder is only named here, not made: the build has to create it.
    const QDir lists(dir.filePath("lists"));
    std::ostringstream out, faults;

    QCOMPARE(RunBuild(dir.filePath("words.txt").toStdString(), lists.path().toStdString(),
                      BundledLists(), false, out, faults),
             0);

    QCOMPARE(faults.str(), std::string());
    QCOMPARE(RunCheck(lists.path().toStdString(), out, faults), 0);
    const SourceWords expected = ReadSourceWords(source.toStdString());
    const QStringList report = QString::fromStdString(out.str()).split('\n');
    // Every draw the game makes comes from the row's own list; the source's row draws the
    // source's words alone, even when it has one word only.
    const QString previous = QDir::currentPath();
    // DrawWord is given a length and no folder, so the folder with the built lists is made the
    // current one for the draws.
    QVERIFY(QDir::setCurrent(lists.path()));
    for (int length = MinRowLength; length <= MaxRowLength; ++length) {
        const bool fromSource = sourceRows.contains(length);
        const QByteArray list = ReadTestFile(lists, ListName(length));
        // Compared byte for byte. A row with words of its own gets exactly their rendered list,
        // with no bundled words mixed in, and any other row an unchanged copy of the bundled file.
        if (fromSource)
            QCOMPARE(list, QByteArray::fromStdString(RenderList(expected.OfLength(length))));
        else
            QCOMPARE(list, ReadTestFile(QDir(BUKVOLAZ_DATA), ListName(length)));
        LineStore store;
        RandomGenerator random(length);
        // Twenty draws give a stray word several chances to come up. In the one-word case each of
        // them has to return that word.
        for (int draw = 0; draw < 20; ++draw) {
            const std::string word = DrawWord(length, store, random);
            if (fromSource)
                QVERIFY(expected.OfLength(length).contains(word));
        }
        // The report says, file by file, whose words each row plays.
        const QString line = ShownFilePath(lists, ListName(length)) + ": записан";
        // The line is found by its beginning and judged by its end, so the text between «записан»
        // and the last comma is not fixed by this test.
        const auto reported =
            std::ranges::find_if(report, [&](const QString& l) { return l.startsWith(line); });
        QVERIFY2(reported != report.end(), qPrintable(line));
        QVERIFY2(reported->endsWith(fromSource ? ", ваши" : ", из списка игры"),
                 qPrintable(*reported));
    }
    // Put back before the temporary folder is deleted, so that the tests after this one do not run
    // in a folder that is gone.
    QVERIFY(QDir::setCurrent(previous));
}

void TestListBuilder::buildThatCannotFillEveryRowWritesNothing_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("withBundledLists");
    QTest::addColumn<QString>("faultyFile"); // relative to the test's folder

    // The comment gives no word and «иван-чай» is dropped. The bundled lists could fill every row,
    // but a source without a single word is an error in itself, reported against the source file.
    QTest::newRow("no word at all")
        << QByteArray("# только заметки\nиван-чай\n") << true << "words.txt";
    // «кот» fills row 3, so row 4 is the first to need a bundled list, and the empty folder has
    // none. That is the file the message must name.
    QTest::newRow("no bundled lists") << QByteArray("кот\n") << false << "bundled/4.txt";
    QTest::newRow("text in no known encoding")
        << QByteArray("\x81\x82\x83 кот") << true << "words.txt";
}

void TestListBuilder::buildThatCannotFillEveryRowWritesNothing()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, withBundledLists);
    QFETCH(QString, faultyFile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(WriteTestFile(dir, "words.txt", source));
    // Made for every data row but used only where the bundled lists are to be missing; being
    // empty, it has no list for any row.
    QVERIFY(dir.mkdir("bundled"));
    const std::filesystem::path bundled =
        withBundledLists ? BundledLists()
                         : std::filesystem::path(dir.filePath("bundled").toStdString());
    std::ostringstream out, faults;

    QCOMPARE(RunBuild(dir.filePath("words.txt").toStdString(), dir.path().toStdString(), bundled,
                      false, out, faults),
             1);

    const QString reported = QString::fromStdString(faults.str());
    QVERIFY2(reported.contains(ShownFilePath(dir, faultyFile) + ": ошибка: "),
             qPrintable(reported));
    QVERIFY2(reported.endsWith("Ничего не записано.\n"), qPrintable(reported));
    // Row 3 is looked at too: in the case without bundled lists its words were at hand, yet it
    // must not be written when a later row fails.
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        QVERIFY(!dir.exists(ListName(length)));
}

void TestListBuilder::setNameBecomesASafeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("cut");

    // Exactly as long as a name may be, in letters of two bytes each. The limit in bytes must
    // leave room for it, since it is expected back whole.
    const QString hundred(LongestSetName, QChar(u'я'));
    QTest::newRow("a plain name") << "Неделя 5"
                                  << "Неделя 5" << false;
    // Slashes are removed and not replaced, so the parts of the path run together into one name,
    // and the dots left in front go as leading dots.
    QTest::newRow("folders climbed out of") << "../../../tmp/evil"
                                            << "tmpevil" << false;
    QTest::newRow("a leading dot, which hides a folder") << ".скрытые"
                                                         << "скрытые" << false;
    QTest::newRow("leading blanks and dots") << " . .Неделя"
                                             << "Неделя" << false;
    QTest::newRow("trailing dots and blanks") << "Неделя. . "
                                              << "Неделя" << false;
    QTest::newRow("characters Windows forbids") << "a/b\\c:d*e?f\"g<h>i|j"
                                                << "abcdefghij" << false;
    QTest::newRow("control characters") << "Неделя\t5\n"
                                        << "Неделя5" << false;
    QTest::newRow("blanks inside") << "Моя   неделя"
                                   << "Моя неделя" << false;
    // Once the blanks, dots and slashes are gone nothing remains, so the name passed as the second
    // argument is used. It does not count as cut.
    QTest::newRow("nothing left") << " ..//.. "
                                  << "Мои слова" << false;
    QTest::newRow("CON") << "CON"
                         << "CON_" << false;
    QTest::newRow("nul in small letters") << "nul"
                                          << "nul_" << false;
    // Windows takes the part before the dot for the device whatever the extension, and in any case
    // of letters. The underscore therefore goes after that part, not at the end of the name.
    QTest::newRow("AUX with an extension") << "Aux.txt"
                                           << "Aux_.txt" << false;
    // The blank before the dot does not hide the device's name, so it is left out when the name is
    // compared but kept in the result.
    QTest::newRow("PRN before a blank and a dot") << "PRN .неделя"
                                                  << "PRN_ .неделя" << false;
    QTest::newRow("COM1") << "COM1"
                          << "COM1_" << false;
    QTest::newRow("LPT9 with an extension") << "lpt9.списки"
                                            << "lpt9_.списки" << false;
    QTest::newRow("COM0 is no device") << "COM0"
                                       << "COM0" << false;
    QTest::newRow("CONSOLE is no device") << "CONSOLE"
                                          << "CONSOLE" << false;
    QTest::newRow("a device's name inside a longer one") << "Мой CON"
                                                         << "Мой CON" << false;
    QTest::newRow("the longest kept whole") << hundred << hundred << false;
    QTest::newRow("300 letters") << QString(300, QChar(u'я')) << hundred << true;
    // The cut would end the name in a blank, which is not allowed at the end, so trailing blanks
    // have to be removed after cutting and not only before. One letter fewer than the limit
    // remains.
    QTest::newRow("cut before a blank")
        << hundred.left(LongestSetName - 1) + " яяя" << hundred.left(LongestSetName - 1) << true;
    // Three bytes each: 252 bytes, more than a shortcut's name leaves room for.
    QTest::newRow("84 CJK characters, cut by bytes")
        << QString(84, QChar(u'漢')) << QString(LongestSetNameBytes / 3, QChar(u'漢')) << true;
    QTest::newRow("the most bytes kept whole")
        << QString(LongestSetNameBytes / 3, QChar(u'漢'))
        << QString(LongestSetNameBytes / 3, QChar(u'漢')) << false;
    // Each face takes two units of UTF-16, and the limit falls between the halves of the first. It
    // is left out whole, because half of it would be no character.
    QTest::newRow("cut inside a character of two halves")
        << hundred.left(LongestSetName - 1) + "😀😀" << hundred.left(LongestSetName - 1) << true;
}

void TestListBuilder::setNameBecomesASafeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(bool, cut);

    // Cut tells only of a name shortened for its length. Characters removed, blanks joined or an
    // underscore added leave it false, as the data rows show.
    const SetFileName safe = MakeSetFileName(name.toStdString(), "Мои слова");

    QCOMPARE(QString::fromStdString(safe.Name), fileName);
    QCOMPARE(safe.Cut, cut);
}

// A name typed longer than any file system takes is refused with a message that says so.
void TestListBuilder::folderNameTooLongIsRefusedAndSaid()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(WriteTestFile(dir, "words.txt", EveryLength));
    // 300 letters are over the usual limit of 255 for one name, whether it is counted in bytes,
    // 600 here, or in units of UTF-16.
    const QString tooLong = dir.filePath(QString(300, QChar(u'я')));
    std::ostringstream out, faults;

    // The path is built from UTF-16 so that its letters are converted by the path class on each
    // platform and do not depend on a local 8-bit encoding.
    QCOMPARE(RunBuild(dir.filePath("words.txt").toStdString(),
                      std::filesystem::path(tooLong.toStdU16String()), BundledLists(), false, out,
                      faults),
             1);

    // The whole text is compared, so the one error must come once and not again for each of the
    // ten lists. The last line differs from that of a build into an existing folder: it adds that
    // there are no lists there.
    QCOMPARE(QString::fromStdString(faults.str()),
             QDir::toNativeSeparators(tooLong) +
                 ": ошибка: имя слишком длинное для файловой системы\n"
                 "Ничего не записано: списков в папке нет.\n");
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"words.txt"});
}

// No application object is made, as these tests work with files and text only. The test defined
// below it still runs, because the generated code needs only its declaration in the class.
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
    QVERIFY(WriteTestFile(dir, "new.txt", QByteArray(EveryLength) + "кит\n"));
    const std::string lists = folder.path().toStdString();
    std::ostringstream out, faults;
    QCOMPARE(
        RunBuild(dir.filePath("old.txt").toStdString(), lists, BundledLists(), false, out, faults),
        0);
    // Holds КОТ alone at this point; the second source adds «кит», so the two builds give
    // different lists for row 3.
    const QByteArray oldList = ReadTestFile(dir, ListName(3));
    // A second name for the same file, as a reader holding it open would see it.
    std::filesystem::create_hard_link(QFile::encodeName(dir.filePath(ListName(3))).constData(),
                                      QFile::encodeName(dir.filePath("kept.txt")).constData());

    // Passes without force because the lists of the first build have the built form. Had it
    // written into the same file, kept.txt would now show the new words; a rename moves only the
    // name 3.txt to the new file.
    QCOMPARE(
        RunBuild(dir.filePath("new.txt").toStdString(), lists, BundledLists(), false, out, faults),
        0);
    QCOMPARE(faults.str(), std::string());
    QCOMPARE(ReadTestFile(dir, "kept.txt"), oldList);
    QCOMPARE(ReadTestFile(dir, ListName(3)),
             QByteArray::fromStdString(RenderList({Win1251String("КИТ"), Win1251String("КОТ")})));
    // No temporary file is left behind.
    QStringList expected = {"kept.txt", "new.txt", "old.txt"};
    for (int length = MinRowLength; length <= MaxRowLength; ++length)
        expected << ListName(length);
    // The loop adds the lists by number, while the folder is listed by name, where 10.txt comes
    // before 3.txt.
    expected.sort();
    QCOMPARE(dir.entryList(QDir::Files | QDir::System, QDir::Name), expected);
}
