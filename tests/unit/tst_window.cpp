/*
 * Checks the game's main window as a user meets it: geometry, fonts, colours, texts, focus order,
 * accessible names, scrolling and closing. A fresh, shown form is built before a test or data row
 * runs and destroyed afterwards, so a change made to that form cannot reach the next test. The
 * tests pick controls by number or member from the form and read the Qt widgets behind them
 * through helpers such as WidgetOf and ClientOf. Tests with a table take their rows from the slot
 * of the same name ending in _data. Where the window system answers late, the checks wait or retry
 * instead of comparing at once.
 */
#include "Unit1.h"
#include "WindowTest.h"
#include "game/Exception.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <thread>

// Qt Test finds the private slots by itself, runs them in the order declared and gives init,
// cleanup and names ending in _data their special roles. A new test must therefore be a private
// slot, and a plain helper must not stand among them.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasItsCaptionPlaceAndSize();
    void staircaseRowsStandInPlace_data();
    void staircaseRowsStandInPlace();
    void lettersStandLikeTheRussianKeyboard_data();
    void lettersStandLikeTheRussianKeyboard();
    void otherControlsStandInPlace_data();
    void otherControlsStandInPlace();
    void fontsFollowTheDesign();
    void menusAndMessageBoxesKeepTheDesktopsFont();
    void captionsKeepTheirRoom();
    void textsStayReadableOnAnyDesktop_data();
    void textsStayReadableOnAnyDesktop();
    void qtTextsComeInTheLocalesLanguage_data();
    void qtTextsComeInTheLocalesLanguage();
    void everythingStartsEmptyAndOnlyUpIsOffered();
    void menuOffersNewGameAndExit();
    void tabVisitsTheControlsInDesignOrder();
    void tabSkipsDisabledLettersAndTheHiddenMemo();
    void arrowsMoveOverTheWindowsKeyboard();
    void controlsCarryAccessibleNames();
    void windowIsNamedEvenMinimized_data();
    void windowIsNamedEvenMinimized();
    void shrinkingTheWindowBringsScrollBarsAndMovesNothing();

    void exitAndCloseBoxEndTheEventLoop_data();
    void exitAndCloseBoxEndTheEventLoop();
    void formThatFailsToBuildLeavesNoWindow();

private:
    // Holds the form of the running test: init fills it and cleanup empties it. A test may reset
    // it early, because resetting an empty pointer again does nothing.
    std::unique_ptr<TForm1> form_;
};

// Waiting for exposure matters because geometry, focus and visibility settle only once the window
// system has shown the window. If that fails, Qt Test does not run the test body.
void TestWindow::init()
{
    form_ = std::make_unique<TForm1>();
    WindowOf(*form_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WindowOf(*form_)));
}

// Qt Test calls this after a failed test as well, so a check that returns early leaves no fixture
// window behind for the next test.
void TestWindow::cleanup()
{
    form_.reset();
}

// The rectangle is relative to the parent widget, not to the screen. It therefore compares
// directly with design coordinates, and scrolling the parent does not change it.
static QRect BoundsOf(const TControl& control)
{
    return WidgetOf(control)->geometry();
}

void TestWindow::windowHasItsCaptionPlaceAndSize()
{
    QCOMPARE(WindowOf(*form_)->windowTitle(), QString("Букволаз"));
    // The frame rectangle includes the title bar and borders. The window system may apply it some
    // time after the window is shown, hence the retry.
    QTRY_COMPARE(WindowOf(*form_)->frameGeometry(), QRect(192, 117, 755, 814));
    // The controls' client area lies below the menu bar.
    QCOMPARE(ClientOf(*form_)->mapTo(WindowOf(*form_), QPoint(0, 0)).y(),
             WindowOf(*form_)->menuBar()->height());
}

