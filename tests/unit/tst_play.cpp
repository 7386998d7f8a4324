/*
 * Plays a letter-guessing game through its window with simulated clicks, and checks the board, the
 * attempt count, the score, the error boxes and the notes given to a screen reader. Each test
 * starts from fresh word lists, an error box watcher and a new form, and fails at the end if an
 * error box came up that it did not expect. A turn has a fixed order: Up() draws a word for a row,
 * Press() clicks letters, and WaitForTick() lets the timer decide whether "Вверх" is offered
 * again. The form's text is Windows-1251, so it is converted, or compared in that encoding.
 */
#include "Unit1.h"
#include "WindowTest.h"
#include "framework/qt/Win1251.h"

#include "Spoken.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// The first word of each list; two-word lists make every draw certain, since a
// list's last word is never drawn.
static const QMap<int, QString> Words = {
    {12, "ВЕЛОСИПЕДИСТ"}, {11, "ТЕЛЕВИДЕНИЕ"}, {10, "АВТОМОБИЛЬ"}, {9, "ШОКОЛАДКА"},
    {8, "КАРАНДАШ"},      {7, "КАРАВАН"},      {6, "МАШИНА"},      {5, "КНИГА"},
    {4, "МАМА"},          {3, "КОТ"},
};

// Keeps the first occurrence of each letter in word order: МАМА gives МА, ВЕЛОСИПЕДИСТ gives
// ВЕЛОСИПДТ. One press opens every cell with its letter and disables the button, so pressing the
// raw word would fail in Press() at the first repeat.
static QString DistinctLetters(const QString& word)
{
    QString letters;
    for (QChar letter : word)
        if (!letters.contains(letter))
            letters += letter;
    return letters;
}

// Qt Test runs init() before and cleanup() after each test slot, and repeats a slot that has a
// matching _data() function once per data row, so no game state carries over between rows.
class TestPlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeGameClimbsToTheTopAndShowsTheScore();
    void upIsOfferedExactlyAtRowStarts_data();
    void upIsOfferedExactlyAtRowStarts();
    void quickPressesAreAnsweredByOneTick();
    void pressesAfterCompletionLowerTheScore();
    void newGameStartsOverFromTheBottomRow_data();
    void newGameStartsOverFromTheBottomRow();
    void newGameRightAfterAPressGivesOneTick();
    void listMissingMidGameKeepsThePreviousWord();
    void listMissingAtTheFirstUpLeavesNothingToReveal();
    void listFixedWhileRunningIsReadAtTheNextUp();
    void letterWithoutAButtonNeverCompletesItsRow();
    void upOnAFullBoardOnlyEnablesTheLetters();
    void boxesReadWholeToAScreenReader_data();
    void boxesReadWholeToAScreenReader();
    void completedRowLeavesTheFocusAloneWithoutAScreenReader();
    void notesOfOneMomentAreSpokenAsOne_data();
    void notesOfOneMomentAreSpokenAsOne();

private:
    void Up() { QTest::mouseClick(WidgetOf(form_->Start), Qt::LeftButton); }
    void Press(QChar letter);
    void PressAll(const QString& letters);
    // Runs the event loop until the timer is off, and returns at once if it is not running. A
    // timeout here leaves only this helper; the calling test goes on, already marked as failed.
    void WaitForTick() { QTRY_VERIFY(!form_->Timer1.Enabled()); }
    QString RowText(int length);
    int PlayWholeGame();

    // Declared in the order of creation, so implicit destruction would also drop the form first
    // and the lists last, as cleanup() does.
    std::unique_ptr<ListFolder> lists_;
    std::unique_ptr<ErrorBoxWatcher> errors_;
    std::unique_ptr<TForm1> form_;
};

void TestPlay::init()
{
    lists_ = std::make_unique<ListFolder>();
    // The second word is a filler as long as the first, such as ЯЯЯ for three letters. Я occurs in
    // no word of the table, so a drawn filler would show at once, and tests can use Я as a certain
    // miss.
    for (auto word = Words.begin(); word != Words.end(); ++word)
        lists_->Write(word.key(), {word.value(), QString(word.key(), QChar(u'Я'))});
    errors_ = std::make_unique<ErrorBoxWatcher>();
    form_ = std::make_unique<TForm1>();
    WindowOf(*form_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WindowOf(*form_)));
}

