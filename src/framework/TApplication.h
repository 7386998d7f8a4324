#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

class TForm;

// The program's one application object: it owns the main window and runs the
// event loop. While it exists, the global Application points at it.
class TApplication
{
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Nothing to prepare before the window is built; kept so that start-up reads
    // the same in every program built on this layer.
    void Initialize() {}

    // Builds a form and makes it the main window. The reference holds the form
    // once it is complete, and no form when its construction fails.
    template <class Form> void CreateForm(Form*& reference)
    {
        reference = nullptr;
        auto form = std::make_unique<Form>();
        reference = form.get();
        mainForm_ = std::move(form);
    }

    // Shows the main window and handles events until it closes.
    void Run();

    // The standard error box: the message with a closing full stop, the
    // application's title as caption, an OK button and the error icon.
    void ShowException(const std::exception& error) const;

    // The executable's name cut at its first full stop, all but its first letter
    // in lower case: the caption of every error box (UTF-8).
    std::string Title() const;

    class Native;
    Native& NativeApplication() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
    std::unique_ptr<TForm> mainForm_;
};

extern TApplication* Application;

// Every event handler runs through here: whatever it throws ends the handler,
// is shown in the standard error box, and the program goes on. No exception ever
// unwinds into the platform's code.
void RunHandler(const std::function<void()>& handler);
