/*
 * Keeps the designed bounds and font of controls and computes what is drawn from them, so repeated
 * changes of scale never add up rounding errors.
 */
#include "DesignScale.h"

#include "WindowFit.h"

#include <QLabel>

DesignScale::Designed& DesignScale::Register(QWidget* control)
{
    const auto known = designed_.find(control);
    if (known != designed_.end())
        return *known;
    // Connected once per control, as a known one returns above.
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { designed_.remove(gone); });
    Designed& designed = designed_[control];
    designed.control = control;
    return designed;
}

void DesignScale::Place(QWidget* control, QRect designBounds)
{
    Register(control).bounds = designBounds;
    control->setGeometry(::Scaled(designBounds, scale_));
}

void DesignScale::SetFont(QWidget* control, const QFont& designFont)
{
    Register(control).font = designFont;
    control->setFont(Scaled(designFont));
}

QRect DesignScale::DesignBounds(const QWidget* control) const
{
    // A control that was never registered gives a null rectangle.
    return designed_.value(control).bounds;
}

QFont DesignScale::Scaled(const QFont& designFont) const
{
    QFont font = designFont;
    // At 1.5, 13 pixels become 19. A font sized in points reports -1 and is left alone.
    if (scale_ != 1 && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * scale_)));
    return font;
}

void DesignScale::Reapply()
{
    for (const Designed& placed : designed_) {
        QWidget* control = placed.control;
        if (placed.font)
            control->setFont(Scaled(*placed.font));
        control->setGeometry(::Scaled(placed.bounds, scale_));
        // Comes after the font, which decides the label's size.
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
    }
}
