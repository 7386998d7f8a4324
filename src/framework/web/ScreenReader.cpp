#include "../ScreenReader.h"

#include "../TEdit.h"

#include "Native.h"

#include <emscripten/html5.h>

namespace
{
std::string& OpenMoment()
{
    static std::string notes;
    return notes;
}
} // namespace

// A page cannot tell whether a screen reader listens, so the notes always go to the
// page's polite live region, which only a screen reader reads.
void ScreenReader::Announce(TForm&, const std::string& text)
{
    std::string& notes = OpenMoment();
    if (notes.empty())
        emscripten_set_timeout(
            [](void*) {
                Dom::SayNote(OpenMoment().c_str());
                OpenMoment().clear();
            },
            static_cast<double>(JoinWindow.count()), nullptr);
    else
        notes += ' ';
    notes += text;
}

// A sighted player's focus must stay put, and a page cannot tell a screen reader's
// user from a sighted one: the focus is left where the player put it.
void ScreenReader::Guide(TControl&) {}

void ScreenReader::ReadWhole(TEdit& box, const std::string& whenEmpty)
{
    if (!whenEmpty.empty())
        Dom::SetWhenEmpty(box.NativeControl().element, whenEmpty.c_str());
}
