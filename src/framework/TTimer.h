#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

// A timer that ticks through the event loop once its interval has passed since
// it was armed, and again every interval until it is disarmed. Arming an armed
// timer changes nothing: its running period is neither restarted nor lengthened,
// so every arming in between is answered by the one tick that follows.
class TTimer
{
public:
    TTimer(QObject* parent, const QString& name, std::chrono::milliseconds interval);

    // Throws EOutOfResources when the system has no timer left.
    void SetEnabled(bool enabled);
    bool Enabled() const { return timer_->isActive(); }

    // The handler runs through the application's dispatch, which reports its errors.
    void SetOnTimer(std::function<void()> handler);

    QTimer* Timer() const { return timer_; }

private:
    QTimer* timer_;
};
