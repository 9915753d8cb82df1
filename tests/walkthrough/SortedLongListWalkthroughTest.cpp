// The user's path through the body-weight picker over a few thousand weights of the species, a
// list sorted by a looked-up text with many ties: it opens with its first rows, another program
// adds and deletes weights while the user looks, the user scrolls to the end (every weight of the
// opening once, in status order, none of the other program's), sorts by a heading and picks the
// last weight, which reaches the scenario.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "model/clsScenario.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "support/OtherProgram.h"

#include <QElapsedTimer>
#include <QTableView>
#include <set>

namespace {

using namespace walktest;

constexpr int kMany = 3000;
constexpr int kDeerMouse = 5;

using SortedLongListWalkthrough = ScenarioSteps;

// The rows the grid shows, all of them read by scrolling down as the user does.
void ScrollToTheEnd(forms::Grid* grid, tovtest::FormsHarness& ui)
{
    QAbstractItemModel* rows = grid->view()->model();
    QElapsedTimer clock;
    clock.start();
    int before = -1;
    while (rows->rowCount() != before && clock.elapsed() < 10000) {
        before = rows->rowCount();
        grid->view()->scrollToBottom();
        ui.processEvents();
    }
}

TEST_F(SortedLongListWalkthrough, TheWeightPickerOverThousandsOfTiedWeightsListsEachOnceAndPicksTheLast)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Weights"), QStringLiteral("Weights")));
    const int id = gScenario->ScenarioID;
    NameScenarioFile(QStringLiteral("Weights"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    // Half of them captive, half wild: thousands of rows tie in the list's order. Their means
    // differ, the heaviest above every weight the species had.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO tblWeight (WeightID, SpeciesID, Mean, Min, Max, Sample, StatusID, GenderID,"
                           " DataSourceID, ReferenceID)"
                           " SELECT 20000 + i, %2, 1000 + ((i * 37) % 3001) / 100.0, 5, 2000, 1 + i % 40, 1 + i % 2, 4 + i % 3,"
                           " 2, (SELECT min(ReferenceID) FROM tblReferences) FROM n;")
                .arg(kMany)
                .arg(kDeerMouse));
    const int total = Count(QStringLiteral("SELECT count(*) FROM tblWeight WHERE SpeciesID = %1").arg(kDeerMouse));
    ASSERT_GT(total, kMany);
    const QString heaviest = Scalar(QStringLiteral("SELECT WeightID FROM tblWeight WHERE SpeciesID = %1"
                                                   " ORDER BY Mean DESC, WeightID LIMIT 1").arg(kDeerMouse));

    int shownAtOpening = 0, listed = 0, distinct = 0, otherProgramsRows = 0;
    bool statusOrder = true, meanOrder = true;
    ASSERT_TRUE(ui.selectTab(Scenario(), QStringLiteral("ssTabSB"), frmTOV::TabWeight));
    ui.onModal(QStringLiteral("frmSelect_Weight"), [&, this](forms::Form& form) {
        auto& picker = static_cast<frmSelect_Weight&>(form);
        forms::Grid* grid = picker.listGrid();
        const dao::Recordset* rs = picker.listData()->currentRecordset();
        ASSERT_NE(rs, nullptr);
        shownAtOpening = rs->StoredRowCount();
        Shot(picker, QStringLiteral("SortedWeights"));

        // Another program adds a captive weight and deletes one while the user looks.
        ASSERT_TRUE(tovtest::OtherProgram(db.dbPath())
                        .save(QByteArray("INSERT INTO tblWeight (WeightID, SpeciesID, Mean, StatusID, DataSourceID, ReferenceID)"
                                         " VALUES (90001, 5, 0.5, 1, 2, (SELECT min(ReferenceID) FROM tblReferences));"
                                         "DELETE FROM tblWeight WHERE WeightID = 21500;")));
        ScrollToTheEnd(grid, ui);
        std::set<int> keys;
        QString previous;
        listed = grid->view()->model()->rowCount();
        for (int row = 0; row < listed; ++row) {
            keys.insert(grid->CellText(row, frmSelect_Weight::ColWeightID).toInt());
            const QString status = grid->CellText(row, frmSelect_Weight::ColStatus);
            statusOrder = statusOrder && previous.compare(status, Qt::CaseInsensitive) <= 0;
            previous = status;
        }
        distinct = int(keys.size());
        otherProgramsRows = int(keys.count(90001)) + (keys.count(21500) == 0 ? 1 : 0);

        // Sorted by the mean, the heaviest weight is the last row; the user picks it.
        picker.List_HeadClick(frmSelect_Weight::ColMean);
        ScrollToTheEnd(grid, ui);
        const int rows = grid->view()->model()->rowCount();
        for (int row = 1; row < rows; ++row)
            meanOrder = meanOrder && grid->CellText(row - 1, frmSelect_Weight::ColMean).toDouble()
                                         <= grid->CellText(row, frmSelect_Weight::ColMean).toDouble();
        grid->setCurrentRow(rows - 1);
        EXPECT_EQ(grid->CellText(rows - 1, frmSelect_Weight::ColWeightID), heaviest);
        ui.click(picker, QStringLiteral("optMeanMaxMin"), frmSelect_Weight::OptMean);
        ui.clickToolbarKey(picker, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectWeight));

    EXPECT_EQ(shownAtOpening, 256) << "the list opened with its first rows only";
    EXPECT_EQ(listed, total) << "every weight of the opening, once";
    EXPECT_EQ(distinct, total);
    EXPECT_EQ(otherProgramsRows, 0) << "the other program's writes are not in the list it showed";
    EXPECT_TRUE(statusOrder);
    EXPECT_TRUE(meanOrder);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT WeightID FROM tblWildlife WHERE ScenarioID = %1").arg(id)), heaviest);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Weight FROM tblWildlife WHERE ScenarioID = %1").arg(id)), "1030.0");
}

} // namespace