// A row of n cells starts after the cells of all shorter rows and stands 40 lower than the row
// before. For n = 5 the first cell is 1 + 3 + 4 = 8, the top is 32 + 2 * 40 = 112 and the last
// cell's left edge is 24 + 4 * 48 = 216. The ten rows use the numbers 1 to 75 without a gap.
void TestWindow::staircaseRowsStandInPlace_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstEdit");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("lastLeft");
    QTest::newRow("3") << 3 << 1 << 32 << 120;
    QTest::newRow("4") << 4 << 4 << 72 << 168;
    QTest::newRow("5") << 5 << 8 << 112 << 216;
    QTest::newRow("6") << 6 << 13 << 152 << 264;
    QTest::newRow("7") << 7 << 19 << 192 << 312;
    QTest::newRow("8") << 8 << 26 << 232 << 360;
    QTest::newRow("9") << 9 << 34 << 272 << 408;
    QTest::newRow("10") << 10 << 43 << 312 << 456;
    QTest::newRow("11") << 11 << 53 << 352 << 504;
    QTest::newRow("12") << 12 << 64 << 392 << 552;
}

void TestWindow::staircaseRowsStandInPlace()
{
    QFETCH(int, length);
    QFETCH(int, firstEdit);
    QFETCH(int, top);
    QFETCH(int, lastLeft);
    for (int j = 0; j < length; ++j) {
        TEdit& cell = form_->Edit(firstEdit + j);
        QCOMPARE(WidgetOf(cell)->objectName(), QString("Edit%1").arg(firstEdit + j));
        QCOMPARE(BoundsOf(cell), QRect(24 + 48 * j, top, 41, 40));
        QVERIFY(BoxOf(cell)->isReadOnly());
    }
    // The loop computes positions from a formula, while this compares the row's end with a number
    // written in the table, so a wrong length or step cannot agree with itself.
    QCOMPARE(BoundsOf(form_->Edit(firstEdit + length - 1)).left(), lastLeft);
}

// Codes are Windows-1251. Button numbers follow the alphabet except that Щ is number 30: buttons 1
// to 25 have code 0xBF + number, 26 to 29 have 0xC0 + number, and 31 and 32 are back to 0xBF +
// number. Button 26 is thus Ъ, 0xC0 + 26 = 0xDA. Do not replace the column with one formula.
void TestWindow::lettersStandLikeTheRussianKeyboard_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Keys are listed row by row as they lie on screen. Neighbours are 56 apart and 49 wide, which
    // leaves a gap of 7, and the rows start at 24, 32 and 48. The last key of the top row stands
    // at 24 + 11 * 56 = 640.
    const struct {
        int button;
        const char* caption;
        int code, left, top;
    } keys[] = {
        {10, "Й", 0xC9, 24, 464},  {23, "Ц", 0xD6, 80, 464},  {20, "У", 0xD3, 136, 464},
        {11, "К", 0xCA, 192, 464}, {6, "Е", 0xC5, 248, 464},  {14, "Н", 0xCD, 304, 464},
        {4, "Г", 0xC3, 360, 464},  {25, "Ш", 0xD8, 416, 464}, {30, "Щ", 0xD9, 472, 464},
        {8, "З", 0xC7, 528, 464},  {22, "Х", 0xD5, 584, 464}, {26, "Ъ", 0xDA, 640, 464},
        {21, "Ф", 0xD4, 32, 520},  {27, "Ы", 0xDB, 88, 520},  {3, "В", 0xC2, 144, 520},
        {1, "А", 0xC0, 200, 520},  {16, "П", 0xCF, 256, 520}, {17, "Р", 0xD0, 312, 520},
        {15, "О", 0xCE, 368, 520}, {12, "Л", 0xCB, 424, 520}, {5, "Д", 0xC4, 480, 520},
        {7, "Ж", 0xC6, 536, 520},  {29, "Э", 0xDD, 592, 520}, {32, "Я", 0xDF, 48, 576},
        {24, "Ч", 0xD7, 104, 576}, {18, "С", 0xD1, 160, 576}, {13, "М", 0xCC, 216, 576},
        {9, "И", 0xC8, 272, 576},  {19, "Т", 0xD2, 328, 576}, {28, "Ь", 0xDC, 384, 576},
        {2, "Б", 0xC1, 440, 576},  {31, "Ю", 0xDE, 496, 576},
    };
    for (const auto& key : keys)
        QTest::addRow("%s", key.caption)
            << key.button << QString::fromUtf8(key.caption) << key.code << key.left << key.top;
}

