// The grid: columns (caption, field, width, format, visibility, colours, check boxes), header
// clicks that leave the sorting to the window, current and selected rows, bookmarks, edits with
// BeforeUpdate, unbound rows, and a grid over 50,000 rows.
#include "DataFixture.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"

#include <QBrush>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using datactltest::DataFixture;
using forms::DataControl;
using forms::Grid;

namespace {

// Reads a role straight from the view's model, to check what the view is given to draw (a brush, a
// check state) rather than what the Grid reports.
QVariant cellRole(Grid& g, int row, int col, int role)
{
    auto* model = g.view()->model();
    return model->data(model->index(row, col), role);
}

// Writes through the model's setData as a cell editor does on commit; the false it returns is what
// tells a refused edit (locked column, no updates allowed, a row other than the current one) from
// an accepted one.
bool editCell(Grid& g, int row, int col, const QVariant& value, int role = Qt::EditRole)
{
    auto* model = g.view()->model();
    return model->setData(model->index(row, col), value, role);
}

} // namespace

// A data control over the three species rows in SpeciesID order and a grid that is not yet bound;
// each test binds it and adds its own columns.
class GridFixture : public DataFixture {
protected:
    GridFixture()
    {
        dc = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"), QStringLiteral("dcMain"));
        grid.setObjectName(QStringLiteral("ssGrdMain"));
        grid.resize(600, 200);
    }
    std::unique_ptr<DataControl> dc;
    Grid grid;
};

TEST_F(GridFixture, ColumnsShowTheirFieldsFormattedWithTheirWidthsAndColours)
{
    grid.setDataSource(dc.get());
    // "COMMON" against the field Common: a column finds its field whatever the letter case.
    grid.AddColumn(QStringLiteral("Common Name"), QStringLiteral("COMMON"), 2709);  // field case differs
    // AddColumn returns the column itself, so it can be changed after the other columns are added.
    auto& weight = grid.AddColumn(QStringLiteral("Weight (kg)"), QStringLiteral("Weight"), 1545, QStringLiteral("#.###"));
    grid.AddColumn(QStringLiteral("SpeciesID"), QStringLiteral("SpeciesID")).setVisible(false);
    weight.setBackColor(0xC0C000);
    EXPECT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("Mallard"));
    // Row 1 holds 0.8756: "#.###" drops the leading zero and rounds to three places, giving
    // ".876".
    EXPECT_EQ(grid.CellText(1, 1), QStringLiteral(".876"));    // "#.###": no leading zero, rounded
    EXPECT_EQ(grid.CellText(2, 1), QString());                   // Null shows an empty cell
    // Widths are given in twips; the header section takes TwipsToPixels of them.
    EXPECT_EQ(grid.view()->horizontalHeader()->sectionSize(0), forms::TwipsToPixels(2709));
    EXPECT_TRUE(grid.view()->isColumnHidden(2));
    // 0xC0C000 is read with red in the low byte: red 0x00, green 0xC0, blue 0xC0, so (0, 192,
    // 192).
    EXPECT_EQ(cellRole(grid, 0, 1, Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 192, 192));
    EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Weight (kg)"));
    // A column looked up by its caption in another case; Value is the field on the current row,
    // row 0 with SpeciesID 1.
    EXPECT_EQ(grid.Columns(QStringLiteral("speciesid")).Value().toLong(), 1);
    // Text is the formatted value on the current row: the first species' weight under "#.###".
    EXPECT_EQ(grid.Columns(1).Text(), QStringLiteral("1.082"));
}

// A column narrower than its texts is fitted to them each time the rows are read, in the font the
// view has then: widths measured before are not reused once the font changes.
TEST_F(GridFixture, AColumnIsFittedToItsTextsInTheViewsCurrentFont)
{
    grid.setDataSource(dc.get());
    // At 15 twips the column is far too narrow for "Mallard", so the grid must widen it to the
    // texts.
    grid.AddColumn(QStringLiteral("C"), QStringLiteral("Common"), 15);   // far narrower than "Mallard"
    QHeaderView* header = grid.view()->horizontalHeader();
    const int fitted = header->sectionSize(0);
    EXPECT_GT(fitted, QFontMetrics(grid.view()->font()).horizontalAdvance(QStringLiteral("Mallard")));
    dc->Refresh();
    // Read again with the same texts in the same font, the fitted width comes out the same.
    EXPECT_EQ(header->sectionSize(0), fitted) << "the same texts, the same width";

    QFont larger = grid.view()->font();
    // A font set in pixels has no point size (pointSizeF is not positive), so the pixel size is
    // tripled instead.
    if (larger.pointSizeF() > 0)
        larger.setPointSizeF(larger.pointSizeF() * 3);
    else
        larger.setPixelSize(larger.pixelSize() * 3);
    grid.view()->setFont(larger);
    dc->Refresh();
    const int mallard = QFontMetrics(larger).horizontalAdvance(QStringLiteral("Mallard"));
    // The old width is too narrow for the larger font, so a width kept from before would fail the
    // next check.
    ASSERT_LT(fitted, mallard);
    EXPECT_GT(header->sectionSize(0), mallard);

    // Back to the default font, the measure gives the first width again, not the wide one.
    grid.view()->setFont(QFont());
    dc->Refresh();
    EXPECT_EQ(header->sectionSize(0), fitted) << "back in the first font";
}

