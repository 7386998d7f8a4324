// The arrow keys over controls in rows, as the game's keyboard lies: along a row, and up
// or down to the key of the next row nearest across, passing keys out of play.
#include "Contract.h"

#include "framework/KeyRows.h"
#include "framework/TButton.h"
#include "framework/TFont.h"

#include <map>
#include <memory>

namespace
{
// Three rows: «Q W E R», «A S D» set in by half a key, and «Z X» under the left, all
// 40 apart.
class Keyboard
{
public:
    Keyboard()
    {
        const std::vector<std::pair<std::string, int>> rows = {{"QWER", 0}, {"ASD", 20}, {"ZX", 0}};
        std::vector<std::vector<TControl*>> keyRows;
        keys_.reserve(9);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            keyRows.emplace_back();
            for (std::size_t key = 0; key < rows[row].first.size(); ++key) {
                const std::string caption(1, rows[row].first[key]);
                TButton& button =
                    keys_.emplace_back(form, caption,
                                       TRect(rows[row].second + 40 * static_cast<int>(key),
                                             40 * static_cast<int>(row), 36, 36),
                                       caption);
                byCaption_[caption] = &button;
                keyRows.back().push_back(&button);
            }
        }
        rows_ = std::make_unique<KeyRows>(std::move(keyRows));
        Contract::Show(form);
    }

    TButton& Key(const std::string& caption) { return *byCaption_.at(caption); }
    std::string Focused() const
    {
        for (const auto& [caption, key] : byCaption_)
            if (key->Focused())
                return caption;
        return "nothing";
    }

    TForm form{"Keys", "Keys", TRect(0, 0, 300, 300), ClassicFont(11)};

private:
    std::vector<TButton> keys_;
    std::map<std::string, TButton*> byCaption_;
    std::unique_ptr<KeyRows> rows_;
};

struct Move {
    const char* from;
    int across;
    int down;
    const char* outOfPlay; // keys disabled first
    const char* to;
};
} // namespace

CONTRACT_CASE(theArrowsMoveOverTheRowsAsTheyLie)
{
    const Move moves[] = {
        {"Q", +1, 0, "", "W"},    // along the row
        {"W", -1, 0, "", "Q"},    //
        {"Q", -1, 0, "", "Q"},    // the row's end: the focus stays
        {"R", +1, 0, "", "R"},    //
        {"W", 0, +1, "", "A"},    // down, to the nearest across: A at 20–56 under W at 40–76
        {"E", 0, +1, "", "S"},    // a tie goes left
        {"A", 0, -1, "", "Q"},    //
        {"D", 0, +1, "", "X"},    // the nearest of a shorter row
        {"Q", 0, -1, "", "Q"},    // the top stays
        {"Q", +1, 0, "WE", "R"},  // keys out of play are passed
        {"W", 0, +1, "A", "S"},   // the nearest in play
        {"Q", 0, +1, "ASD", "Z"}, // a row with none in play is passed for the next
        {"R", +1, 0, "", "R"},
    };
    for (const Move& move : moves) {
        Keyboard keys;
        for (const char* key = move.outOfPlay; *key; ++key)
            keys.Key(std::string(1, *key)).SetEnabled(false);
        keys.Key(move.from).SetFocus();
        Contract::Arrow(keys.form, move.across, move.down);
        CHECK_EQUAL(keys.Focused(), std::string(move.to));
    }
}

CONTRACT_CASE(hiddenKeysArePassedOverAsDisabledOnesAre)
{
    Keyboard keys;
    keys.Key("W").SetVisible(false);
    keys.Key("Q").SetFocus();
    Contract::Arrow(keys.form, +1, 0);
    CHECK_EQUAL(keys.Focused(), std::string("E"));
}
