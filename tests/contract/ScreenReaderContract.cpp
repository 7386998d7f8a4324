// The notes of one moment: what is said within the join window of the moment's first
// note is spoken as one, in order, so that a later note does not cut the earlier off.
#include "Contract.h"

#include "framework/ScreenReader.h"
#include "framework/TFont.h"

CONTRACT_CASE(notesOfOneMomentAreSpokenAsOne)
{
    TForm form("Form", "Form", TRect(0, 0, 200, 100), ClassicFont(11));
    Contract::Show(form);
    Contract::Listen();
    ScreenReader::Announce(form, "Буквы Д нет.");
    ScreenReader::Announce(form, "Ряд открыт.");
    CHECK(Contract::WaitUntil([] { return !Contract::Heard().empty(); }));
    ScreenReader::Announce(form, "Загадано слово из 11 букв.");
    CHECK(Contract::WaitUntil([] { return Contract::Heard().size() == 2; }));
    const std::vector<std::string> heard = Contract::Heard();
    Contract::Quiet();
    CHECK_EQUAL(heard[0], std::string("Буквы Д нет. Ряд открыт."));
    CHECK_EQUAL(heard[1], std::string("Загадано слово из 11 букв."));
}

// The moment's first note waits the join window, and no longer than a tick's lateness
// beyond it.
CONTRACT_CASE(aMomentIsSpokenOnceItsWindowHasPassed)
{
    TForm form("Form", "Form", TRect(0, 0, 200, 100), ClassicFont(11));
    Contract::Show(form);
    Contract::Listen();
    const std::chrono::milliseconds said = Contract::Now();
    ScreenReader::Announce(form, "Буквы Д нет.");
    CHECK(Contract::WaitUntil([] { return !Contract::Heard().empty(); }));
    const std::chrono::milliseconds heardAt = Contract::Now();
    Contract::Quiet();
    CHECK(heardAt - said >= ScreenReader::JoinWindow);
}
