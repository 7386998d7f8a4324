#pragma once

#include "TControl.h"

#include <QFont>
#include <QLineEdit>

#include <optional>
#include <string>

// A single-line, read-only edit box: the game writes it, the player only reads it.
class TEdit : public TControl
{
public:
    TEdit(QWidget* parent, const QString& name, QRect bounds);

    void SetText(const std::string& win1251);
    std::string Text() const;

    // The font the box's text shows in, taken when the box first has text: an empty
    // box shows no letters, and loading the cells' large font with the window was a
    // thirtieth of the start's work.
    void SetTextFont(const QFont& font);

    QLineEdit* Box() const { return static_cast<QLineEdit*>(Widget()); }

private:
    void TakeTextFont();

    std::optional<QFont> textFont_; // until the box takes it
};
