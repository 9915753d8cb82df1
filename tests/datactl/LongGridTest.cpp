// A grid over a list longer than the rows read when the list opens: the first rows show at
// once, the rest arrive while the program waits for the user, and the grid, the data control
// and the record-position caption count and move over the whole list.
#include "DataFixture.h"

#include "app/Utilities.h"
#include "platform/forms/Grid.h"

#include <QElapsedTimer>
#include <QTableView>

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
    // Lets the program wait for the user until the grid has every row (or a time is up).
    void waitForEveryRow()
    {
        QElapsedTimer clock;
        clock.start();
        while ((dc->Recordset().dao()->StillReading() || shownRows() < dc->Recordset().dao()->StoredRowCount())
               && clock.elapsed() < 10000)
            ui.processEvents();
    }

    std::unique_ptr<forms::DataControl> dc;
    Grid grid;
};

TEST_F(LongGridTest, TheFirstRowsShowAtOnceAndTheRestArriveWhileTheProgramWaits)
{
    EXPECT_GT(shownRows(), 0);
    EXPECT_LT(shownRows(), kRows) << "the view starts with the rows read at opening";
    EXPECT_EQ(grid.CellText(0, 0), "Mallard");
    EXPECT_EQ(grid.CurrentRow(), 0);

    waitForEveryRow();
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

// A refresh while the rows still arrive starts over with the new rows.
TEST_F(LongGridTest, ARefreshWhileRowsArriveShowsTheNewList)
{
    db.exec(QStringLiteral("DELETE FROM tstSpecies WHERE Weight > 100"));
    dc->Refresh();
    waitForEveryRow();
    EXPECT_EQ(grid.Rows(), 103);
    EXPECT_EQ(shownRows(), 103);
}

} // namespace
