// A grid over a list longer than the rows read when the list opens: the first rows show at
// once, the rest are read only when something needs them (the view scrolled to the end, a
// count, a move, a find), and the grid, the data control and the record-position caption count
// and move over the whole list.
#include "DataFixture.h"

#include "app/Utilities.h"
#include "platform/dao/Database.h"
#include "platform/forms/Grid.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>

using forms::Grid;

namespace {

constexpr int kRows = 6000;

class LongGridTest : public datactltest::DataFixture {
protected:
    LongGridTest()
    {
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                               " INSERT INTO tstSpecies (Common, Latin, Weight) SELECT printf('Species %05d', %1 - i),"
                               " 'Genus species', i FROM n;")
                    .arg(kRows - 3));
        dc = control(QStringLiteral("Select * from tstSpecies Order By Common"));
        grid.setObjectName(QStringLiteral("ssGrdMain"));
        grid.resize(600, 300);
        grid.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"), 2000);
        grid.setDataSource(dc.get());
        grid.show();
    }
    int shownRows() const { return grid.view()->model()->rowCount(); }
    int rowsInMemory() const { return dc->Recordset().dao()->StoredRowCount(); }
    // Scrolls the view to its last row again and again, as a user holding the scroll bar at the
    // bottom does, until the grid has every row (or a time is up).
    void scrollToEveryRow()
    {
        QElapsedTimer clock;
        clock.start();
        while ((dc->Recordset().dao()->StillReading() || shownRows() < rowsInMemory()) && clock.elapsed() < 10000) {
            grid.view()->scrollToBottom();
            ui.processEvents();
        }
    }
    // The rows SQLite produces on the program's connection to the file.
    tovtest::RowsRead rowsRead() const { return tovtest::RowsRead(dc->database()->handle()); }

    std::unique_ptr<forms::DataControl> dc;
    Grid grid;
};

TEST_F(LongGridTest, TheFirstRowsShowAtOnceAndTheRestArriveAsTheViewScrolls)
{
    EXPECT_GT(shownRows(), 0);
    EXPECT_LT(shownRows(), kRows) << "the view starts with the rows read at opening";
    EXPECT_EQ(grid.CellText(0, 0), "Mallard");
    EXPECT_EQ(grid.CurrentRow(), 0);

    scrollToEveryRow();
    EXPECT_EQ(shownRows(), kRows);
    EXPECT_EQ(grid.CellText(3, 0), "Species 00000");
    EXPECT_EQ(grid.CellText(kRows - 1, 0), "Species 05996") << "ordered by the text column, not the key";
    EXPECT_FALSE(dc->Recordset().dao()->StillReading());
}

TEST_F(LongGridTest, CountsMovesAndTheRecordPositionCoverTheWholeListAtOnce)
{
    // Each of these needs the whole list: it is read then and there, and the grid follows.
    Utilities::ShowRecordPosition(*dc);
    EXPECT_EQ(dc->Caption(), QStringLiteral("Record: 1 of  %1").arg(kRows));
    EXPECT_EQ(grid.Rows(), kRows);

    dc->Recordset().MoveLast();
    EXPECT_EQ(grid.CurrentRow(), kRows - 1);
    EXPECT_EQ(shownRows(), kRows);
    EXPECT_EQ(grid.Columns(0).Value().text(), "Species 05996");
    Utilities::ShowRecordPosition(*dc);
    EXPECT_EQ(dc->Caption(), QStringLiteral("Record: %1 of  %1").arg(kRows));
}

TEST_F(LongGridTest, AGridMovesToRowsAndBookmarksNotReadYet)
{
    grid.setCurrentRow(4000);
    EXPECT_EQ(dc->Recordset().AbsolutePosition(), 4000);
    const dao::Bookmark mark = grid.RowBookmark(5000);
    EXPECT_EQ(grid.RowOfBookmark(mark), 5000);
    grid.setBookmark(mark);
    EXPECT_EQ(grid.CurrentRow(), 5000);

    auto later = control(QStringLiteral("Select * from tstSpecies Order By Common"), QStringLiteral("dcLater"));
    Grid other;
    other.AddColumn(QStringLiteral("Common"), QStringLiteral("Common"), 2000);
    other.setDataSource(later.get());
    later->Recordset().FindFirst(QStringLiteral("Common = 'Species 05000'"));
    EXPECT_EQ(other.CurrentRow(), 5003);
    EXPECT_EQ(other.CellText(5003, 0), "Species 05000");
}

