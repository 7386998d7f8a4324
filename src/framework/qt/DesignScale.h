#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

// Every control's bounds and font of its own as designed, drawn at one scale, and
// drawn again from the design whenever the scale changes. A widget leaves the
// registry when it is destroyed.
class DesignScale : public QObject
{
public:
    double Scale() const { return scale_; }

    void Place(QWidget* control, QRect designBounds);
    void SetFont(QWidget* control, const QFont& designFont);
    QRect DesignBounds(const QWidget* control) const;

    // A font of the design at the scale: pixel heights rounded down, so that no
    // caption outgrows its room, which is rounded.
    QFont Scaled(const QFont& designFont) const;

    // The scale that Place, SetFont and Scaled draw at, and Reapply draws again at.
    void SetScale(double scale) { scale_ = scale; }
    // Every control again at the scale, from its design: bounds, fonts, and the labels
    // fitted to their captions.
    void Reapply();

private:
    struct Designed {
        QWidget* control = nullptr;
        QRect bounds;
        std::optional<QFont> font;
    };

    Designed& Register(QWidget* control);

    double scale_ = 1;
    QHash<const QObject*, Designed> designed_;
};
