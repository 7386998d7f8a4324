/*
 * Checks the table of board rows against a staircase written out by hand, then checks the two
 * lookups that turn a count of revealed cells into a row. Two numberings meet here: cells are
 * numbered from 1 at the top to 75 at the bottom right, while Start and End count revealed cells
 * from the bottom row up. Index 0 is therefore the row with the highest cell numbers and the
 * lowest counts.
 */
#include "game/BoardRows.h"

#include <QtTest>

#include <set>

class TestBoardRows : public QObject
{
    Q_OBJECT

private slots:
    void rowsMatchTheStaircase_data();
    void rowsMatchTheStaircase();
    void rowsCoverEveryCellOnceAndChainTheirCounts();
    void revealedCountChoosesItsRow_data();
    void revealedCountChoosesItsRow();
    void onlyTheTenRowStartsAreRowStarts();
};

// The staircase written out as the player sees it, independent of the formulas
// the table is built from.
void TestBoardRows::rowsMatchTheStaircase_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("wordList");
    QTest::newRow("bottom, 12 cells") << 0 << 12 << 64 << 75 << 0 << 12 << "12.txt";
    // Cell bounds include both ends, 53 to 63 being 11 cells, but End is exclusive: 12 to 23 is
    // also 11. Each Start repeats the End of the row before, and each LastCell is one below that
    // row's FirstCell.
    QTest::newRow("11 cells") << 1 << 11 << 53 << 63 << 12 << 23 << "11.txt";
    QTest::newRow("10 cells") << 2 << 10 << 43 << 52 << 23 << 33 << "10.txt";
    QTest::newRow("9 cells") << 3 << 9 << 34 << 42 << 33 << 42 << "9.txt";
    QTest::newRow("8 cells") << 4 << 8 << 26 << 33 << 42 << 50 << "8.txt";
    QTest::newRow("7 cells") << 5 << 7 << 19 << 25 << 50 << 57 << "7.txt";
    QTest::newRow("6 cells") << 6 << 6 << 13 << 18 << 57 << 63 << "6.txt";
    QTest::newRow("5 cells") << 7 << 5 << 8 << 12 << 63 << 68 << "5.txt";
    QTest::newRow("4 cells") << 8 << 4 << 4 << 7 << 68 << 72 << "4.txt";
    QTest::newRow("top, 3 cells") << 9 << 3 << 1 << 3 << 72 << 75 << "3.txt";
}

void TestBoardRows::rowsMatchTheStaircase()
{
    QFETCH(int, index);
    const BoardRow& row = BoardRows[index];
    QTEST(row.Length, "length");
    QTEST(row.FirstCell, "firstCell");
    QTEST(row.LastCell, "lastCell");
    QTEST(row.Start, "start");
    QTEST(row.End, "end");
    QTEST(QString::fromStdString(row.WordList()), "wordList");
    // Cell() takes a position counted from 0, so position 11 of the bottom row must be cell 75.
    QCOMPARE(row.Cell(row.Length - 1), row.LastCell);
}

void TestBoardRows::rowsCoverEveryCellOnceAndChainTheirCounts()
{
    std::set<int> cells;
    // Carries each row's End over to the next row, so a gap or an overlap in the counts fails at
    // the row where it begins.
    int expectedStart = 0;
    for (const BoardRow& row : BoardRows) {
        QCOMPARE(row.Start, expectedStart);
        for (int position = 0; position < row.Length; ++position)
            QVERIFY2(cells.insert(row.Cell(position)).second, "a cell belongs to two rows");
        expectedStart = row.End;
    }
    QCOMPARE(CellCount, 75);
    QCOMPARE(expectedStart, CellCount);
    // 75 different numbers with 1 as the lowest and 75 as the highest can only be 1 to 75 with
    // none left out.
    QCOMPARE(static_cast<int>(cells.size()), CellCount);
    QCOMPARE(*cells.begin(), 1);
    QCOMPARE(*cells.rbegin(), CellCount);
}

void TestBoardRows::revealedCountChoosesItsRow_data()
{
    QTest::addColumn<int>("revealed");
    QTest::addColumn<int>("rowLength"); // 0: no row
    QTest::newRow("new game") << 0 << 12;
    // The counts come in pairs around a boundary: with 11 revealed the 12-cell row is still being
    // filled, with 12 the 11-cell row begins.
    QTest::newRow("bottom row nearly done") << 11 << 12;
    QTest::newRow("bottom row complete") << 12 << 11;
    QTest::newRow("11-cell row nearly done") << 22 << 11;
    QTest::newRow("11-cell row complete") << 23 << 10;
    QTest::newRow("9-cell row start") << 33 << 9;
    QTest::newRow("top row start") << 72 << 3;
    QTest::newRow("top row nearly done") << 74 << 3;
    // 75 is the End of the top row, which is exclusive, so a full board has no current row, just
    // like counts outside the board.
    QTest::newRow("board full") << 75 << 0;
    QTest::newRow("past the board") << 76 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestBoardRows::revealedCountChoosesItsRow()
{
    QFETCH(int, revealed);
    QFETCH(int, rowLength);
    const BoardRow* row = RowForRevealedCount(revealed);
    // A null pointer stands for no row and is turned into the 0 of the data table.
    QCOMPARE(row ? row->Length : 0, rowLength);
}

void TestBoardRows::onlyTheTenRowStartsAreRowStarts()
{
    const std::set<int> starts = {0, 12, 23, 33, 42, 50, 57, 63, 68, 72};
    // Runs one step past the board at each end, so -1, 75 and 76 are shown not to be row starts.
    for (int revealed = -1; revealed <= CellCount + 1; ++revealed) {
        QCOMPARE(IsRowStart(revealed), starts.contains(revealed));
        // The row can be used without a null check: the comparison above has already tied this
        // count to one of the ten starts, and each of those lies on the board.
        if (IsRowStart(revealed))
            QCOMPARE(RowForRevealedCount(revealed)->Start, revealed);
    }
}

QTEST_APPLESS_MAIN(TestBoardRows)
#include "tst_boardrows.moc"
