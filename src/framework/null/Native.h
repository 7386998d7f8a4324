#pragma once

// The null backend's own part of each class: nothing is drawn and nothing is sent
// anywhere; what a toolkit would show is kept here for the framework's contract tests to
// read, and the events a toolkit would bring are made by the calls in NullBackend.h.

#include "../KeyRows.h"
#include "../TApplication.h"
#include "../TControl.h"
#include "../TForm.h"
#include "../TMenuItem.h"
#include "../TTimer.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class TControl::Native
{
public:
    TForm& form;
    TControl* control = nullptr; // whose part this is
    std::function<void()> onClick;
};

class TForm::Native
{
public:
    TControl* focus = nullptr;
    TSize extent;
    bool shown = false;
    std::vector<const KeyRows::Native*> keyboards;
};

class TMenuItem::Native
{
public:
    std::function<void()> onClick;
};

class TTimer::Native
{
public:
    std::chrono::milliseconds interval{};
    bool armed = false;
    std::chrono::milliseconds due{}; // of the next tick, on the backend's clock
    std::function<void()> onTimer;
};

class KeyRows::Native
{
public:
    std::vector<std::vector<TControl*>> rows;
    TForm* form = nullptr;
};

class TApplication::Native
{
};
