/*
 * Exercises the drawing of a word from the list file for a row length, from splitting the text
 * into lines up to the exact words that a seed gives. Each test writes its list into a temporary
 * folder made the current one, calls DrawWord with a LineStore and a RandomGenerator, and looks at
 * the word and at what the two objects hold afterwards. Failures go through ExpectFailure, which
 * also demands that store and generator are left as they were. Replaced global allocation
 * functions let one test make large blocks fail.
 */
#include "game/BoardRows.h"
#include "game/Exception.h"
#include "wordlists/DrawWord.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <future>
#include <new>
#include <set>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using Lines = QList<QByteArray>;

// Copies each line with its explicit length, so zero bytes and empty lines survive and the result
// no longer depends on the store.
static Lines ToLines(const LineStore& store)
{
    Lines lines;
    for (std::size_t i = 0; i < store.Count(); ++i)
        lines << QByteArray(store[i].data(), std::ssize(store[i]));
    return lines;
}

static Lines ToLines(const std::vector<std::string_view>& views)
{
    Lines lines;
    for (std::string_view line : views)
        lines << QByteArray(line.data(), std::ssize(line));
    return lines;
}

// Allocations larger than this fail as they would when memory runs out; no limit
// unless a test sets one. Only the allocations of the draw under test come near it.
static std::atomic<std::size_t> largestAllocation = SIZE_MAX;

// Every replacement is kept out of line: where one side is inlined into a caller, GCC's
// access warnings (12 for MinGW, 14 natively) trace the block to malloc() or free() and call
// the pair of our operator new and operator delete mismatched (-Wmismatched-new-delete).
[[gnu::noinline]] void* operator new(std::size_t size)
{
    // A request for 0 bytes asks malloc() for 1, because malloc(0) may return null and that would
    // be taken for a failure. The array forms need no replacement: their default versions call
    // these. The limit is atomic because ExpectFailure draws in a second thread.
    void* block = size <= largestAllocation ? std::malloc(size == 0 ? 1 : size) : nullptr;
    if (!block)
        throw std::bad_alloc();
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    // The size is not needed, as free() knows the block; this form must exist because the compiler
    // may call it instead of the one above.
    std::free(block);
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Keeps to the same limit but reports it as null, so code that allocates without exceptions
    // meets the shortage too.
    return size <= largestAllocation ? std::malloc(size == 0 ? 1 : size) : nullptr;
}

[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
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
    void drawReachesAllButTheLastWordUpToTheGeneratorsRange_data();
    void drawReachesAllButTheLastWordUpToTheGeneratorsRange();
    void wordIsReturnedByteForByte();
    void storeHoldsTheWholeListAfterADraw();
    void listReplacedBetweenDrawsGivesTheNewWord();
    void listOpenForReadingElsewhereIsRead();
    void brokenListsFailWithTheirNameAndChangeNothing_data();
    void brokenListsFailWithTheirNameAndChangeNothing();
    void listOverCapacityIsRefused();
    void hugeListsGiveAClearResult_data();
    void hugeListsGiveAClearResult();
    void listThatCannotBeHeldIsRefused();

    void generatorSequenceIsPinnedBySeed();
    void generatorSpreadsEvenlyOverItsRange();
    void drawSequenceIsPinnedBySeed();

private:
    void WriteList(const QString& name, const QByteArray& bytes);
    std::set<std::string> DrawMany(int rowLength, int draws);
    void ExpectFailure(int rowLength, const QString& errorClass, const QString& message);

    // One folder serves the whole test object; cleanup() empties it rather than letting it go.
    QTemporaryDir folder_;
    QString previousFolder_;
};

// Qt Test runs this before each test and each data row. The current folder is changed because the
// draw is given just a row length and opens a bare name such as 7.txt.
void TestDrawWord::init()
{
    QVERIFY(folder_.isValid());
    previousFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_.path()));
}