// A long text (a reference, a title) of the first rows reads whole where the grid's columns, each
// with its texts whole, fit the screen's width; where they do not, each such column shows the start
// of its texts and the grid stays within the screen.
TEST(GridLongTexts, ReadWholeWhereTheScreenHasRoomAndShowTheirStartElsewhere)
{
    const QString citation = QStringLiteral("Aldana, R. T. and P. M. Whitcombe. 1984. Body mass and fat reserves.");
    // The available width of the primary screen, which the columns must stay within when their
    // texts do not fit.
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    struct Case {
        const char* what;
        int columns;
        bool whole;
    };
    // One column of the citation fits the screen and is read whole; three of them side by side are
    // wider than the screen and must be cut.
    const Case cases[] = {{"one column of citations", 1, true}, {"more citations than the screen holds", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid;
        QStringList cells;
        for (int i = 0; i < c.columns; ++i) {
            // An unbound column with no field, at 1000 twips, well under the citation's width, so
            // any width above it came from fitting.
            grid.AddColumn(QStringLiteral("Reference"), QString(), 1000);
            cells << citation;
        }
        grid.AddItem(cells.join(QLatin1Char('\t')));
        // The second row fills only its first cell; the fitting goes by the longest text among the
        // first rows.
        grid.AddItem(QStringLiteral("Short"));
        QHeaderView* header = grid.view()->horizontalHeader();
        const qreal text = QFontMetricsF(grid.view()->font()).horizontalAdvance(citation);
        if (c.whole) {
            ASSERT_LT(header->length(), screen);
            EXPECT_GT(header->sectionSize(0), text);
        } else {
            // Without this, a screen wide enough for all three texts would make the checks below
            // test nothing.
            ASSERT_GT(c.columns * text, screen) << "the texts whole would be wider than the screen";
            for (int col = 0; col < c.columns; ++col)
                EXPECT_LT(header->sectionSize(col), text) << col;
            // A cut column still keeps room for about 40 average characters, so the start of the
            // text can be read.
            EXPECT_GE(header->sectionSize(0), 40 * QFontMetrics(grid.view()->font()).averageCharWidth());
        }
    }
}

// A grid with no columns of its own takes the query's columns and fires InitColumnProps each time
// a new query gives it columns, for the window to set them up.
TEST_F(GridFixture, GridWithoutColumnsShowsTheQueryColumnsAndAnnouncesThem)
{
    int inits = 0;
    QObject::connect(&grid, &Grid::InitColumnProps, [&] {
        ++inits;
        // Set inside the handler, after the columns exist; the grid does not narrow it to its
        // texts afterwards.
        grid.Columns(0).setWidth(1907);   // wider than the heading and cells need: kept as set
    });
    grid.setDataSource(dc.get());
    EXPECT_EQ(inits, 1);
    // The species query has seven fields, one column each.
    ASSERT_EQ(grid.ColumnCount(), 7);
    EXPECT_EQ(grid.Columns(1).Caption(), QStringLiteral("Common"));
    EXPECT_EQ(grid.view()->horizontalHeader()->sectionSize(0), forms::TwipsToPixels(1907));
    dc->setRecordSource(QStringLiteral("Select TaxonID, Description from tstTaxon"));
    dc->Refresh();                                  // a new query: its own columns, announced again
    EXPECT_EQ(inits, 2);
    ASSERT_EQ(grid.ColumnCount(), 2);
    // The taxon query's columns replace the species columns; row 2 of its second column is
    // "Reptiles".
    EXPECT_EQ(grid.CellText(2, 1), QStringLiteral("Reptiles"));
}

TEST_F(GridFixture, ColumnsSetUpAfterBindingReplaceTheQueryColumnsInTheView)
{
    grid.setDataSource(dc.get());                   // first the query's own seven columns
    ASSERT_EQ(grid.view()->horizontalHeader()->count(), 7);
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"), 2000);
    grid.AddColumn(QStringLiteral("SpeciesID"), QStringLiteral("SpeciesID")).setVisible(false);
    grid.AddColumn(QStringLiteral("Weight"), QStringLiteral("Weight"), 1000);
    // The three columns added after binding take the place of the seven query columns in the
    // header.
    EXPECT_EQ(grid.view()->horizontalHeader()->count(), 3);
    EXPECT_TRUE(grid.view()->isColumnHidden(1));
    EXPECT_FALSE(grid.view()->isColumnHidden(2));
    EXPECT_EQ(grid.view()->horizontalHeader()->sectionSize(0), forms::TwipsToPixels(2000));
    // Rebuilding the columns leaves the view on the data control's current row, row 0.
    EXPECT_EQ(grid.view()->currentIndex().row(), 0);    // still on the data control's row
    // Column 2 is Weight with no format, so row 1 shows its value as stored, 0.8756.
    EXPECT_EQ(grid.CellText(1, 2), QStringLiteral("0.8756"));
}

TEST_F(GridFixture, TheRecordSelectorMarksTheCurrentRowAndTheNewRow)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    // Collects each row's selector text: the triangle on the current row, "*" on the new row,
    // empty elsewhere.
    auto selectors = [&] {
        QStringList marks;
        for (int row = 0; row < grid.view()->model()->rowCount(); ++row)
            marks << grid.view()->model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        return marks;
    };
    EXPECT_EQ(selectors(), QStringList({QStringLiteral("\u25B6"), QString(), QString()}));
    dc->Recordset().MoveLast();
    EXPECT_EQ(selectors(), QStringList({QString(), QString(), QStringLiteral("\u25B6")}));
    grid.setAllowAddNew(true);
    grid.setCurrentRow(1);
    // With AllowAddNew a fourth row follows the three data rows, marked "*", and the selector
    // column is shown.
    EXPECT_EQ(selectors(), QStringList({QString(), QStringLiteral("\u25B6"), QString(), QStringLiteral("*")}));
    EXPECT_TRUE(grid.view()->verticalHeader()->isVisibleTo(&grid));
}

