#pragma once

#include "framework/KeyRows.h"
#include "framework/TButton.h"
#include "framework/TEdit.h"
#include "framework/TForm.h"
#include "framework/TLabel.h"
#include "framework/TMemo.h"
#include "framework/TMenuItem.h"
#include "framework/TTimer.h"
#include "game/GameState.h"
#include "wordlists/RandomGenerator.h"

#include <memory>
#include <string>
#include <vector>

// The game's one window: the staircase of cells, the attempts box, the letter
// keyboard, "Вверх", the menu, and the handlers that play the game on them.
class TForm1 : public TForm
{
public:
    TForm1();

    // Edit1..Edit75 are the cells of the staircase, Edit76 the attempts box.
    TEdit& Edit(int number) { return edits_.at(number - 1); }
    // Button1..Button32 are the letters, numbered in alphabetical order but for
    // Button26 "Ъ" and Button30 "Щ".
    TButton& Button(int number) { return buttons_.at(number - 1); }
    static LetterCode LetterOf(int buttonNumber);

    TButton Start;
    TMemo Memo1;
    TLabel Label1;
    TLabel Label2;
    TLabel Label3;
    TMenuItem N1;
    TMenuItem N2;
    TMenuItem N3;
    TTimer Timer1;

    // Event handlers, bound when the window is built.
    void ButtonClick(int buttonNumber);
    void StartClick();
    void N3Click();
    void N2Click();
    void Timer1Timer();

    const GameState& Game() const { return game_; }

private:
    void RevealLetter(LetterCode code);
    void ShowResult(bool shown);
    std::vector<std::string> RowAsSeen() const;
    void SetTabOrder();

    std::vector<TEdit> edits_;
    std::vector<TButton> buttons_;
    std::unique_ptr<KeyRows> keyRows_;
    GameState game_;
    RandomGenerator random_;
};
