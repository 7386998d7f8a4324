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
    void SetTabOrder(const std::vector<const TControl*>& order);

    // Scroll bars reach the right and bottom edges of what the form's controls show
    // as they stand now, hidden ones included; memos, never shown, take no room.
    void FitClientExtent();

    // Ends the application when this is its main window.
    void Close();

    // How large the design is drawn: 1 where the screen holds it.
    double Scale() const;

    class Native;
    Native& NativeForm() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};
