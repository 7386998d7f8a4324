#pragma once

#include "TControl.h"

#include <QLabel>

#include <string>

// A caption that sizes itself to its text, keeping its left and top.
class TLabel : public TControl
{
public:
    TLabel(QWidget* parent, const QString& name, QPoint topLeft, const QString& caption);

    void SetCaption(const std::string& win1251);
    std::string Caption() const;

    QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
    // Refits the label after its font or caption changed.
    void FitToCaption() { Label()->adjustSize(); }
};