void TestWindow::lettersStandLikeTheRussianKeyboard()
{
    QFETCH(int, button);
    QFETCH(int, left);
    QFETCH(int, top);
    TButton& key = form_->Button(button);
    QCOMPARE(WidgetOf(key)->objectName(), QString("Button%1").arg(button));
    // QTEST takes the expected value from the named column of the current row, so caption and code
    // need no QFETCH. The types must match the columns exactly, which is why the letter is
    // converted to int.
    QTEST(ButtonOf(key)->text(), "caption");
    QTEST(int(TForm1::LetterOf(button)), "code");
    QCOMPARE(BoundsOf(key), QRect(left, top, 49, 49));
}

void TestWindow::otherControlsStandInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("attempts box") << "Edit76" << QRect(560, 96, 73, 21);
    QTest::newRow("Вверх") << "Start" << QRect(552, 576, 121, 49);
    // The memo has a place although it stays hidden. Its right edge, 656 + 185 = 841, lies beyond
    // the window's outer width of 755.
    QTest::newRow("line store") << "Memo1" << QRect(656, 256, 185, 153);
}

void TestWindow::otherControlsStandInPlace()
{
    QFETCH(QString, name);
    // The lookup goes by object name, so renaming a control breaks this test even if its place is
    // right. A missing name gives null, which has to be caught before the geometry is read.
    auto* widget = ClientOf(*form_)->findChild<QWidget*>(name);
    QVERIFY(widget);
    QTEST(widget->geometry(), "bounds");
}

