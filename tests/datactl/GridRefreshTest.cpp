// A grid whose rows are read again (a window shown for another record, a list refreshed) over the
// same columns: the columns keep their widths, hidden columns and captions without being
// announced to the view one by one again, and the record selector keeps its fixed width.
#include "DataFixture.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Grid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

using datactltest::DataFixture;

namespace {

class GridRefreshTest : public DataFixture {
protected:
    GridRefreshTest()
    {
        db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                               " INSERT INTO tstSpecies (Common, Weight) SELECT printf('Species %03d', i), i FROM n"));
        dc = control(QStringLiteral("Select * from tstSpecies Order By Common"));
        grid.resize(600, 300);
        grid.setDataSource(dc.get());
        grid.AddColumn(QStringLiteral("Common Name"), QStringLiteral("Common"), 2709);
        grid.AddColumn(QStringLiteral("Weight (kg)"), QStringLiteral("Weight"), 1545, QStringLiteral("#.###"));
        grid.AddColumn(QStringLiteral("SpeciesID"), QStringLiteral("SpeciesID"), 900).setVisible(false);
        grid.AddColumn(QStringLiteral("Notes"), QStringLiteral("Notes"), 2000);
        // A window's column settings after each new list, as the scenario editor's item grid has.
        QObject::connect(&grid, &forms::Grid::InitColumnProps, [this] { grid.Columns(1).setVisible(true); });
        grid.show();
    }
    std::unique_ptr<forms::DataControl> dc;
    forms::Grid grid;
};

TEST_F(GridRefreshTest, ARefreshKeepsTheColumnsWithoutAnnouncingThemAgain)
{
    QSignalSpy headers(grid.view()->model(), &QAbstractItemModel::headerDataChanged);
    for (const char* source : {"Select * from tstSpecies Order By Common DESC", "Select * from tstSpecies Order By Common"}) {
        SCOPED_TRACE(source);
        dc->setRecordSource(QString::fromLatin1(source));
        dc->Refresh();
        QHeaderView* header = grid.view()->horizontalHeader();
        EXPECT_EQ(header->sectionSize(0), forms::TwipsToPixels(2709));
        EXPECT_EQ(header->sectionSize(1), forms::TwipsToPixels(1545));
        EXPECT_TRUE(grid.view()->isColumnHidden(2));
        EXPECT_FALSE(grid.view()->isColumnHidden(1));
        EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Weight (kg)"));
    }
    // The view shows the rows of the last list, formats applied, the first row marked current.
    const QAbstractItemModel* shown = grid.view()->model();
    EXPECT_EQ(shown->data(shown->index(0, 0)).toString(), QStringLiteral("Mallard"));
    EXPECT_EQ(shown->data(shown->index(0, 1)).toString(), QStringLiteral("1.082"));
    EXPECT_EQ(shown->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("\u25B6"));
    EXPECT_EQ(shown->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QString());
    for (const QList<QVariant>& signal : headers)
        EXPECT_NE(signal.at(0).value<Qt::Orientation>(), Qt::Horizontal) << "a column announced again";
}

// What still changes a column after a refresh reaches the view.
TEST_F(GridRefreshTest, AColumnChangedAfterARefreshShows)
{
    dc->Refresh();
    grid.Columns(2).setVisible(true);
    grid.Columns(0).setWidth(3000);
    grid.Columns(1).setCaption(QStringLiteral("Weight (g)"));
    EXPECT_FALSE(grid.view()->isColumnHidden(2));
    EXPECT_EQ(grid.view()->horizontalHeader()->sectionSize(0), forms::TwipsToPixels(3000));
    EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Weight (g)"));
    grid.Columns(2).setVisible(false);
    EXPECT_TRUE(grid.view()->isColumnHidden(2));
}

// The column headings are as tall as their captions shown, in their font, whatever kept them
// from being measured again at each refresh.
TEST_F(GridRefreshTest, TheHeadingsTakeTheHeightOfTheCaptionsShown)
{
    QHeaderView* header = grid.view()->horizontalHeader();
    const int oneLine = header->sizeHint().height();
    grid.Columns(3).setCaption(QStringLiteral("Notes\non the species"));
    const int twoLines = header->sizeHint().height();
    EXPECT_GT(twoLines, oneLine);
    dc->Refresh();
    EXPECT_EQ(header->sizeHint().height(), twoLines);
    grid.Columns(3).setVisible(false);
    EXPECT_EQ(header->sizeHint().height(), oneLine) << "a hidden caption takes no height";
    grid.Columns(3).setVisible(true);
    EXPECT_EQ(header->sizeHint().height(), twoLines);
    QFont larger = header->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    header->setFont(larger);
    EXPECT_GT(header->sizeHint().height(), twoLines);
    QCoreApplication::processEvents();
    EXPECT_EQ(header->height(), header->sizeHint().height());
}

// The record selector column is as wide as it was made whatever the rows, and marks the row.
TEST_F(GridRefreshTest, TheRecordSelectorKeepsItsWidthAndMarksTheCurrentRow)
{
    QHeaderView* selectors = grid.view()->verticalHeader();
    const int width = selectors->maximumWidth();
    ASSERT_EQ(selectors->minimumWidth(), width);
    dc->Refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(selectors->sizeHint().width(), width);
    EXPECT_EQ(selectors->width(), width);
    dc->Recordset().MoveNext();
    EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("\u25B6"));
}

} // namespace
