#pragma once

#include <QObject>

#include <vector>

class QWidget;

// The arrow keys move the focus over controls that lie in rows, as an on-screen
// keyboard's keys do: left and right along a row, up and down to the key of the next
// row nearest across. Disabled and hidden controls are passed over, and a row with
// none left is passed for the one beyond. At the end of the rows the focus stays
// where it is. Like Tab, this only moves the focus: it never presses anything.
class KeyRows : public QObject
{
public:
    // rows: from the top, each from the left. The controls' window owns this.
    KeyRows(QWidget* window, std::vector<std::vector<QWidget*>> rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Along(std::size_t row, std::size_t key, int step) const;
    QWidget* Across(std::size_t row, std::size_t key, int step) const;

    std::vector<std::vector<QWidget*>> rows_;
};
