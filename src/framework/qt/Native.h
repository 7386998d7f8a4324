#pragma once

// The Qt backend's own part of each framework class, and the conversions from the
// framework's types to Qt's. Only the backend and tests that look at the widgets
// themselves include this.

#include "DesignScale.h"
#include "framework/TButton.h"
#include "framework/TEdit.h"
#include "framework/TForm.h"
#include "framework/TLabel.h"
#include "framework/TMenuItem.h"
#include "framework/TTimer.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTimer>

class ScrollView;

// Conversions at the boundary. Texts are UTF-8 on the framework's side.
inline QRect ToQRect(TRect rect)
{
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}
inline TRect ToTRect(QRect rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline QColor ToQColor(TColor color)
{
    return {color.Red, color.Green, color.Blue};
}
inline QString ToQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline Qt::Alignment ToQtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::Center:
        return Qt::AlignCenter;
    case TAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
QStringList ToQStringList(const std::vector<std::string>& utf8);
// The font in the first of its families installed here, looked up once for each list,
// so that it loads straight from it; in all of them, for Qt to choose, where none is.
QFont ToQFont(const TFont& font);

// The form's window: a main window whose client area, below the menu bar, holds the
// controls, drawn at the scale its screen leaves room for.
class TForm::Native : public QMainWindow
{
public:
    Native(const QString& name, const QString& caption, QRect outerBounds, const QFont& font);

    QWidget* Client() const { return client_; }
    DesignScale& Design() { return design_; }

    // The scroll bars' reach, in the device's pixels.
    void SetClientExtent(QSize extent);

protected:
    bool event(QEvent* event) override;

private:
    void FitFrame();
    void ApplyScale(double scale);

    DesignScale design_;
    QRect outerBounds_;
    QFont designFont_;
    QSizeF designExtent_;
    QWidget* client_;
    ScrollView* scroller_;
    QSize fittedFrame_; // the largest frame the window was fitted to, none at first
};

class TControl::Native
{
public:
    // Places a new widget, made on the form's client area, at its design-time bounds.
    Native(TForm& form, QWidget* widget, const std::string& name, TRect bounds);

    QWidget* const widget;
    TForm::Native& form;
};

class TMenuItem::Native
{
public:
    QMenu* menu = nullptr; // of a drop-down
    QAction* action = nullptr;
};

class TTimer::Native
{
public:
    QTimer timer;
};

// The widgets themselves, for the backend and for tests that look at them.
inline QWidget* WidgetOf(const TControl& control)
{
    return control.NativeControl().widget;
}
inline QLineEdit* BoxOf(const TEdit& edit)
{
    return static_cast<QLineEdit*>(WidgetOf(edit));
}
inline QPushButton* ButtonOf(const TButton& button)
{
    return static_cast<QPushButton*>(WidgetOf(button));
}
inline QLabel* LabelOf(const TLabel& label)
{
    return static_cast<QLabel*>(WidgetOf(label));
}
inline QMainWindow* WindowOf(const TForm& form)
{
    return &form.NativeForm();
}
inline QWidget* ClientOf(const TForm& form)
{
    return form.NativeForm().Client();
}
inline QAction* ActionOf(const TMenuItem& item)
{
    return item.NativeItem().action;
}
inline QTimer* TimerOf(const TTimer& timer)
{
    return &timer.NativeTimer().timer;
}
