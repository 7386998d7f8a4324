#pragma once

#include <functional>
#include <memory>
#include <string>

class TForm;

// An item of the form's main menu: either a drop-down on its menu bar or a command
// in one. Captions are UTF-8.
class TMenuItem
{
public:
    // A drop-down at the end of the form's menu bar.
    TMenuItem(TForm& form, const std::string& name, const std::string& caption);
    // A command at the end of a drop-down.
    TMenuItem(TMenuItem& dropDown, const std::string& name, const std::string& caption);
    TMenuItem(TMenuItem&&) noexcept;
    ~TMenuItem();

    // The handler runs through the application's dispatch, which reports its errors.
    void SetOnClick(std::function<void()> handler);

    class Native;
    Native& NativeItem() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};
