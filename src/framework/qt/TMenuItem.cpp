/*
 * Builds a form's menu in two levels, a drop-down on the menu bar and the entries inside it;
 * either kind keeps a QAction, through which SetOnClick works.
 */
#include "Native.h"

#include "framework/TApplication.h"

#include <QMenuBar>

TMenuItem::TMenuItem(TForm& form, const std::string& name, const std::string& caption)
    : native_(std::make_unique<Native>())
{
    native_->menu = WindowOf(form)->menuBar()->addMenu(ToQString(caption));
    native_->action = native_->menu->menuAction();
    native_->menu->setObjectName(ToQString(name));
    native_->action->setObjectName(ToQString(name));
}

TMenuItem::TMenuItem(TMenuItem& dropDown, const std::string& name, const std::string& caption)
    : native_(std::make_unique<Native>())
{
    // The dropDown passed must come from the constructor above, since this one gives its item no
    // menu to add to.
    native_->action = dropDown.native_->menu->addAction(ToQString(caption));
    native_->action->setObjectName(ToQString(name));
}

TMenuItem::TMenuItem(TMenuItem&&) noexcept = default;
TMenuItem::~TMenuItem() = default;

void TMenuItem::SetOnClick(std::function<void()> handler)
{
    QAction* action = native_->action;
    QObject::connect(action, &QAction::triggered, action,
                     [handler = std::move(handler)] { RunHandler(handler); });
}
