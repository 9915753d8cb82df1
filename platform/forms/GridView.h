#pragma once
// The table view inside a grid, and the widths of the grid's columns. A column is as wide as its
// design says, and wider where its heading or a text of the first rows needs more, so that a list
// reads whole as it opens; a long text (a note, a reference) shows its start, and reads whole
// where the grid's columns with every text of the first rows whole fit the screen's width. The view
// asks its window for the room its columns take, so that the window opens wide enough for them
// where the screen has room (a grid wider than the screen scrolls).
#include <QFont>
#include <QHash>
#include <QString>
#include <QTableView>
#include <vector>

namespace forms {

class GridColumn;

// The rows measured for a column's width: the first page of the list.
constexpr int kFittedRows = 30;
// A text of the first rows is shown whole up to this many average characters.
constexpr int kLongestFittedText = 40;

// Widths of lines of text, kept for the font they were measured in: a list shown again (the same
// window on another record, a list read again after a save) has mostly the same texts, and
// shaping each text anew cost a sixth of showing a scenario again.
class TextWidths {
public:
    int width(const QFont& font, const QString& line);
    int averageCharWidth(const QFont& font);

private:
    // Starts again when the font is not the one kept.
    void keep(const QFont& font);

    QFont font_;
    int averageCharWidth_ = -1;
    QHash<QString, int> widths_;
};

class GridView : public QTableView {
public:
    explicit GridView(QWidget* parent) : QTableView(parent) {}
    // The width `column` is given (its section may stretch beyond it).
    void setFittedWidth(int column, int pixels);
    QSize sizeHint() const override;
    // The width the view takes beside its columns: the record selectors, the frame and room for
    // the scroll bar of a long list.
    int extraWidth() const;
    // The width of a line of cell text in the view's font, and of a line of a heading in the
    // header's.
    int cellLineWidth(const QString& line) const { return cellWidths_.width(font(), line); }
    int cellAverageCharWidth() const { return cellWidths_.averageCharWidth(font()); }
    int headingLineWidth(const QString& line) const;

private:
    std::vector<int> fitted_;
    mutable TextWidths cellWidths_;
    mutable TextWidths headingWidths_;
};

// The widths `column` needs to show its heading and its texts of the rows [0, rows): `fitted`
// shows each text whole up to kLongestFittedText average characters, `whole` every text whole.
struct ColumnNeeds {
    int fitted = 0;
    int whole = 0;
};
ColumnNeeds NeededColumnWidths(const GridView& view, const GridColumn& column, int rows);

} // namespace forms
