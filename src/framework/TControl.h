#pragma once

#include "TFont.h"
#include "Types.h"

#include <memory>
#include <string>

class TForm;

// What every control on a form offers: enable or disable it, show or hide it, its
// place and font in the design's pixels (its form draws them at the form's scale),
// the colour of its text, its name for a screen reader and the keyboard's focus.
// The form owns what the control shows; the control only refers to it, and a control
// lives no longer than its form.
class TControl
{
public:
    TControl(TControl&&) noexcept;
    TControl& operator=(TControl&&) noexcept;
    virtual ~TControl();

    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetVisible(bool visible);
    // The control's own flag, whether or not its form is on screen.
    bool Visible() const;

    void SetBounds(TRect bounds);
    TRect Bounds() const;
    void SetFont(const TFont& font);
    void SetTextColor(TColor color);

    // What a screen reader calls the control (UTF-8).
    void SetAccessibleName(const std::string& name);

    void SetFocus();
    bool Focused() const;

    // The backend's own part of the control, defined by each backend.
    class Native;
    Native& NativeControl() const { return *native_; }

protected:
    explicit TControl(std::unique_ptr<Native> native);

private:
    std::unique_ptr<Native> native_;
};
