#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPalette>
#include <QRect>

#include <optional>

class ScrollView;

// A window whose controls sit at fixed places on its client area, in pixels at
// 96 dpi (Qt scales them with the screen). It opens inside the work area of its
// screen: where the design does not fit there, the form draws it smaller, bounds
// and fonts alike, and nothing else ever sees the scale. Resizing moves no
// control; a window smaller than its controls gets scroll bars.
class TForm : public QMainWindow
{
public:
    // outerBounds: position and size including frame, title bar and menu bar. font:
    // what every control without a font of its own shows, the menu bar's included.
    TForm(const QString& name, const QString& caption, QRect outerBounds, const QFont& font);

    // The area below the menu bar that the controls are placed on.
    QWidget* Client() const { return client_; }

    // The extent of the client area that scroll bars must reach, as laid out now.
    void SetClientExtent(QSize extent);

    void Close() { close(); }

    // The form a control's widget stands on; null for a widget on none.
    static TForm* Of(const QWidget* widget);

    // A control's bounds and its own font in the design's pixels, drawn at the
    // form's scale now and whenever the scale changes.
    void Place(QWidget* control, QRect designBounds);
    void SetFont(QWidget* control, const QFont& designFont);
    QRect DesignBounds(const QWidget* control) const;

    // How large the design is drawn: 1 where the screen holds it.
    double Scale() const { return scale_; }

protected:
    bool event(QEvent* event) override;

private:
    struct Designed {
        QRect bounds;
        std::optional<QFont> font;
    };

    void FitFrame();
    void ApplyScale(double scale);
    QFont Scaled(const QFont& designFont) const;

    QRect outerBounds_;
    QFont designFont_;
    QSizeF designExtent_;
    double scale_;
    QWidget* client_;
    ScrollView* scroller_;
    QHash<const QWidget*, Designed> designed_;
    QSize fittedFrame_; // the largest frame the window was fitted to, none at first
};

// The classic desktop colours every form shows, whatever the desktop's theme: a
// light grey face, white boxes and black text, each text at least 4.5:1 against
// its background, disabled text included.
QPalette ClassicPalette();
