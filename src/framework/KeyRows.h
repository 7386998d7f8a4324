#pragma once

#include <memory>
#include <vector>

class TControl;

// The arrow keys move the focus over controls that lie in rows, as an on-screen
// keyboard's keys do: left and right along a row, up and down to the key of the next
// row nearest across. Disabled and hidden controls are passed over, and a row with
// none left is passed for the one beyond. At the end of the rows the focus stays
// where it is. Like Tab, this only moves the focus: it never presses anything.
class KeyRows
{
public:
    // rows: from the top, each from the left. The controls outlive this.
    explicit KeyRows(std::vector<std::vector<TControl*>> rows);
    ~KeyRows();

    // Where an arrow key moves the focus from `from`, one of the rows' controls: `across`
    // -1 or +1 along its row, or `down` -1 or +1 to the row above or below, where the
    // key nearest across is taken, on a tie the one on the left. Null where it stays.
    static TControl* Next(const std::vector<std::vector<TControl*>>& rows, const TControl& from,
                          int across, int down);

    class Native;

private:
    std::unique_ptr<Native> native_;
};
