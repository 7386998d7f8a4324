#include "TApplication.h"

#include "game/Exception.h"

// The one dispatch point of every backend: what a handler throws ends there.
void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
}
