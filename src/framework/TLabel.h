#pragma once

#include "TControl.h"

#include <string>

// A caption that sizes itself to its text, keeping its left and top. It starts at its
// designed bounds, and fits its text as its caption changes or when told to, once its
// font is settled: a caption measured first in an inherited font is measured in vain.
// Captions are UTF-8.
class TLabel : public TControl
{
public:
    TLabel(TForm& form, const std::string& name, TRect bounds, const std::string& caption);

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // Refits the label after its font or caption changed.
    void FitToCaption();

private:
    // The backend's: shows the caption the label keeps.
    void ApplyCaption();
};
