#pragma once

#include <QMainWindow>
#include <QRect>

class QScrollArea;

// A window whose controls sit at fixed places on its client area, in pixels at
// 96 dpi (Qt scales them with the screen). Resizing moves no control; a window
// smaller than its controls gets scroll bars.
class TForm : public QMainWindow
{
public:
    // outerBounds: position and size including frame, title bar and menu bar.
    TForm(const QString& name, const QString& caption, QRect outerBounds);

    // The area below the menu bar that the controls are placed on.
    QWidget* Client() const { return client_; }

    // The extent of the client area that scroll bars must reach.
    void SetClientExtent(QSize extent);

    void Close() { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRect outerBounds_;
    QScrollArea* scroller_;
    QWidget* client_;
    bool frameFitted_ = false;
};