// A header click only fires HeadClick with the column; here the window sorts by querying again,
// ordered by that column's field.
TEST_F(GridFixture, HeaderClickLeavesTheSortingToTheWindow)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    grid.AddColumn(QStringLiteral("Latin"), QStringLiteral("Latin"));
    std::vector<int> clicks;
    QObject::connect(&grid, &Grid::HeadClick, [&](int col) {
        clicks.push_back(col);
        dc->setRecordSource(QStringLiteral("Select * from tstSpecies Order By ") + grid.Columns(col).DataField());
        dc->Refresh();
    });
    grid.clickHeader(1);
    EXPECT_EQ(clicks, std::vector<int>{1});
    // Ordered by Latin, the first row is the mallard's name and the second the mink's.
    EXPECT_EQ(grid.CellText(0, 1), QStringLiteral("Anas platyrhynchos"));
    EXPECT_EQ(grid.CellText(1, 1), QStringLiteral("Neovison vison"));
    // The grid itself never reorders its rows.
    grid.view()->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("Mallard"));
}

TEST_F(GridFixture, CurrentRowIsTheDataControlsRowBothWays)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    int repositions = 0;
    std::vector<int> lastRows;
    QObject::connect(dc.get(), &DataControl::Reposition, [&] { ++repositions; });
    QObject::connect(&grid, &Grid::RowColChange, [&](int lastRow, int) { lastRows.push_back(lastRow); });
    // Moving the grid moves the recordset to position 2 and fires the control's Reposition once.
    grid.setCurrentRow(2);                          // the user's click on the third row
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 2);
    EXPECT_EQ(repositions, 1);
    dc->Recordset().MoveFirst();                    // code moves the control: the grid follows
    EXPECT_EQ(grid.CurrentRow(), 0);
    EXPECT_EQ(grid.view()->currentIndex().row(), 0);
    // RowColChange gets the row left: 0 when the click moved to row 2, then 2 when code moved back
    // to row 0.
    EXPECT_EQ(lastRows, (std::vector<int>{0, 2}));
    EXPECT_EQ(grid.Columns(0).Value().text(), QStringLiteral("Mallard"));
}

