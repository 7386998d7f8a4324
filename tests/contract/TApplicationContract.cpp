// The application's title and the standard error box: the message with its closing full
// stop by the rule, under the title.
#include "Contract.h"

#include "framework/TApplication.h"
#include "game/Exception.h"

CONTRACT_CASE(theTitleIsTheExecutablesNameByTheRule)
{
    // Only the part after the last slash counts, cut at its first dot: "BukvoLaz.v2.exe" leaves
    // "BukvoLaz", while the dot in "/home/a.b/" cuts nothing. The first letter keeps its case and
    // the rest go to lower case, Cyrillic included.
    const std::pair<const char*, const char*> rows[] = {
        {"/usr/games/bukvolaz", "bukvolaz"},
        {"/opt/Bukvolaz", "Bukvolaz"},
        {"/tmp/BUKVOLAZ", "Bukvolaz"},
        {"C:/Games/BukvoLaz.v2.exe", "Bukvolaz"},
        {"/home/a.b/bukvolaz", "bukvolaz"},
        {"/usr/games/БУКВОЛАЗ", "Букволаз"},
        {"", ""},
    };
    for (const auto& [path, title] : rows)
        CHECK_EQUAL(ApplicationTitle(path), std::string(title));
    // Every contract runs as contract_<backend>.
    CHECK_EQUAL(Application->Title().substr(0, 9), std::string("contract_"));
}

CONTRACT_CASE(theErrorBoxEndsTheMessageWithAFullStopByTheRule)
{
    // A full stop follows a letter, a digit, "/" or "»", even when the quotes already hold one;
    // after ".", "!", "," or a space nothing is added, and an empty message stays empty.
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"Cannot open file 12.txt", "Cannot open file 12.txt."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"trailing ", "trailing "},
        {"a,", "a,"},
        {"a/", "a/."},
        {"code 7", "code 7."},
        {"строкой «.»", "строкой «.»."},
        {"Ошибка", "Ошибка."},
    };
    for (const auto& row : rows) {
        const std::string message = row.first;
        const std::string shown = row.second;
        // The rule is checked on its own first, then through the box, so a failure tells which of
        // the two broke.
        CHECK_EQUAL(ErrorBoxText(message), shown);
        const auto boxes =
            Contract::ErrorBoxesDuring([&] { Application->ShowException(Exception(message)); });
        CHECK_EQUAL(boxes.size(), 1u);
        CHECK_EQUAL(boxes[0].text, shown);
        CHECK_EQUAL(boxes[0].caption, Application->Title());
    }
}

CONTRACT_CASE(aHandlerThatThrowsShowsTheBoxAndPlayGoesOn)
{
    int ran = 0;
    const auto boxes = Contract::ErrorBoxesDuring([&] {
        RunHandler([] { throw EFOpenError("Cannot open file 9.txt"); });
        RunHandler([] { throw std::bad_alloc(); });
        RunHandler([] { throw 42; });
        // Runs after three throws, so ran reaches 1 only if none of them escaped RunHandler.
        RunHandler([&] { ++ran; });
    });
    CHECK_EQUAL(ran, 1);
    CHECK_EQUAL(boxes.size(), 3u);
    CHECK_EQUAL(boxes[0].text, std::string("Cannot open file 9.txt."));
    // The text is what() of the standard exception, which libstdc++ and libc++ both give as the
    // type's name, plus the full stop.
    CHECK_EQUAL(boxes[1].text, std::string("std::bad_alloc."));
    // An int carries no message, yet its box still opens, empty.
    CHECK_EQUAL(boxes[2].text, std::string());
}
