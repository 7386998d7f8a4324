#include "../TApplication.h"

#include "Native.h"

#include <emscripten.h>

#include <cctype>

TApplication* Application = nullptr;

namespace
{
// The program's name without folder, cut at its first full stop, all but its first
// letter in lower case: what the desktop calls the application.
std::string TitleOf(std::string path)
{
    if (const std::size_t slash = path.find_last_of('/'); slash != std::string::npos)
        path.erase(0, slash + 1);
    path = path.substr(0, path.find('.'));
    for (std::size_t i = 1; i < path.size(); ++i)
        path[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
    return path;
}

// A full stop after the message, unless it is empty or ends in a character at or
// below the full stop's code. UTF-8 letters end in bytes above it, as their
// characters are.
std::string ErrorBoxMessage(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}
} // namespace

TApplication::TApplication(int&, char** argv) : native_(std::make_unique<Native>())
{
    native_->title = TitleOf(argv && argv[0] ? argv[0] : "");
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
    kept->mainForm_ = std::move(mainForm_);
    emscripten_exit_with_live_runtime();
}

void TApplication::ShowException(const std::exception& error) const
{
    Dom::ShowErrorBox(native_->title.c_str(), ErrorBoxMessage(error.what()).c_str());
}

std::string TApplication::Title() const
{
    return native_->title;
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
