/*
 * Wraps a QTimer that is set up stopped, runs its handler through RunHandler and reports a failed
 * start as an exception.
 */
#include "Native.h"

#include "framework/TApplication.h"
#include "game/Exception.h"

TTimer::TTimer(const std::string& name, std::chrono::milliseconds interval)
    : native_(std::make_unique<Native>())
{
    QTimer& timer = native_->timer;
    timer.setObjectName(ToQString(name));
    timer.setInterval(interval);
    // A coarse timer may fire up to 5% early; the tick must never come sooner
    // than its interval.
    timer.setTimerType(Qt::PreciseTimer);
}

// The QTimer stays at its address in Native, so its connections outlast a move.
TTimer::TTimer(TTimer&&) noexcept = default;
TTimer::~TTimer() = default;

bool TTimer::Enabled() const
{
    return native_->timer.isActive();
}

void TTimer::SetEnabled(bool enabled)
{
    QTimer& timer = native_->timer;
    // Starting a running QTimer again would begin its interval anew.
    if (enabled == Enabled())
        return;
    if (!enabled) {
        timer.stop();
        return;
    }
    timer.start();
    // start() returns nothing, so a failure shows only in the timer staying inactive.
    if (!timer.isActive())
        throw EOutOfResources("Not enough timers available");
}

void TTimer::SetOnTimer(std::function<void()> handler)
{
    QTimer* timer = &native_->timer;
    QObject::connect(timer, &QTimer::timeout, timer,
                     [handler = std::move(handler)] { RunHandler(handler); });
}
