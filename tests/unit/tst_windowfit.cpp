// Where the window stands and how large it is drawn, from the work area, the
// frame and the desktop's own scale.
#include "framework/qt/WindowFit.h"

#include <QtTest>

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheWorkArea_data();
    void windowFitsTheWorkArea();
    void scaledNeighboursStillTouch();
};

namespace
{
constexpr QRect Design(192, 117, 755, 814);
constexpr QSize Frame(10, 30); // borders and title bar
} // namespace

void TestWindowFit::windowFitsTheWorkArea_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<double>("deviceScale");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("outer");

    // Room enough: the design as it stands.
    QTest::newRow("1280x1024, panel") << QRect(0, 0, 1280, 984) << 1.0 << 1.0 << Design;
    QTest::newRow("3840x2160 at 200 %") << QRect(0, 0, 1920, 1060) << 2.0 << 1.0 << Design;
    // The size fits, the place does not: moved up by the least.
    QTest::newRow("1600x900, panel")
        << QRect(0, 0, 1600, 860) << 1.0 << 1.0 << QRect(192, 46, 755, 814);
    QTest::newRow("panel on the left")
        << QRect(200, 0, 1080, 1024) << 1.0 << 1.0 << QRect(200, 117, 755, 814);
    // Too tall: drawn smaller, the frame keeping its size, at the work area's top.
    QTest::newRow("1366x768, panel")
        << QRect(0, 0, 1366, 728) << 1.0 << 698.0 / 784 << QRect(192, 0, 673, 728);
    QTest::newRow("1920x1080 at 150 %, panel")
        << QRect(0, 0, 1280, 693) << 1.5 << 663.0 / 784 << QRect(192, 0, 640, 693);
    QTest::newRow("panel at the top")
        << QRect(0, 50, 1366, 718) << 1.0 << 688.0 / 784 << QRect(192, 50, 664, 718);
    // Below the legible scale: no smaller than that, and no larger than the work area.
    QTest::newRow("1024x600, panel")
        << QRect(0, 0, 1024, 560) << 1.0 << LegibleScale << QRect(192, 0, 569, 560);
    QTest::newRow("800x480") << QRect(0, 0, 800, 480) << 1.0 << LegibleScale
                             << QRect(192, 0, 569, 480);
    // On a dense screen the legible scale is lower in the screen's own pixels.
    QTest::newRow("800x480 at 200 %")
        << QRect(0, 0, 400, 240) << 2.0 << LegibleScale / 2 << QRect(111, 0, 289, 240);
    // Narrow rather than short: the width decides.
    QTest::newRow("narrow") << QRect(0, 0, 700, 1024) << 1.0 << 690.0 / 745
                            << QRect(0, 117, 700, 756);
    // No screen known: the design.
    QTest::newRow("no work area") << QRect() << 1.0 << 1.0 << Design;
}

void TestWindowFit::windowFitsTheWorkArea()
{
    QFETCH(QRect, workArea);
    QFETCH(double, deviceScale);
    QFETCH(double, scale);
    QFETCH(QRect, outer);

    const WindowFit fit = FitWindow(Design, Frame, workArea, deviceScale);
    QCOMPARE(fit.scale, scale);
    QCOMPARE(fit.outer, outer);
    if (!workArea.isEmpty())
        QVERIFY(workArea.contains(fit.outer));
}

void TestWindowFit::scaledNeighboursStillTouch()
{
    // Two keys 56 apart, 49 wide: each scaled on its own, the gap between them stays
    // the design's gap, scaled, and no key grows into the next.
    for (const double scale : {0.75, 0.8, 0.87, 0.93}) {
        const QRect first = Scaled(QRect(24, 464, 49, 49), scale);
        const QRect gap = Scaled(QRect(73, 464, 7, 49), scale);
        const QRect second = Scaled(QRect(80, 464, 49, 49), scale);
        QCOMPARE(first.right() + 1, gap.left());
        QCOMPARE(gap.right() + 1, second.left());
        QVERIFY(qAbs(first.width() - 49 * scale) <= 1);
    }
    QCOMPARE(Scaled(QRect(24, 464, 49, 49), 1.0), QRect(24, 464, 49, 49));
}

QTEST_APPLESS_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