TEST_F(GridFixture, SelectedRowsAndBookmarks)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    int selChanges = 0;
    QObject::connect(&grid, &Grid::SelChange, [&] { ++selChanges; });
    // FindFirst makes Robin (row 2) the current record; Bookmark is the bookmark of the grid's
    // current row.
    dc->Recordset().FindFirst(QStringLiteral("SpeciesID = 3"));
    const dao::Bookmark robin = grid.Bookmark();
    grid.SelBookmarks().RemoveAll();
    grid.SelBookmarks().Add(robin);
    EXPECT_EQ(grid.SelBookmarks().Count(), 1);
    EXPECT_EQ(grid.SelBookmarks()(0), robin);
    EXPECT_GT(selChanges, 0);
    // A bookmark added to SelBookmarks highlights its row in the view's selection model.
    EXPECT_TRUE(grid.view()->selectionModel()->isRowSelected(2, QModelIndex()));
    dc->Recordset().MoveFirst();                      // moving by code keeps the highlight
    EXPECT_EQ(grid.SelBookmarks().Count(), 1);
    // setBookmark moves the data control onto that record.
    grid.setBookmark(robin);
    EXPECT_EQ(dc->Recordset().Fields(QStringLiteral("Common")).Value().text(), QStringLiteral("Robin"));
    // RowBookmark and RowOfBookmark undo each other: row 1 to bookmark and back to row 1.
    EXPECT_EQ(grid.RowOfBookmark(grid.RowBookmark(1)), 1);
    grid.SelBookmarks().RemoveAll();
    EXPECT_EQ(grid.SelBookmarks().Count(), 0);
}

TEST_F(GridFixture, EditedRowIsWrittenOnRowChangeAfterBeforeUpdate)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    grid.AddColumn(QStringLiteral("Notes"), QStringLiteral("Notes"));
    int cancel = 0, calls = 0;
    // BeforeUpdate runs when an edited row is left, before it is written; a nonzero Cancel keeps
    // it from being written.
    QObject::connect(&grid, &Grid::BeforeUpdate, [&](int& Cancel) {
        ++calls;
        // A value set here is written along with the row's edits.
        grid.Columns(1).setValue(vb::Variant("stamped"));   // a column set before the row is written
        Cancel = cancel;
    });
    ASSERT_TRUE(editCell(grid, 0, 0, QStringLiteral("Mallard duck")));
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("Mallard duck"));
    // The edit stays in the row until the row is left.
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard"));   // not before the row is left
    grid.setCurrentRow(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard duck"));
    EXPECT_EQ(stored("Notes", 1), QStringLiteral("stamped"));
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("Mallard duck"));

    // From here on BeforeUpdate refuses: the edit is dropped and the cell shows the stored "Mink"
    // again.
    cancel = 1;                                                 // refused: nothing is written
    ASSERT_TRUE(editCell(grid, 1, 0, QStringLiteral("Mink (cancelled)")));
    grid.setCurrentRow(2);
    EXPECT_EQ(stored("Common", 2), QStringLiteral("Mink"));
    EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("Mink"));
    // Only the current row takes edits, and row 0 stopped being current when the current row moved
    // on.
    EXPECT_FALSE(editCell(grid, 0, 0, QStringLiteral("not the current row")));
}

TEST_F(GridFixture, TextStillInTheCellEditorIsTakenByReadsAndWrites)
{
    // The user types into a cell and, without leaving it, clicks a toolbar button (which takes
    // no focus) or closes the window: what was typed is the cell's value and is stored.
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    grid.AddColumn(QStringLiteral("Latin"), QStringLiteral("Latin"));
    grid.show();
    // Opens the line-edit editor on a cell of the current row and sets its text without committing
    // it, as a user part way through typing.
    auto typeInCell = [&](int col, const QString& text) {
        // findChild returns the first editor it finds, so an editor left over from before could be
        // taken for the new one.
        ui.processEvents();                           // a closed editor is gone
        grid.view()->setCurrentIndex(grid.view()->model()->index(grid.CurrentRow(), col));
        grid.view()->edit(grid.view()->currentIndex());
        auto* editor = grid.view()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
    };
    typeInCell(0, QStringLiteral("Mallard duck"));
    // Value takes the text still in the open editor, not the cell's value before the edit.
    EXPECT_EQ(grid.Columns(0).Value().text(), QStringLiteral("Mallard duck"));
    ASSERT_TRUE(dc->UpdateRecord());
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard duck"));

    typeInCell(1, QStringLiteral("Anas p."));
    // Update writes the current row, the open editor's text included.
    ASSERT_TRUE(grid.Update());
    EXPECT_EQ(stored("Latin", 1), QStringLiteral("Anas p."));

    typeInCell(0, QStringLiteral("Mallard (wild)"));
    dc->Recordset().MoveNext();                       // a move by code stores it too
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard (wild)"));

    // Typed into the empty row's editor: the new row starts and is stored with the text.
    grid.setAllowAddNew(true);
    // Row 3 is the empty row after the three data rows.
    grid.setCurrentRow(3);
    ui.processEvents();
    grid.view()->edit(grid.view()->model()->index(3, 0));
    auto* editor = grid.view()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Heron"));
    ASSERT_TRUE(grid.Update());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tstSpecies WHERE Common = 'Heron'")), QStringLiteral("1"));
    // The Heron row is now a data row: four in all, the empty row not counted.
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_F(GridFixture, ReadOnlyGridsAndLockedColumnsTakeNoEdits)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    grid.AddColumn(QStringLiteral("Latin"), QStringLiteral("Latin")).setLocked(true);
    // A locked column refuses the edit; after setAllowUpdate(false) an unlocked one does too.
    EXPECT_FALSE(editCell(grid, 0, 1, QStringLiteral("x")));
    grid.setAllowUpdate(false);
    EXPECT_FALSE(editCell(grid, 0, 0, QStringLiteral("x")));
    grid.setCurrentRow(1);
    // Leaving the row writes nothing, as no edit was taken.
    EXPECT_EQ(stored("Common", 1), QStringLiteral("Mallard"));
}

