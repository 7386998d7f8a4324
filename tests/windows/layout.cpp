// Prints where the game's controls stand in its window's client area, for the Windows tier
// to press them: a line "<name> <x> <y>" with the centre of "Вверх" (Start) and of each
// letter key (Button1 .. Button32, in the game's numbering), in the screen's pixels from the client
// area's top left corner. It builds the game's own window on the platform and with the fonts the
// game gets, laid out as if shown, so that the menu bar above the layout is counted as the game
// draws it, and no test copies the layout's numbers.
#include "Unit1.h"
#include "framework/TApplication.h"
#include "framework/qt/Native.h"
#include "game/Letters.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TForm1 form;
    QMainWindow* window = WindowOf(form);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    const auto print = [window](const char* name, const TControl& control) {
        const QWidget* widget = WidgetOf(control);
        const QPoint centre = widget->mapTo(window, widget->rect().center());
        std::printf("%s %d %d\n", name, centre.x(), centre.y());
    };
    print("Start", form.Start);
    for (int number = 1; number <= LetterCount; ++number)
        print(("Button" + std::to_string(number)).c_str(), form.Button(number));
    return 0;
}
