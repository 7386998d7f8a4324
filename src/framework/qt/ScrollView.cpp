#include "ScrollView.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>

ScrollView::ScrollView(QWidget* client, QWidget* parent)
    : QWidget(parent), viewport_(new QWidget(this)), client_(client),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this))
{
    client_->setParent(viewport_);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus); // no stop in the tab order
        bar->setSingleStep(20);           // an arrow's click; a wheel's notch scrolls three
        connect(bar, &QScrollBar::valueChanged, this, &ScrollView::PlaceClient);
    }
    // Whatever brings the focus to a control, Tab or the program, brings it into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && client_->isAncestorOf(now))
            EnsureVisible(now);
    });
}

void ScrollView::SetExtent(QSize extent)
{
    client_->setMinimumSize(extent);
    Relayout();
}

void ScrollView::resizeEvent(QResizeEvent*)
{
    Relayout();
}

// Where both bars show, the corner between them is the style's.
void ScrollView::paintEvent(QPaintEvent*)
{
    if (!horizontal_->isVisible() || !vertical_->isVisible())
        return;
    QStyleOption corner;
    corner.initFrom(this);
    corner.rect =
        QRect(vertical_->x(), horizontal_->y(), vertical_->width(), horizontal_->height());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &corner, &painter, this);
}

// The wheel scrolls down and up, or across when turned sideways, wherever the
// pointer is over the view: the controls let it pass.
void ScrollView::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    QScrollBar* bar = turn.x() != 0 && turn.y() == 0 ? horizontal_ : vertical_;
    if (bar->isVisible())
        QCoreApplication::sendEvent(bar, event);
    else
        event->ignore();
}

void ScrollView::Relayout()
{
    const QSize extent = client_->minimumSize();
    const int barWidth = vertical_->sizeHint().width();
    const int barHeight = horizontal_->sizeHint().height();
    // Each bar takes room from the other direction: the second pass settles that.
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = width() - (down ? barWidth : 0) < extent.width();
        down = height() - (across ? barHeight : 0) < extent.height();
    }
    const QSize view(width() - (down ? barWidth : 0), height() - (across ? barHeight : 0));
    viewport_->setGeometry(QRect(QPoint(0, 0), view));
    horizontal_->setGeometry(0, view.height(), view.width(), barHeight);
    vertical_->setGeometry(view.width(), 0, barWidth, view.height());
    horizontal_->setRange(0, std::max(0, extent.width() - view.width()));
    vertical_->setRange(0, std::max(0, extent.height() - view.height()));
    horizontal_->setPageStep(view.width());
    vertical_->setPageStep(view.height());
    horizontal_->setVisible(across);
    vertical_->setVisible(down);
    PlaceClient();
}

void ScrollView::PlaceClient()
{
    const QSize view = viewport_->size();
    client_->setGeometry(-horizontal_->value(), -vertical_->value(),
                         std::max(view.width(), client_->minimumWidth()),
                         std::max(view.height(), client_->minimumHeight()));
}

void ScrollView::EnsureVisible(const QWidget* widget)
{
    QRect area(widget->mapTo(client_, QPoint(0, 0)), widget->size());
    if (QRect(QPoint(horizontal_->value(), vertical_->value()), viewport_->size()).contains(area))
        return;
    // With some room around it; what the view cannot hold is centred.
    constexpr int room = 50;
    area.adjust(-room, -room, room, room);
    const auto reveal = [](QScrollBar* bar, int start, int length, int view) {
        if (length > view)
            bar->setValue(start + length / 2 - view / 2);
        else if (start + length > bar->value() + view)
            bar->setValue(start + length - view);
        else if (start < bar->value())
            bar->setValue(start);
    };
    reveal(horizontal_, area.left(), area.width(), viewport_->width());
    reveal(vertical_, area.top(), area.height(), viewport_->height());
}
