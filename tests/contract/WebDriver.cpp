// The contract on the browser's backend, in a page of its own in headless Chromium: keys
// are dispatched to the focused element as the browser dispatches a player's, and a case
// waits by giving the page's own loop its turn (Asyncify).
#include "Contract.h"

#include "framework/TApplication.h"
#include "framework/web/Native.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

// clang-format off
EM_JS(void, bk_contract_key, (const char* key), {
    const target = document.activeElement;
    target.dispatchEvent(new KeyboardEvent('keydown', {key: UTF8ToString(key), bubbles: true, cancelable: true}));
});
EM_JS(int, bk_contract_error_open, (), {
    const box = document.getElementById('bukvolaz-error');
    return box && box.open ? 1 : 0;
});
EM_JS(int, bk_contract_errors_waiting, (), { return Module.bukvolaz.errors.length; });
// The open box's caption and message, NUL-separated, and the box closed by its OK. The
// box's close event, which opens the next box waiting, comes later: Module.closing holds
// until it has been handled.
EM_JS(void, bk_contract_close_error, (char* out, int size), {
    const box = document.getElementById('bukvolaz-error');
    const caption = box.querySelector('.caption').textContent;
    const message = box.querySelector('#bukvolaz-error-message').textContent;
    stringToUTF8(caption + String.fromCharCode(0) + message, out, size);
    Module.closing = true;
    box.addEventListener('close', () => { Module.closing = false; }, {once: true});
    box.querySelector('button').click();
});
EM_JS(int, bk_contract_closing, (), { return Module.closing ? 1 : 0; });
EM_JS(void, bk_contract_listen, (), {
    const region = document.getElementById('bukvolaz-notes');
    Module.heard = [];
    if (!Module.hearing)
        Module.hearing = new MutationObserver(() => region.textContent && Module.heard.push(region.textContent));
    Module.hearing.observe(region, {childList: true, characterData: true, subtree: true});
});
EM_JS(int, bk_contract_heard_count, (), { return Module.heard ? Module.heard.length : 0; });
EM_JS(void, bk_contract_heard, (int index, char* out, int size), {
    stringToUTF8(Module.heard[index], out, size);
});
EM_JS(void, bk_contract_quiet, (), {
    if (Module.hearing) Module.hearing.disconnect();
});
// clang-format on

void Contract::Show(TForm& form)
{
    form.NativeForm().Show();
}

void Contract::Arrow(TForm&, int across, int down)
{
    bk_contract_key(across < 0   ? "ArrowLeft"
                    : across > 0 ? "ArrowRight"
                    : down < 0   ? "ArrowUp"
                                 : "ArrowDown");
}

bool Contract::WaitUntil(const std::function<bool()>& done)
{
    const double until = emscripten_get_now() + 5000;
    while (!done()) {
        if (emscripten_get_now() > until)
            return false;
        emscripten_sleep(1);
    }
    return true;
}

std::chrono::milliseconds Contract::Now()
{
    return std::chrono::milliseconds(static_cast<long long>(emscripten_get_now()));
}

std::vector<Contract::ErrorBox> Contract::ErrorBoxesDuring(const std::function<void()>& act)
{
    act();
    std::vector<ErrorBox> boxes;
    // A box waiting behind the open one opens as that closes.
    while (bk_contract_error_open() || bk_contract_errors_waiting()) {
        if (!bk_contract_error_open()) {
            emscripten_sleep(1);
            continue;
        }
        char shown[4096] = {};
        bk_contract_close_error(shown, sizeof shown);
        const std::string caption = shown;
        boxes.push_back({caption, shown + caption.size() + 1});
        while (bk_contract_closing())
            emscripten_sleep(1);
    }
    return boxes;
}

void Contract::Listen()
{
    bk_contract_listen();
}

std::vector<std::string> Contract::Heard()
{
    std::vector<std::string> heard;
    for (int i = 0; i < bk_contract_heard_count(); ++i) {
        char note[4096] = {};
        bk_contract_heard(i, note, sizeof note);
        heard.emplace_back(note);
    }
    return heard;
}

void Contract::Quiet()
{
    bk_contract_quiet();
}

TSize Contract::ClientExtent(const TForm& form)
{
    return form.NativeForm().extent;
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    const int failed = Contract::RunAll();
    std::printf("contract done: %d failed\n", failed);
    return failed == 0 ? 0 : 1;
}
