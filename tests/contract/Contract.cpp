/*
 * Runs the cases registered before main, one after another; a failed check ends only its own case.
 */
#include "Contract.h"

#include <iostream>

std::vector<Contract::Case>& Contract::Cases()
{
    // Built on the first call, since registrations in other files may run before this file's
    // statics.
    static std::vector<Case> cases;
    return cases;
}

int Contract::RunAll()
{
    int failed = 0;
    for (const Case& contractCase : Cases()) {
        try {
            contractCase.run();
            std::cout << "PASS " << contractCase.name << '\n';
        } catch (const Failure& failure) {
            ++failed;
            std::cout << "FAIL " << contractCase.name << ": " << failure.what << '\n';
        }
    }
    std::cout << Cases().size() - failed << " passed, " << failed << " failed\n";
    return failed;
}
