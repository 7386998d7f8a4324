#include "TMenuItem.h"

#include "TApplication.h"

TMenuItem::TMenuItem(QMenuBar* bar, const QString& name, const QString& caption)
    : menu_(bar->addMenu(caption)), action_(menu_->menuAction())
{
    menu_->setObjectName(name);
    action_->setObjectName(name);
}

TMenuItem::TMenuItem(TMenuItem& dropDown, const QString& name, const QString& caption)
    : action_(dropDown.menu_->addAction(caption))
{
    action_->setObjectName(name);
}

void TMenuItem::SetOnClick(std::function<void()> handler)
{
    QObject::connect(action_, &QAction::triggered, action_,
                     [handler = std::move(handler)] { RunHandler(handler); });
}