TEST_F(GridFixture, CheckBoxColumnsShowTrueValuesChecked)
{
    // Gives Robin -1; the other two rows hold 1 and 0, so any nonzero value shows checked.
    db.exec(QStringLiteral("UPDATE tstSpecies SET Vetted = -1 WHERE SpeciesID = 3"));
    dc->Refresh();
    grid.setDataSource(dc.get());
    auto& vetted = grid.AddColumn(QStringLiteral("Vetted"), QStringLiteral("Vetted"));
    vetted.setStyle(forms::ssStyleCheckBox);
    EXPECT_EQ(cellRole(grid, 0, 0, Qt::CheckStateRole).toInt(), Qt::Checked);     // 1
    EXPECT_EQ(cellRole(grid, 1, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);   // 0
    EXPECT_EQ(cellRole(grid, 2, 0, Qt::CheckStateRole).toInt(), Qt::Checked);     // -1
    // A check-box cell draws no text, only the box.
    EXPECT_FALSE(cellRole(grid, 0, 0, Qt::DisplayRole).isValid());
    // Unchecking through the check-state role is an edit like any other; Update stores it as 0.
    ASSERT_TRUE(editCell(grid, 0, 0, Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_TRUE(grid.Update());
    EXPECT_EQ(stored("Vetted", 1), QStringLiteral("0"));
}

TEST_F(GridFixture, CellButtonsReportTheirColumnAndTheActiveCell)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    // An edit-button column captioned Notes over the Latin field.
    grid.AddColumn(QStringLiteral("Notes"), QStringLiteral("Latin")).setStyle(forms::ssStyleEditButton);
    std::vector<std::pair<int, QString>> clicks;
    // BtnClick gives the column; ActiveCellText, read in the handler, is the current row's text in
    // the active cell.
    QObject::connect(&grid, &Grid::BtnClick, [&](int col) { clicks.emplace_back(col, grid.ActiveCellText()); });
    grid.setCurrentRow(1);
    grid.clickButton(1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, 1);
    // Row 1's Latin field, the cell on the current row in the button's column.
    EXPECT_EQ(clicks[0].second, QStringLiteral("Neovison vison"));
}

TEST_F(GridFixture, DeleteKeyGoesToTheWindowAndDeletesOnlyWhenAllowed)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    std::vector<int> keys;
    // KeyDown gets the key code by reference; the window sees 46 for Delete.
    QObject::connect(&grid, &Grid::KeyDown, [&](int& KeyCode, int) { keys.push_back(KeyCode); });
    grid.view()->setFocus();
    // Shift+Delete; the same event is sent again once deletes are allowed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier);
    QCoreApplication::sendEvent(grid.view(), &press);
    EXPECT_EQ(keys, std::vector<int>{46});
    // The key reached the window, but nothing is deleted while AllowDelete is off.
    EXPECT_EQ(dc->Recordset().RecordCount(), 3);
    grid.setAllowDelete(true);
    QCoreApplication::sendEvent(grid.view(), &press);
    // With AllowDelete on, the current row, Mallard, leaves both recordset and table, and Mink
    // moves up to row 0.
    EXPECT_EQ(dc->Recordset().RecordCount(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tstSpecies")), QStringLiteral("2"));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("Mink"));
}

TEST_F(GridFixture, TypingIntoTheEmptyLastRowAddsARow)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    grid.setAllowAddNew(true);
    // Three data rows plus the empty row.
    EXPECT_EQ(grid.view()->model()->rowCount(), 4);
    grid.setCurrentRow(3);
    ASSERT_TRUE(editCell(grid, 3, 0, QStringLiteral("Heron")));
    // Moving off the new row stores it.
    grid.setCurrentRow(0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tstSpecies WHERE Common = 'Heron'")), QStringLiteral("1"));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.CellText(3, 0), QStringLiteral("Heron"));
}

TEST_F(GridFixture, AnEmptyGridTakesItsFirstRowInTheEmptyRow)
{
    // No species has SpeciesID 0, so the control opens with no rows.
    auto empty = control(QStringLiteral("Select * from tstSpecies Where SpeciesID = 0"), QStringLiteral("dcEmpty"));
    grid.setDataSource(empty.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    grid.setAllowAddNew(true);
    // With no data rows the empty row is the only row, row 0.
    ASSERT_EQ(grid.view()->model()->rowCount(), 1);     // only the empty row
    grid.setCurrentRow(0);
    EXPECT_EQ(grid.view()->currentIndex().row(), 0);
    ASSERT_TRUE(editCell(grid, 0, 0, QStringLiteral("Heron")));
    ASSERT_TRUE(grid.Update());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tstSpecies WHERE Common = 'Heron'")), QStringLiteral("1"));
    // The first stored row is the grid's only data row.
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("Heron"));
}

TEST_F(GridFixture, UnboundGridTypedIntoItsEmptyRowGainsARowAndANewEmptyRow)
{
    // A column with a caption and no field, for an unbound grid.
    grid.AddColumn(QStringLiteral("Term"));
    grid.AddColumn(QStringLiteral("Means"));
    // AddItem takes one row with its cells separated by tabs.
    grid.AddItem(QStringLiteral("Mean\t1"));
    grid.setAllowAddNew(true);
    ASSERT_EQ(grid.view()->model()->rowCount(), 2);
    grid.setCurrentRow(1);
    ASSERT_TRUE(editCell(grid, 1, 0, QStringLiteral("Max")));
    EXPECT_EQ(grid.Rows(), 2);
    // The typed row is now a data row and another empty row follows it, three in the model.
    EXPECT_EQ(grid.view()->model()->rowCount(), 3);
    EXPECT_EQ(grid.view()->verticalHeader()->count(), 3);   // the view was told of the new row
    EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("Max"));
    EXPECT_EQ(grid.view()->model()->index(2, 0).data().toString(), QString());
}

TEST_F(GridFixture, ClickAndDoubleClickOnTheRowsReachTheWindow)
{
    grid.setDataSource(dc.get());
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
    grid.show();
    QStringList events;
    QObject::connect(&grid, &Grid::Click, [&] { events << QStringLiteral("Click %1").arg(grid.CurrentRow()); });
    QObject::connect(&grid, &Grid::DblClick, [&] { events << QStringLiteral("DblClick %1").arg(grid.CurrentRow()); });
    // The centre of row 1's first cell, for the mouse clicks below.
    const QRect second = grid.view()->visualRect(grid.view()->model()->index(1, 0));
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, second.center());
    // Click and DblClick both fire with row 1 already current, and the data control has moved to
    // position 1.
    EXPECT_EQ(events, QStringList({QStringLiteral("Click 1"), QStringLiteral("DblClick 1")}));
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 1);
}

