/*
 * Runs the framework with no window: what a toolkit would draw is dropped or kept as plain values,
 * and the NullBackend calls stand in for the user and for passing time. Clicks and arrows reach
 * controls through their native parts and the form's focus pointer. Timers and the open moment of
 * notes hold due times on one clock, which only Advance moves, running what falls due on the way.
 * The clock, the timer list, the open moment and the recorded boxes and notes are static, so they
 * outlast any one application or form.
 */
#include "NullBackend.h"

#include "Native.h"
#include "framework/LearningPlatform.h"
#include "framework/ScreenReader.h"
#include "framework/TButton.h"
#include "framework/TEdit.h"
#include "framework/TLabel.h"
#include "framework/TMemo.h"

#include <algorithm>
#include <map>
#include <optional>

using namespace std::chrono_literals;

namespace
{
std::chrono::milliseconds& Clock()
{
    static std::chrono::milliseconds now{};
    return now;
}

// Holds the native parts, not the TTimer objects, so an entry stays valid when its TTimer is
// moved.
std::vector<TTimer::Native*>& Timers()
{
    static std::vector<TTimer::Native*> timers;
    return timers;
}

// The open moment of notes and when it is said, as the screen reader's piece keeps it.
ScreenReader::Moment& OpenMoment()
{
    static ScreenReader::Moment moment;
    return moment;
}
std::optional<std::chrono::milliseconds>& MomentDue()
{
    static std::optional<std::chrono::milliseconds> due;
    return due;
}
} // namespace

// The application.

TApplication::TApplication(int&, char** argv) : native_(std::make_unique<Native>())
{
    title_ = ApplicationTitle(argv && argv[0] ? argv[0] : "");
    Application = this;
}

TApplication::~TApplication()
{
    // The form goes first, so that whatever its destruction runs still finds Application set.
    mainForm_.reset();
    Application = nullptr;
}

void TApplication::Run()
{
    // There is no event loop to enter: Run marks the form shown and returns at once.
    if (mainForm_)
        mainForm_->NativeForm().shown = true;
}

void TApplication::ShowErrorBox(const std::string& text) const
{
    NullBackend::ErrorBoxes().push_back({title_, text});
}

// The form and its controls.

TForm::TForm(const std::string&, const std::string&, TRect, const TFont&)
    : native_(std::make_unique<Native>())
{
}

// Defaulted here, where Native is a complete type, as unique_ptr needs in order to delete it.
TForm::~TForm() = default;

void TForm::ApplyTabOrder() {}

void TForm::ApplyClientExtent(TSize extent)
{
    native_->extent = extent;
}

void TForm::Close()
{
    native_->shown = false;
}

double TForm::Scale() const
{
    return 1;
}

void TControl::NativeDeleter::operator()(Native* native) const
{
    // A dying control must not stay behind as the form's focus, since Arrow would follow the
    // dangling pointer. The form has to be alive still when its controls' native parts are
    // deleted.
    if (native->form.NativeForm().focus == native->control)
        native->form.NativeForm().focus = nullptr;
    delete native;
}

void TControl::Adopt()
{
    // The focus is compared with the old back pointer, so this has to come before control is
    // overwritten; afterwards the former address would be lost and the focus would not follow.
    if (native_->form.NativeForm().focus == native_->control)
        native_->form.NativeForm().focus = this;
    native_->control = this;
}
void TControl::ApplyEnabled() {}
void TControl::ApplyVisible() {}
void TControl::ApplyBounds() {}

TRect TControl::DrawnRect() const
{
    return bounds_;
}

void TControl::SetFont(const TFont&) {}
void TControl::SetTextColor(TColor) {}
void TControl::SetAccessibleName(const std::string&) {}

void TControl::SetFocus()
{
    form_->NativeForm().focus = this;
}

bool TControl::Focused() const
{
    return form_->NativeForm().focus == this;
}

// The back pointer starts as null until Adopt fills it in; NativeDeleter frees the native part.
TButton::TButton(TForm& form, const std::string&, TRect bounds, const std::string& caption)
    : TControl(form, bounds, TabStopRole, caption, new Native{form, nullptr, {}})
{
}

void TButton::SetOnClick(std::function<void()> handler)
{
    NativeControl().onClick = std::move(handler);
}

// Nothing frames a caption here.
int TButton::CaptionRoom() const
{
    return Bounds().Width;
}

TEdit::TEdit(TForm& form, const std::string&, TRect bounds)
    : TControl(form, bounds, TabStopRole, {}, new Native{form, nullptr, {}})
{
}

void TEdit::ApplyText() {}

void TEdit::SetTextFont(const TFont&) {}
void TEdit::SetAlignment(TAlignment) {}

TLabel::TLabel(TForm& form, const std::string&, TRect bounds, const std::string& caption)
    : TControl(form, bounds, LabelRole, caption, new Native{form, nullptr, {}})
{
}

void TLabel::ApplyCaption() {}

void TLabel::FitToCaption() {}

TMemo::TMemo(TForm& form, const std::string&, TRect bounds, LineStore initialLines)
    : TControl(form, bounds, StoreRole, {}, new Native{form, nullptr, {}}),
      Lines(std::move(initialLines))
{
}

TMenuItem::TMenuItem(TForm&, const std::string&, const std::string&)
    : native_(std::make_unique<Native>())
{
}

TMenuItem::TMenuItem(TMenuItem&, const std::string&, const std::string&)
    : native_(std::make_unique<Native>())
{
}