// Every way to the end of a long list shows its last row at once, read apart with the rows
// counted, not the rows before it (the view's own ways reached only the last row read so far);
// the keys make it current, the scroll bar only shows it; the rows up from it come right as they
// come into view, and nothing stored changes.
TEST_F(LongGridTest, EveryWayToTheEndShowsTheListsLastRowAtOnce)
{
    struct Way {
        const char* what;
        bool list;      // a grid that takes no edits
        bool current;   // the way makes the last row current
        std::function<void(QTableView*)> go;
    };
    const auto drag = [](QTableView* view) {
        QScrollBar* bar = view->verticalScrollBar();
        bar->setSliderDown(true);
        bar->setSliderPosition(bar->maximum());
        bar->setSliderDown(false);
    };
    const Way ways[] = {
        {"Ctrl+End", false, true, [](QTableView* view) { QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier); }},
        {"Ctrl+End in a list", true, true, [](QTableView* view) { QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier); }},
        {"End in a list", true, true, [](QTableView* view) { QTest::keyClick(view, Qt::Key_End); }},
        {"the scroll bar dragged to its end", false, false, drag},
        {"the scroll bar's End", true, false, [](QTableView* view) { QTest::keyClick(view->verticalScrollBar(), Qt::Key_End); }},
    };
    const QString storedBefore = db.scalar(QStringLiteral(
        "SELECT group_concat(SpeciesID || Common || ifnull(Weight, '') || Latin, ',') FROM tstSpecies"));
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        dc->Refresh();
        grid.setAllowUpdate(!way.list);
        ui.processEvents();
        ASSERT_EQ(grid.CurrentRow(), 0);
        ASSERT_LT(shownRows(), 1000);
        tovtest::RowsRead read = rowsRead();
        way.go(grid.view());
        ui.processEvents();
        EXPECT_EQ(shownRows(), kRows) << "the scroll bar covers the whole list";
        const QModelIndex last = grid.view()->model()->index(kRows - 1, 0);
        EXPECT_TRUE(grid.view()->viewport()->rect().intersects(grid.view()->visualRect(last))) << "the last row is shown";
        EXPECT_EQ(grid.CellText(kRows - 1, 0), "Species 05996");
        EXPECT_LT(read.count(), 2000) << "the last page, not the list";
        EXPECT_LT(rowsInMemory(), 1000) << "the rows from the top are not read";
        if (way.current) {
            EXPECT_EQ(grid.CurrentRow(), kRows - 1);
            EXPECT_EQ(dc->Recordset().Fields(QStringLiteral("Common")).Value().text(), "Species 05996");
            EXPECT_EQ(grid.view()->model()->headerData(kRows - 1, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
            Utilities::ShowRecordPosition(*dc);
            EXPECT_EQ(dc->Caption(), QStringLiteral("Record: %1 of  %1").arg(kRows));
        } else {
            EXPECT_EQ(grid.CurrentRow(), 0);
            EXPECT_EQ(dc->Recordset().Fields(QStringLiteral("Common")).Value().text(), "Mallard");
        }
        // Up from the end, past the page read with the last row.
        grid.view()->scrollTo(grid.view()->model()->index(kRows - 700, 0), QAbstractItemView::PositionAtTop);
        ui.processEvents();
        for (int r = kRows - 700; r < kRows - 690; ++r)
            EXPECT_EQ(grid.CellText(r, 0), QStringLiteral("Species %1").arg(r - 3, 5, 10, QLatin1Char('0'))) << r;
        EXPECT_EQ(grid.Rows(), kRows);
        EXPECT_EQ(grid.CellText(kRows / 2, 0), QStringLiteral("Species %1").arg(kRows / 2 - 3, 5, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(SpeciesID || Common || ifnull(Weight, '') || Latin, ',') FROM tstSpecies")),
              storedBefore);
}

// A refresh while the rows still arrive starts over with the new rows.
TEST_F(LongGridTest, ARefreshWhileRowsArriveShowsTheNewList)
{
    db.exec(QStringLiteral("DELETE FROM tstSpecies WHERE Weight > 100"));
    dc->Refresh();
    scrollToEveryRow();
    EXPECT_EQ(grid.Rows(), 103);
    EXPECT_EQ(shownRows(), 103);
}

// While the program waits for the user, a grid reads no row past those it shows; the view
// scrolled to its last row reads the next ones.
TEST_F(LongGridTest, TheProgramWaitingReadsNothingScrollingReadsOn)
{
    const int atOpening = rowsInMemory();
    ASSERT_LT(atOpening, kRows);
    const auto rows = rowsRead();
    for (int i = 0; i < 20; ++i)
        ui.processEvents();
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(rowsInMemory(), atOpening);
    EXPECT_TRUE(dc->Recordset().dao()->StillReading());

    grid.view()->scrollToBottom();
    ui.processEvents();
    EXPECT_GT(rowsInMemory(), atOpening) << "the view at the last row read asks for more";
    EXPECT_LT(rowsInMemory(), kRows);
    EXPECT_EQ(shownRows(), rowsInMemory());
    EXPECT_EQ(grid.CellText(rowsInMemory() - 1, 0), QStringLiteral("Species %1").arg(rowsInMemory() - 4, 5, 10, QLatin1Char('0')));
}

// A refresh lets go of the control's own list before it opens the next one, so that the rows
// nobody asked for are never read; a list some other user still holds stays whole for it.
TEST_F(LongGridTest, ARefreshOverAnUnreadLongListDoesNotReadIt)
{
    {
        const auto rows = rowsRead();
        dc->Refresh();
        EXPECT_LT(rows.count(), kRows / 4) << "only the first rows of the new list";
    }
    EXPECT_TRUE(dc->Recordset().dao()->StillReading());
    EXPECT_EQ(grid.CellText(0, 0), "Mallard");
    EXPECT_EQ(grid.Rows(), kRows) << "the count is still the whole list's";

    // Held by code, or shared with another control: the old list stays readable to its end.
    struct Case {
        const char* what;
        bool shared;
    };
    for (const Case& c : {Case{"kept by code", false}, Case{"shown by another control", true}}) {
        SCOPED_TRACE(c.what);
        dc->Refresh();
        forms::DataControl other;
        forms::DataRecordset kept = dc->Recordset();
        if (c.shared)
            other.setRecordset(kept);
        dc->Refresh();
        forms::DataRecordset old = c.shared ? other.Recordset() : kept;
        ASSERT_NE(old.dao(), dc->Recordset().dao());
        EXPECT_EQ(old.RecordCount(), kRows);
        old.MoveLast();
        EXPECT_EQ(old.Fields(QStringLiteral("Common")).Value().text(), "Species 05996");
    }
}

// A refresh that fails leaves the list it was to replace where it was: the list still being read
// stays through the failed open, and nothing of its unread rest is read; the next refresh shows
// the new rows.
TEST_F(LongGridTest, AFailedRefreshShowsTheListItReplacedWhereItWas)
{
    grid.setCurrentRow(4000);
    const QString current = grid.CellText(4000, 0);
    const dao::Recordset* shown = dc->currentRecordset();
    ASSERT_TRUE(shown->StillReading());
    dc->setRecordSource(QStringLiteral("Select * from tstMissing"));
    {
        const auto rows = rowsRead();
        EXPECT_THROW(dc->Refresh(), vb::Error);
        EXPECT_LT(rows.count(), 1000) << "the list shown was read on";
    }
    EXPECT_EQ(dc->currentRecordset(), shown);
    ui.processEvents();
    EXPECT_EQ(grid.Rows(), kRows);
    EXPECT_EQ(grid.CurrentRow(), 4000);
    EXPECT_EQ(grid.CellText(4000, 0), current);
    EXPECT_EQ(dc->Recordset().Fields(QStringLiteral("Common")).Value().text(), current);

    dc->setRecordSource(QStringLiteral("Select * from tstSpecies Where Weight < 3 Order By Common"));
    dc->Refresh();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.CellText(0, 0), "Mallard");
}

} // namespace

