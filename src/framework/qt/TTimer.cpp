#include "TTimer.h"

#include "TApplication.h"
#include "game/Exception.h"

TTimer::TTimer(QObject* parent, const QString& name, std::chrono::milliseconds interval)
    : timer_(new QTimer(parent))
{
    timer_->setObjectName(name);
    timer_->setInterval(interval);
    // A coarse timer may fire up to 5% early; the tick must never come sooner
    // than its interval.
    timer_->setTimerType(Qt::PreciseTimer);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == Enabled())
        return;
    if (!enabled) {
        timer_->stop();
        return;
    }
    timer_->start();
    if (!timer_->isActive())
        throw EOutOfResources("Not enough timers available");
}

void TTimer::SetOnTimer(std::function<void()> handler)
{
    QObject::connect(timer_, &QTimer::timeout, timer_,
                     [handler = std::move(handler)] { RunHandler(handler); });
}
