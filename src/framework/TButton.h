#pragma once

#include "TControl.h"

#include <QPushButton>

#include <functional>

class TButton : public TControl
{
public:
    TButton(QWidget* parent, const QString& name, QRect bounds, const QString& caption);

    // The handler runs through the application's dispatch, which reports its errors.
    void SetOnClick(std::function<void()> handler);

    QPushButton* Button() const { return static_cast<QPushButton*>(Widget()); }

    // The width its caption may take in the design's pixels: the button's, less the
    // style's frame and margins.
    int CaptionRoom() const;
};