TEST_F(GridFixture, UnboundRowsWithGroupsAndCaption)
{
    // "0.00" gives 1.5 as "1.50".
    grid.AddColumn(QStringLiteral("Mean"), QString(), 1000, QStringLiteral("0.00"));
    grid.AddColumn(QStringLiteral("Min"));
    grid.AddColumn(QStringLiteral("Units"));
    // The first group spans Mean and Min, the second Units, so column 2 is in group 1.
    grid.AddGroup(QStringLiteral("Intake Rate"), 2);
    grid.AddGroup(QStringLiteral("Other Information"), 1);
    grid.setCaption(QStringLiteral("Measurements"));
    grid.AddItem(QStringLiteral("1.5\t0.5\tg/day"));
    grid.AddItem(QStringLiteral("2\t1\tL/day"));
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.CellText(0, 0), QStringLiteral("1.50"));
    EXPECT_EQ(grid.CellText(1, 2), QStringLiteral("L/day"));
    EXPECT_EQ(grid.Columns(2).Group(), 1);
    EXPECT_EQ(grid.GroupCaption(0), QStringLiteral("Intake Rate"));
    grid.setCurrentRow(1);
    // An unbound column found by its caption; Value is its cell on the current row, row 1.
    EXPECT_EQ(grid.Columns(QStringLiteral("Units")).Value().text(), QStringLiteral("L/day"));
    // Removing row 0 moves row 1 up to row 0.
    grid.RemoveItem(0);
    EXPECT_EQ(grid.CellText(0, 2), QStringLiteral("L/day"));
}

