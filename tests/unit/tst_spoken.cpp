// What a screen reader says for the window, as plain texts.
#include "Spoken.h"

#include <QtTest>

#include <string>
#include <vector>

namespace
{
// The texts as the tables state them.
QString Said(const std::string& text)
{
    // std::string carries UTF-8 here, and fromStdString decodes it as such. Comparing as QString
    // lets a failed check print readable Cyrillic.
    return QString::fromStdString(text);
}

std::vector<std::string> Cells(const QStringList& cells)
{
    // An empty QString becomes an empty std::string, which is how a closed cell is passed on.
    std::vector<std::string> texts;
    for (const QString& cell : cells)
        texts.push_back(cell.toStdString());
    return texts;
}
} // namespace

class TestSpoken : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a _data function first, then the function of the same name once for each row it
    // added.
    void patternReadsClosedCellsAsOneWord_data();
    void patternReadsClosedCellsAsOneWord();
    void hitNamesTheLetterThenThePattern();
    void missNamesTheLetter_data();
    void missNamesTheLetter();
    void wordDrawnTellsItsLength_data();
    void wordDrawnTellsItsLength();
    void resultIsTheCaptionAndTheScore_data();
    void resultIsTheCaptionAndTheScore();
    void rowCompleteSaysWhatComesNext();
};

void TestSpoken::patternReadsClosedCellsAsOneWord_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("pattern");
    // Three null strings. Closed cells side by side are each spoken, not merged into one word, so
    // the listener can count them.
    QTest::newRow("nothing open") << QStringList(3, QString()) << "пусто пусто пусто";
    // Seven cells give seven words: a closed cell is spoken in the middle and at the end of the
    // row alike.
    QTest::newRow("open at both ends")
        << QStringList{"В", "Е", "", "", "Е", "Д", ""} << "В Е пусто пусто Е Д пусто";
    QTest::newRow("all open") << QStringList{"К", "О", "Т"} << "К О Т";
    QTest::newRow("12 cells, every other")
        << QStringList{"А", "", "А", "", "А", "", "А", "", "А", "", "А", ""}
        << "А пусто А пусто А пусто А пусто А пусто А пусто";
}

void TestSpoken::patternReadsClosedCellsAsOneWord()
{
    QFETCH(QStringList, cells);
    // QTEST compares with the column of that name in the current row, so the expected text needs
    // no QFETCH.
    QTEST(Said(Spoken::RowPattern(Cells(cells))), "pattern");
}

void TestSpoken::hitNamesTheLetterThenThePattern()
{
    // The pattern passed in already has the letter opened. It stands twice in the row but is named
    // once before the colon, and a full stop ends the sentence.
    QCOMPARE(Said(Spoken::Hit("Е", {"", "Е", "", "Е"})), QString("Буква Е есть: пусто Е пусто Е."));
}

void TestSpoken::missNamesTheLetter_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("said");
    QTest::newRow("Ж") << "Ж"
                       << "Буквы Ж нет.";
    QTest::newRow("Щ") << "Щ"
                       << "Буквы Щ нет.";
}

void TestSpoken::missNamesTheLetter()
{
    QFETCH(QString, letter);
    // The letter goes in as UTF-8, two bytes for a Cyrillic one, and has to come out whole in the
    // middle of the sentence.
    QTEST(Said(Spoken::Miss(letter.toStdString())), "said");
}

void TestSpoken::wordDrawnTellsItsLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("said");
    // After "из" both 12 and 3 take the form "букв". A length ending in 1, such as 21, would need
    // "буквы", and no row here covers that.
    QTest::newRow("bottom row") << 12 << "Загадано слово из 12 букв.";
    QTest::newRow("top row") << 3 << "Загадано слово из 3 букв.";
}

void TestSpoken::wordDrawnTellsItsLength()
{
    QFETCH(int, length);
    QTEST(Said(Spoken::WordDrawn(length)), "said");
}

void TestSpoken::resultIsTheCaptionAndTheScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("said");
    QTest::newRow("119") << 119 << "Поздравляем! Ваш результат: 119";
    // Zero is spoken as a number like any other score. The attempts appear only in the row's name:
    // Result is given the score alone.
    QTest::newRow("0 after 7501 attempts") << 0 << "Поздравляем! Ваш результат: 0";
}

void TestSpoken::resultIsTheCaptionAndTheScore()
{
    QFETCH(int, score);
    QTEST(Said(Spoken::Result(score)), "said");
}

void TestSpoken::rowCompleteSaysWhatComesNext()
{
    QCOMPARE(Said(Spoken::RowComplete()), QString("Ряд собран. Дальше Вверх."));
}

// No application object is created, so these tests cannot use an event loop or anything else that
// needs one.
QTEST_APPLESS_MAIN(TestSpoken)
#include "tst_spoken.moc"