// The data control's list found far down by its key: the grid shows the row current and in view
// with its place in the whole list, every row up to the last read listed; rows not read yet are
// read as they come into view, above the row and below it, and are those of the list read whole.
TEST_F(LongGridTest, AListFoundFarDownShowsTheRowAndReadsTheOthersAsTheyComeIntoView)
{
    std::vector<QString> whole;
    {
        auto all = dc->database()->OpenRecordset(QStringLiteral("Select * from tstSpecies Order By Common"));
        all->ReadAllRows();
        for (int r = 0; r < all->StoredRowCount(); ++r)
            whole.push_back(all->StoredValue(r, 1).text());
    }
    ASSERT_EQ(int(whole.size()), kRows);
    const int at = kRows * 93 / 100;
    const QString key = db.scalar(QStringLiteral("SELECT SpeciesID FROM tstSpecies WHERE Common = '%1'").arg(whole[size_t(at)]));
    tovtest::RowsRead read = rowsRead();
    dc->Recordset().FindFirst(QStringLiteral("SpeciesID = ") + key);
    ui.processEvents();
    EXPECT_EQ(grid.CurrentRow(), at);
    EXPECT_EQ(grid.CellText(at, 0), whole[size_t(at)]);
    EXPECT_EQ(grid.view()->model()->headerData(at, Qt::Vertical).toString(), QStringLiteral("\u25B6"));
    const QRect shown = grid.view()->visualRect(grid.view()->model()->index(at, 0));
    EXPECT_TRUE(grid.view()->viewport()->rect().intersects(shown)) << "the row is scrolled into view";
    Utilities::ShowRecordPosition(*dc);
    EXPECT_EQ(dc->Caption(), QStringLiteral("Record: %1 of  %2").arg(at + 1).arg(kRows));
    EXPECT_GT(shownRows(), at);
    EXPECT_LT(rowsInMemory(), at) << "the rows before the row are not read";
    EXPECT_LT(read.count(), 1000);

    // 600 rows up: about as many rows read backward from the rows read with the row, none of
    // the rows from the top.
    read.reset();
    const int firstRows = rowsInMemory();
    grid.view()->scrollTo(grid.view()->model()->index(at - 600, 0), QAbstractItemView::PositionAtTop);
    ui.processEvents();
    for (int r = at - 600; r < at - 590; ++r)
        EXPECT_EQ(grid.CellText(r, 0), whole[size_t(r)]) << r;
    EXPECT_GT(read.count(), 400);
    EXPECT_LT(read.count(), 1000) << "the rows up to there, not the list from its top";
    EXPECT_EQ(rowsInMemory(), firstRows);
    EXPECT_EQ(grid.CurrentRow(), at);

    // Below the row: the rows come as the view scrolls down, to the last one, and no row above
    // is read for them.
    QElapsedTimer clock;
    clock.start();
    while (dc->Recordset().dao()->MoreRowsAtEnd() && clock.elapsed() < 10000) {
        grid.view()->scrollToBottom();
        ui.processEvents();
    }
    EXPECT_EQ(shownRows(), kRows);
    EXPECT_LT(rowsInMemory(), at);
    EXPECT_EQ(grid.CellText(kRows - 1, 0), whole.back());
    // Above it: rows far up come into view and are read then.
    grid.view()->scrollTo(grid.view()->model()->index(at / 2, 0));
    ui.processEvents();
    for (int r = 0; r < kRows; r += 97)
        EXPECT_EQ(grid.CellText(r, 0), whole[size_t(r)]) << r;
    EXPECT_EQ(grid.CellText(at - 1, 0), whole[size_t(at - 1)]);
    EXPECT_EQ(grid.CurrentRow(), at);
}

