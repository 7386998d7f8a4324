#pragma once

#include "TFont.h"
#include "Types.h"

#include <memory>
#include <string>

class TForm;

// What every control on a form offers: enable or disable it, show or hide it, its
// place and font in the design's pixels (its form draws them at the form's scale),
// the colour of its text, its name for a screen reader and the keyboard's focus.
// The control keeps its own state and rules, and the backend only carries them out, as
// it defines the calls that keep no state (the font, the focus); the form owns
// what the control shows, and a control lives no longer than its form.
class TControl
{
public:
    TControl(TControl&&) noexcept;
    TControl& operator=(TControl&&) = delete;
    virtual ~TControl();

    // A focused control that leaves play passes the focus on, as its form's rule says.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetVisible(bool visible);
    // The control's own flag, whether or not its form is on screen.
    bool Visible() const { return visible_; }

    void SetBounds(TRect bounds);
    // As designed.
    TRect Bounds() const { return bounds_; }
    void SetFont(const TFont& font);
    void SetTextColor(TColor color);

    // What a screen reader calls the control (UTF-8).
    void SetAccessibleName(const std::string& name);

    void SetFocus();
    bool Focused() const;

    // A stop of Tab, and of the focus passed on, while enabled and visible.
    bool TabStop() const { return tabStop_; }
    // Never shown, so it takes no room on its form.
    bool TakesRoom() const { return takesRoom_; }
    // Can take the focus now: by Tab, by an arrow, or when it is passed on.
    bool TakesFocus() const { return tabStop_ && enabled_ && visible_; }

    TForm& Form() const { return *form_; }

    // The backend's own part of the control, defined by each backend.
    class Native;
    Native& NativeControl() const { return *native_; }

protected:
    struct Role {
        bool tabStop;
        bool takesRoom;
    };
    static constexpr Role TabStopRole{true, true}; // a button, an edit box
    static constexpr Role LabelRole{false, true};
    static constexpr Role StoreRole{true, false}; // a memo: a tab stop, never shown
    // Takes the backend's part, made for this control; text: its caption or text.
    TControl(TForm& form, TRect bounds, Role role, std::string text, Native* native);

    std::string text_; // the caption (UTF-8), or an edit box's Windows-1251 bytes

private:
    friend class TForm;

    // What each backend carries out, from the state above.
    void ApplyEnabled();
    void ApplyVisible();
    void ApplyBounds();
    // Where the control is drawn now, in the backend's own units: a label as its caption
    // sized it, at the form's scale.
    TRect DrawnRect() const;
    // The control now lives at this address: the backend finds it from its own part.
    void Adopt();

    // Each backend's, where its part is complete: the neutral part never sees inside it.
    struct NativeDeleter {
        void operator()(Native* native) const;
    };

    TForm* form_;
    TRect bounds_;
    bool enabled_ = true;
    bool visible_ = true;
    bool tabStop_;
    bool takesRoom_;
    std::unique_ptr<Native, NativeDeleter> native_;
};
