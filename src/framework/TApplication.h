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

    // The standard error box: the message as ErrorBoxText gives it, the
    // application's title as caption, an OK button and the error icon.
    void ShowException(const std::exception& error) const;

    // ApplicationTitle of the program's own executable: the caption of every error
    // box (UTF-8).
    const std::string& Title() const { return title_; }

    class Native;
    Native& NativeApplication() const { return *native_; }

private:
    // The backend's: the modal error box with the title as caption, or the page's.
    void ShowErrorBox(const std::string& text) const;

    std::unique_ptr<Native> native_;
    std::unique_ptr<TForm> mainForm_;
    std::string title_;
};

// The executable's name without its folder, cut at its first full stop, all but its
// first letter in lower case (UTF-8; Latin and Cyrillic letters are lowered).
std::string ApplicationTitle(const std::string& executablePath);

// A message as the error box shows it: a full stop is added unless the message is
// empty or ends in a character whose code is at most that of the full stop. A UTF-8
// character ends in a byte above it, as its code is.
std::string ErrorBoxText(std::string message);

extern TApplication* Application;

// Every event handler runs through here: whatever it throws ends the handler,
// is shown in the standard error box, and the program goes on. No exception ever
// unwinds into the platform's code.
void RunHandler(const std::function<void()>& handler);