void TestPlay::cleanup()
{
    // Read before the watcher is destroyed, but checked only after all three objects are gone,
    // since a failing QVERIFY2 returns and would skip the teardown. Tests that expect an error box
    // must therefore clear the list themselves.
    const bool unexpectedErrors = !errors_->boxes.empty();
    form_.reset();
    errors_.reset();
    lists_.reset();
    QVERIFY2(!unexpectedErrors, "an error box came up");
}

// Finds the button by its caption, so the order of the buttons does not matter. The letter must
// still be enabled, because a click on a disabled button does nothing, and it must be disabled
// afterwards. A failed check returns from this helper only.
void TestPlay::Press(QChar letter)
{
    for (int number = 1; number <= LetterCount; ++number) {
        if (ButtonOf(form_->Button(number))->text() == letter) {
            QVERIFY2(form_->Button(number).Enabled(), qPrintable(QString(letter) + " is disabled"));
            QTest::mouseClick(WidgetOf(form_->Button(number)), Qt::LeftButton);
            QVERIFY(!form_->Button(number).Enabled());
            return;
        }
    }
    QFAIL("no such letter");
}

void TestPlay::PressAll(const QString& letters)
{
    for (QChar letter : letters)
        Press(letter);
}

// The row's cells as the player sees them, "_" for an empty cell.
QString TestPlay::RowText(int length)
{
    const BoardRow row = MakeBoardRow(length);
    QString text;
    for (int position = 0; position < length; ++position) {
        const QString cell = FromWin1251(form_->Edit(row.Cell(position)).Text());
        text += cell.isEmpty() ? "_" : cell;
    }
    return text;
}

// Plays each row with only the letters it needs and returns the number of presses, or -1 if
// "Вверх" is not offered or a finished row shows the wrong word. QVERIFY cannot be used here,
// since it returns no value; callers check for a positive result instead.
int TestPlay::PlayWholeGame()
{
    int attempts = 0;
    for (const BoardRow& row : BoardRows) {
        const QString word = Words[row.Length];
        if (!form_->Start.Enabled())
            return -1;
        Up();
        PressAll(DistinctLetters(word));
        attempts += DistinctLetters(word).size();
        WaitForTick();
        if (RowText(row.Length) != word)
            return -1;
    }
    return attempts;
}

void TestPlay::wholeGameClimbsToTheTopAndShowsTheScore()
{
    QCOMPARE(form_->Edit(76).Text(), std::string());
    const int attempts = PlayWholeGame();
    QVERIFY(attempts > 0);

    // The rows have 12 down to 3 cells, 75 in all, and cell 76 is the attempts box.
    QCOMPARE(form_->Game().RevealedCount, 75);
    QCOMPARE(form_->Edit(76).Text(), std::to_string(attempts));
    QVERIFY(!form_->Start.Enabled());
    QVERIFY(form_->Label2.Visible() && form_->Label2.Enabled());
    QVERIFY(form_->Label3.Visible() && form_->Label3.Enabled());
    QCOMPARE(LabelOf(form_->Label2)->text(), QString("Поздравляем! Ваш результат:"));
    // Integer division: the ten words take 9+7+9+6+6+5+5+5+2+3 = 57 presses, so the score is 7500
    // / 57 = 131.
    QCOMPARE(form_->Label3.Caption(), std::to_string(7500 / attempts));
    // Each shows its whole caption, and the scroll range reaches the lower.
    for (TLabel* result : {&form_->Label2, &form_->Label3}) {
        QCOMPARE(WidgetOf(*result)->size(), WidgetOf(*result)->sizeHint());
        QVERIFY(WidgetOf(*result)->geometry().bottom() < ClientOf(*form_)->minimumHeight());
    }
    QCOMPARE(std::string(form_->Memo1.Lines[0]), ToWin1251(Words[3]));
    // Later ticks keep the game over.
    form_->Timer1.SetEnabled(true);
    WaitForTick();
    QVERIFY(!form_->Start.Enabled());
}

