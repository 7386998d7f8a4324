#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>

// An item of the main menu: either a drop-down on the menu bar or a command in one.
class TMenuItem
{
public:
    // A drop-down on the menu bar.
    TMenuItem(QMenuBar* bar, const QString& name, const QString& caption);
    // A command at the end of a drop-down.
    TMenuItem(TMenuItem& dropDown, const QString& name, const QString& caption);

    // The handler runs through the application's dispatch, which reports its errors.
    void SetOnClick(std::function<void()> handler);

    QAction* Action() const { return action_; }

private:
    QMenu* menu_ = nullptr;
    QAction* action_;
};
