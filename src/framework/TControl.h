#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

// What every control offers the handlers: enable or disable it, show or hide it.
// The widget belongs to its form; the control only refers to it.
class TControl
{
public:
    explicit TControl(QWidget* widget) : widget_(widget) {}

    void SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
    bool Enabled() const { return widget_->isEnabled(); }
    void SetVisible(bool visible);
    // The control's own flag, whether or not its window is on screen.
    bool Visible() const { return !widget_->isHidden(); }

    QWidget* Widget() const { return widget_; }

    // Bounds and a font of the control's own, in the design's pixels: its form draws
    // them at the form's scale.
    void SetBounds(QRect bounds);
    void SetFont(const QFont& font);
    QRect Bounds() const;

protected:
    // Places a new widget on the form's client area at its design-time bounds.
    static QWidget* Place(QWidget* widget, const QString& name, QRect bounds);

private:
    QWidget* widget_;
};
