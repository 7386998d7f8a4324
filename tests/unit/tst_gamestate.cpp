/*
 * Checks the rules of the board with no window: which cells a row takes, what a guess changes, how
 * attempts become a score and a percentage, and when a row is complete. A test that needs a row
 * gets it from RowOfLength, points the state at it with PointRowCells and only then guesses, since
 * GuessLetter answers with the cells set there. Each test function makes its own GameState, so no
 * count carries over from one to another. Words and letters are Windows-1251 bytes throughout.
 */
#include "game/GameState.h"

#include <QtTest>

using CellList = QList<int>;

class TestGameState : public QObject
{
    Q_OBJECT

private slots:
    void initialStateIsEmpty();
    void rowCellsFollowTheChosenRow_data();
    void rowCellsFollowTheChosenRow();
    void guessRevealsEveryMatchingCellAndCountsOneAttempt_data();
    void guessRevealsEveryMatchingCellAndCountsOneAttempt();
    void scoreMatchesTheWorkedExamples_data();
    void scoreMatchesTheWorkedExamples();
    void scoreIsTheIntegerQuotientOf7500ForEveryCount();
    void resetKeepsTheWordAndItsRow();
    void hitPercentIsTheShareOfAttemptsThatRevealed_data();
    void hitPercentIsTheShareOfAttemptsThatRevealed();
    void rowInPlayIsCompleteOnlyAtItsEnd_data();
    void rowInPlayIsCompleteOnlyAtItsEnd();
};

// Goes from a length to its row through the number of cells open when that row starts: 11 gives
// 12, because the 12-cell row fills first, and 12 leads back to the 11-cell row. The result is
// dereferenced unchecked, so the length must be that of a real row, 3 to 12.
static const BoardRow& RowOfLength(int length)
{
    return *RowForRevealedCount(MakeBoardRow(length).Start);
}

void TestGameState::initialStateIsEmpty()
{
    const GameState state;
    QVERIFY(state.CurrentWord.empty());
    for (int cell : state.RowCells)
        QCOMPARE(cell, NoCell);
    QCOMPARE(state.WordLength, 0);
    QCOMPARE(state.RevealedCount, 0);
    QCOMPARE(state.AttemptCount, 0);
    QCOMPARE(state.HitCount, 0);
    QCOMPARE(state.Score, 0);
}

