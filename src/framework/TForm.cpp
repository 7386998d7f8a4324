#include "TForm.h"

#include <QScrollArea>
#include <QTimer>

TForm::TForm(const QString& name, const QString& caption, QRect outerBounds)
    : outerBounds_(outerBounds), scroller_(new QScrollArea(this)), client_(new QWidget)
{
    setObjectName(name);
    setWindowTitle(caption);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);
    // Until the window system tells the frame's size, take the outer size as the window's.
    move(outerBounds.topLeft());
    resize(outerBounds.size());
}

void TForm::SetClientExtent(QSize extent)
{
    client_->setMinimumSize(extent);
}

void TForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (frameFitted_)
        return;
    frameFitted_ = true;
    // The frame is known only once the window is on screen: then shrink the window
    // so that frame and all take the outer size. move() already places the frame.
    QTimer::singleShot(0, this, [this] {
        const QSize frame = frameGeometry().size() - geometry().size();
        resize(outerBounds_.size() - frame);
    });
}