void TestPlay::upIsOfferedExactlyAtRowStarts_data()
{
    QTest::addColumn<QString>("pressed"); // on the bottom row: ВЕЛОСИПЕДИСТ
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("upOffered");
    QTest::newRow("nothing pressed") << ""
                                     << "____________" << true;
    QTest::newRow("a miss at the row start") << "Я"
                                             << "____________" << true;
    QTest::newRow("two misses") << "ЯЮ"
                                << "____________" << true;
    // Е stands at positions 1 and 7, counted from 0, so one press opens two cells. A partly open
    // row is enough to withdraw "Вверх".
    QTest::newRow("the first hit") << "ЯЕ"
                                   << "_Е_____Е____" << false;
    // Д at position 8 and Т at position 11 are still closed.
    QTest::newRow("all but one letter") << "ВЕЛОСИП"
                                        << "ВЕЛОСИПЕ_ИС_" << false;
    QTest::newRow("the completing press") << "ВЕЛОСИПДТ"
                                          << "ВЕЛОСИПЕДИСТ" << true;
}

void TestPlay::upIsOfferedExactlyAtRowStarts()
{
    QFETCH(QString, pressed);
    QFETCH(QString, row);
    QFETCH(bool, upOffered);
    Up();
    QCOMPARE(form_->Game().CurrentWord, ToWin1251(Words[12]));
    for (int number = 1; number <= LetterCount; ++number)
        QVERIFY(form_->Button(number).Enabled());
    PressAll(pressed);
    QVERIFY(form_->Start.Enabled()); // decided only at the tick
    if (!pressed.isEmpty())
        WaitForTick();
    QCOMPARE(RowText(12), row);
    QCOMPARE(form_->Start.Enabled(), upOffered);
    QCOMPARE(form_->Game().AttemptCount, pressed.size());
    // With no attempts the box is empty, not "0".
    QCOMPARE(form_->Edit(76).Text(), pressed.isEmpty() ? "" : std::to_string(pressed.size()));
}

void TestPlay::quickPressesAreAnsweredByOneTick()
{
    Up();
    QElapsedTimer sinceFirstPress;
    QList<qint64> ticks;
    QString attemptsAtTick;
    // Starts as true, so the final check can pass only if the slot below ran and saw the button
    // disabled.
    bool upAtTick = true;
    // Qt calls directly connected slots in the order they were connected, so this one sees the
    // form as the slots connected before it left it.
    connect(TimerOf(form_->Timer1), &QTimer::timeout, this, [&] {
        ticks << sinceFirstPress.elapsed();
        attemptsAtTick = FromWin1251(form_->Edit(76).Text());
        upAtTick = form_->Start.Enabled();
    });
    sinceFirstPress.start();
    PressAll("ВЕЛ");
    QTRY_COMPARE(ticks.size(), 1);
    // Gives a second tick time to arrive; without the wait, one tick per press could go unnoticed.
    QTest::qWait(250);
    QCOMPARE(ticks.size(), 1);
    QVERIFY2(ticks[0] >= 100, qPrintable(QString("tick after %1 ms").arg(ticks[0])));
    QCOMPARE(attemptsAtTick, QString("3"));
    QVERIFY(!upAtTick);
}

void TestPlay::pressesAfterCompletionLowerTheScore()
{
    const int attempts = PlayWholeGame();
    QVERIFY(attempts > 0);
    Press(u'Я'); // not in КОТ, so still enabled
    WaitForTick();
    // One more miss makes 58 attempts, and 7500 / 58 gives 129, so the shown score drops from 131.
    QCOMPARE(form_->Label3.Caption(), std::to_string(7500 / (attempts + 1)));
    QVERIFY(!form_->Start.Enabled());
    QCOMPARE(form_->Game().RevealedCount, 75);
}

void TestPlay::newGameStartsOverFromTheBottomRow_data()
{
    QTest::addColumn<int>("rowsCompleted");
    QTest::addColumn<QString>("alsoPressed");
    QTest::newRow("right after start") << 0 << "";
    // After the bottom row, ТЕ opens five cells of ТЕЛЕВИДЕНИЕ, so the new game has to clear both
    // a full row and a partly open one.
    QTest::newRow("in the middle of a row") << 1 << "ТЕ";
    QTest::newRow("after completion") << 10 << "";
}

