#pragma once

#include "TControl.h"

#include <QLineEdit>

#include <string>

// A single-line, read-only edit box: the game writes it, the player only reads it.
class TEdit : public TControl
{
public:
    TEdit(QWidget* parent, const QString& name, QRect bounds);

    void SetText(const std::string& win1251);
    std::string Text() const;

    QLineEdit* Box() const { return static_cast<QLineEdit*>(Widget()); }
};
