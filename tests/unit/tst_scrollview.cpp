// A view of a client larger than itself: scroll bars while it is smaller, the wheel
// and the focus moving the client, and none once it is large enough.
#include "framework/qt/ScrollView.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

// Qt Test calls init before and cleanup after each test function, so each test starts unscrolled,
// with a new window of 300 x 200 round a client of 700 x 600.
class TestScrollView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void smallerViewBringsScrollBars();
    void wheelScrollsTheClient();
    void focusBringsAControlIntoView();
    void largerViewFillsWithTheClient();

private:
    QScrollBar* Bar(Qt::Orientation orientation) const;

    // The one owning pointer here. The raw pointers below are never deleted by the test and are
    // good only until cleanup resets the window.
    std::unique_ptr<QWidget> window_;
    QWidget* client_ = nullptr;
    ScrollView* view_ = nullptr;
    QPushButton* near_ = nullptr;
    QPushButton* far_ = nullptr;
};

namespace
{
constexpr QSize Extent(700, 600);
} // namespace

void TestScrollView::init()
{
    window_ = std::make_unique<QWidget>();
    client_ = new QWidget;
    near_ = new QPushButton("near", client_);
    near_->setGeometry(10, 10, 80, 30);
    far_ = new QPushButton("far", client_);
    far_->setGeometry(600, 540, 80, 30);
    view_ = new ScrollView(client_, window_.get());
    // The client's minimum size follows from this extent, which is what makes the 300 x 200 view
    // too small for it.
    view_->SetExtent(Extent);
    view_->setGeometry(0, 0, 300, 200);
    window_->resize(300, 200);
    window_->show();
    // Visibility of the bars and the viewport's size are read only after the window is on the
    // screen. If the wait fails here, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestScrollView::cleanup()
{
    window_.reset();
}

QScrollBar* TestScrollView::Bar(Qt::Orientation orientation) const
{
    // The search goes through nested children and finds hidden bars too, which lets the larger
    // view's test ask a bar whether it is visible.
    for (QScrollBar* bar : view_->findChildren<QScrollBar*>())
        if (bar->orientation() == orientation)
            return bar;
    return nullptr;
}

void TestScrollView::smallerViewBringsScrollBars()
{
    QScrollBar* across = Bar(Qt::Horizontal);
    QScrollBar* down = Bar(Qt::Vertical);
    QVERIFY(across && down);
    QVERIFY(across->isVisible());
    QVERIFY(down->isVisible());
    QCOMPARE(client_->minimumSize(), Extent);
    const QWidget* viewport = client_->parentWidget();
    // The range is what the viewport cannot show, and the bars take room from the viewport. With a
    // viewport 285 wide, the maximum would be 700 - 285 = 415.
    QCOMPARE(across->maximum(), Extent.width() - viewport->width());
    QCOMPARE(down->maximum(), Extent.height() - viewport->height());
    QCOMPARE(far_->geometry(), QRect(600, 540, 80, 30)); // nothing moves on the client
}

void TestScrollView::wheelScrollsTheClient()
{
    QScrollBar* down = Bar(Qt::Vertical);
    // An angle delta of -120 is one notch of an ordinary wheel, turned to scroll down. The pixel
    // delta is left empty.
    QWheelEvent wheel(QPointF(10, 10), view_->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_, &wheel);
    QVERIFY(down->value() > 0);
    QCOMPARE(client_->y(), -down->value());
}

void TestScrollView::focusBringsAControlIntoView()
{
    window_->activateWindow();
    // A widget has the keyboard focus only in an active window, so hasFocus below would stay false
    // without this.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const QWidget* viewport = client_->parentWidget();
    // The far button comes first because the near one is in view from the start. Going back to it
    // then needs scrolling too.
    for (QPushButton* control : {far_, near_}) {
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        // The position is mapped to the viewport because geometry() is relative to the client and
        // stays the same when the client scrolls.
        const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
        QVERIFY2(viewport->rect().contains(shown), qPrintable(control->text()));
    }
}

void TestScrollView::largerViewFillsWithTheClient()
{
    window_->resize(1000, 900);
    // No layout ties the view to the window, so it is resized by hand.
    view_->setGeometry(0, 0, 1000, 900);
    QTRY_VERIFY(!Bar(Qt::Horizontal)->isVisible());
    QVERIFY(!Bar(Qt::Vertical)->isVisible());
    QCOMPARE(client_->pos(), QPoint(0, 0));
    QCOMPARE(client_->size(), QSize(1000, 900));
}

QTEST_MAIN(TestScrollView)
#include "tst_scrollview.moc"
