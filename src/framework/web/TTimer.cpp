/*
 * Runs a handler at a steady interval on the page's own timer, whose id also serves as the enabled
 * flag.
 */
#include "../TTimer.h"

#include "../TApplication.h"
#include "Native.h"

#include <emscripten/html5.h>

TTimer::TTimer(const std::string&, std::chrono::milliseconds interval)
    : native_(std::make_unique<Native>())
{
    native_->interval = interval;
}

// The page holds the address of the Native, not of the timer, so an armed timer keeps ticking
// after a move.
TTimer::TTimer(TTimer&&) noexcept = default;

TTimer::~TTimer()
{
    // A timer that was moved from has no Native left to disarm.
    if (native_ && native_->armed)
        emscripten_clear_interval(native_->armed);
}

// The page's timers never run out, so arming never fails here.
void TTimer::SetEnabled(bool enabled)
{
    if (enabled == Enabled())
        return; // arming an armed timer neither restarts nor lengthens its period
    if (enabled) {
        native_->armed = emscripten_set_interval(
            [](void* timer) {
                RunHandler([timer] {
                    // Looked up at each tick, so a handler set while armed is used from the next
                    // one.
                    const auto& onTimer = static_cast<Native*>(timer)->onTimer;
                    if (onTimer)
                        onTimer();
                });
            },
            static_cast<double>(native_->interval.count()), native_.get());
    } else {
        emscripten_clear_interval(native_->armed);
        native_->armed = 0;
    }
}

bool TTimer::Enabled() const
{
    return native_->armed != 0;
}

void TTimer::SetOnTimer(std::function<void()> handler)
{
    native_->onTimer = std::move(handler);
}
