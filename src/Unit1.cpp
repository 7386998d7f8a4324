#include "Unit1.h"

#include "Spoken.h"
#include "framework/LearningPlatform.h"
#include "framework/ScreenReader.h"
#include "wordlists/DrawWord.h"
#include "wordlists/Win1251.h"

#include <algorithm>
#include <string_view>

namespace
{

// The layout, in pixels at 96 dpi on the window's client area.
constexpr TRect WindowBounds(192, 117, 755, 814); // outer: frame, title and menu bar included

constexpr TPoint FirstCell{24, 32};
constexpr TSize CellSize{41, 40};
constexpr int CellPitch = 48;
constexpr int RowPitch = 40;

constexpr TSize KeySize{49, 49};
constexpr int KeyPitch = 56; // 49 wide and a gap of 7

constexpr TRect AttemptsBoxBounds(560, 96, 73, 21);
constexpr TRect StartBounds(552, 576, 121, 49);
constexpr TRect MemoBounds(656, 256, 185, 153);
// The labels in the design's own font, fitted to their first captions: their widths
// are the room the captions have.
constexpr TRect AttemptsLabelBounds(368, 96, 189, 20);
constexpr TRect CongratulationBounds(40, 656, 422, 32);
constexpr TRect ScoreBounds(464, 656, 8, 32);

constexpr int WindowFontHeight = 11; // what every control without a font of its own shows

constexpr TColor ResultColor = clNavy;

// The letter of each button, Button1 first.
constexpr std::string_view ButtonLetters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЪЫЬЭЩЮЯ";

// The keyboard as on a Russian keyboard: each row's letters, its top and its left.
struct KeyboardRow {
    std::string_view letters;
    int top;
    int left;
};
constexpr KeyboardRow Keyboard[] = {
    {"ЙЦУКЕНГШЩЗХЪ", 464, 24},
    {"ФЫВАПРОЛДЖЭ", 520, 32},
    {"ЯЧСМИТЬБЮ", 576, 48},
};

constexpr int AttemptsBoxNumber = CellCount + 1; // Edit76

// The letters of a UTF-8 text, each as its own text.
std::vector<std::string> LettersOf(std::string_view text)
{
    std::vector<std::string> letters;
    for (const char byte : text) {
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (continues && !letters.empty())
            letters.back() += byte;
        else
            letters.emplace_back(1, byte);
    }
    return letters;
}

// The caption of each button, Button1 first.
const std::vector<std::string>& ButtonCaptions()
{
    static const std::vector<std::string> captions = LettersOf(ButtonLetters);
    return captions;
}

int ButtonNumberOf(const std::string& letter)
{
    const std::vector<std::string>& captions = ButtonCaptions();
    return static_cast<int>(std::find(captions.begin(), captions.end(), letter) -
                            captions.begin()) +
           1;
}

} // namespace

LetterCode TForm1::LetterOf(int buttonNumber)
{
    // Converted once: a press only looks its letter up.
    static const std::string codes = Utf8ToWin1251(ButtonLetters);
    return static_cast<LetterCode>(codes.at(static_cast<std::size_t>(buttonNumber - 1)));
}

TForm1::TForm1()
    : TForm("Form1", "Букволаз", WindowBounds, ClassicFont(WindowFontHeight)),
      Start(*this, "Start", StartBounds, "Вверх"), Memo1(*this, "Memo1", MemoBounds, {"Memo1"}),
      Label1(*this, "Label1", AttemptsLabelBounds, "Общее число попыток"),
      Label2(*this, "Label2", CongratulationBounds, Spoken::Congratulation),
      Label3(*this, "Label3", ScoreBounds, ""), N1(*this, "N1", "Игра"), N2(N1, "N2", "Новая игра"),
      N3(N1, "N3", "Выход"), Timer1("Timer1", std::chrono::milliseconds(100))
{
    edits_.reserve(AttemptsBoxNumber);
    for (int row = RowCount - 1; row >= 0; --row) { // the top row holds Edit1
        const BoardRow& cells = BoardRows[row];
        const int top = FirstCell.Y + RowPitch * (cells.Length - MinRowLength);
        for (int position = 0; position < cells.Length; ++position) {
            const TRect bounds(TPoint{FirstCell.X + CellPitch * position, top}, CellSize);
            TEdit& cell =
                edits_.emplace_back(*this, "Edit" + std::to_string(cells.Cell(position)), bounds);
            cell.SetTextFont(ClassicFont(29));
            cell.SetAlignment(TAlignment::Center);
            cell.SetAccessibleName("Ряд из " + std::to_string(cells.Length) + " букв, клетка " +
                                   std::to_string(position + 1));
            ScreenReader::ReadWhole(cell, Spoken::EmptyCell);
        }
    }
    TEdit& attemptsBox =
        edits_.emplace_back(*this, "Edit" + std::to_string(AttemptsBoxNumber), AttemptsBoxBounds);
    attemptsBox.SetAccessibleName(Label1.Caption());
    ScreenReader::ReadWhole(attemptsBox);

    buttons_.reserve(LetterCount);
    for (int number = 1; number <= LetterCount; ++number)
        buttons_.emplace_back(*this, "Button" + std::to_string(number), TRect(),
                              ButtonCaptions().at(number - 1));
    std::vector<std::vector<TControl*>> keyRows;
    for (const KeyboardRow& keys : Keyboard) {
        const std::vector<std::string> letters = LettersOf(keys.letters);
        keyRows.emplace_back();
        for (std::size_t key = 0; key < letters.size(); ++key) {
            TButton& button = Button(ButtonNumberOf(letters[key]));
            keyRows.back().push_back(&button);
            button.SetBounds(
                TRect(TPoint{keys.left + KeyPitch * static_cast<int>(key), keys.top}, KeySize));
            button.SetAccessibleName("Буква " + letters[key]);
            button.SetEnabled(false);
        }
    }
    keyRows.back().push_back(&Start); // it continues the bottom row
    keyRows_ = std::make_unique<KeyRows>(std::move(keyRows));
    const TFont keyFont =
        FittedFont(ClassicFont(WindowFontHeight), ButtonCaptions(), Button(1).CaptionRoom());
    if (keyFont != ClassicFont(WindowFontHeight))
        for (TButton& button : buttons_)
            button.SetFont(keyFont);

    Start.SetFont(ClassicFont(16));
    Label1.SetFont(
        FittedFont(ClassicFont(16, true), {Label1.Caption()}, AttemptsLabelBounds.Width));
    Label1.FitToCaption();
    // The score shares the congratulation's font, so it prints in the same letters.
    const TFont resultFont =
        FittedFont(ClassicFont(27, true), {Label2.Caption()}, CongratulationBounds.Width);
    for (TLabel* result : {&Label2, &Label3}) {
        result->SetFont(resultFont);
        result->SetTextColor(ResultColor);
    }
    // Hidden until the staircase is complete, the result holds its designed room and is
    // fitted to its captions as it shows: laying them out in their bold 27 px font was
    // a fortieth of the start's work, for labels nobody sees then.
    ShowResult(false);
    Memo1.SetVisible(false);
    FitClientExtent();

    SetTabOrder();

    for (int number = 1; number <= LetterCount; ++number)
        Button(number).SetOnClick([this, number] { ButtonClick(number); });
    Start.SetOnClick([this] { StartClick(); });
    N2.SetOnClick([this] { N2Click(); });
    N3.SetOnClick([this] { N3Click(); });
    Timer1.SetOnTimer([this] { Timer1Timer(); });

    random_.Seed(SeedFromClock());
    Edit(1).SetFocus();
}