void TestPlay::newGameStartsOverFromTheBottomRow()
{
    QFETCH(int, rowsCompleted);
    QFETCH(QString, alsoPressed);
    if (rowsCompleted == 10) {
        QVERIFY(PlayWholeGame() > 0);
    } else {
        for (int row = 0; row < rowsCompleted; ++row) {
            Up();
            PressAll(DistinctLetters(Words[BoardRows[row].Length]));
            WaitForTick();
        }
        if (!alsoPressed.isEmpty()) {
            Up();
            PressAll(alsoPressed);
            WaitForTick();
        }
    }
    // Taken as a copy, because the same field is compared after the restart: the old word stays
    // until the next Up() draws another.
    const std::string lastWord = form_->Game().CurrentWord;

    ActionOf(form_->N2)->trigger();
    WaitForTick();

    for (int number = 1; number <= 76; ++number)
        QCOMPARE(form_->Edit(number).Text(), std::string());
    for (int number = 1; number <= LetterCount; ++number)
        QVERIFY(!form_->Button(number).Enabled());
    QVERIFY(!form_->Label2.Visible() && !form_->Label3.Visible());
    QVERIFY(!form_->Label2.Enabled() && !form_->Label3.Enabled());
    QVERIFY(form_->Start.Enabled());
    QCOMPARE(form_->Game().RevealedCount, 0);
    QCOMPARE(form_->Game().AttemptCount, 0);
    QCOMPARE(form_->Game().CurrentWord, lastWord);

    Up();
    QCOMPARE(form_->Game().CurrentWord, ToWin1251(Words[12]));
    // The bottom row takes the last 12 of the 75 cells, 64 to 75.
    QCOMPARE(form_->Game().RowCells.front(), 64);
    PressAll("ВЕЛОСИПДТ");
    WaitForTick();
    QCOMPARE(RowText(12), Words[12]);
    QVERIFY(form_->Start.Enabled());
}

// The restart comes while the tick of the press is still pending. Both must be served by a single
// tick, which finds an empty board and so leaves "Вверх" enabled.
void TestPlay::newGameRightAfterAPressGivesOneTick()
{
    Up();
    int ticks = 0;
    connect(TimerOf(form_->Timer1), &QTimer::timeout, this, [&] { ++ticks; });
    Press(u'Е');
    ActionOf(form_->N2)->trigger();
    QTRY_COMPARE(ticks, 1);
    QTest::qWait(250);
    QCOMPARE(ticks, 1);
    QVERIFY(form_->Start.Enabled());
    QCOMPARE(RowText(12), QString(12, '_'));
}

void TestPlay::listMissingMidGameKeepsThePreviousWord()
{
    Up();
    PressAll("ВЕЛОСИПДТ");
    WaitForTick();
    lists_->Remove(11);

    Up();
    QCOMPARE(errors_->boxes.size(), 1u);
    QCOMPARE(errors_->boxes[0].text, QString("Cannot open file 11.txt."));
    QCOMPARE(errors_->boxes[0].caption, QString("tst_play"));
    errors_->boxes.clear();
    // What the handler did before the draw failed stays done.
    for (int number = 1; number <= LetterCount; ++number)
        QVERIFY(form_->Button(number).Enabled());
    // The eleven-letter row lies just before cell 64, at 53 to 63. Its indexes 0 to 10 hold cells,
    // and index 11 holds NoCell.
    QCOMPARE(form_->Game().RowCells[0], 53);
    QCOMPARE(form_->Game().RowCells[11], NoCell);
    QCOMPARE(form_->Game().CurrentWord, ToWin1251(Words[12]));
    QVERIFY(form_->Start.Enabled());

    // The twelve-letter word now stands over an eleven-cell row: its last letter
    // has no cell there and must be written nowhere.
    Press(u'Т');
    WaitForTick();
    QCOMPARE(form_->Game().RevealedCount, 12);
    // Nine presses completed the bottom row, and Т is the tenth. It counts as an attempt although
    // it opens nothing, so the revealed count stays at 12 and the row above can still be drawn.
    QCOMPARE(form_->Game().AttemptCount, 10);
    QCOMPARE(RowText(11), QString(11, '_'));
    QCOMPARE(RowText(12), Words[12]);
    QVERIFY(form_->Start.Enabled());

    lists_->Write(11, {Words[11], "ЯЯЯЯЯЯЯЯЯЯЯ"});
    Up();
    QCOMPARE(form_->Game().CurrentWord, ToWin1251(Words[11]));
}

void TestPlay::listMissingAtTheFirstUpLeavesNothingToReveal()
{
    lists_->Remove(12);
    Up();
    QCOMPARE(errors_->boxes.size(), 1u);
    QCOMPARE(errors_->boxes[0].text, QString("Cannot open file 12.txt."));
    errors_->boxes.clear();
    // With no word drawn, the letters are still enabled and each press is counted, but there is
    // nothing to match, so the row stays empty and "Вверх" stays on offer.
    QVERIFY(form_->Game().CurrentWord.empty());
    PressAll("ВЕ");
    WaitForTick();
    QCOMPARE(form_->Edit(76).Text(), std::string("2"));
    QCOMPARE(RowText(12), QString(12, '_'));
    QVERIFY(form_->Start.Enabled());
}

