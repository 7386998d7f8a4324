/*
 * Keeps the box's bytes itself, so Text() answers without the backend.
 */
#include "TEdit.h"

void TEdit::SetText(const std::string& win1251)
{
    text_ = win1251;
    ApplyText();
}

std::string TEdit::Text() const
{
    return text_;
}