namespace {

// A grid over a list found far down: its number of rows is the whole list's, each row shows what
// the list read whole shows, the current row stays; a refresh while the rows between are unread
// shows the new list whole.
TEST_F(LongGridTest, AListFoundFarDownCountsEveryRowAndARefreshShowsTheNewListWhole)
{
    std::vector<QString> whole;
    {
        auto all = dc->database()->OpenRecordset(QStringLiteral("Select * from tstSpecies Order By Common"));
        all->ReadAllRows();
        for (int r = 0; r < all->StoredRowCount(); ++r)
            whole.push_back(all->StoredValue(r, 1).text());
    }
    const int at = kRows * 4 / 5;
    const QString key = db.scalar(QStringLiteral("SELECT SpeciesID FROM tstSpecies WHERE Common = '%1'").arg(whole[size_t(at)]));
    dc->Recordset().FindFirst(QStringLiteral("SpeciesID = ") + key);
    ui.processEvents();
    ASSERT_EQ(grid.CurrentRow(), at);
    ASSERT_LT(rowsInMemory(), at);
    // Rows far up, just above the row, and past the rows read with it.
    for (const int r : {at / 2, at - 129, at - 1, at + 300, kRows - 1})
        EXPECT_EQ(grid.CellText(r, 0), whole[size_t(r)]) << r;
    EXPECT_EQ(grid.Rows(), kRows);
    EXPECT_EQ(grid.CurrentRow(), at);
    EXPECT_EQ(dc->Recordset().dao()->AbsolutePosition(), at);

    dc->Recordset().FindFirst(QStringLiteral("SpeciesID = ") + key);
    db.exec(QStringLiteral("DELETE FROM tstSpecies WHERE Weight > 100"));
    dc->Refresh();
    scrollToEveryRow();
    EXPECT_EQ(grid.Rows(), 103);
    EXPECT_EQ(shownRows(), 103);
    EXPECT_EQ(grid.CellText(102, 0), QStringLiteral("Species %1").arg(kRows - 4, 5, 10, QLatin1Char('0')));
}

} // namespace
