// The room a window may take under a Wayland compositor, which tells no work area,
// draws a title bar of its own and may show a window's pixels at another scale
// than Qt's.
#include "framework/qt/WaylandRoom.h"

#include <QtTest>

class TestWaylandRoom : public QObject
{
    Q_OBJECT

private slots:
    void roomLeavesWhatTheWindowCannotSee_data();
    void roomLeavesWhatTheWindowCannotSee();
};

void TestWaylandRoom::roomLeavesWhatTheWindowCannotSee_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("outputPixels");
    QTest::addColumn<bool>("native");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<double>("deviceScale");

    const QRect laptop(0, 0, 1366, 768);
    const QSize none;
    // The compositor's title bar, unseen: a panel and a title bar left out.
    QTest::newRow("decorated by the compositor")
        << laptop << laptop << 1.0 << none << QSize(1366, 768) << true
        << QRect(0, 44 + 37, 1366, 768 - 44 - 37) << 1.0;
    // Qt's own decoration is in the frame, and counted there: only a panel left out.
    QTest::newRow("decorated by Qt") << laptop << laptop << 1.0 << QSize(6, 33) << QSize(1366, 768)
                                     << true << QRect(0, 44, 1366, 724) << 1.0;
    // A work area told (XWayland under GNOME or KWin with panels) is the room as it stands.
    QTest::newRow("work area told") << laptop << QRect(0, 32, 1366, 736) << 1.0 << none
                                    << QSize(1366, 768) << false << QRect(0, 32, 1366, 736) << 1.0;
    // mutter at 200 %: the screen told in its own pixels, at a pixel ratio of 2.
    QTest::newRow("GNOME at 200 %")
        << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080) << 2.0 << QSize(6, 33)
        << QSize(1920, 1080) << true << QRect(0, 44, 960, 540 - 44) << 2.0;
    // A fraction drawn at the next whole scale and shrunk: 1.5 of the screen's pixels.
    QTest::newRow("KWin at 150 %")
        << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << 2.0 << none << QSize(1920, 1080)
        << true << QRect(0, 81, 1280, 720 - 81) << 1.5;
    // XWayland's windows drawn at 1 and enlarged to 200 %.
    QTest::newRow("KWin's XWayland at 200 %")
        << QRect(0, 0, 960, 540) << QRect(0, 0, 960, 540) << 1.0 << QSize(0, 37)
        << QSize(1920, 1080) << false << QRect(0, 44, 960, 540 - 44) << 2.0;
    // No output to ask: Qt's word.
    QTest::newRow("nothing asked") << laptop << laptop << 1.0 << QSize(6, 33) << none << true
                                   << QRect(0, 44, 1366, 724) << 1.0;
}

void TestWaylandRoom::roomLeavesWhatTheWindowCannotSee()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(double, pixelRatio);
    QFETCH(QSize, frame);
    QFETCH(QSize, outputPixels);
    QFETCH(bool, native);
    QFETCH(QRect, room);
    QFETCH(double, deviceScale);
    const ScreenRoom told =
        RoomUnderWayland(screen, available, pixelRatio, frame, outputPixels, native);
    QCOMPARE(told.workArea, room);
    QCOMPARE(told.deviceScale, deviceScale);
}

QTEST_APPLESS_MAIN(TestWaylandRoom)
#include "tst_waylandroom.moc"
