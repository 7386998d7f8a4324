#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QRect>

class ScrollView;

// A window whose controls sit at fixed places on its client area, in pixels at
// 96 dpi (Qt scales them with the screen). Resizing moves no control; a window
// smaller than its controls gets scroll bars.
class TForm : public QMainWindow
{
public:
    // outerBounds: position and size including frame, title bar and menu bar. font:
    // what every control without a font of its own shows, the menu bar's included.
    TForm(const QString& name, const QString& caption, QRect outerBounds, const QFont& font);

    // The area below the menu bar that the controls are placed on.
    QWidget* Client() const { return client_; }

    // The extent of the client area that scroll bars must reach.
    void SetClientExtent(QSize extent);

    void Close() { close(); }

protected:
    bool event(QEvent* event) override;

private:
    void FitFrame();

    QRect outerBounds_;
    QWidget* client_;
    ScrollView* scroller_;
    bool frameFitted_ = false;
};

// The classic desktop colours every form shows, whatever the desktop's theme: a
// light grey face, white boxes and black text, each text at least 4.5:1 against
// its background, disabled text included.
QPalette ClassicPalette();