void TestDrawWord::cleanup()
{
    // Leaves the folder before removing it, since Windows does not delete the current folder of a
    // running process.
    QDir::setCurrent(previousFolder_);
    QDir(folder_.path()).removeRecursively();
    // Makes the folder again under the same path, so the next init() can enter it and finds no
    // list from the row before.
    QDir().mkpath(folder_.path());
}

// Replaces any earlier list of that name. The file is closed on return, so a draw that follows
// sees all the bytes. A failed check here returns from this helper alone: the test is marked as
// failed but its next line still runs.
void TestDrawWord::WriteList(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Collects the different words that come up. The seed is fixed, so a given list yields the same
// set on each run.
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
    // A line end closes a line and does not open another: the last one in the text adds no empty
    // line, and the row without it gives the same three lines.
    QTest::newRow("CR LF") << QByteArray("AB\r\nCD\r\n.\r\n") << three;
    QTest::newRow("LF") << QByteArray("AB\nCD\n.\n") << three;
    QTest::newRow("CR") << QByteArray("AB\rCD\r.\r") << three;
    QTest::newRow("mixed") << QByteArray("AB\rCD\n.\r\n") << three;
    QTest::newRow("no end after the last line") << QByteArray("AB\r\nCD\r\n.") << three;
    QTest::newRow("LF CR is two line ends") << QByteArray("AB\n\rCD") << Lines{"AB", "", "CD"};
    // Read from the left this is LF, CR LF, CR: three line ends and so three empty lines, not
    // four.
    QTest::newRow("empty lines kept") << QByteArray("\n\r\n\r") << Lines{"", "", ""};
    QTest::newRow("empty text") << QByteArray() << Lines{};
    QTest::newRow("spaces are kept") << QByteArray(" . \n.") << Lines{" . ", "."};

    // The store marks the start of every LineText::MarkEvery-th line and walks from
    // there: lines on both sides of several marks, any line end straddling one.
    QByteArray manyBytes;
    Lines manyLines;
    // Never CR before an empty line that ends in LF: that would be one CR LF.
    const char* const ends[] = {"\n", "\r", "\r\n"};
    for (int i = 0; i < 5 * static_cast<int>(LineText::MarkEvery) + 3; ++i) {
        manyLines << (i % 7 == 0 ? QByteArray() : QByteArray::number(i));
        manyBytes += manyLines.back() + ends[i % 3];
    }
    QTest::newRow("lines across many marks") << manyBytes << manyLines;
    QTest::newRow("bare line ends across many marks")
        << QByteArray(3 * LineText::MarkEvery + 1, '\r') << Lines(3 * LineText::MarkEvery + 1);
}

void TestDrawWord::linesSplitAtAnyLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Lines, lines);
    // The views point into the temporary string, which lives until the end of this expression;
    // ToLines has copied the bytes by then.
    QCOMPARE(ToLines(SplitLines(bytes.toStdString())), lines);

    WriteList("lines.txt", bytes);
    // Starts with a line of its own to show that loading replaces the content and does not append
    // to it.
    LineStore store = {"previous"};
    // The check passed in accepts any text, so the rows without a terminator load here although a
    // draw would refuse them.
    store.LoadFromFile("lines.txt", "lines.txt", [](const LineText&) {});
    QCOMPARE(ToLines(store), lines);
    // Reading at or past the end gives empty text.
    QCOMPARE(store[store.Count()], std::string_view());
    QCOMPARE(store[store.Count() + LineText::MarkEvery + 1], std::string_view());
}

void TestDrawWord::drawsOnlyWordsBeforeTheTerminatorButTheLast_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<Lines>("drawable");
    QTest::newRow("two words give the first") << QByteArray("AAA\r\nBBB\r\n.\r\n") << Lines{"AAA"};
    QTest::newRow("three words give the first two")
        << QByteArray("AAA\r\nBBB\r\nCCC\r\n.\r\n") << Lines{"AAA", "BBB"};
    // The terminator is a line that holds the full stop and nothing else; with a space on either
    // side it is a word like any other.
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
    WriteList("5.txt", list);
    std::set<std::string> expected;
    for (const QByteArray& word : drawable)
        expected.insert(word.toStdString());
    // Comparing whole sets works both ways: a word that must not be drawn fails the test, and so
    // does a drawable one that never came up in 200 draws.
    QCOMPARE(DrawMany(5, 200), expected);
}

