#pragma once

#include "TFont.h"
#include "Types.h"

#include <memory>
#include <string>
#include <vector>

class TControl;

// A window whose controls sit at fixed places on its client area, in the design's
// pixels. It opens inside the work area of its screen: where the design does not fit
// there, the form draws it smaller, bounds and fonts alike, and nothing else ever sees
// the scale. Resizing moves no control; a window smaller than its controls gets
// scroll bars. It shows the classic desktop's colours, whatever the desktop's theme.
class TForm
{
public:
    // outerBounds: position and size including frame, title bar and menu bar. font:
    // what every control without a font of its own shows, the menu bar's included.
    // The caption is UTF-8.
    TForm(const std::string& name, const std::string& caption, TRect outerBounds,
          const TFont& font);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Tab moves the focus through these, in this order; the first can take it first.
    // Tab stops left out follow, in the order they were made.
    void SetTabOrder(const std::vector<const TControl*>& order);

    // Where the focus goes when the focused control is disabled or hidden, as the
    // desktop moves it: to the next control after it in the tab order that takes the
    // focus, round from the last to the first. It never falls to the window itself;
    // with no such control it stays where it was. Null for none.
    TControl* NextInTabOrder(const TControl& from) const;

    // Scroll bars reach the right and bottom edges of what the form's controls show
    // as they stand now, hidden ones included; memos, never shown, take no room.
    void FitClientExtent();

    // Every control of the form, in the order they were made.
    const std::vector<TControl*>& Controls() const { return controls_; }

    // Ends the application when this is its main window.
    void Close();

    // How large the design is drawn: 1 where the screen holds it.
    double Scale() const;

    class Native;
    Native& NativeForm() const { return *native_; }

private:
    friend class TControl;

    void PassFocusOn(const TControl& from);
    void Replace(const TControl& moved, TControl& to);
    void Forget(const TControl& control);
    // What the backend carries out: the tab order, and the extent in the units of the
    // controls' drawn rectangles.
    void ApplyTabOrder();
    void ApplyClientExtent(TSize extent);

    std::unique_ptr<Native> native_;
    std::vector<TControl*> controls_;
    std::vector<const TControl*> tabOrder_; // as given
};
