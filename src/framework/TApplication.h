#pragma once

#include "QtTexts.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <exception>
#include <functional>
#include <memory>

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
    // in lower case: the caption of every error box.
    const QString& Title() const { return title_; }

private:
    QApplication qtApplication_;
    QTranslator qtTexts_;
    QString title_;
    std::unique_ptr<TForm> mainForm_;
};

extern TApplication* Application;

// The program's icon, every size of the resource MAINICON: what each window's
// title bar, the task bar and the window switcher show. Empty where the program
// carries no such resource.
QIcon ProgramIcon();

QString ApplicationTitle(const QString& executablePath);

// A message as the error box shows it: a full stop is added unless the message
// is empty or ends in a character whose code is at most that of the full stop.
QString ErrorBoxText(const QString& message);

// Every event handler runs through here: whatever it throws ends the handler,
// is shown in the standard error box, and the program goes on. No exception ever
// unwinds into Qt.
void RunHandler(const std::function<void()>& handler);
