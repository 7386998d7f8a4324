// The one-shot timer of the window: a tick once its interval has passed since it was
// armed, again every interval until disarmed, and one tick for any number of armings.
#include "Contract.h"

#include "framework/TTimer.h"

using namespace std::chrono_literals;

CONTRACT_CASE(aTimerTicksNoSoonerThanItsInterval)
{
    TTimer timer("Timer", 100ms);
    std::chrono::milliseconds tickedAt{-1};
    timer.SetOnTimer([&] {
        tickedAt = Contract::Now();
        timer.SetEnabled(false);
    });
    const std::chrono::milliseconds armedAt = Contract::Now();
    timer.SetEnabled(true);
    CHECK(timer.Enabled());
    CHECK(Contract::WaitUntil([&] { return tickedAt.count() >= 0; }));
    CHECK((tickedAt - armedAt) >= 100ms);
    CHECK(!timer.Enabled());
}

CONTRACT_CASE(aTimerTicksAgainUntilItIsDisarmed)
{
    TTimer timer("Timer", 20ms);
    int ticks = 0;
    timer.SetOnTimer([&] {
        if (++ticks == 3)
            timer.SetEnabled(false);
    });
    timer.SetEnabled(true);
    CHECK(Contract::WaitUntil([&] { return !timer.Enabled(); }));
    CHECK_EQUAL(ticks, 3);
}

// Arming an armed timer neither restarts nor lengthens it: the presses between two ticks
// are answered by the one tick.
CONTRACT_CASE(armingsInBetweenAreAnsweredByOneTick)
{
    TTimer timer("Timer", 50ms);
    int ticks = 0;
    timer.SetOnTimer([&] {
        ++ticks;
        timer.SetEnabled(false);
    });
    for (int arming = 0; arming < 3; ++arming)
        timer.SetEnabled(true);
    CHECK(Contract::WaitUntil([&] { return ticks > 0; }));
    CHECK_EQUAL(ticks, 1);
    CHECK(!timer.Enabled());
}

// What a tick throws is shown in the error box, and the timer goes on as it was left.
CONTRACT_CASE(aTickThatThrowsShowsTheErrorBox)
{
    TTimer timer("Timer", 10ms);
    timer.SetOnTimer([&] {
        timer.SetEnabled(false);
        throw std::runtime_error("tick failed");
    });
    const auto boxes = Contract::ErrorBoxesDuring([&] {
        timer.SetEnabled(true);
        CHECK(Contract::WaitUntil([&] { return !timer.Enabled(); }));
    });
    CHECK_EQUAL(boxes.size(), 1u);
    CHECK_EQUAL(boxes[0].text, std::string("tick failed."));
}
