// The end of a long list in a grid. The view knows the rows read so far, and its own Ctrl+End or
// its scroll bar's end would reach only the last of those: a list of 100,000 rows took some 200
// presses to reach its end. Each way to the end asks the list for its last row instead, which a
// long list reads apart (its last page, its rows counted, the rows between unread until they come
// into view; see dao::Recordset::ReadLastRow), and shows it.
#include "platform/forms/Application.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Grid.h"

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace forms {

namespace {

constexpr int kKeyEnd = 35;   // the End key's code

} // namespace

// The scroll bar dragged to its end, or sent there (its End key, its menu's Bottom): the list's
// last row shows. A wheel or an arrow that reaches the end of the rows read reads the next rows
// as before (the view asks for them).
void Grid::watchListEnd()
{
    QScrollBar* bar = view_->verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
        const bool dragged = action == QAbstractSlider::SliderMove && bar->isSliderDown()
                             && bar->sliderPosition() >= bar->maximum();
        if (action == QAbstractSlider::SliderToMaximum || dragged)
            showLastRow(false);
    });
}

// Ctrl+End goes to the list's last row, as the view moves it, once that row is read; End in a
// list (no cell takes edits, where End would only go to the last column) makes the last row
// current in the column shown. In a grid that takes edits End stays the view's.
void Grid::endKey(int& keyCode, int shift)
{
    if (keyCode != kKeyEnd || (shift & vbAltMask))
        return;
    if (shift & vbCtrlMask) {
        readLastRow();
    } else if (!allowUpdate_) {
        keyCode = 0;
        showLastRow(true);
    }
}

// The last row of the list shown, and made current when `current` (the data control moves to it,
// unless the row it leaves cannot be stored).
void Grid::showLastRow(bool current)
{
    readLastRow();
    const int last = storedRowCount() - 1;
    if (last < 0)
        return;
    if (current) {
        setCurrentRow(last);
        view_->scrollTo(view_->model()->index(last, std::max(0, view_->currentIndex().column())));
    } else {
        view_->scrollToBottom();
    }
}

} // namespace forms
