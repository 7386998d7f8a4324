#include "ClassicPalette.h"
#include "Native.h"
#include "ScrollView.h"
#include "WaylandRoom.h"
#include "WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace
{
// The form's font becomes the program's: Qt lays a line edit's text out once in the
// program's font as the box is born, before the box takes its form's, and in the
// desktop's font that would load a font the window never shows (docs/benchmarks.md).
// Menus and message boxes, the desktop's own, keep its fonts.
void MakeProgramFont(const QFont& font)
{
    const QFont menus = QApplication::font("QMenu");
    const QFont boxes = QApplication::font("QMessageBox");
    QApplication::setFont(font);
    QApplication::setFont(menus, "QMenu");
    QApplication::setFont(boxes, "QMessageBox");
}

// The window on the work area of a screen: the screen less its panels and task bar,
// and, on Wayland, the frame that only the compositor knows.
// On a screen scaled by a fraction, Qt rounds the frame and the window to the
// device's pixels apart, and together they may come out a pixel larger: a window
// that reaches the work area's edge stops a pixel short of it.
WindowFit FitOnScreen(const QScreen* screen, QRect design, QSize frame)
{
    if (!screen)
        return {1, design};
    const double deviceScale = screen->devicePixelRatio();
    const ScreenRoom room = RoomOf(screen, frame);
    const bool rounded = deviceScale != int(deviceScale);
    return FitWindow(design, frame, rounded ? room.workArea.adjusted(0, 0, -1, -1) : room.workArea,
                     room.deviceScale);
}

// The screen a window placed there opens on.
const QScreen* ScreenAt(QPoint place)
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

TForm::Native::Native(const QString& name, const QString& caption, QRect outerBounds,
                      const QFont& font)
    : outerBounds_(outerBounds), designFont_(font), client_(new QWidget),
      scroller_(new ScrollView(client_, this))
{
    // The scale is chosen before any control exists, so that each is made at it, and
    // checked again once the window manager tells the frame.
    const WindowFit fit = FitOnScreen(ScreenAt(outerBounds.topLeft()), outerBounds, QSize());
    design_.SetScale(fit.scale);
    setObjectName(name);
    setWindowTitle(caption);
    // A minimized window is named by its icon text: without one, a screen reader that
    // reads the name while the window is minimized or being restored says it unnamed.
    setWindowIconText(caption);
    // Before any control exists, so that each starts in it and none, the menu bar for
    // one, is laid out first in another font and then again.
    MakeProgramFont(design_.Scaled(font));
    QMainWindow::setFont(design_.Scaled(font));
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

void TForm::Native::SetClientExtent(QSize extent)
{
    designExtent_ = QSizeF(extent) / design_.Scale();
    scroller_->SetExtent(extent);
}

// Every control again at the new scale, from its design, and the reach of the scroll
// bars.
void TForm::Native::ApplyScale(double scale)
{
    design_.SetScale(scale);
    MakeProgramFont(design_.Scaled(designFont_));
    QMainWindow::setFont(design_.Scaled(designFont_));
    design_.Reapply();
    scroller_->SetExtent((designExtent_ * scale).toSize());
}

bool TForm::Native::event(QEvent* event)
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
void TForm::Native::FitFrame()
{
    if (!isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull() || fittedFrame_.expandedTo(frame) == fittedFrame_)
        return;
    fittedFrame_ = fittedFrame_.expandedTo(frame);
    const WindowFit fit = FitOnScreen(screen(), outerBounds_, frame);
    if (fit.scale != design_.Scale())
        ApplyScale(fit.scale);
    if (fit.outer.topLeft() != frameGeometry().topLeft())
        move(fit.outer.topLeft());
    resize(fit.outer.size() - frame);
}

TForm::TForm(const std::string& name, const std::string& caption, TRect outerBounds,
             const TFont& font)
    : native_(std::make_unique<Native>(ToQString(name), ToQString(caption), ToQRect(outerBounds),
                                       ToQFont(font)))
{
}

TForm::~TForm() = default;

void TForm::ApplyTabOrder()
{
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*tabOrder_[i - 1]), WidgetOf(*tabOrder_[i]));
}

// In the device's pixels, as the controls are drawn.
void TForm::ApplyClientExtent(TSize extent)
{
    native_->SetClientExtent({extent.Width, extent.Height});
}

void TForm::Close()
{
    native_->close();
}

double TForm::Scale() const
{
    return native_->Design().Scale();
}
