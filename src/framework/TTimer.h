#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// A timer that ticks through the event loop once its interval has passed since
// it was armed, and again every interval until it is disarmed. Arming an armed
// timer changes nothing: its running period is neither restarted nor lengthened,
// so every arming in between is answered by the one tick that follows.
class TTimer
{
public:
    TTimer(const std::string& name, std::chrono::milliseconds interval);
    TTimer(TTimer&&) noexcept;
    ~TTimer();

    // Throws EOutOfResources when the system has no timer left.
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // The handler runs through the application's dispatch, which reports its errors.
    void SetOnTimer(std::function<void()> handler);

    class Native;
    Native& NativeTimer() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};
