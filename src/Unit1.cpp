#include "Unit1.h"

#include "Spoken.h"
#include "framework/FontFit.h"
#include "framework/KeyRows.h"
#include "framework/ScreenReader.h"
#include "framework/Win1251.h"
#include "wordlists/DrawWord.h"

#include <QFont>

namespace
{

// The layout, in pixels at 96 dpi on the window's client area.
constexpr QRect WindowBounds(192, 117, 755, 814); // outer: frame, title and menu bar included

constexpr QPoint FirstCell(24, 32);
constexpr QSize CellSize(41, 40);
constexpr int CellPitch = 48;
constexpr int RowPitch = 40;

constexpr QSize KeySize(49, 49);
constexpr int KeyPitch = 56; // 49 wide and a gap of 7

constexpr QRect AttemptsBoxBounds(560, 96, 73, 21);
constexpr QRect StartBounds(552, 576, 121, 49);
constexpr QRect MemoBounds(656, 256, 185, 153);
// The labels in the design's own font, fitted to their first captions: their widths
// are the room the captions have.
constexpr QRect AttemptsLabelBounds(368, 96, 189, 20);
constexpr QRect CongratulationBounds(40, 656, 422, 32);
constexpr QRect ScoreBounds(464, 656, 8, 32);

constexpr int WindowFontHeight = 11; // what every control without a font of its own shows

constexpr QColor ResultColour(0, 0, 128); // navy

// The letter of each button, Button1 first.
const QString ButtonLetters = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЪЫЬЭЩЮЯ");

// The keyboard as on a Russian keyboard: each row's letters, its top and its left.
struct KeyboardRow {
    const char16_t* letters;
    int top;
    int left;
};
constexpr KeyboardRow Keyboard[] = {
    {u"ЙЦУКЕНГШЩЗХЪ", 464, 24},
    {u"ФЫВАПРОЛДЖЭ", 520, 32},
    {u"ЯЧСМИТЬБЮ", 576, 48},
};

constexpr int AttemptsBoxNumber = CellCount + 1; // Edit76

// "MS Sans Serif" where it exists; elsewhere the nearest sans serif with the same
// proportions. Where the machine has none of these, its own sans serif stands in,
// narrowed where wider.
const QStringList DesignFamilies = {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                                    "Arial"};

// The first of them installed here, looked up once for all the window's fonts, so
// that each loads straight from it; empty where the machine has none of them.
const QString& InstalledDesignFamily()
{
    static const QString family = FirstInstalledFamily(DesignFamilies);
    return family;
}

// Heights are pixel heights of the characters, as designed.
QFont DesignFont(int pixelHeight, bool bold = false)
{
    QFont font;
    if (InstalledDesignFamily().isEmpty())
        font.setFamilies(DesignFamilies);
    else
        font.setFamily(InstalledDesignFamily());
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// The font of captions that must keep their designed room: a design family keeps
// them there as it is; a stand-in is narrowed where it is wider.
QFont FittedFont(const QFont& font, const QStringList& captions, int room)
{
    if (!InstalledDesignFamily().isEmpty())
        return font;
    return NarrowedToFit(font, captions, room);
}

} // namespace

LetterCode TForm1::LetterOf(int buttonNumber)
{
    return static_cast<LetterCode>(ToWin1251(ButtonLetters.at(buttonNumber - 1)).front());
}

TForm1::TForm1()
    : TForm("Form1", "Букволаз", WindowBounds, DesignFont(WindowFontHeight)),
      Start(Client(), "Start", StartBounds, "Вверх"),
      Memo1(Client(), "Memo1", MemoBounds, {"Memo1"}),
      Label1(Client(), "Label1", AttemptsLabelBounds, "Общее число попыток"),
      Label2(Client(), "Label2", CongratulationBounds, Spoken::Congratulation),
      Label3(Client(), "Label3", ScoreBounds, ""), N1(menuBar(), "N1", "Игра"),
      N2(N1, "N2", "Новая игра"), N3(N1, "N3", "Выход"),
      Timer1(this, "Timer1", std::chrono::milliseconds(100))
{
    edits_.reserve(AttemptsBoxNumber);
    for (int row = RowCount - 1; row >= 0; --row) { // the top row holds Edit1
        const BoardRow& cells = BoardRows[row];
        const int top = FirstCell.y() + RowPitch * (cells.Length - MinRowLength);
        for (int position = 0; position < cells.Length; ++position) {
            const QRect bounds(QPoint(FirstCell.x() + CellPitch * position, top), CellSize);
            TEdit& cell =
                edits_.emplace_back(Client(), QString("Edit%1").arg(cells.Cell(position)), bounds);
            cell.SetTextFont(DesignFont(29));
            cell.Box()->setAlignment(Qt::AlignCenter);
            cell.Widget()->setAccessibleName(
                QString("Ряд из %1 букв, клетка %2").arg(cells.Length).arg(position + 1));
            ScreenReader::ReadWhole(cell.Box(), Spoken::EmptyCell);
        }
    }
    TEdit& attemptsBox =
        edits_.emplace_back(Client(), QString("Edit%1").arg(AttemptsBoxNumber), AttemptsBoxBounds);
    attemptsBox.Widget()->setAccessibleName(Label1.Label()->text());
    ScreenReader::ReadWhole(attemptsBox.Box());

    buttons_.reserve(LetterCount);
    for (int number = 1; number <= LetterCount; ++number)
        buttons_.emplace_back(Client(), QString("Button%1").arg(number), QRect(),
                              ButtonLetters.at(number - 1));
    std::vector<std::vector<QWidget*>> keyRows;
    for (const KeyboardRow& keys : Keyboard) {
        const QString letters = QString::fromUtf16(keys.letters);
        keyRows.emplace_back();
        for (int key = 0; key < letters.size(); ++key) {
            TButton& button = Button(ButtonLetters.indexOf(letters[key]) + 1);
            keyRows.back().push_back(button.Widget());
            button.SetBounds(QRect(QPoint(keys.left + KeyPitch * key, keys.top), KeySize));
            button.Widget()->setAccessibleName(QString("Буква ") + letters[key]);
            button.SetEnabled(false);
        }
    }
    keyRows.back().push_back(Start.Widget()); // it continues the bottom row
    new KeyRows(this, std::move(keyRows));
    const QFont keyFont =
        FittedFont(DesignFont(WindowFontHeight), ButtonLetters.split(QString(), Qt::SkipEmptyParts),
                   Button(1).CaptionRoom());
    if (keyFont != DesignFont(WindowFontHeight))
        for (TButton& button : buttons_)
            button.SetFont(keyFont);

    Start.SetFont(DesignFont(16));
    Label1.SetFont(
        FittedFont(DesignFont(16, true), {Label1.Label()->text()}, AttemptsLabelBounds.width()));
    Label1.FitToCaption();
    // The score shares the congratulation's font, so it prints in the same letters.
    const QFont resultFont =
        FittedFont(DesignFont(27, true), {Label2.Label()->text()}, CongratulationBounds.width());
    for (TLabel* result : {&Label2, &Label3}) {
        result->SetFont(resultFont);
        QPalette palette = result->Widget()->palette();
        palette.setColor(QPalette::WindowText, ResultColour);
        result->Widget()->setPalette(palette);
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
    Edit(1).Widget()->setFocus();
}

// Edit1, the letters with the memo among them, the rest of the staircase from the
// top down, "Вверх" and the attempts box.
void TForm1::SetTabOrder()
{
    std::vector<QWidget*> order = {Edit(1).Widget()};
    for (int number = 1; number <= LetterCount; ++number) {
        order.push_back(Button(number).Widget());
        if (number == 4)
            order.push_back(Memo1.Widget());
    }
    for (int number = 2; number <= CellCount; ++number)
        order.push_back(Edit(number).Widget());
    order.push_back(Start.Widget());
    order.push_back(Edit(AttemptsBoxNumber).Widget());
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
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

// Scroll bars appear when the window is smaller than what it ever shows: the
// keyboard's right edge and the result labels' bottom.
void TForm1::FitClientExtent()
{
    QRect shown;
    for (QWidget* widget : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget != Memo1.Widget())
            shown = shown.united(widget->geometry());
    SetClientExtent(QSize(shown.right() + 1, shown.bottom() + 1));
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
    const QString spokenLetter = FromWin1251(letter);
    ScreenReader::Announce(this, cells.empty() ? Spoken::Miss(spokenLetter)
                                               : Spoken::Hit(spokenLetter, RowAsSeen()));
}

// The cells of the row in play as the player sees them, from the left.
QStringList TForm1::RowAsSeen() const
{
    QStringList cells;
    for (int cell : game_.RowCells)
        if (cell != NoCell)
            cells << edits_.at(cell - 1).Box()->text();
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
    ScreenReader::Announce(this, Spoken::WordDrawn(row->Length));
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
        ScreenReader::Announce(this, Spoken::Result(game_.Score));
    } else if (RowInPlayComplete(game_)) {
        ScreenReader::Announce(this, Spoken::RowComplete());
        ScreenReader::Guide(Start.Widget());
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
