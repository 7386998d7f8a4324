// Where the focus goes when its control is taken out of play, as the desktop moves it:
// on to the next control in the tab order that can take it, round from the last to the
// first, passing labels, hidden memos and controls out of play. It never falls to the
// window.
#include "Contract.h"

#include "framework/TButton.h"
#include "framework/TEdit.h"
#include "framework/TFont.h"
#include "framework/TLabel.h"
#include "framework/TMemo.h"

#include <map>

namespace
{
// In the tab order: A, the hidden memo, B, C, the box E, D; the label is in no order.
class Row
{
public:
    Row()
    {
        buttons_.reserve(4);
        for (const char* name : {"A", "B", "C", "D"})
            byName_[name] = &buttons_.emplace_back(
                form, name, TRect(10 + 50 * static_cast<int>(buttons_.size()), 10, 40, 40), name);
        byName_["E"] = &box_;
        byName_["Memo"] = &memo_;
        memo_.SetVisible(false);
        form.SetTabOrder(
            {&Control("A"), &memo_, &Control("B"), &Control("C"), &box_, &Control("D")});
        Contract::Show(form);
    }

    TControl& Control(const std::string& name) { return *byName_.at(name); }
    std::string Focused() const
    {
        for (const auto& [name, control] : byName_)
            if (control->Focused())
                return name;
        return "nothing";
    }

    TForm form{"Row", "Row", TRect(0, 0, 300, 200), ClassicFont(11)};

private:
    std::vector<TButton> buttons_;
    TEdit box_{form, "E", TRect(10, 60, 80, 20)};
    TLabel label_{form, "Label", TRect(100, 60, 80, 20), "Label"};
    TMemo memo_{form, "Memo", TRect(200, 60, 80, 80), {}};
    std::map<std::string, TControl*> byName_;
};

struct Taking {
    const char* focused;
    const char* outOfPlay; // taken out first, the focus elsewhere
    bool hidden;           // hidden rather than disabled
    const char* to;
};
} // namespace

CONTRACT_CASE(theFocusMovesOnToTheNextInTheTabOrder)
{
    const Taking cases[] = {
        {"B", "", false, "C"},   // the next
        {"B", "C", false, "E"},  // the next in play, an edit box among them
        {"D", "", false, "A"},   // round from the last to the first
        {"A", "", false, "B"},   // past the hidden memo
        {"C", "", true, "E"},    // hidden as disabled
        {"E", "D", false, "A"},  // round, past what is out of play
        {"D", "AB", false, "C"}, //
    };
    for (const Taking& taking : cases) {
        Row row;
        for (const char* name = taking.outOfPlay; *name; ++name)
            row.Control(std::string(1, *name)).SetEnabled(false);
        TControl& focused = row.Control(taking.focused);
        focused.SetFocus();
        CHECK_EQUAL(row.Focused(), std::string(taking.focused));
        if (taking.hidden)
            focused.SetVisible(false);
        else
            focused.SetEnabled(false);
        CHECK_EQUAL(row.Focused(), std::string(taking.to));
    }
}

// A control out of play away from the focus leaves the focus where it is.
CONTRACT_CASE(theFocusStaysWhenAnotherControlLeavesPlay)
{
    Row row;
    row.Control("B").SetFocus();
    row.Control("C").SetEnabled(false);
    row.Control("A").SetVisible(false);
    CHECK_EQUAL(row.Focused(), std::string("B"));
}
