#pragma once

#include "TControl.h"

#include <QLabel>

#include <string>

// A caption that sizes itself to its text, keeping its left and top. It starts at its
// designed bounds, and fits its text as its caption changes or when told to, once its
// font is settled: a caption measured first in an inherited font is measured in vain.
class TLabel : public TControl
{
public:
    TLabel(QWidget* parent, const QString& name, QRect bounds, const QString& caption);

    void SetCaption(const std::string& win1251);
    std::string Caption() const;

    QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
    // Refits the label after its font or caption changed.
    void FitToCaption() { Label()->adjustSize(); }
};