void TestDrawWord::drawReachesAllButTheLastWordUpToTheGeneratorsRange_data()
{
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<int>("drawable");
    // The count is unsigned, so taking one away from 0 would wrap round to a huge number; an empty
    // list needs its own answer.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one, which would be the last") << 1 << 0;
    QTest::newRow("two") << 2 << 1;
    QTest::newRow("three") << 3 << 2;
    QTest::newRow("32768: the last is index 32767") << 32768 << 32767;
    // The generator gives 0 to 32767, which reaches 32768 words at most. With 32769 words, leaving
    // out the last gives exactly that many; from there on a longer list adds nothing.
    QTest::newRow("32769: index 32767 the last reached") << 32769 << 32768;
    QTest::newRow("32770: index 32768 past the generator") << 32770 << 32768;
    QTest::newRow("a hundred thousand") << 100000 << 32768;
}

void TestDrawWord::drawReachesAllButTheLastWordUpToTheGeneratorsRange()
{
    QFETCH(int, wordCount);
    QFETCH(int, drawable);
    QCOMPARE(DrawableWords(static_cast<std::size_t>(wordCount)),
             static_cast<std::size_t>(drawable));
}

void TestDrawWord::wordIsReturnedByteForByte()
{
    // Lower case, Ё and a trailing space are the list maker's business, not the draw's.
    const QByteArray word("\xB8\xEB\xEA\xE0 ");
    WriteList("4.txt", word + "\r\nXXXX\r\n.\r\n");
    LineStore store;
    RandomGenerator random;
    QCOMPARE(QByteArray::fromStdString(DrawWord(4, store, random)), word);
}

void TestDrawWord::storeHoldsTheWholeListAfterADraw()
{
    WriteList("12.txt", "AAA\nBBB\n.\nafter\n");
    LineStore store = {"Memo1"};
    RandomGenerator random;
    DrawWord(12, store, random);
    // The store keeps the terminator and what follows it, though neither can be drawn, and the
    // line it held before is gone.
    QCOMPARE(ToLines(store), (Lines{"AAA", "BBB", ".", "after"}));
}

void TestDrawWord::listReplacedBetweenDrawsGivesTheNewWord()
{
    // The same store and generator serve both draws, so the new word can only come from reading
    // the file again. Two words leave one drawable, which fixes the result whatever the generator
    // gives.
    LineStore store;
    RandomGenerator random;
    WriteList("6.txt", "OLDOLD\nZZZZZZ\n.\n");
    QCOMPARE(DrawWord(6, store, random), std::string("OLDOLD"));
    WriteList("6.txt", "NEWNEW\nZZZZZZ\n.\n");
    QCOMPARE(DrawWord(6, store, random), std::string("NEWNEW"));
}

// The draw only reads, and lets others read at the same time.
void TestDrawWord::listOpenForReadingElsewhereIsRead()
{
    WriteList("5.txt", "AAAAA\nBBBBB\n.\n");
    QFile reader("5.txt");
    QVERIFY(reader.open(QIODevice::ReadOnly));
    LineStore store;
    RandomGenerator random;
    QCOMPARE(DrawWord(5, store, random), std::string("AAAAA"));
    // Reading through the handle opened before the draw shows that the draw neither disturbed it
    // nor changed the file.
    QCOMPARE(reader.readAll(), QByteArray("AAAAA\nBBBBB\n.\n"));
}

void TestDrawWord::brokenListsFailWithTheirNameAndChangeNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("errorClass");
    QTest::addColumn<QString>("message");
    const QString noTerminator = "В списке слов 7.txt нет завершающей строки «.»";
    const QString tooFew = "В списке слов 7.txt меньше двух слов перед строкой «.»";
    // What cannot be opened as a list gives EFOpenError; a file that opens but breaks the rules of
    // a list gives EWordListError with the reason.
    QTest::newRow("missing") << "none" << QByteArray() << "EFOpenError"
                             << "Cannot open file 7.txt";
    QTest::newRow("a folder") << "folder" << QByteArray() << "EFOpenError"
                              << "Cannot open file 7.txt";