void TestPlay::listFixedWhileRunningIsReadAtTheNextUp()
{
    lists_->Write(12, {"ВЕЛОСИПЕДИСТ"}); // one word only: nothing can be drawn
    Up();
    QCOMPARE(errors_->boxes.size(), 1u);
    QVERIFY(errors_->boxes[0].text.contains("12.txt"));
    errors_->boxes.clear();

    // The failed draw did not use up the row, so the next Up() reads the same list again. The
    // expected word is written first because the last one is never drawn.
    lists_->Write(12, {"ПАРАШЮТИСТКА", "ВЕЛОСИПЕДИСТ"});
    Up();
    QCOMPARE(form_->Game().CurrentWord, ToWin1251("ПАРАШЮТИСТКА"));
    // Pressing "Вверх" again before any letter draws again for the same row.
    lists_->Write(12, {"ВЕЛОСИПЕДИСТ", "ПАРАШЮТИСТКА"});
    Up();
    QCOMPARE(form_->Game().CurrentWord, ToWin1251("ВЕЛОСИПЕДИСТ"));
}

void TestPlay::letterWithoutAButtonNeverCompletesItsRow()
{
    lists_->Write(3, {"КОЁ", "ЯЯЯ"});
    // Letters are matched by exact case: the button Т does not open т, so the row stops at 11 of
    // 12 cells and "Вверх" stays disabled.
    lists_->Write(12, {"ВЕЛОСИПЕДИСт", "ЯЯЯЯЯЯЯЯЯЯЯЯ"}); // a small т at the end
    Up();
    PressAll("ВЕЛОСИПДТ");
    WaitForTick();
    QCOMPARE(RowText(12), QString("ВЕЛОСИПЕДИС_"));
    QCOMPARE(form_->Game().RevealedCount, 11);
    QVERIFY(!form_->Start.Enabled());
}

void TestPlay::upOnAFullBoardOnlyEnablesTheLetters()
{
    QVERIFY(PlayWholeGame() > 0);
    // A copy of the state, since the handler called below could change the form's own.
    const GameState before = form_->Game();
    // With every list gone, any attempt to draw would bring up an error box, so an empty box list
    // at the end shows that none was made.
    for (int length : Words.keys())
        lists_->Remove(length);
    // Nobody can click the disabled button; the handler itself must still hold.
    form_->StartClick();
    for (int number = 1; number <= LetterCount; ++number)
        QVERIFY(form_->Button(number).Enabled());
    QCOMPARE(form_->Game().CurrentWord, before.CurrentWord);
    QCOMPARE(form_->Game().RowCells, before.RowCells);
    QVERIFY(errors_->boxes.empty());
}

// A screen reader reads each box as one run of text: a cell its letter or "пусто",
// the attempts box its whole number. Qt's own gave a run of none, and the reader
// then read one character of it or nothing.
void TestPlay::boxesReadWholeToAScreenReader_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("open cell") << 64 << "В";
    QTest::newRow("closed cell") << 66 << "пусто";
    QTest::newRow("closed cell of another row") << 1 << "пусто";
    QTest::newRow("attempts box") << 76 << "12";
}

void TestPlay::boxesReadWholeToAScreenReader()
{
    QFETCH(int, box);
    QFETCH(QString, spoken);
    Up();
    PressAll("ВЕАБЖГКМНРУФ"); // ВЕЛОСИПЕДИСТ: two hits, ten misses
    QAccessibleInterface* reader =
        QAccessible::queryAccessibleInterface(WidgetOf(form_->Edit(box)));
    QVERIFY(reader && reader->textInterface());
    QAccessibleTextInterface* text = reader->textInterface();
    // The length must be that of the spoken text, not of the visible one: a closed cell is empty
    // on screen but reports the 5 characters of "пусто".
    QCOMPARE(text->characterCount(), spoken.size());
    QCOMPARE(text->text(0, text->characterCount()), spoken);
    // The impossible start values show that attributes() really filled in both ends of the run.
    int start = -1, end = -1;
    text->attributes(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, int(spoken.size())));
    QVERIFY(reader->state().readOnly);
}

