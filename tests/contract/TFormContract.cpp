// The form's client extent and its fit: the scroll bars reach the right and bottom edges
// of what the controls show, hidden ones included and memos, never shown, left out; a
// design that fits its room is drawn as designed.
#include "Contract.h"

#include "framework/FitScale.h"
#include "framework/TButton.h"
#include "framework/TFont.h"
#include "framework/TMemo.h"

CONTRACT_CASE(theClientExtentLeavesTheMemoOut)
{
    TForm form("Form", "Form", TRect(0, 0, 400, 300), ClassicFont(11));
    TButton shown(form, "Shown", TRect(10, 20, 100, 30), "Shown");
    TButton hidden(form, "Hidden", TRect(50, 100, 60, 40), "Hidden");
    TMemo memo(form, "Memo", TRect(300, 200, 90, 90), {});
    hidden.SetVisible(false);
    memo.SetVisible(false);
    form.FitClientExtent();
    Contract::Show(form);
    CHECK_EQUAL(Contract::ClientExtent(form), (TSize{110, 140}));
    hidden.SetBounds(TRect(50, 100, 160, 40));
    form.FitClientExtent();
    CHECK_EQUAL(Contract::ClientExtent(form), (TSize{210, 140}));
}

CONTRACT_CASE(aFormThatFitsIsDrawnAsDesigned)
{
    TForm form("Form", "Form", TRect(0, 0, 300, 200), ClassicFont(11));
    Contract::Show(form);
    CHECK_EQUAL(form.Scale(), 1.0);
}

CONTRACT_CASE(theFitScaleFollowsTheTighterDirection)
{
    const struct {
        TSize design;
        TSize room;
        double scale;
    } rows[] = {
        {{100, 100}, {200, 200}, 1.0},  // room to spare: as designed
        {{100, 100}, {100, 100}, 1.0},  // exactly
        {{200, 100}, {100, 100}, 0.5},  // too wide
        {{100, 400}, {100, 100}, 0.25}, // too tall
        {{200, 400}, {100, 300}, 0.5},  // the tighter of the two
    };
    for (const auto& row : rows)
        CHECK_EQUAL(FitScale(row.design, row.room), row.scale);
}