#ifdef _WIN32
    // Others may read a list while it is open, but not write it: so it cannot be
    // opened while another program has it open for writing.
    QTest::newRow("open for writing elsewhere")
        << "writing" << QByteArray("AAAAAAA\nBBBBBBB\n.\n") << "EFOpenError"
        << "Cannot open file 7.txt";
#else
    // Opening a FIFO for reading normally waits until someone opens it for writing, and here
    // nobody does.
    QTest::newRow("a FIFO, which must not block") << "fifo" << QByteArray() << "EFOpenError"
                                                  << "Cannot open file 7.txt";
    QTest::newRow("a socket") << "socket" << QByteArray() << "EFOpenError"
                              << "Cannot open file 7.txt";
    QTest::newRow("unreadable") << "unreadable" << QByteArray("AAAAAAA\nBBBBBBB\n.\n")
                                << "EFOpenError"
                                << "Cannot open file 7.txt";
#endif
    QTest::newRow("empty file") << "file" << QByteArray() << "EWordListError" << noTerminator;
    QTest::newRow("no terminator")
        << "file" << QByteArray("AAAAAAA\nBBBBBBB\n") << "EWordListError" << noTerminator;
    QTest::newRow("terminator with a space")
        << "file" << QByteArray("AAAAAAA\nBBBBBBB\n. \n") << "EWordListError" << noTerminator;
    QTest::newRow("no words") << "file" << QByteArray(".\n") << "EWordListError" << tooFew;
    // One word is too few because the last word before the terminator is not drawn, which leaves
    // nothing to choose from.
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
    if (setup == "file" || setup == "unreadable" || setup == "writing")
        WriteList("7.txt", content);
#ifdef _WIN32
    QFile writer("7.txt");
    if (setup == "writing")
        QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Append));
