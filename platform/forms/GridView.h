#pragma once
// The table view inside a grid, and the widths of the grid's columns. A column is as wide as its
// design says, and wider where its heading or a text of the first rows needs more, so that a list
// reads whole as it opens; a long text (a note, a reference) shows its start. The view asks its
// window for the room its columns take, so that the window opens wide enough for them where the
// screen has room (a grid wider than the screen scrolls).
#include <QTableView>
#include <vector>

namespace forms {

class GridColumn;

// The rows measured for a column's width: the first page of the list.
constexpr int kFittedRows = 30;
// A text of the first rows is shown whole up to this many average characters.
constexpr int kLongestFittedText = 40;

class GridView : public QTableView {
public:
    explicit GridView(QWidget* parent) : QTableView(parent) {}
    // The width `column` is given (its section may stretch beyond it).
    void setFittedWidth(int column, int pixels);
    QSize sizeHint() const override;

private:
    std::vector<int> fitted_;
};

// The width `column` needs to show its heading whole and its texts of the rows [0, rows) whole
// up to kLongestFittedText average characters.
int NeededColumnWidth(const QTableView& view, const GridColumn& column, int rows);

} // namespace forms
