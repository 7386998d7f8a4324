#include "TForm.h"

#include "ScrollView.h"
#include "WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace
{
// The form's font becomes the program's: Qt lays a line edit's text out once in the
// program's font as the box is born, before the box takes its form's, and in the
// desktop's font that loaded a font the window never shows, a twentieth of the
// start's work. Menus and message boxes, the desktop's own, keep its fonts.
void MakeProgramFont(const QFont& font)
{
    const QFont menus = QApplication::font("QMenu");
    const QFont boxes = QApplication::font("QMessageBox");
    QApplication::setFont(font);
    QApplication::setFont(menus, "QMenu");
    QApplication::setFont(boxes, "QMessageBox");
}

// The window on the work area of a screen: the screen less its panels and task bar.
// On a screen scaled by a fraction, Qt rounds the frame and the window to the
// device's pixels apart, and together they may come out a pixel larger: a window
// that reaches the work area's edge stops a pixel short of it.
WindowFit FitOnScreen(const QScreen* screen, QRect design, QSize frame)
{
    if (!screen)
        return {1, design};
    const double deviceScale = screen->devicePixelRatio();
    const QRect workArea = screen->availableGeometry();
    const bool rounded = deviceScale != int(deviceScale);
    return FitWindow(design, frame, rounded ? workArea.adjusted(0, 0, -1, -1) : workArea,
                     deviceScale);
}

// The screen a window placed there opens on.
const QScreen* ScreenAt(QPoint place)
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

TForm::TForm(const QString& name, const QString& caption, QRect outerBounds, const QFont& font)
    : outerBounds_(outerBounds), designFont_(font), client_(new QWidget),
      scroller_(new ScrollView(client_, this))
{
    // The scale is chosen before any control exists, so that each is made at it, and
    // checked again once the window manager tells the frame.
    const WindowFit fit = FitOnScreen(ScreenAt(outerBounds.topLeft()), outerBounds, QSize());
    scale_ = fit.scale;
    setObjectName(name);
    setWindowTitle(caption);
    // Before any control exists, so that each starts in it and none, the menu bar for
    // one, is laid out first in another font and then again.
    MakeProgramFont(Scaled(font));
    QMainWindow::setFont(Scaled(font));
    // The classic colours rather than the desktop's: the design's dark text and
    // navy must stay readable on a dark theme too.
    setPalette(ClassicPalette());
    setCentralWidget(scroller_);
    // F10 opens the first menu, as the platform's own menu key does; Alt alone is
    // lost while a screen reader watches the keyboard.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty())
            menuBar()->setActiveAction(menuBar()->actions().first());
    });
    // Until a window manager reports a frame, the outer size is the window's own.
    move(fit.outer.topLeft());
    resize(fit.outer.size());
}

void TForm::SetClientExtent(QSize extent)
{
    designExtent_ = QSizeF(extent) / scale_;
    scroller_->SetExtent(extent);
}

TForm* TForm::Of(const QWidget* widget)
{
    return dynamic_cast<TForm*>(widget->window());
}

void TForm::Place(QWidget* control, QRect designBounds)
{
    designed_[control].bounds = designBounds;
    control->setGeometry(::Scaled(designBounds, scale_));
}

void TForm::SetFont(QWidget* control, const QFont& designFont)
{
    designed_[control].font = designFont;
    control->setFont(Scaled(designFont));
}

QRect TForm::DesignBounds(const QWidget* control) const
{
    return designed_.value(control).bounds;
}

QFont TForm::Scaled(const QFont& designFont) const
{
    // Rounded down, so that no caption outgrows its room, which is rounded.
    QFont font = designFont;
    if (scale_ != 1 && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * scale_)));
    return font;
}

// Every control again at the new scale, from its design: bounds, fonts, the labels
// fitted to their captions, and the reach of the scroll bars.
void TForm::ApplyScale(double scale)
{
    scale_ = scale;
    MakeProgramFont(Scaled(designFont_));
    QMainWindow::setFont(Scaled(designFont_));
    for (auto placed = designed_.cbegin(); placed != designed_.cend(); ++placed) {
        QWidget* control = const_cast<QWidget*>(placed.key());
        if (placed->font)
            control->setFont(Scaled(*placed->font));
        control->setGeometry(::Scaled(placed->bounds, scale_));
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
    }
    scroller_->SetExtent((designExtent_ * scale_).toSize());
}

bool TForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        FitFrame();
        break;
    default:
        break;
    }
    return handled;
}

// The frame is known once the window is shown, or, under a window manager that
// frames it only then, with the move or resize that follows. Then the window
// shrinks so that frame and all take the outer size on its screen's work area,
// drawn smaller where the frame leaves too little room; move() already placed the
// frame's corner where the work area holds it. Some window systems tell the frame
// in parts, the title bar before the borders (Wine at 150 %): a frame that grows
// is fitted again. A frame that only shrinks, as a maximised window's, changes
// nothing: the size is then the player's.
void TForm::FitFrame()
{
    if (!isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull() || fittedFrame_.expandedTo(frame) == fittedFrame_)
        return;
    fittedFrame_ = fittedFrame_.expandedTo(frame);
    const WindowFit fit = FitOnScreen(screen(), outerBounds_, frame);
    if (fit.scale != scale_)
        ApplyScale(fit.scale);
    if (fit.outer.topLeft() != frameGeometry().topLeft())
        move(fit.outer.topLeft());
    resize(fit.outer.size() - frame);
}

QPalette ClassicPalette()
{
    const QColor face(212, 208, 200); // the classic grey of frames, buttons and forms
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor navy(0, 0, 128);
    const QColor grey(128, 128, 128);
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
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}