void TestWindow::fontsFollowTheDesign()
{
    // A cell shows its letter in the design's font; empty, it has none to show.
    for (int cell : {1, 75})
        form_->Edit(cell).SetText(ToWin1251(QString("Ж")));
    // Sizes are in pixels, not points, so the expected numbers do not depend on the screen's
    // resolution setting.
    const struct {
        QWidget* widget;
        int pixels;
        bool bold;
    } fonts[] = {
        {WidgetOf(form_->Edit(1)), 29, false},  {WidgetOf(form_->Edit(75)), 29, false},
        {WidgetOf(form_->Edit(76)), 11, false}, {WidgetOf(form_->Button(1)), 11, false},
        {WidgetOf(form_->Start), 16, false},    {WidgetOf(form_->Label1), 16, true},
        {WidgetOf(form_->Label2), 27, true},    {WidgetOf(form_->Label3), 27, true},
    };
    for (const auto& expected : fonts) {
        QCOMPARE(expected.widget->font().pixelSize(), expected.pixels);
        QCOMPARE(expected.widget->font().bold(), expected.bold);
        // The family Qt itself chooses from the design's list, on whatever this machine has.
        QFont designed;
        // Comparing the requested family names would not show which font is really used. QFontInfo
        // resolves both fonts on this machine, so the test holds whichever family of the list is
        // installed.
        designed.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"});
        designed.setPixelSize(expected.pixels);
        designed.setBold(expected.bold);
        QCOMPARE(QFontInfo(expected.widget->font()).family(), QFontInfo(designed).family());
    }
    for (TLabel* result : {&form_->Label2, &form_->Label3})
        QCOMPARE(WidgetOf(*result)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // Labels size themselves to their captions, keeping their place.
    QCOMPARE(WidgetOf(form_->Label1)->pos(), QPoint(368, 96));
    QCOMPARE(WidgetOf(form_->Label2)->pos(), QPoint(40, 656));
    QCOMPARE(WidgetOf(form_->Label3)->pos(), QPoint(464, 656));
    // A lower bound is enough here: the exact width depends on the font found, but a label that
    // had not grown to its caption would be narrower.
    QVERIFY(WidgetOf(form_->Label2)->width() > 300);
}

// The window's font becomes the program's, so that no box is laid out first in the
// desktop's; the windows that are the desktop's own keep its font.
void TestWindow::menusAndMessageBoxesKeepTheDesktopsFont()
{
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(QApplication::font(), WindowOf(*form_)->font());
    // Guards the test itself: if the program's font equalled the desktop's, the comparisons below
    // would pass without showing anything.
    QVERIFY(QApplication::font().family() != desktop.family() ||
            QApplication::font().pixelSize() != desktop.pixelSize());

    QMenu* game = ActionOf(form_->N1)->menu();
    QVERIFY(game);
    // Qt hands ownership of this menu to the caller, so the smart pointer must delete it.
    std::unique_ptr<QMenu> context(BoxOf(form_->Edit(1))->createStandardContextMenu());
    QMessageBox box(QMessageBox::Critical, "Букволаз", "Текст", QMessageBox::Ok, WindowOf(*form_));
    // The message box's text label is a widget of its own, found by the object name Qt gives it.
    // It is checked separately because a right font on the box does not prove a right font on its
    // text.
    for (QWidget* own : std::initializer_list<QWidget*>{
             game, context.get(), &box, box.findChild<QLabel*>("qt_msgbox_label")}) {
        QVERIFY(own);
        own->ensurePolished(); // as when it shows
        QCOMPARE(own->font().family(), desktop.family());
        QCOMPARE(own->font().pointSizeF(), desktop.pointSizeF());
    }
}

void TestWindow::captionsKeepTheirRoom()
{
    VerifyCaptionsKeepTheirRoom(*form_);
}

// Relative luminance and contrast ratio as the WCAG define them.
static double Luminance(const QColor& colour)
{
    // Channels arrive in the range 0 to 1 and are turned from sRGB into linear light. A channel of
    // 110 is 0.431 and becomes about 0.156. The three weights below add up to 1, so a pure grey's
    // luminance equals its linear channel.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 21 for
// black and white, (1 + 0.05) / (0 + 0.05).
static double Contrast(const QColor& a, const QColor& b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

void TestWindow::textsStayReadableOnAnyDesktop_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("light") << QPalette(QColor(239, 239, 239));
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window. Text is white on a base of 30 and a window of 45.
    QPalette dark(Qt::white, QColor(53, 53, 53), QColor(80, 80, 80), QColor(20, 20, 20),
                  QColor(40, 40, 40), Qt::white, Qt::white, QColor(30, 30, 30), QColor(45, 45, 45));
    // The hard case: a disabled caption of grey 110 on a button of 53 reaches only about 2.4:1.
    // This row passes only if the form does not take that pair over unchanged.
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 110, 110));
    QTest::newRow("dark") << dark;
}