// A group caption wider than its columns is drawn shortened with an ellipsis, not centred and
// cut at both ends; over columns wide enough it reads whole, and it follows a column's width.
TEST_F(GridFixture, AGroupCaptionWiderThanItsColumnsEndsInAnEllipsis)
{
    const QString caption = QStringLiteral("Assimilation Efficiency Value (kcal/g)");
    grid.AddColumn(QStringLiteral("Consumer"), QString(), 2400);
    grid.AddColumn(QStringLiteral("Mean"), QString(), 600);
    grid.AddColumn(QStringLiteral("Min"), QString(), 600);
    grid.AddColumn(QStringLiteral("Reference"), QString(), 1500);
    grid.AddGroup(QStringLiteral("Details"), 1);
    // A group caption over Mean and Min, 600 twips each, much narrower than the caption.
    grid.AddGroup(caption, 2);
    grid.AddGroup(QStringLiteral("Source"), 1);
    grid.resize(700, 200);
    grid.show();
    QCoreApplication::processEvents();
    const QString narrow = grid.GroupCaptionShown(1);
    // The shortened caption ends in U+2026, and all before it is the start of the caption.
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    EXPECT_TRUE(caption.startsWith(narrow.chopped(1))) << narrow.toStdString();
    EXPECT_EQ(grid.GroupCaptionShown(0), QStringLiteral("Details"));

    // At 3000 twips each the two columns leave room for the whole caption.
    grid.Columns(1).setWidth(3000);
    grid.Columns(2).setWidth(3000);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.GroupCaptionShown(1), caption);
}

// A header built column by column measures each new caption alone: its hint is still that of the
// whole header measured at once, also when a column added is hidden or a caption of two lines
// comes last.
TEST_F(GridFixture, AHeaderBuiltColumnByColumnIsMeasuredAsAWhole)
{
    // Builds the same columns on each grid: a hidden column first, a caption wider than its
    // column, another hidden column and a two-line caption last.
    const auto build = [](Grid& g) {
        g.AddColumn(QStringLiteral("ID"), QStringLiteral("SpeciesID")).setVisible(false);
        g.AddColumn(QStringLiteral("Name"), QStringLiteral("COMMON"), 1200);
        g.AddColumn(QStringLiteral("A caption much wider than its column"), QStringLiteral("Weight"), 600);
        g.AddColumn(QStringLiteral("Hidden"), QStringLiteral("Weight")).setVisible(false);
        g.AddColumn(QStringLiteral("Weight\n(kg)"), QStringLiteral("Weight"), 900);
    };
    // byColumn keeps the measures taken column by column; whole has its header measured again
    // below.
    Grid byColumn, whole;
    for (Grid* g : {&byColumn, &whole}) {
        g->setDataSource(dc.get());
        build(*g);
    }
    // The other grid's header measured anew, all sections at once.
    QHeaderView* header = whole.view()->horizontalHeader();
    const QFont font = header->font();
    QFont other = font;
    // The font changed and set back, so the other header takes its size hint afresh over all its
    // sections in the same font.
    other.setPointSize(font.pointSize() + 3);
    header->setFont(other);
    header->setFont(font);
    const QSize measured = header->sizeHint();

    EXPECT_EQ(byColumn.view()->horizontalHeader()->sizeHint(), measured);
    // The two-line caption makes the header taller than two lines of text.
    EXPECT_GT(measured.height(), 2 * QFontMetrics(font).height()) << "two lines of caption";
}

