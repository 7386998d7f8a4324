#include "../TApplication.h"

#include "Native.h"

#include <emscripten.h>

TApplication::TApplication(int&, char** argv) : native_(std::make_unique<Native>())
{
    title_ = ApplicationTitle(argv && argv[0] ? argv[0] : "");
    Application = this;
}

TApplication::~TApplication()
{
    if (Application == this)
        Application = nullptr;
}

// The page's own loop runs the events: the form is shown, and main() is left without
// ending the program. Leaving it unwinds main's frame as an exception does, and with
// wasm's own exceptions that runs the destructors of main's objects, this application
// among them; so the application and its form first move to one that the page keeps.
void TApplication::Run()
{
    if (mainForm_)
        mainForm_->NativeForm().Show();
    char name[] = "";
    char* arguments[] = {name, nullptr};
    int count = 1;
    TApplication* kept = new TApplication(count, arguments);
    kept->native_ = std::move(native_);
    kept->title_ = title_;
    kept->mainForm_ = std::move(mainForm_);
    emscripten_exit_with_live_runtime();
}

void TApplication::ShowErrorBox(const std::string& text) const
{
    Dom::ShowErrorBox(title_.c_str(), text.c_str());
}

// The page's events, from the form's listeners.
extern "C" {

EMSCRIPTEN_KEEPALIVE void bukvolaz_click(int element)
{
    if (TControl* control = TControl::Native::Of(element)) {
        if (control->Enabled() && control->NativeControl().onClick)
            RunHandler(control->NativeControl().onClick);
    } else if (TMenuItem::Native* item = TMenuItem::Native::Of(element)) {
        if (item->onClick)
            RunHandler(item->onClick);
    }
}

// True when the arrow key was taken: within the key rows, even at their ends, so that
// the page does not scroll instead.
EMSCRIPTEN_KEEPALIVE int bukvolaz_arrow(int element, int dx, int dy)
{
    TControl* control = TControl::Native::Of(element);
    if (!control)
        return 0;
    for (const KeyRows::Native* keyboard : control->NativeControl().form.keyboards)
        for (const std::vector<TControl*>& row : keyboard->rows)
            for (TControl* key : row)
                if (key == control) {
                    if (TControl* next = keyboard->Next(*key, dx, dy))
                        next->SetFocus();
                    return 1;
                }
    return 0;
}
}