void TestWindow::textsStayReadableOnAnyDesktop()
{
    QFETCH(QPalette, desktop);
    // The palette belongs to the whole application, so it must be put back even when a check
    // returns early. The guard is declared before the form and therefore runs after the form is
    // gone.
    const auto restore =
        qScopeGuard([before = QApplication::palette()] { QApplication::setPalette(before); });
    // Set before the form is built, so that the form's constructor already meets this desktop's
    // colours. The fixture's form was built under the earlier palette and would not do.
    QApplication::setPalette(desktop);
    TForm1 form;
    form.Label3.SetCaption("131");
    // The result labels start disabled. They are enabled so that the check below reads the colours
    // they have when a result is shown.
    form.Label2.SetEnabled(true);
    form.Label3.SetEnabled(true);
    const QColor face = ClientOf(form)->palette().color(QPalette::Window);
    const struct {
        const char* text;
        QWidget* widget;
        QPalette::ColorRole foreground;
        QPalette::ColorRole background;
    } texts[] = {
        {"cell", WidgetOf(form.Edit(1)), QPalette::Text, QPalette::Base},
        {"attempts box", WidgetOf(form.Edit(76)), QPalette::Text, QPalette::Base},
        {"disabled letter", WidgetOf(form.Button(1)), QPalette::ButtonText, QPalette::Button},
        {"Вверх", WidgetOf(form.Start), QPalette::ButtonText, QPalette::Button},
        {"attempts label", WidgetOf(form.Label1), QPalette::WindowText, QPalette::NoRole},
        {"congratulation", WidgetOf(form.Label2), QPalette::WindowText, QPalette::NoRole},
        {"score", WidgetOf(form.Label3), QPalette::WindowText, QPalette::NoRole},
        {"menu bar", WindowOf(form)->menuBar(), QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& text : texts) {
        const QPalette& palette = text.widget->palette();
        // The colours are read from the group the widget's state calls for: a letter button starts
        // disabled and is judged by its disabled colours, without an exemption.
        const auto group = text.widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        // A label has no background of its own: the form's face shows through.
        const QColor background =
            text.background == QPalette::NoRole ? face : palette.color(group, text.background);
        const double ratio = Contrast(palette.color(group, text.foreground), background);
        // 4.5:1 is the WCAG minimum for text of normal size. It is applied to the large labels
        // too, where the standard would accept less.
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2:1").arg(text.text).arg(ratio)));
    }
}

void TestWindow::qtTextsComeInTheLocalesLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("copy");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << true << "&Копировать";
    // Qt has no texts in Zulu: nothing is translated, so they stay in English.
    QTest::newRow("without a translation")
        << QLocale(QLocale::Zulu, QLocale::SouthAfrica) << false << "";
}

// Qt's own texts (a cell's context menu) speak the player's language, wherever the
// program runs: Qt's translations come from its installation or from the program.
void TestWindow::qtTextsComeInTheLocalesLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, found);
    QFETCH(QString, copy);
    QTranslator translator;
    QCOMPARE(LoadQtTexts(translator, locale), found);
    // The translator is asked directly, with the class name as context and the English source text
    // as key. Both must match Qt's own spelling, including the ampersand.
    QCOMPARE(translator.translate("QLineEdit", "&Copy"), copy);
}

void TestWindow::everythingStartsEmptyAndOnlyUpIsOffered()
{
    // Numbers 1 to 75 are the staircase cells and 76 is the attempts box.
    for (int number = 1; number <= 76; ++number) {
        QCOMPARE(form_->Edit(number).Text(), std::string());
        QVERIFY(form_->Edit(number).Enabled());
    }
    for (int number = 1; number <= 32; ++number)
        QVERIFY(!form_->Button(number).Enabled());
    QVERIFY(form_->Start.Enabled());
    QCOMPARE(ButtonOf(form_->Start)->text(), QString("Вверх"));
    QCOMPARE(LabelOf(form_->Label1)->text(), QString("Общее число попыток"));
    QCOMPARE(LabelOf(form_->Label2)->text(), QString("Поздравляем! Ваш результат:"));
    QCOMPARE(form_->Label3.Caption(), std::string());
    for (TLabel* result : {&form_->Label2, &form_->Label3}) {
        QVERIFY(!result->Enabled());
        QVERIFY(!result->Visible());
    }
    QVERIFY(!form_->Memo1.Visible());
    // The memo does not start empty: its one line is its own name.
    QCOMPARE(form_->Memo1.Lines, LineStore{"Memo1"});
    QVERIFY(!form_->Timer1.Enabled());
    QCOMPARE(TimerOf(form_->Timer1)->interval(), 100);

    const GameState& game = form_->Game();
    // The widgets and the game state are checked separately, as an empty window alone would not
    // show that no word or count is already held.
    QVERIFY(game.CurrentWord.empty());
    QCOMPARE(game.RevealedCount, 0);
    QCOMPARE(game.AttemptCount, 0);
}