#else
    if (setup == "fifo")
        QCOMPARE(mkfifo("7.txt", 0600), 0);
    if (setup == "unreadable") {
        // Takes away the right to read. An administrator's account can read the file all the same,
        // so the row tries it first and is skipped where that works.
        QVERIFY(QFile::setPermissions("7.txt", QFileDevice::WriteOwner));
        if (QFile("7.txt").open(QIODevice::ReadOnly))
            QSKIP("running with the power to read any file");
    }
    // Stays -1 in the other rows, so the close() at the end touches only a socket made here.
    int socketDescriptor = -1;
    if (setup == "socket") {
        socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketDescriptor >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, "7.txt");
        // It is bind() that creates the entry 7.txt in the current folder. The descriptor stays
        // open until the draw has been tried.
        QCOMPARE(bind(socketDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
#endif
    ExpectFailure(7, errorClass, message);
#ifndef _WIN32
    if (socketDescriptor >= 0)
        close(socketDescriptor);
#endif
}

// Draws from the list of the given length, expecting the error, in a thread of its
// own so that a draw that blocks fails the test instead of hanging it; a draw held
// by the FIFO is let go by opening the FIFO's other end.
void TestDrawWord::ExpectFailure(int rowLength, const QString& errorClass, const QString& message)
{
    const LineStore previous = {"previous", "list"};
    // Gives the store content of its own, so a draw that clears or half fills it before failing is
    // noticed.
    LineStore store = previous;
    RandomGenerator random(99);
    // A twin with the same seed that takes no part in the draw. If both give the same next number
    // at the end, the failed draw used none.
    RandomGenerator untouched(99);
    // The task catches whatever the draw throws and keeps it in the future; an exception leaving a
    // plain thread would end the program.
    std::packaged_task<void()> draw([&] { DrawWord(rowLength, store, random); });
    std::future<void> drawn = draw.get_future();
    std::thread drawing(std::move(draw));
    if (drawn.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
#ifndef _WIN32
        // O_NONBLOCK keeps the rescue from waiting itself: without it, opening the writing end
        // would block if nobody were reading.
        const int writer = open(WordListName(rowLength).c_str(), O_WRONLY | O_NONBLOCK);
        drawing.join();
        close(writer);
#endif
        QFAIL("the draw waited");
    }
    // The thread works on this function's local objects by reference, so it must be finished
    // before they are read or go out of scope.
    drawing.join();
    try {
        // Rethrows the draw's exception in this thread, where the handlers below can compare it.
        drawn.get();
        QFAIL("the draw succeeded");
    } catch (const EFOpenError& error) {
        // The class caught is compared by name, so an error of another kind fails with both names
        // in the report.
        QCOMPARE(QStringLiteral("EFOpenError"), errorClass);
        QCOMPARE(QString::fromStdString(error.Message()), message);
    } catch (const EInvalidOperation& error) {
        QCOMPARE(QStringLiteral("EInvalidOperation"), errorClass);
        QCOMPARE(QString::fromStdString(error.Message()), message);
    } catch (const EWordListError& error) {
        QCOMPARE(QStringLiteral("EWordListError"), errorClass);
        QCOMPARE(QString::fromStdString(error.Message()), message);
    }
    QCOMPARE(ToLines(store), ToLines(previous));
    QCOMPARE(random.Next(), untouched.Next());
}

void TestDrawWord::listOverCapacityIsRefused()
{
    QByteArray list = "AAAAAAAAAA\nBBBBBBBBBB\n.\n";
    // The 24 bytes of the list are filled up to one byte over the capacity. The filling comes
    // after the terminator, so the words are in order and the size alone is the reason to refuse.
    list.append(QByteArray(static_cast<qsizetype>(WordListCapacity) - list.size() + 1, 'x'));
    WriteList("10.txt", list);
    LineStore store = {"previous"};
    RandomGenerator random;
    QVERIFY_THROWS_EXCEPTION(EInvalidOperation, DrawWord(10, store, random));
    // Draws a second time for the message, as the macro above checks just the type. It has already
    // made sure that the draw throws, so this handler is reached.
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

// Files at the capacity made of the smallest lines or of one line each end in a word
// or a named error; what they cost in time and memory is measured in bench/.
void TestDrawWord::hugeListsGiveAClearResult_data()
{
    // For a refused list, result holds the error class and its message joined by a colon and a
    // space; otherwise it is the word drawn.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("result");
    QTest::addColumn<qsizetype>("lineCount"); // in the store after a draw; 0 when refused
    const auto capacity = static_cast<qsizetype>(WordListCapacity);
    const QString noTerminator = "EWordListError: В списке слов 8.txt нет завершающей строки «.»";
    QTest::newRow("bare LFs") << QByteArray(capacity, '\n') << noTerminator << qsizetype(0);
    QTest::newRow("bare CRs") << QByteArray(capacity, '\r') << noTerminator << qsizetype(0);
    QTest::newRow("one line") << QByteArray(capacity, '\xC0') << noTerminator << qsizetype(0);
    QTest::newRow("bare LFs and one more")
        << QByteArray(capacity + 1, '\n') << "EInvalidOperation: Text exceeds memo capacity"
        << qsizetype(0);
    const QByteArray words = "AAAAAAAA\nBBBBBBBB\n.\n";
    // The words take 20 bytes and make 3 lines, and each LF after them adds one empty line:
    // capacity - 20 + 3.
    QTest::newRow("a list, then bare LFs") << words + QByteArray(capacity - words.size(), '\n')
                                           << "AAAAAAAA" << capacity - words.size() + 3;
    // The capacity - 1 line ends make as many empty words, and the full stop without a line end is
    // the last line, so the lines number as many as the bytes.
    QTest::newRow("empty words, then the terminator")
        << QByteArray(capacity - 1, '\n') + '.' << "" << capacity;
}

void TestDrawWord::hugeListsGiveAClearResult()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, result);
    QFETCH(qsizetype, lineCount);
    WriteList("8.txt", list);
    if (lineCount == 0) {
        // Cuts at the first colon: the class name is on its left, and the message starts two
        // characters further on.
        const auto colon = result.indexOf(": ");
        ExpectFailure(8, result.left(colon), result.mid(colon + 2));
        return;
    }
    LineStore store;
    RandomGenerator random;
    QCOMPARE(QString::fromStdString(DrawWord(8, store, random)), result);
    QCOMPARE(static_cast<qsizetype>(store.Count()), lineCount);
}

