#pragma once

#include "TControl.h"

#include <functional>
#include <string>

class TButton : public TControl
{
public:
    // caption: UTF-8.
    TButton(TForm& form, const std::string& name, TRect bounds, const std::string& caption);

    // The handler runs through the application's dispatch, which reports its errors.
    void SetOnClick(std::function<void()> handler);

    // The width its caption may take in the design's pixels: the button's, less the
    // style's frame and margins.
    int CaptionRoom() const;
};
