#pragma once

// The framework's contract: what every backend keeps, written once as cases that run
// unchanged on each backend. A case names the rule it checks; a failed check ends its
// case and says both sides. Each backend's driver (NullDriver.cpp, QtDriver.cpp) brings
// the events a player would, and reads what the backend shows.

#include "framework/TControl.h"
#include "framework/TForm.h"

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Contract
{
// The driver's part.

// Puts the form on screen, ready for keys.
void Show(TForm& form);
// An arrow key pressed on the form's focused control.
void Arrow(TForm& form, int across, int down);
// Runs the backend's events until `done` holds; false where it never comes.
bool WaitUntil(const std::function<bool()>& done);
// The backend's clock.
std::chrono::milliseconds Now();
struct ErrorBox {
    std::string caption;
    std::string text;
};
// Every error box that `act` brings up, each closed by its OK.
std::vector<ErrorBox> ErrorBoxesDuring(const std::function<void()>& act);
// From now on, the notes a screen reader is given are heard.
void Listen();
std::vector<std::string> Heard();
// No one listens any longer.
void Quiet();
// How far the form's client area reaches, in the design's pixels.
TSize ClientExtent(const TForm& form);

// The cases.

inline std::ostream& operator<<(std::ostream& out, TSize size)
{
    return out << size.Width << "×" << size.Height;
}

struct Failure {
    std::string what;
};

struct Case {
    const char* name;
    void (*run)();
};
std::vector<Case>& Cases();
struct Registration {
    Registration(const char* name, void (*run)()) { Cases().push_back({name, run}); }
};

template <class Actual, class Expected>
void CheckEqual(const Actual& actual, const Expected& expected, const char* actualText,
                const char* expectedText, const char* file, int line)
{
    if (actual == expected)
        return;
    std::ostringstream why;
    why << file << ':' << line << ": " << actualText << " is " << actual << ", not " << expectedText
        << " (" << expected << ")";
    throw Failure{why.str()};
}

inline void Check(bool holds, const char* text, const char* file, int line)
{
    if (!holds)
        throw Failure{std::string(file) + ':' + std::to_string(line) + ": " + text};
}

// Runs every case on the backend; the number that failed.
int RunAll();
} // namespace Contract

#define CONTRACT_CASE(name)                                                                        \
    static void name();                                                                            \
    static const Contract::Registration name##Registration(#name, name);                           \
    static void name()
#define CHECK_EQUAL(actual, expected)                                                              \
    Contract::CheckEqual(actual, expected, #actual, #expected, __FILE__, __LINE__)
#define CHECK(condition) Contract::Check(condition, #condition, __FILE__, __LINE__)