void TestDrawWord::listThatCannotBeHeldIsRefused()
{
    QByteArray list = "AAAAAAAAA\nBBBBBBBBB\n.\n";
    // Brings the file to a little over 1 MiB, twice the 512 KiB that a single allocation may have
    // below, so its text cannot be held in one block.
    list.append(QByteArray(1 << 20, '\n'));
    WriteList("9.txt", list);
    largestAllocation = 1 << 19;
    // A shortage of memory must be reported just like a list over capacity, not as std::bad_alloc.
    ExpectFailure(9, "EInvalidOperation", "Text exceeds memo capacity");
    // Lifts the limit for the rest of the program. A failed check in ExpectFailure returns only
    // from there, so this line still runs.
    largestAllocation = SIZE_MAX;

    LineStore store;
    RandomGenerator random;
    // The same file gives a word once memory is there, which shows that the refusal came from the
    // limit and not from the list.
    QCOMPARE(DrawWord(9, store, random), std::string("AAAAAAAAA"));
}

// The draw must give the same words from the same seed on every platform.
void TestDrawWord::generatorSequenceIsPinnedBySeed()
{
    RandomGenerator random(1765807200);
    QList<int> values;
    for (int i = 0; i < 8; ++i)
        values << random.Next();
    // Other draws rest on these numbers, so a change to the generator shows here first and then in
    // drawSequenceIsPinnedBySeed.
    QCOMPARE(values, (QList<int>{18162, 620, 31371, 16106, 12753, 7710, 27094, 6477}));

    random.Seed(1765807200);
    QCOMPARE(random.Next(), values.first());
    random.Seed(1765807201);
    // One equal number could be chance, so the seeds count as different if either of the first two
    // differs. The second number is taken only when the first ones match, which keeps it level
    // with values[1].
    QVERIFY(random.Next() != values.first() || random.Next() != values[1]);
}

void TestDrawWord::generatorSpreadsEvenlyOverItsRange()
{
    constexpr int Buckets = 16;
    // Gives each of the 32768 values 16 turns on average, enough for both ends of the range to be
    // expected.
    constexpr int Draws = 32 * 1024 * Buckets;
    RandomGenerator random(7);
    std::array<int, Buckets> counts{};
    int lowest = RandomGenerator::MaxValue, highest = 0;
    for (int i = 0; i < Draws; ++i) {
        const int value = random.Next();
        QVERIFY(value >= 0 && value <= RandomGenerator::MaxValue);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // Each bucket spans 2048 neighbouring values: 2047 falls into bucket 0, 2048 into bucket 1
        // and 32767 into bucket 15.
        ++counts[value * Buckets / (RandomGenerator::MaxValue + 1)];
    }
    QCOMPARE(lowest, 0);
    QCOMPARE(highest, RandomGenerator::MaxValue);
    // A bucket should hold 32768 draws and may be off by less than 655, about 2 per cent. The seed
    // is fixed, so the outcome does not vary between runs.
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
    // Six words leave five drawable, so FFF is absent. The first eight words match the numbers
    // pinned above, one for each draw, taken as remainders by 5: 18162 gives 2 and so CCC, 620
    // gives 0 and AAA, 31371 gives 1 and BBB. Another way of scaling the number would change the
    // words though the generator stayed the same.
    QCOMPARE(words, QStringLiteral("CCC AAA BBB BBB DDD AAA EEE CCC DDD CCC BBB EEE "));
}

// Files and threads are all that is used here, so an application object without a graphical
// display is enough.
QTEST_GUILESS_MAIN(TestDrawWord)
#include "tst_drawword.moc"