void TestWindow::menuOffersNewGameAndExit()
{
    const QList<QAction*> bar = WindowOf(*form_)->menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    // Comparing the action pointers, not just the texts, proves that the form's members are the
    // very items in the menu, so triggering N3 in another test is the same as choosing the item.
    QCOMPARE(bar[0], ActionOf(form_->N1));
    QCOMPARE(bar[0]->text(), QString("Игра"));
    const QList<QAction*> items = bar[0]->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QString("Новая игра"));
    QCOMPARE(items[0], ActionOf(form_->N2));
    QCOMPARE(items[1]->text(), QString("Выход"));
    QCOMPARE(items[1], ActionOf(form_->N3));
}

// The design's tab order, TabOrder 0 to 109: Edit1, the letters with the memo after
// Button4, the rest of the staircase, "Вверх" and the attempts box.
void TestWindow::tabVisitsTheControlsInDesignOrder()
{
    // clang-format off
    const QStringList expected = {
        "Edit1",
        "Button1", "Button2", "Button3", "Button4",
        "Memo1",
        "Button5", "Button6", "Button7", "Button8", "Button9", "Button10", "Button11",
        "Button12", "Button13", "Button14", "Button15", "Button16", "Button17", "Button18",
        "Button19", "Button20", "Button21", "Button22", "Button23", "Button24", "Button25",
        "Button26", "Button27", "Button28", "Button29", "Button30", "Button31", "Button32",
        "Edit2", "Edit3",
        "Edit4", "Edit5", "Edit6", "Edit7",
        "Edit8", "Edit9", "Edit10", "Edit11", "Edit12",
        "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18",
        "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25",
        "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33",
        "Edit34", "Edit35", "Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42",
        "Edit43", "Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51",
        "Edit52",
        "Edit53", "Edit54", "Edit55", "Edit56", "Edit57", "Edit58", "Edit59", "Edit60", "Edit61",
        "Edit62", "Edit63",
        "Edit64", "Edit65", "Edit66", "Edit67", "Edit68", "Edit69", "Edit70", "Edit71", "Edit72",
        "Edit73", "Edit74", "Edit75",
        "Start",
        "Edit76",
    };
    // clang-format on
    QCOMPARE(expected.size(), 110);

    // Qt's focus chain is a ring that also holds widgets Tab cannot reach, such as containers, and
    // these are filtered out. Hidden and disabled controls stay in it, so the memo and the letters
    // appear here although Tab would pass them by.
    QStringList chain;
    QWidget* widget = WidgetOf(form_->Edit(1));
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != WidgetOf(form_->Edit(1)));
    QCOMPARE(chain, expected);
}

void TestWindow::tabSkipsDisabledLettersAndTheHiddenMemo()
{
    QVERIFY(QTest::qWaitForWindowActive(WindowOf(*form_)));
    QTRY_COMPARE(QApplication::focusWidget(), WidgetOf(form_->Edit(1)));
    // The text is the letter А in Windows-1251. A line edit normally selects its text when Tab
    // enters it, and an empty cell could not show whether that happens.
    form_->Edit(2).SetText("\xC0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form_->Edit(2)));
    QVERIFY(!BoxOf(form_->Edit(2))->hasSelectedText()); // a cell never lights up

    // While the letters are disabled, Tab jumps from the first cell to the second. Once they are
    // enabled, the same key must stop at them.
    for (int number = 1; number <= 32; ++number)
        form_->Button(number).SetEnabled(true);
    WidgetOf(form_->Edit(1))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form_->Button(1)));
    for (int number = 2; number <= 4; ++number)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form_->Button(4)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // past the hidden memo
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form_->Button(5)));
}

// The letters lie in the keyboard's rows, and "Вверх" ends the bottom one.
void TestWindow::arrowsMoveOverTheWindowsKeyboard()
{
    QVERIFY(QTest::qWaitForWindowActive(WindowOf(*form_)));
    for (int number = 1; number <= 32; ++number)
        form_->Button(number).SetEnabled(true);
    // This key ends at 496 + 49 = 545 and the start button begins at 552, so the usual gap of 7
    // separates them and both stand at the same top.
    WidgetOf(form_->Button(31))->setFocus(); // «Ю», the bottom row's last letter
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form_->Start));
    WidgetOf(form_->Button(10))->setFocus(); // «Й»
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form_->Button(21))); // «Ф»
    // Moving the focus must not count as pressing a letter.
    QCOMPARE(form_->Game().AttemptCount, 0);
}

