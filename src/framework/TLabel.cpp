/*
 * Keeps the caption, then shows it and refits the label.
 */
#include "TLabel.h"

void TLabel::SetCaption(const std::string& caption)
{
    text_ = caption;
    ApplyCaption();
    FitToCaption();
}

std::string TLabel::Caption() const
{
    return text_;
}