// Only a screen reader's user is led to "Вверх"; a sighted player's focus stays put.
void TestPlay::completedRowLeavesTheFocusAloneWithoutAScreenReader()
{
    // A precondition: with accessibility active, the focus would be expected to move.
    QVERIFY(!QAccessible::isActive());
    Up();
    PressAll(DistinctLetters(Words[12]));
    // Taken after the last press and before the tick, so any change found later came from the tick
    // that completes the row.
    QWidget* focus = WindowOf(*form_)->focusWidget();
    QVERIFY(focus && focus != WidgetOf(form_->Start));
    WaitForTick();
    QVERIFY(form_->Start.Enabled());
    QCOMPARE(WindowOf(*form_)->focusWidget(), focus);
}

// What a screen reader is given while one listens: each note as raised, on either
// platform's route, and the focus then.
struct Heard {
    QStringList notes;
    QWidget* focusAtLastNote = nullptr;
};
// Global because QAccessible::installUpdateHandler() takes a plain function pointer, which cannot
// carry a context.
static Heard heard;

// Takes the note from the name of a shown notification or from the value of a value change. Other
// events, such as focus changes, are dropped so that they neither add a note nor overwrite the
// recorded focus.
static void Hear(QAccessibleEvent* event)
{
    QString note;
    if (event->type() == QAccessible::ObjectShow &&
        event->accessibleInterface()->role() == QAccessible::Notification)
        note = event->accessibleInterface()->text(QAccessible::Name); // AT-SPI
    else if (event->type() == QAccessible::ValueChanged)
        note = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString(); // UIA
    else
        return;
    heard.notes << note;
    heard.focusAtLastNote = QApplication::focusWidget();
}

// A press's note and its tick's are one; so are two quick presses'. The focus is on
// "Вверх" before a finished row is told.
void TestPlay::notesOfOneMomentAreSpokenAsOne_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("apart"); // ms
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<bool>("upHasTheFocus");
    const QString drawn = QString::fromStdString(Spoken::WordDrawn(12));
    // The test's word is twelve А, so a single hit opens all 12 cells and the tick that follows
    // completes the row.
    const std::vector<std::string> row(12, "А");
    const auto said = [](const std::string& text) { return QString::fromStdString(text); };
    QTest::newRow("a press alone")
        << "Б" << 0 << QStringList{drawn, said(Spoken::Miss("Б"))} << false;
    QTest::newRow("a press and its tick")
        << "А" << 0 << QStringList{drawn, said(Spoken::Hit("А", row) + " " + Spoken::RowComplete())}
        << true;
    QTest::newRow("two presses 50 ms apart")
        << "БВ" << 50 << QStringList{drawn, said(Spoken::Miss("Б") + " " + Spoken::Miss("В"))}
        << false;
    // No letter is pressed, so the focus is still on "Вверх" from the click that drew the word.
    QTest::newRow("Вверх and its draw") << "" << 0 << QStringList{drawn} << true;
}

void TestPlay::notesOfOneMomentAreSpokenAsOne()
{
    QFETCH(QString, letters);
    QFETCH(int, apart);
    QFETCH(QStringList, notes);
    QFETCH(bool, upHasTheFocus);
    lists_->Write(12, {QString(12, QChar(u'А')), QString(12, QChar(u'Я'))});
    // The record outlives a data row, so notes of the previous row must be cleared first.
    heard = {};
    QAccessible::installUpdateHandler(Hear);
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    platform->setActive(true);
    // Runs on every way out, including the early return of a failed check. Otherwise accessibility
    // would stay active for later tests, and the handler would stay installed.
    const auto quiet = qScopeGuard([platform] {
        platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    });

    Up();
    // The note about the draw must be out before the first press, or the two could be joined into
    // one.
    QTRY_COMPARE(heard.notes, notes.mid(0, 1));
    for (QChar letter : letters) {
        Press(letter);
        // The pause applies only between letters: for БВ it waits 50 ms after Б and just processes
        // events after В.
        QTest::qWait(letter == letters.back() ? 0 : apart);
    }
    QTRY_COMPARE(heard.notes, notes);
    QCOMPARE(heard.focusAtLastNote == WidgetOf(form_->Start), upHasTheFocus);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
BUKVOLAZ_APPLICATION_TEST_MAIN(TestPlay)
#include "tst_play.moc"
