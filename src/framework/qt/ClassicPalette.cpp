/*
 * Builds one fixed palette from constants, without asking the desktop's theme: general colours
 * first, then the overrides for disabled controls.
 */
#include "ClassicPalette.h"

QPalette ClassicPalette()
{
    const QColor face(212, 208, 200); // the classic grey of frames, buttons and forms
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor navy(0, 0, 128);
    const QColor grey(128, 128, 128);
    // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
    // and they apply to enabled and disabled controls alike.
    QPalette palette(black, face, white, grey, QColor(160, 160, 160), black, white, white, face);
    palette.setColor(QPalette::Highlight, navy);
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, grey);
    palette.setColor(QPalette::Link, navy);
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    // Dimmed but still readable: a disabled letter must still be made out.
    const QColor dimmed(84, 84, 84);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    // A disabled box takes the form's grey, so it no longer looks open for typing.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}
