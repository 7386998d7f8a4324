// The window on a screen too small for the design, a school laptop's 1366 by 768:
// drawn smaller in proportion, the whole of it on the screen and playable.
#include "Unit1.h"
#include "WindowTest.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

// Each test runs on a window of its own: init writes the lists, builds the form, shows it and
// waits until it is exposed, and cleanup destroys the form before the lists. The checks take the
// form's Scale() and compare what Qt reports with the design's numbers multiplied by it.
class TestWindowScale : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeWindowLiesOnTheScreen();
    void controlsAndFontsShrinkInProportion_data();
    void controlsAndFontsShrinkInProportion();
    void captionsKeepTheirRoom();
    void gameIsPlayedToTheScore();

private:
    // Declared before form_, so that without cleanup the form would still be destroyed first.
    std::unique_ptr<ListFolder> lists_;
    std::unique_ptr<TForm1> form_;
};

void TestWindowScale::init()
{
    lists_ = std::make_unique<ListFolder>();
    WriteOneLetterLists(*lists_);
    form_ = std::make_unique<TForm1>();
    WindowOf(*form_)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WindowOf(*form_)));
}

void TestWindowScale::cleanup()
{
    form_.reset();
    lists_.reset();
}

void TestWindowScale::wholeWindowLiesOnTheScreen()
{
    const QRect screen = WindowOf(*form_)->screen()->availableGeometry();
    // The expected scale and left edge below hold only for a screen of this size with no panel
    // taking room from it.
    QCOMPARE(screen.size(), QSize(1366, 768));
    // The design's height less the frame, in the screen's height less the frame.
    const QSize frame =
        WindowOf(*form_)->frameGeometry().size() - WindowOf(*form_)->geometry().size();
    // The window needs a real frame here, since with none the scale would be checked without any
    // allowance for a title bar.
    QVERIFY(!frame.isNull());
    // The frame is not scaled, so its height comes off both sides: with a frame 30 pixels high the
    // scale is 738 / 784, about 0.941, and not 768 / 814.
    QCOMPARE(form_->Scale(), double(768 - frame.height()) / (814 - frame.height()));
    QTRY_VERIFY(screen.contains(WindowOf(*form_)->frameGeometry()));
    QCOMPARE(WindowOf(*form_)->frameGeometry().left(), 192);
    for (const QScrollBar* bar : WindowOf(*form_)->findChildren<QScrollBar*>())
        QVERIFY(!bar->isVisible());
}

void TestWindowScale::controlsAndFontsShrinkInProportion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designBounds");
    QTest::addColumn<int>("designFontHeight");
    QTest::newRow("first cell") << "Edit1" << QRect(24, 32, 41, 40) << 11;
    QTest::newRow("last cell") << "Edit75" << QRect(552, 392, 41, 40) << 11;
    QTest::newRow("attempts box") << "Edit76" << QRect(560, 96, 73, 21) << 11;
    QTest::newRow("«Й»") << "Button10" << QRect(24, 464, 49, 49) << 11;
    QTest::newRow("«Ю»") << "Button31" << QRect(496, 576, 49, 49) << 11;
    QTest::newRow("«Вверх»") << "Start" << QRect(552, 576, 121, 49) << 16;
}

void TestWindowScale::controlsAndFontsShrinkInProportion()
{
    QFETCH(QString, name);
    QFETCH(QRect, designBounds);
    QFETCH(int, designFontHeight);
    const double scale = form_->Scale();
    // At a scale of 1 the comparisons below would also pass for a window that never shrinks.
    QVERIFY(scale < 1);

    const auto* control = ClientOf(*form_)->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), Scaled(designBounds, scale));
    // The product is cut down, not rounded: at a scale of 0.941 a height of 11 gives 10 and 16
    // gives 15.
    QCOMPARE(control->font().pixelSize(), int(designFontHeight * scale));
    QVERIFY(QRect(QPoint(), ClientOf(*form_)->size()).contains(control->geometry()));
}

void TestWindowScale::captionsKeepTheirRoom()
{
    VerifyCaptionsKeepTheirRoom(*form_);
    // The menu bar is drawn in the window's smaller font too.
    QCOMPARE(WindowOf(*form_)->menuBar()->font().pixelSize(), int(11 * form_->Scale()));
}

void TestWindowScale::gameIsPlayedToTheScore()
{
    QVERIFY(PlayOneLetterGame(*form_));
    QCOMPARE(form_->Label3.Caption(), std::string("750"));
    // The cells took their large font at the window's scale as their letters came.
    QCOMPARE(BoxOf(form_->Edit(75))->font().pixelSize(), int(29 * form_->Scale()));
    const QRect screen = WindowOf(*form_)->screen()->availableGeometry();
    // The label's corner is mapped to global coordinates, because the screen's rectangle is given
    // in those.
    for (const TLabel* result : {&form_->Label2, &form_->Label3}) {
        const QWidget* label = WidgetOf(*result);
        QVERIFY(label->isVisible());
        QVERIFY(screen.contains(QRect(label->mapToGlobal(QPoint()), label->size())));
    }
}

BUKVOLAZ_APPLICATION_TEST_MAIN(TestWindowScale)
#include "tst_windowscale.moc"
