// Prints what a screen reader is to be told while the screen-reader tier plays its rigged
// game (the bottom row's word АБАБАБАБАБАБ, every other row's all А), from the first draw, as the
// game's own Spoken texts and control names give it, one line each in UTF-8:
//   notification <text>    each note raised, in order
//   focus <name> | <value> each box that takes the focus, in order
#include "Spoken.h"
#include "Unit1.h"
#include "framework/TApplication.h"
#include "framework/qt/Native.h"
#include "game/BoardRows.h"

#include <cstdio>
#include <string>
#include <vector>

static void Print(const char* kind, const std::string& text)
{
    std::printf("%s %s\n", kind, text.c_str());
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    std::vector<std::string> bottom(MaxRowLength, "А"), halfOpen(MaxRowLength, "А");
    for (int position = 1; position < MaxRowLength; position += 2) {
        bottom[position] = "Б";
        halfOpen[position] = "";
    }
    Print("notification", Spoken::WordDrawn(MaxRowLength));
    Print("notification", Spoken::Hit("А", halfOpen));
    Print("notification", Spoken::Miss("В"));
    Print("notification", Spoken::Hit("Б", bottom) + " " + Spoken::RowComplete());
    for (int length = MaxRowLength - 1; length >= MinRowLength; --length) {
        Print("notification", Spoken::WordDrawn(length));
        Print("notification",
              Spoken::Hit("А", std::vector<std::string>(length, "А")) + " " +
                  (length > MinRowLength ? Spoken::RowComplete() : Spoken::Result(625)));
    }
    // The first cell, the attempts box (the cells' next) after two presses, and the bottom
    // row's last two cells, the board's last.
    TForm1 form;
    const auto name = [&form](int edit) {
        return WidgetOf(form.Edit(edit))->accessibleName().toStdString();
    };
    Print("focus", name(1) + " | " + Spoken::EmptyCell);
    Print("focus", name(CellCount + 1) + " | 2");
    Print("focus", name(CellCount) + " | " + Spoken::EmptyCell);
    Print("focus", name(CellCount - 1) + " | А");
    return 0;
}