// The grid has no columns, so Columns(3) must throw vb::Error numbered 6.
TEST_F(GridFixture, ColumnOutOfRangeRaisesSix)
{
    try {
        grid.Columns(3);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

// ---------------------------------------------------------------------------------------------
// Large lists

class LargeGridFixture : public DataFixture {
protected:
    // Replaces every species with n generated rows: Common "Species i", Latin "Genus species" and
    // i, Weight i / 7.0, TaxonID i % 3.
    void fill(int rows)
    {
        db.exec(QStringLiteral("DELETE FROM tstSpecies;"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                               " INSERT INTO tstSpecies (Common, Latin, Weight, TaxonID)"
                               " SELECT 'Species ' || i, 'Genus species' || i, i / 7.0, i % 3 FROM n;")
                    .arg(rows));
    }
    // Time to bind an opened data control to a grid and show the grid once.
    qint64 openGrid(DataControl& dcLarge)
    {
        // A new grid each call, so no view state carries over from one timing to the next.
        Grid grid;
        grid.resize(700, 400);
        grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"), 2000);
        grid.AddColumn(QStringLiteral("Weight"), QStringLiteral("Weight"), 1200, QStringLiteral("#,##0.000"));
        QElapsedTimer t;
        t.start();
        grid.setDataSource(&dcLarge);
        grid.show();
        // grab paints the grid, so the time includes drawing the rows in view.
        grid.grab();
        return t.nsecsElapsed();
    }
};

TEST_F(LargeGridFixture, GridOverFiftyThousandRowsOpensAsFastAsOneOverFiftyAndScrolls)
{
    fill(50);
    auto small = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"), QStringLiteral("dcSmall"));
    fill(50000);
    auto large = control(QStringLiteral("Select * from tstSpecies Order By SpeciesID"), QStringLiteral("dcLarge"));
    ASSERT_EQ(large->Recordset().RecordCount(), 50000);
    // MoveLast reads every row; MoveFirst then puts the control back on the first one.
    large->Recordset().MoveLast();           // every row read: the grid's scroll bar covers them all
    large->Recordset().MoveFirst();

    // One timing of each, then two more; the smallest of the three is kept.
    qint64 smallNs = openGrid(*small), largeNs = openGrid(*large);
    for (int i = 0; i < 2; ++i) {            // best of three, against scheduling noise
        smallNs = std::min(smallNs, openGrid(*small));
        largeNs = std::min(largeNs, openGrid(*large));
    }
    // Nothing is done per row at open: only the rows in view are read and formatted.
    EXPECT_LT(largeNs, 3 * smallNs + 20'000'000) << "50 rows " << smallNs << " ns, 50,000 rows " << largeNs << " ns";

    Grid grid;
    grid.resize(700, 400);
    grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"), 2000);
    grid.setDataSource(large.get());
    grid.show();
    grid.view()->scrollToBottom();
    grid.grab();
    // After scrolling to the bottom, the row at the foot of the viewport is past 49900, so the
    // scroll range covers all rows.
    const QModelIndex last = grid.view()->indexAt(QPoint(5, grid.view()->viewport()->height() - 5));
    EXPECT_GT(last.row(), 49900);
    // Row i holds "Species i + 1", so row 49999 is "Species 50000", both in the recordset and in
    // the grid.
    grid.setCurrentRow(49999);
    EXPECT_EQ(large->Recordset().Fields(QStringLiteral("Common")).Value().text(), QStringLiteral("Species 50000"));
    EXPECT_EQ(grid.CellText(49999, 0), QStringLiteral("Species 50000"));
}

// Enter on a row of a list does what a double click does; a grid whose cells are edited keeps
// Enter for its cells, and a window that takes the key itself gets no double click besides.
TEST_F(GridFixture, EnterOnAListRowIsADoubleClick)
{
    // One case per way of pressing Enter: whether the grid is read-only, whether the window's
    // KeyDown takes the key, the key sent, and the double clicks expected.
    struct Case {
        const char* name;
        bool readOnly;
        bool windowTakesEnter;
        Qt::Key key;
        int doubleClicks;
    };
    const Case cases[] = {
        {"Return in a list", true, false, Qt::Key_Return, 1},
        {"keypad Enter in a list", true, false, Qt::Key_Enter, 1},
        {"Return in an edited grid", false, false, Qt::Key_Return, 0},
        {"Return the window takes", true, true, Qt::Key_Return, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid list;
        list.setDataSource(dc.get());
        list.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"));
        list.setAllowUpdate(!c.readOnly);
        list.setCurrentRow(1);
        // Setting KeyCode to 0 for Return (13) in KeyDown takes the key, so the grid does nothing
        // more with it.
        QObject::connect(&list, &Grid::KeyDown, [&](int& KeyCode, int) {
            if (c.windowTakesEnter && KeyCode == 13)
                KeyCode = 0;
        });
        std::vector<int> rows;
        QObject::connect(&list, &Grid::DblClick, [&] { rows.push_back(list.CurrentRow()); });
        // Keypad Enter is sent with KeypadModifier, as a keypad sends it.
        QKeyEvent press(QEvent::KeyPress, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(list.view(), &press);
        // A read-only list turns Enter into one DblClick, on the current row; an edited grid or a
        // window that took the key gets none.
        EXPECT_EQ(static_cast<int>(rows.size()), c.doubleClicks);
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(), 1);
        }
    }
}