void TestWindow::controlsCarryAccessibleNames()
{
    // The name is derived from the cell's place, not its running number: cell 75 is 75 - 64 + 1 =
    // 12, the twelfth in the row that starts at 64.
    QCOMPARE(WidgetOf(form_->Edit(1))->accessibleName(), QString("Ряд из 3 букв, клетка 1"));
    QCOMPARE(WidgetOf(form_->Edit(75))->accessibleName(), QString("Ряд из 12 букв, клетка 12"));
    QCOMPARE(WidgetOf(form_->Edit(76))->accessibleName(), QString("Общее число попыток"));
    QCOMPARE(WidgetOf(form_->Button(30))->accessibleName(), QString("Буква Щ"));
    QCOMPARE(ButtonOf(form_->Start)->text(), QString("Вверх"));
}

void TestWindow::windowIsNamedEvenMinimized_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("shown") << Qt::WindowNoState;
    QTest::newRow("minimized") << Qt::WindowMinimized;
}

// A screen reader reads the window's name as it tells of it, and the window may be
// minimized then, or not yet restored.
void TestWindow::windowIsNamedEvenMinimized()
{
    QFETCH(Qt::WindowState, state);
    QWidget* window = WindowOf(*form_);
    window->setWindowState(state);
    // The window system may minimize the window with a delay, and the name has to be read in the
    // state under test. The interface obtained next is kept by Qt and must not be deleted here.
    QTRY_COMPARE(window->isMinimized(), state == Qt::WindowMinimized);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QString("Букволаз"));
}

// Returns null if no bar has this orientation, so callers check the result before use.
static QScrollBar* ScrollBar(const TForm& form, Qt::Orientation orientation)
{
    for (QScrollBar* bar : WindowOf(form)->findChildren<QScrollBar*>())
        if (bar->orientation() == orientation)
            return bar;
    return nullptr;
}

void TestWindow::shrinkingTheWindowBringsScrollBarsAndMovesNothing()
{
    QScrollBar* across = ScrollBar(*form_, Qt::Horizontal);
    QScrollBar* down = ScrollBar(*form_, Qt::Vertical);
    QVERIFY(across && down);
    // Wait for the opening size first; a late change from the window system could otherwise undo
    // the resize below.
    QTRY_COMPARE(WindowOf(*form_)->frameGeometry().size(), QSize(755, 814));
    QVERIFY(!across->isVisible());
    QVERIFY(!down->isVisible());

    WindowOf(*form_)->resize(400, 300);
    QTRY_VERIFY(across->isVisible());
    QVERIFY(down->isVisible());
    // The scroll range reaches the keyboard's right edge and the result's bottom.
    QCOMPARE(ClientOf(*form_)->minimumWidth(), 640 + 49);
    // The hidden result label counts towards the height, but the hidden memo, which reaches to
    // 841, does not count towards the width. Otherwise an empty strip could be scrolled into view.
    QCOMPARE(ClientOf(*form_)->minimumHeight(), BoundsOf(form_->Label2).bottom() + 1);
    // The client's parent is the viewport, the part left after the scroll bars take their room. A
    // bar's maximum is the content's size minus the viewport's.
    const QWidget* view = ClientOf(*form_)->parentWidget();
    QCOMPARE(across->maximum(), 640 + 49 - view->width());
    QCOMPARE(down->maximum(), BoundsOf(form_->Label2).bottom() + 1 - view->height());
    QCOMPARE(BoundsOf(form_->Edit(75)), QRect(552, 392, 41, 40));
    QCOMPARE(BoundsOf(form_->Start), QRect(552, 576, 121, 49));

    // The wheel scrolls the client, controls and all. (A real turn over a control
    // reaches the view as the control lets it pass.)
    QWheelEvent wheel(QPointF(10, 10), ClientOf(*form_)->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle of -120 is one wheel notch downwards. Scrolling moves the client up inside the
    // viewport, which is why its y is the negative of the bar's value.
    QCoreApplication::sendEvent(WindowOf(*form_)->centralWidget(), &wheel);
    QVERIFY(down->value() > 0);
    QCOMPARE(ClientOf(*form_)->y(), -down->value());

    // A control the focus reaches comes into view, whatever brought the focus there.
    WindowOf(*form_)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WindowOf(*form_)));
    // The order tests both directions: the start button lies below the small view and the first
    // cell near the top, so the view has to scroll down and then back up.
    for (TControl* control : std::initializer_list<TControl*>{&form_->Start, &form_->Edit(1)}) {
        WidgetOf(*control)->setFocus();
        QTRY_VERIFY(WidgetOf(*control)->hasFocus());
        // The control's rectangle is translated into viewport coordinates, where being fully
        // visible means lying inside the view's own rectangle.
        const QRect shown(WidgetOf(*control)->mapTo(view, QPoint(0, 0)),
                          WidgetOf(*control)->size());
        QVERIFY2(view->rect().contains(shown), WidgetOf(*control)->objectName().toUtf8());
    }

    // This size exceeds the content both ways, so the bars must go and the client must return to
    // the origin from wherever scrolling had left it.
    WindowOf(*form_)->resize(1000, 900);
    QTRY_VERIFY(!across->isVisible());
    QVERIFY(!down->isVisible());
    QCOMPARE(ClientOf(*form_)->pos(), QPoint(0, 0));
    QCOMPARE(BoundsOf(form_->Edit(1)), QRect(24, 32, 41, 40));
}

