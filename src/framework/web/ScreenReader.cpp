#include "../ScreenReader.h"

#include "../TEdit.h"

#include "Native.h"

#include <emscripten/html5.h>

// A page cannot tell whether a screen reader listens, so the notes always go to the
// page's polite live region, which only a screen reader reads, and the focus is guided.
bool ScreenReader::MayListen()
{
    return true;
}

void ScreenReader::Announce(TForm&, const std::string& text)
{
    static Moment open;
    if (open.Add(text))
        emscripten_set_timeout([](void*) { Dom::SayNote(open.Take().c_str()); },
                               static_cast<double>(JoinWindow.count()), nullptr);
}

void ScreenReader::ReadWhole(TEdit& box, const std::string& whenEmpty)
{
    if (!whenEmpty.empty())
        Dom::SetWhenEmpty(box.NativeControl().element, whenEmpty.c_str());
}