// Edit1, the letters with the memo among them, the rest of the staircase from the
// top down, "Вверх" and the attempts box.
void TForm1::SetTabOrder()
{
    std::vector<const TControl*> order = {&Edit(1)};
    for (int number = 1; number <= LetterCount; ++number) {
        order.push_back(&Button(number));
        if (number == 4)
            order.push_back(&Memo1);
    }
    for (int number = 2; number <= CellCount; ++number)
        order.push_back(&Edit(number));
    order.push_back(&Start);
    order.push_back(&Edit(AttemptsBoxNumber));
    TForm::SetTabOrder(order);
}

// "Поздравляем! Ваш результат:" and the score come and go together.
void TForm1::ShowResult(bool shown)
{
    for (TLabel* result : {&Label2, &Label3}) {
        if (shown)
            result->FitToCaption();
        result->SetEnabled(shown);
        result->SetVisible(shown);
    }
    if (shown)
        FitClientExtent();
}

void TForm1::ButtonClick(int buttonNumber)
{
    RevealLetter(LetterOf(buttonNumber));
    Button(buttonNumber).SetEnabled(false);
}

void TForm1::RevealLetter(LetterCode code)
{
    Timer1.SetEnabled(true);
    const std::vector<int> cells = GuessLetter(game_, code);
    Edit(AttemptsBoxNumber).SetText(std::to_string(game_.AttemptCount));
    const std::string letter(1, static_cast<char>(code));
    for (int cell : cells)
        Edit(cell).SetText(letter);
    const std::string spokenLetter = Win1251ToUtf8(letter);
    ScreenReader::Announce(*this, cells.empty() ? Spoken::Miss(spokenLetter)
                                                : Spoken::Hit(spokenLetter, RowAsSeen()));
}

// The cells of the row in play as the player sees them, from the left.
std::vector<std::string> TForm1::RowAsSeen() const
{
    std::vector<std::string> cells;
    for (int cell : game_.RowCells)
        if (cell != NoCell)
            cells.push_back(Win1251ToUtf8(edits_.at(cell - 1).Text()));
    return cells;
}

void TForm1::StartClick()
{
    for (TButton& button : buttons_)
        button.SetEnabled(true);
    const BoardRow* row = RowForRevealedCount(game_.RevealedCount);
    if (!row)
        return;
    PointRowCells(game_, *row);
    game_.CurrentWord = DrawWord(row->Length, Memo1.Lines, random_);
    ScreenReader::Announce(*this, Spoken::WordDrawn(row->Length));
    if (game_.RevealedCount == 0)
        LearningPlatform::GameBegun();
}

// Where play goes next is decided only here, after the presses since the last
// tick have all been handled.
void TForm1::Timer1Timer()
{
    Start.SetEnabled(IsRowStart(game_.RevealedCount));
    if (game_.RevealedCount == CellCount) {
        game_.Score = ScoreFor(game_.AttemptCount);
        Label3.SetCaption(std::to_string(game_.Score));
        ShowResult(true);
        ScreenReader::Announce(*this, Spoken::Result(game_.Score));
        LearningPlatform::GameCompleted(HitPercent(game_), game_.Score, game_.AttemptCount);
    } else if (RowInPlayComplete(game_)) {
        ScreenReader::Announce(*this, Spoken::RowComplete());
        ScreenReader::Guide(Start);
    }
    Timer1.SetEnabled(false);
}

void TForm1::N2Click()
{
    for (TEdit& edit : edits_)
        edit.SetText("");
    for (TButton& button : buttons_)
        button.SetEnabled(false);
    ShowResult(false);
    ResetCounters(game_);
    Start.SetEnabled(true);
    Timer1.SetEnabled(true);
}

void TForm1::N3Click()
{
    Close();
}
