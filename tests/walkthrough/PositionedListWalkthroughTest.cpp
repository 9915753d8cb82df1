// The user's path to a value far down a long reference list: the assimilation-efficiency list
// opened for a diet item whose value sits near the end of a few thousand rows shows that row,
// chosen and highlighted with its place in the whole list, without reading the rows before it,
// also once sorted by a heading; the user steps up a few rows and picks one, which reaches the
// item.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "refdata/frmSelect_AE.h"

#include <QGroupBox>
#include <QTableView>

namespace {

using namespace walktest;

constexpr int kMany = 5000;

class PositionedListWalkthrough : public ScenarioSteps {};

TEST_F(PositionedListWalkthrough, AValueFarDownALongListIsShownChosenAndPickedNearby)
{
    StartAsKnownUser(QStringLiteral("ann"));
    NewScenario(QStringLiteral("Far down"), QStringLiteral("FarDown"));
    const int id = gScenario->ScenarioID;
    ASSERT_GT(id, 0);
    NameScenarioFile(QStringLiteral("FarDown"));
    PickSpecies(QStringLiteral("Deer Mouse"));
    PickDiet();
    ASSERT_FALSE(HasFatalFailure());
    const QString item = QStringLiteral("ScenarioID = %1 AND Name = 'Grass and forb seeds'").arg(id);
    // Consumers named to sort after the sample's, in another order than their keys.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean)"
                           " SELECT 10000 + i, printf('Zz consumer %04d', (i * 7919) % 5003), 'Food', 75.0 FROM n;")
                .arg(kMany));
    const int total = Count(QStringLiteral("SELECT count(*) FROM tblAE"));
    const int assigned = Count(QStringLiteral("SELECT AEID FROM tblAE WHERE ConsumerName = 'Zz consumer 4700'"));
    const int position = Count(QStringLiteral("SELECT count(*) FROM tblAE WHERE ConsumerName IS NULL OR ConsumerName <"
                                              " 'Zz consumer 4700'"));
    ASSERT_GT(position, total * 9 / 10);
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET AEID = %1 WHERE ").arg(assigned) + item);

    int picked = 0;
    tovtest::RowsRead read(gDB->handle());
    ASSERT_NO_FATAL_FAILURE(PickAEForDietItem(QStringLiteral("Grass and forb seeds"), [&, this](frmSelect_AE& list) {
        forms::Grid* grid = list.listGrid();
        ui.processEvents();
        // The item's row: current, highlighted, in view, with its place in the whole list.
        EXPECT_EQ(grid->CurrentRow(), position);
        EXPECT_EQ(grid->CellText(position, kAEIDColumn).toInt(), assigned);
        ASSERT_EQ(grid->SelBookmarks().Count(), 1);
        EXPECT_EQ(grid->RowOfBookmark(grid->SelBookmarks()(0)), position);
        const QRect shown = grid->view()->visualRect(grid->view()->model()->index(position, 0));
        EXPECT_TRUE(grid->view()->viewport()->rect().intersects(shown)) << "the row is scrolled into view";
        EXPECT_EQ(list.fraFilter->title(), QStringLiteral("Filter  - Record: %1 / %2").arg(position + 1).arg(total));
        const dao::Recordset* rs = list.listData()->currentRecordset();
        ASSERT_NE(rs, nullptr);
        EXPECT_LT(rs->StoredRowCount(), total / 2) << "the rows before the item's were read";
        EXPECT_LT(read.count(), total / 2) << "the rows before the item's were read";
        Shot(list, QStringLiteral("positioned_list_opened"));

        // Sorted by food (a column without an index, its value the same in most rows): the
        // item's row is found again, among the rows tied in food by its key.
        grid->clickHeader(1);
        ui.processEvents();
        const int byFood = Count(QStringLiteral("SELECT count(*) FROM tblAE WHERE FoodName IS NULL OR FoodName <"
                                                " (SELECT FoodName FROM tblAE WHERE AEID = %1) OR (FoodName ="
                                                " (SELECT FoodName FROM tblAE WHERE AEID = %1) AND AEID < %1)")
                                     .arg(assigned));
        EXPECT_EQ(grid->CurrentRow(), byFood);
        EXPECT_EQ(grid->CellText(byFood, kAEIDColumn).toInt(), assigned);
        EXPECT_EQ(list.fraFilter->title(), QStringLiteral("Filter  - Record: %1 / %2").arg(byFood + 1).arg(total));
        // And by consumer again, as it opened.
        grid->clickHeader(0);
        ui.processEvents();
        EXPECT_EQ(grid->CurrentRow(), position);
        ASSERT_EQ(grid->SelBookmarks().Count(), 1);
        EXPECT_EQ(grid->RowOfBookmark(grid->SelBookmarks()(0)), position);
        EXPECT_LT(read.count(), total / 2) << "the sorts read the rows before the item's";

        // A few rows up with the Up key: the rows above are there without reading the list.
        grid->view()->setFocus();
        for (int up = 0; up < 5; ++up)
            ui.keyDown(grid->view(), 38);
        ui.processEvents();
        EXPECT_EQ(grid->CurrentRow(), position - 5);
        EXPECT_EQ(list.fraFilter->title(), QStringLiteral("Filter  - Record: %1 / %2").arg(position - 4).arg(total));
        EXPECT_LT(read.count(), total / 2) << "stepping up read the list from its top";
        picked = grid->CellText(position - 5, kAEIDColumn).toInt();
    }));
    ASSERT_GT(picked, 0);
    EXPECT_NE(picked, assigned);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AEID FROM tblWildlifeDietItems WHERE ") + item), QString::number(picked));
}

} // namespace
