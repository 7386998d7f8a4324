#pragma once

#include "framework/TControl.h"
#include "framework/TForm.h"

#include <chrono>
#include <string>
#include <vector>

// What a toolkit would bring and show, made and read by hand: the null backend runs the
// framework blind, on a clock that moves only when told.
namespace NullBackend
{
// A press of the control, through the one dispatch, as a click brings it.
void Click(TControl& control);
// An arrow key pressed on the focused control: true where the key rows took it.
bool Arrow(TForm& form, int across, int down);

// The clock: every timer and moment due by then is carried out, in order.
std::chrono::milliseconds Now();
void Advance(std::chrono::milliseconds time);

// What was shown and said, oldest first.
struct ErrorBox {
    std::string caption;
    std::string text;
};
std::vector<ErrorBox>& ErrorBoxes();
std::vector<std::string>& Notes();

TSize ClientExtent(const TForm& form);
} // namespace NullBackend
