#pragma once

#include "../KeyRows.h"
#include "../TApplication.h"
#include "../TControl.h"
#include "../TForm.h"
#include "../TMenuItem.h"
#include "../TTimer.h"
#include "Dom.h"

#include <functional>
#include <string>
#include <vector>

// The web backend's own part of each class: the element it shows, and what it keeps
// on the C++ side so that reading a property never crosses into the page.

std::string CssFamilies(const TFont& font);

class TControl::Native
{
public:
    Native(TForm& form, Dom::Kind kind, const std::string& name, TRect bounds,
           const std::string& text);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Places the element at design bounds, or the label at its left and top.
    void Draw(TRect drawn);
    // The control that an element stands for; null for none.
    static TControl* Of(int element);

    TForm::Native& form;
    const Dom::Kind kind;
    const int element;
    TControl* control = nullptr; // whose part this is
    std::function<void()> onClick;
};

class TForm::Native
{
public:
    Native(TForm& form, const std::string& name, const std::string& caption, const TFont& font);
    ~Native();

    // Draws the form on the page: in proportion where the design does not fit, and
    // on a narrow screen with its key rows as a phone's keyboard.
    void Arrange();
    void Show();
    void Close();

    TForm& owner;
    const int element;
    TSize extent;
    double scale = 1;
    bool shown = false;
    std::vector<const KeyRows::Native*> keyboards;
    TControl::Native* focusOnShow = nullptr;
};

class TMenuItem::Native
{
public:
    Native(int parent, Dom::Kind kind, const std::string& name, const std::string& caption);
    ~Native();
    static Native* Of(int element);

    const int element;
    std::function<void()> onClick;
};

class TTimer::Native
{
public:
    std::chrono::milliseconds interval;
    long armed = 0; // the page's interval, 0 when disarmed
    std::function<void()> onTimer;
};

class KeyRows::Native
{
public:
    // Where the arrow key moves the focus from the control, or null to stay.
    TControl* Next(const TControl& from, int dx, int dy) const;

    std::vector<std::vector<TControl*>> rows;
};

class TApplication::Native
{
};
