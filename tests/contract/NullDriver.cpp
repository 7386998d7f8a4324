// The contract on the null backend: its clock moves by a millisecond at a time while a
// case waits, so that every timer and moment comes at its very time.
#include "Contract.h"

#include "framework/TApplication.h"
#include "framework/null/Native.h"
#include "framework/null/NullBackend.h"

using namespace std::chrono_literals;

void Contract::Show(TForm& form)
{
    form.NativeForm().shown = true;
}

void Contract::Arrow(TForm& form, int across, int down)
{
    NullBackend::Arrow(form, across, down);
}

bool Contract::WaitUntil(const std::function<bool()>& done)
{
    for (auto waited = 0ms; !done(); waited += 1ms) {
        if (waited > 10s)
            return false;
        NullBackend::Advance(1ms);
    }
    return true;
}

std::chrono::milliseconds Contract::Now()
{
    return NullBackend::Now();
}

std::vector<Contract::ErrorBox> Contract::ErrorBoxesDuring(const std::function<void()>& act)
{
    NullBackend::ErrorBoxes().clear();
    act();
    std::vector<ErrorBox> boxes;
    for (const NullBackend::ErrorBox& box : NullBackend::ErrorBoxes())
        boxes.push_back({box.caption, box.text});
    return boxes;
}

void Contract::Listen()
{
    NullBackend::Notes().clear();
}

std::vector<std::string> Contract::Heard()
{
    return NullBackend::Notes();
}

// A blind backend cannot tell whether a screen reader listens: its notes go on.
void Contract::Quiet() {}

TSize Contract::ClientExtent(const TForm& form)
{
    return NullBackend::ClientExtent(form);
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    return Contract::RunAll() == 0 ? 0 : 1;
}