TMenuItem::TMenuItem(TMenuItem&&) noexcept = default;
TMenuItem::~TMenuItem() = default;

void TMenuItem::SetOnClick(std::function<void()> handler)
{
    native_->onClick = std::move(handler);
}

// The timer, on the backend's clock.

TTimer::TTimer(const std::string&, std::chrono::milliseconds interval)
    : native_(std::make_unique<Native>())
{
    native_->interval = interval;
    Timers().push_back(native_.get());
}

TTimer::TTimer(TTimer&&) noexcept = default;

TTimer::~TTimer()
{
    // A timer that was moved from has no native part left, and the entry now belongs to the timer
    // it was moved to.
    if (native_)
        std::erase(Timers(), native_.get());
}

void TTimer::SetEnabled(bool enabled)
{
    // Without this return, arming again would push the tick back. With a 100 ms interval armed at
    // 0, a second arming at 60 leaves the tick due at 100, not 160.
    if (enabled == native_->armed)
        return;
    native_->armed = enabled;
    native_->due = Clock() + native_->interval;
}

bool TTimer::Enabled() const
{
    return native_->armed;
}

void TTimer::SetOnTimer(std::function<void()> handler)
{
    native_->onTimer = std::move(handler);
}

// The key rows.

KeyRows::KeyRows(std::vector<std::vector<TControl*>> rows) : native_(std::make_unique<Native>())
{
    native_->rows = std::move(rows);
    // The form is taken from the first control of the first row. With none there, form stays null,
    // nothing is registered, and the destructor has nothing to remove.
    if (native_->rows.empty() || native_->rows.front().empty())
        return;
    native_->form = &native_->rows.front().front()->Form();
    native_->form->NativeForm().keyboards.push_back(native_.get());
}

KeyRows::~KeyRows()
{
    // Reaches into the form, so the form must outlive its key rows.
    if (native_->form)
        std::erase(native_->form->NativeForm().keyboards, native_.get());
}

// The screen reader: no one can tell whether one listens.

bool ScreenReader::MayListen()
{
    return true;
}

void ScreenReader::Announce(TForm&, const std::string& text)
{
    // Only a text for which Add returns true sets the due time; after any other, the time already
    // set stands.
    if (OpenMoment().Add(text))
        MomentDue() = Clock() + JoinWindow;
}

void ScreenReader::ReadWhole(TEdit&, const std::string&) {}

// No learning platform plays the game here.
void LearningPlatform::GameBegun() {}
void LearningPlatform::GameCompleted(int, int, int) {}

// The font stands as designed: nothing measures a caption here.
TFont FittedFont(const TFont& font, const std::vector<std::string>&, int)
{
    return font;
}

// The events.

void NullBackend::Click(TControl& control)
{
    // An empty handler is never run, and a click leaves the form's focus where it was.
    if (control.Enabled() && control.Visible() && control.NativeControl().onClick)
        RunHandler(control.NativeControl().onClick);
}

bool NullBackend::Arrow(TForm& form, int across, int down)
{
    TControl* from = form.NativeForm().focus;
    if (!from)
        return false;
    // The first registered key rows that contain the focused control answer alone; later ones are
    // not asked.
    for (const KeyRows::Native* keyboard : form.NativeForm().keyboards)
        for (const std::vector<TControl*>& row : keyboard->rows)
            if (std::find(row.begin(), row.end(), from) != row.end()) {
                if (TControl* next = KeyRows::Next(keyboard->rows, *from, across, down))
                    next->SetFocus();
                // Taken even when Next finds no control to move to, as at an end of the rows.
                return true;
            }
    return false;
}

std::chrono::milliseconds NullBackend::Now()
{
    return Clock();
}

void NullBackend::Advance(std::chrono::milliseconds time)
{
    // The end is fixed before any handler runs. From 0, Advance(250) with a 100 ms timer ticks at
    // 100 and 200, leaves the next tick due at 300 and ends with the clock at 250. The list is
    // searched afresh each round, so a timer armed by a handler still ticks in this call if it
    // falls due by the end.
    const std::chrono::milliseconds until = Clock() + time;
    for (;;) {
        // The next thing due: a timer's tick or the moment's note.
        TTimer::Native* next = nullptr;
        for (TTimer::Native* timer : Timers())
            if (timer->armed && timer->due <= until && (!next || timer->due < next->due))
                next = timer;
        // On a tie the note goes before the tick, so what the tick's handler announces cannot join
        // a moment that has already ended.
        const bool momentFirst =
            MomentDue() && *MomentDue() <= until && (!next || *MomentDue() <= next->due);
        if (momentFirst) {
            Clock() = *MomentDue();
            MomentDue().reset();
            Notes().push_back(OpenMoment().Take());
            continue;
        }
        if (!next)
            break;
        // The clock stands at the tick's own time while its handler runs, so a timer armed there
        // counts from that time and not from the end of the advance.
        Clock() = next->due;
        // Moved on before the handler runs: if the handler disarms and rearms this timer, the due
        // time SetEnabled sets is kept, not lengthened by another interval.
        next->due += next->interval;
        if (next->onTimer)
            RunHandler(next->onTimer);
    }
    Clock() = until;
}

std::vector<NullBackend::ErrorBox>& NullBackend::ErrorBoxes()
{
    static std::vector<ErrorBox> boxes;
    return boxes;
}

std::vector<std::string>& NullBackend::Notes()
{
    static std::vector<std::string> notes;
    return notes;
}

TSize NullBackend::ClientExtent(const TForm& form)
{
    return form.NativeForm().extent;
}
