// The one-shot rule of the framework's timer: arming an armed timer changes nothing.
#include "FrameworkTest.h"

#include <thread>

class TestTimer : public QObject
{
    Q_OBJECT

private slots:
    void armingAnArmedTimerDoesNotRestartIt();
    void tickRunsItsHandlerUntilDisarmed();
};

void TestTimer::armingAnArmedTimerDoesNotRestartIt()
{
    TTimer timer("Timer1", std::chrono::milliseconds(100));
    timer.SetEnabled(true);
    // Sleep without handling events, so the tick cannot run in between.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    QVERIFY2(TimerOf(timer)->remainingTime() <= 40,
             qPrintable(QString("%1 ms left").arg(TimerOf(timer)->remainingTime())));
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
}

// The tick comes through the event loop, never sooner than the interval, and runs the
// handler, which here disarms the timer.
void TestTimer::tickRunsItsHandlerUntilDisarmed()
{
    TTimer timer("Timer1", std::chrono::milliseconds(100));
    int ticks = 0;
    timer.SetOnTimer([&] {
        ++ticks;
        timer.SetEnabled(false);
    });
    QSignalSpy tick(TimerOf(timer), &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    timer.SetEnabled(true);
    QCOMPARE(ticks, 0); // only the event loop runs it
    QVERIFY(tick.wait(1000));
    QVERIFY2(clock.elapsed() >= 100, qPrintable(QString("after %1 ms").arg(clock.elapsed())));
    QCOMPARE(ticks, 1);
    QVERIFY(!timer.Enabled());
}

BUKVOLAZ_APPLICATION_TEST_MAIN(TestTimer)
#include "tst_timer.moc"