void TestWindow::exitAndCloseBoxEndTheEventLoop_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Выход") << true;
    QTest::newRow("close box") << false;
}

void TestWindow::exitAndCloseBoxEndTheEventLoop()
{
    QFETCH(bool, byMenu);
    // The fixture's window is removed first, so that it does not stay open beside the one whose
    // closing should end the loop.
    form_.reset();
    TForm1* main = nullptr;
    Application->CreateForm(main);
    QVERIFY(main);
    // A zero timer fires once the event loop runs, so the action happens inside Run and not before
    // it. The window is the timer's context object: if it were destroyed first, the call would be
    // dropped.
    QTimer::singleShot(0, WindowOf(*main), [main, byMenu] {
        QVERIFY(WindowOf(*main)->isVisible());
        if (byMenu)
            ActionOf(main->N3)->trigger();
        else { // what the window system sends when the close box is pressed
            // The event goes to the native window handle, not to the widget, so it passes through
            // Qt's own handling of a close request.
            QCloseEvent close;
            QApplication::sendEvent(WindowOf(*main)->windowHandle(), &close);
        }
    });
    Application->Run(); // returns only once the window has closed
    // Closing hides the window but must not destroy the form, which is still read here.
    QVERIFY(!WindowOf(*main)->isVisible());
}

void TestWindow::formThatFailsToBuildLeavesNoWindow()
{
    // The base class is fully built when the body throws, so C++ runs its destructor and not the
    // derived one. Cleaning up the window therefore has to be the base's work.
    struct BrokenForm : TForm {
        BrokenForm() : TForm("Broken", "Broken", TRect(0, 0, 100, 100), TFont())
        {
            throw EInvalidOperation("layout damaged");
        }
    };
    BrokenForm* reference = nullptr;
    QVERIFY_THROWS_EXCEPTION(EInvalidOperation, Application->CreateForm(reference));
    // The caller's pointer must not be left pointing at a form whose construction failed.
    QCOMPARE(reference, nullptr);
    // The fixture's own form is still open and among these windows, so the check goes by name and
    // not by count.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != "Broken");
}

// The class is declared in a source file, so the code moc generates for it has to be included
// after the declaration, as done below.
BUKVOLAZ_APPLICATION_TEST_MAIN(TestWindow)
#include "tst_window.moc"
