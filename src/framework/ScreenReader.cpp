/*
 * Joins the notes of one moment with spaces, and moves the focus only where a screen reader may
 * listen.
 */
#include "ScreenReader.h"

#include "TControl.h"

#include <utility>

void ScreenReader::Guide(TControl& control)
{
    if (MayListen())
        control.SetFocus();
}

bool ScreenReader::Moment::Add(const std::string& note)
{
    const bool first = notes_.empty();
    if (!first)
        notes_ += ' ';
    notes_ += note;
    return first;
}

std::string ScreenReader::Moment::Take()
{
    // Leaves the notes empty, so the next Add returns true again.
    return std::exchange(notes_, {});
}
