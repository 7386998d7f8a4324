/*
 * Backs menu items with page elements, a drop-down under the form's element and a command under
 * its drop-down's. Each item is registered by its element's number while it lives, which is how a
 * click finds the handler to run.
 */
#include "../TMenuItem.h"

#include "Native.h"

#include <unordered_map>

namespace
{
std::unordered_map<int, TMenuItem::Native*>& ItemsByElement()
{
    static std::unordered_map<int, TMenuItem::Native*> items;
    return items;
}
} // namespace

TMenuItem::Native::Native(int parent, Dom::Kind kind, const std::string& name,
                          const std::string& caption)
    : element(Dom::Create(kind, parent, name.c_str(), caption.c_str()))
{
    ItemsByElement()[element] = this;
}

TMenuItem::Native::~Native()
{
    // Unregistered first, so that Of() cannot return an item whose element is gone.
    ItemsByElement().erase(element);
    Dom::Remove(element);
}

TMenuItem::Native* TMenuItem::Native::Of(int element)
{
    const auto found = ItemsByElement().find(element);
    return found == ItemsByElement().end() ? nullptr : found->second;
}

TMenuItem::TMenuItem(TForm& form, const std::string& name, const std::string& caption)
    : native_(
          std::make_unique<Native>(form.NativeForm().element, Dom::Kind::DropDown, name, caption))
{
}

TMenuItem::TMenuItem(TMenuItem& dropDown, const std::string& name, const std::string& caption)
    : native_(
          std::make_unique<Native>(dropDown.native_->element, Dom::Kind::Command, name, caption))
{
}

// A move passes on the Native itself, so the pointer in the map stays valid.
TMenuItem::TMenuItem(TMenuItem&&) noexcept = default;
TMenuItem::~TMenuItem() = default;

void TMenuItem::SetOnClick(std::function<void()> handler)
{
    native_->onClick = std::move(handler);
}
