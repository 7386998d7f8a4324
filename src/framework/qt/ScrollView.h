#pragma once

#include <QWidget>

class QScrollBar;

// A view of a client widget: scroll bars when the view is smaller than the client's
// extent, the client filling the view otherwise. Rather than QScrollArea, which
// switches on Qt's gesture recognition for the whole program: from then on every
// event to every widget passes through it, a sixtieth of the start's work.
class ScrollView : public QWidget
{
public:
    ScrollView(QWidget* client, QWidget* parent);

    // The extent the scroll bars reach: the client is never smaller.
    void SetExtent(QSize extent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Relayout();
    void PlaceClient();
    void EnsureVisible(const QWidget* widget);

    QWidget* viewport_;
    QWidget* client_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};
