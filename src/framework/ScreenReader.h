#pragma once

#include <chrono>
#include <string>

class TControl;
class TEdit;
class TForm;

// What a screen reader learns beyond the controls' own accessibility: short spoken
// notes, read-only boxes read whole, and labels found again once shown. Texts are
// UTF-8.
namespace ScreenReader
{
// Notes said within this time of the first belong to one moment and are spoken as
// one, so that the later does not cut the earlier off: a press's note and that of
// the tick 100 ms later, however late a busy machine brings it (docs/benchmarks.md).
// Short beside the half second or more between a player's key presses; the moment's
// first note waits this long.
inline constexpr std::chrono::milliseconds JoinWindow(150);

// Speaks a note as a notification of the form, when a screen reader listens. Notes
// of one moment, such as a press's and its tick's, are spoken as one, shortly after
// the first.
void Announce(TForm& form, const std::string& text);

// Moves the focus where a screen reader may listen: a sighted player's focus stays put
// where the backend can tell the two apart.
void Guide(TControl& control);

// Whether a screen reader may be listening. Each backend's: one that cannot tell says
// yes, so that no screen reader's user is left behind.
bool MayListen();

// The notes of one moment, spoken as one.
class Moment
{
public:
    // True for the moment's first note: the backend then says the moment after
    // JoinWindow.
    bool Add(const std::string& note);
    // The moment's notes as one, and the next moment starts.
    std::string Take();

private:
    std::string notes_;
};

// A read-only box reads its whole text, or `whenEmpty` if it has none, to a screen
// reader. Call it before anything asks the box for its accessibility.
void ReadWhole(TEdit& box, const std::string& whenEmpty = {});
} // namespace ScreenReader