// Cells are numbered from the top while play climbs from the bottom, so 3 cells take 1 to 3 and 12
// take 64 to 75. All twelve slots are compared, because a shorter row must clear what a longer one
// left: after 12 and then 11, the last slot would otherwise still hold 75.
void TestGameState::rowCellsFollowTheChosenRow_data()
{
    QTest::addColumn<QList<int>>("lengths"); // rows chosen one after another
    QTest::addColumn<CellList>("rowCells");
    QTest::newRow("bottom row") << QList<int>{12}
                                << CellList{64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
    QTest::newRow("11 after 12 frees slot 11")
        << QList<int>{12, 11} << CellList{53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, NoCell};
    QTest::newRow("10-cell row") << QList<int>{12, 11, 10}
                                 << CellList{43, 44, 45, 46, 47,     48,
                                             49, 50, 51, 52, NoCell, NoCell};
    QTest::newRow("top row") << QList<int>{12, 3}
                             << CellList{1,      2,      3,      NoCell, NoCell, NoCell,
                                         NoCell, NoCell, NoCell, NoCell, NoCell, NoCell};
}

void TestGameState::rowCellsFollowTheChosenRow()
{
    QFETCH(QList<int>, lengths);
    QFETCH(CellList, rowCells);
    GameState state;
    for (int length : lengths)
        PointRowCells(state, RowOfLength(length));
    QCOMPARE(CellList(state.RowCells.begin(), state.RowCells.end()), rowCells);
}

void TestGameState::guessRevealsEveryMatchingCellAndCountsOneAttempt_data()
{
    QTest::addColumn<int>("rowLength");
    QTest::addColumn<QByteArray>("word"); // Windows-1251
    QTest::addColumn<int>("code");
    QTest::addColumn<CellList>("revealed");
    // КАРАВАН: А at positions 1, 3 and 5.
    QTest::newRow("three at once")
        << 7 << QByteArray("\xCA\xC0\xD0\xC0\xC2\xC0\xCD") << 0xC0 << CellList{20, 22, 24};
    QTest::newRow("first and last") << 3 << QByteArray("\xCA\xCE\xCA") << 0xCA << CellList{1, 3};
    QTest::newRow("miss") << 3 << QByteArray("\xCA\xCE\xD2") << 0xDF << CellList{};
    QTest::newRow("Щ is 0xD9") << 4 << QByteArray("\xD9\xE8\xD2\xDB") << 0xD9 << CellList{4};
    QTest::newRow("small letter never matches")
        << 3 << QByteArray("\xEA\xCE\xD2") << 0xCA << CellList{};
    // Ё has a code of its own, 0xA8, away from the run of the other capitals, so a guess of Е,
    // 0xC5, must not open it.
    QTest::newRow("Ё is not Е") << 3 << QByteArray("\xA8\xC6\xC8") << 0xC5 << CellList{};
    QTest::newRow("empty word") << 12 << QByteArray() << 0xC0 << CellList{};
    // A 12-letter word left in play over the 11-cell row: the twelfth position has
    // no cell and must not be written or counted.
    QTest::newRow("word longer than its row")
        << 11 << QByteArray("\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xC0") << 0xC0
        << CellList{53};
    // Twenty matching letters open only the twelve cells there are, and RevealedCount grows by 12,
    // not by 20.
    QTest::newRow("word longer than any row")
        << 12 << QByteArray(20, '\xC1') << 0xC1
        << CellList{64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
}

void TestGameState::guessRevealsEveryMatchingCellAndCountsOneAttempt()
{
    QFETCH(int, rowLength);
    QFETCH(QByteArray, word);
    QFETCH(int, code);
    QFETCH(CellList, revealed);
    GameState state;
    // The count starts where the row does, as in play. Attempts start at 4, so that the check for
    // 5 sees an increase and not a value set outright.
    state.RevealedCount = RowOfLength(rowLength).Start;
    state.AttemptCount = 4;
    PointRowCells(state, RowOfLength(rowLength));
    state.CurrentWord = word.toStdString();

    const std::vector<int> cells = GuessLetter(state, static_cast<LetterCode>(code));

    QCOMPARE(CellList(cells.begin(), cells.end()), revealed);
    QCOMPARE(state.AttemptCount, 5);
    // A hit is a guess that opened something, however many cells it opened: the three А of КАРАВАН
    // make one hit.
    QCOMPARE(state.HitCount, revealed.isEmpty() ? 0 : 1);
    QCOMPARE(state.RevealedCount, RowOfLength(rowLength).Start + revealed.size());
    // The word was assigned directly after PointRowCells, so its length can only have been set by
    // GuessLetter. It is the word's own length, 20 for the 20-letter word, not the row's.
    QCOMPARE(state.WordLength, word.size());
    QCOMPARE(QByteArray::fromStdString(state.CurrentWord), word);
}

void TestGameState::scoreMatchesTheWorkedExamples_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("score");
    // The quotient is cut, not rounded: 7500 / 76 is 98.68 and scores 98. Past 7500 attempts it
    // falls to 0, and no attempts score 0 as well, where there is nothing to divide by.
    const int examples[][2] = {{10, 750}, {60, 125}, {64, 117}, {75, 100}, {76, 98},
                               {80, 93},  {90, 83},  {100, 75}, {120, 62}, {150, 50},
                               {7500, 1}, {7501, 0}, {0, 0}};
    for (const auto& [attempts, score] : examples)
        QTest::addRow("%d attempts", attempts) << attempts << score;
}

void TestGameState::scoreMatchesTheWorkedExamples()
{
    QFETCH(int, attempts);
    QTEST(ScoreFor(attempts), "score");
}

void TestGameState::scoreIsTheIntegerQuotientOf7500ForEveryCount()
{
    for (int attempts = 1; attempts <= 100000; ++attempts) {
        if (ScoreFor(attempts) != 7500 / attempts)
            QFAIL(qPrintable(
                QString("score for %1 attempts is %2").arg(attempts).arg(ScoreFor(attempts))));
    }
}

void TestGameState::resetKeepsTheWordAndItsRow()
{
    GameState state;
    PointRowCells(state, RowOfLength(8));
    state.CurrentWord = "\xCC\xC0\xD8\xC8\xCD\xC0";
    state.RevealedCount = 45;
    state.AttemptCount = 30;
    state.HitCount = 20;
    state.Score = 250;
    ResetCounters(state);
    // A count of 0 belongs to the 12-cell row, whose first cell is 64, yet RowCells must still
    // begin at 26, the first cell of the 8-cell row: a reset does not choose a row. The score
    // outlives the counters too.
    QCOMPARE(state.RevealedCount, 0);
    QCOMPARE(state.AttemptCount, 0);
    QCOMPARE(state.HitCount, 0);
    QCOMPARE(state.Score, 250);
    QCOMPARE(state.CurrentWord, std::string("\xCC\xC0\xD8\xC8\xCD\xC0"));
    QCOMPARE(state.RowCells[0], 26);
}

// A whole board played through GuessLetter: each row's word, and the letters pressed on it.
void TestGameState::hitPercentIsTheShareOfAttemptsThatRevealed_data()
{
    QTest::addColumn<QByteArrayList>("words"); // the 12-letter row's first
    QTest::addColumn<QByteArray>("pressed");   // the same letters on every row
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("percent");
    QByteArrayList alternating; // АБАБ…, as the browser tests rig the lists
    // Longest first, because the test finds each row by the cells open so far: a word has to fill
    // its row exactly for the next row to be reached.
    for (int length = MaxRowLength; length >= MinRowLength; --length) {
        QByteArray word;
        for (int i = 0; i < length; ++i)
            word += i % 2 ? '\xC1' : '\xC0';
        alternating << word;
    }
    // Two letters a row: 20 attempts, a score past 100, and no miss.
    QTest::newRow("no miss, a score of 375") << alternating << QByteArray("\xC0\xC1") << 375 << 100;
    // «В» first on every row: 30 attempts, 20 of them hits.
    QTest::newRow("a miss on every row") << alternating << QByteArray("\xC2\xC0\xC1") << 250 << 66;
    // All 32 letters on every row, as a player who presses every key.
    QByteArray everyLetter;
    // On each row two of the 32 letters hit and thirty miss. Ten rows make 320 attempts with 20
    // hits: 7500 / 320 is cut to 23, and 2000 / 320 to 6.
    for (int code = 0xC0; code <= 0xDF; ++code)
        everyLetter += static_cast<char>(code);
    QTest::newRow("every key on every row") << alternating << everyLetter << 23 << 6;
}

void TestGameState::hitPercentIsTheShareOfAttemptsThatRevealed()
{
    QFETCH(QByteArrayList, words);
    QFETCH(QByteArray, pressed);
    GameState state;
    // With no attempts the share is 0, not a division by zero.
    QCOMPARE(HitPercent(state), 0);
    for (const QByteArray& word : words) {
        // The row is chosen once for each word. Letters pressed after it is full still count as
        // misses on that row and open nothing in the next.
        PointRowCells(state, *RowForRevealedCount(state.RevealedCount));
        state.CurrentWord = word.toStdString();
        for (const char letter : pressed)
            GuessLetter(state, static_cast<LetterCode>(letter));
    }
    QCOMPARE(state.RevealedCount, CellCount);
    QTEST(ScoreFor(state.AttemptCount), "score");
    QTEST(HitPercent(state), "percent");
}

// What the screen reader is told at a tick: a row just completed, not a miss at a row start.
void TestGameState::rowInPlayIsCompleteOnlyAtItsEnd_data()
{
    QTest::addColumn<int>("rowLength"); // 0: no row drawn yet
    QTest::addColumn<int>("revealed");
    QTest::addColumn<bool>("complete");
    QTest::newRow("no row yet") << 0 << 0 << false;
    QTest::newRow("bottom row, nothing open") << 12 << 0 << false;
    QTest::newRow("bottom row, one short") << 12 << 11 << false;
    QTest::newRow("bottom row complete") << 12 << 12 << true;
    // Twelve open cells are both the end of the 12-cell row and the start of the 11-cell one. The
    // cells already point at the 11-cell row, so it is not complete until 12 + 11 = 23.
    QTest::newRow("11-cell row, miss at its start") << 11 << 12 << false;
    QTest::newRow("11-cell row complete") << 11 << 23 << true;
    QTest::newRow("top row complete: the board") << 3 << 75 << true;
    // ResetCounters leaves the cells on the 3-cell row, which starts at 72 open cells, so a count
    // of 0 must not pass for its end.
    QTest::newRow("new game over the last row") << 3 << 0 << false;
}

void TestGameState::rowInPlayIsCompleteOnlyAtItsEnd()
{
    QFETCH(int, rowLength);
    QFETCH(int, revealed);
    GameState state;
    if (rowLength != 0)
        PointRowCells(state, RowOfLength(rowLength));
    state.RevealedCount = revealed;
    QTEST(RowInPlayComplete(state), "complete");
}

QTEST_APPLESS_MAIN(TestGameState)
#include "tst_gamestate.moc"
