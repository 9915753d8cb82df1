// The user's path over long reference lists and a long diet, in the program started on the
// sample database: the assimilation-efficiency list opened for a diet item among a few thousand
// rows, sorted by a heading and narrowed to the item's family and back, and another row picked;
// the species picker over a few thousand species; the calculations window and its report over a
// diet of a few thousand items. Each list shows the caller's row and exact counts while reading
// no more of the list than the rows the user reaches.
#include "WalkthroughSteps.h"

#include "app/Globals.h"
#include "editor/frmDE_DietItem.h"
#include "editor/frmSelect_Species.h"
#include "editor/frmSelect_Weight.h"
#include "editor/frmTOV.h"
#include "editor/frmTOVCalculations.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Controls.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/report/Pages.h"
#include "platform/report/Preview.h"
#include "refdata/frmSelect_AE.h"
#include "reports/frmReports.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

namespace {

using namespace walktest;

constexpr int kMany = 3000;

class LongListPickWalkthrough : public ScenarioSteps {
protected:
    void TearDown() override
    {
        if (catching)
            report::setPreviewPresenter(previous);
        ScenarioSteps::TearDown();
    }
    // A scenario for the deer mouse with its reference diet copied; returns its key.
    int DeerMouseWithDiet()
    {
        StartAsKnownUser(QStringLiteral("ann"));
        NewScenario(QStringLiteral("Long lists"), QStringLiteral("LongLists"));
        const int id = gScenario->ScenarioID;
        NameScenarioFile(QStringLiteral("LongLists"));
        PickSpecies(QStringLiteral("Deer Mouse"));
        PickDiet();
        return id;
    }
    // The position of row `key` of tblAE in the list's order by `column` (a text column
    // without ties among the rows compared), among the rows meeting `where`.
    int AEPosition(const char* column, int key, const QString& where = QStringLiteral("1"))
    {
        return Count(QStringLiteral("SELECT count(*) FROM tblAE WHERE (%3) AND (%1 IS NULL OR %1 <"
                                    " (SELECT %1 FROM tblAE WHERE AEID = %2))")
                         .arg(QString::fromLatin1(column))
                         .arg(key)
                         .arg(where));
    }

    std::vector<report::PreviewRequest> previews;
    report::PreviewPresenter previous;
    bool catching = false;
};

// Picking an assimilation efficiency for a diet item whose value sits near the top of a list of
// a few thousand rows: the item's row is chosen and counted exactly through a heading click and
// a filter level and back, the rest of the list is never read, and the row picked reaches the item.
TEST_F(LongListPickWalkthrough, AnItemsAssimilationEfficiencyPickedFromALongList)
{
    const int id = DeerMouseWithDiet();
    ASSERT_GT(id, 0);
    ASSERT_FALSE(HasFatalFailure());
    const QString item = QStringLiteral("ScenarioID = %1 AND Name = 'Grass and forb seeds'").arg(id);
    const QString family = Scalar(QStringLiteral("SELECT FamilyID FROM tblWildlifeDietItems WHERE ") + item);
    ASSERT_FALSE(family.isEmpty());
    // Two rows in three of the item's family, the others of another.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO tblAE (AEID, ConsumerName, FoodName, Mean, FamilyID)"
                           " SELECT 10000 + i, printf('Aa consumer %04d', i), 'Food ' || ((i * 31) % 3001), 75.0,"
                           " CASE WHEN i % 3 = 0 THEN %2 + 1 ELSE %2 END FROM n;")
                .arg(kMany)
                .arg(family));
    const int assigned = 10004;
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET AEID = %1 WHERE ").arg(assigned) + item);
    const int total = Count(QStringLiteral("SELECT count(*) FROM tblAE"));
    const QString inFamily = QStringLiteral("FamilyID = ") + family;
    const int familyTotal = Count(QStringLiteral("SELECT count(*) FROM tblAE WHERE ") + inFamily);
    ASSERT_LT(familyTotal, kMany);

    // The diet item in the items list, its editor, and the editor's AE button.
    int picked = 0;
    tovtest::RowsRead read(gDB->handle());
    ASSERT_NO_FATAL_FAILURE(PickAEForDietItem(QStringLiteral("Grass and forb seeds"), [&, this](frmSelect_AE& list) {
        forms::Grid* grid = list.listGrid();
        // What the user sees: the caller's row chosen and its place in the whole list.
        const auto expectChosen = [&](int position, int of) {
            EXPECT_EQ(grid->CurrentRow(), position);
            EXPECT_EQ(grid->CellText(grid->CurrentRow(), kAEIDColumn).toInt(), assigned);
            EXPECT_EQ(list.fraFilter->title(), QStringLiteral("Filter  - Record: %1 / %2").arg(position + 1).arg(of));
            const dao::Recordset* rs = list.listData()->currentRecordset();
            ASSERT_NE(rs, nullptr);
            EXPECT_LT(rs->StoredRowCount(), total / 2) << "the list was read past the rows reached";
        };
        {
            SCOPED_TRACE("opened");
            expectChosen(AEPosition("ConsumerName", assigned), total);
        }
        ASSERT_TRUE(grid->isVisible());
        grid->clickHeader(1);   // Food Item
        ui.processEvents();
        {
            SCOPED_TRACE("sorted by food");
            expectChosen(AEPosition("FoodName", assigned), total);
        }
        ui.click(list.optFilter(RefListBase::OptFamily));
        ui.processEvents();
        // A filter level lists by consumer again.
        {
            SCOPED_TRACE("family level");
            EXPECT_TRUE(list.optFilter(RefListBase::OptFamily)->isChecked());
            expectChosen(AEPosition("ConsumerName", assigned, inFamily), familyTotal);
        }
        ui.click(list.optFilter(RefListBase::OptNoFilter));
        ui.processEvents();
        {
            SCOPED_TRACE("no filter again");
            expectChosen(AEPosition("ConsumerName", assigned), total);
        }
        EXPECT_LT(read.count(), total) << "the whole list was read";

        // Another row: the Down key moves to the one below the item's.
        const int next = grid->CurrentRow() + 1;
        grid->view()->setFocus();
        ui.keyDown(grid->view(), 40);
        ui.processEvents();
        EXPECT_EQ(grid->CurrentRow(), next);
        EXPECT_EQ(list.fraFilter->title(), QStringLiteral("Filter  - Record: %1 / %2").arg(next + 1).arg(total));
        picked = grid->CellText(next, kAEIDColumn).toInt();
        ui.screenshot(list, QStringLiteral("30_long_ae_list.png"));
    }));
    ASSERT_GT(picked, 0);
    EXPECT_NE(picked, assigned);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AEID FROM tblWildlifeDietItems WHERE ") + item), QString::number(picked));
}

// The species picker over a few thousand species: a heading click and a taxon option show the
// list as sorted and narrowed, and the species picked reaches the scenario.
TEST_F(LongListPickWalkthrough, ASpeciesPickedFromAFewThousand)
{
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO tblSpecies (SpeciesID, Common, Latin, TaxonID, DataSourceID)"
                           " SELECT 5000 + i, printf('Vole %04d', i), 'Genus ' || ((i * 1031) % 3011),"
                           " (SELECT TaxonID FROM tblSpecies WHERE Common = 'Deer Mouse'), 4 FROM n;")
                .arg(kMany));
    const int taxon = Count(QStringLiteral("SELECT TaxonID FROM tblSpecies WHERE Common = 'Deer Mouse'"));
    const int listedInTaxon = Count(QStringLiteral("SELECT count(*) FROM tblSpecies WHERE TaxonID = %1").arg(taxon));
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Voles"), QStringLiteral("Voles")));
    const int id = gScenario->ScenarioID;
    NameScenarioFile(QStringLiteral("Voles"));

    // The option of the deer mouse's taxon.
    int option = -1;
    for (int i = frmSelect_Species::OptBirds; i <= frmSelect_Species::OptReptiles; ++i)
        if (i + 1 == taxon)
            option = i;
    ASSERT_GE(option, 0) << taxon;

    const int wanted = 5000 + 17;
    bool sawPicker = false;
    tovtest::RowsRead read(gDB->handle());
    ui.onModal(QStringLiteral("frmSelect_Species"), [&, this](forms::Form& form) {
        sawPicker = true;
        auto& picker = static_cast<frmSelect_Species&>(form);
        forms::Grid* list = picker.listGrid();
        EXPECT_EQ(picker.Caption(), QStringLiteral("Select Existing Species"));
        list->clickHeader(frmSelect_Species::ColCommon);
        ui.processEvents();
        ui.click(picker, QStringLiteral("optSpec"), option);
        ui.processEvents();
        EXPECT_TRUE(qobject_cast<QRadioButton*>(ui.control(picker, QStringLiteral("optSpec"), option))->isChecked());
        EXPECT_LT(picker.listData()->currentRecordset()->StoredRowCount(), kMany / 2);
        EXPECT_LT(read.count(), kMany) << "the list was read whole";
        // Sorted by common name within the taxon: the voles in order after the sample's names
        // that sort before them.
        const int first = Count(QStringLiteral("SELECT count(*) FROM tblSpecies WHERE TaxonID = %1 AND Common < 'Vole 0001'")
                                    .arg(taxon));
        EXPECT_EQ(list->CellText(first, frmSelect_Species::ColCommon), QStringLiteral("Vole 0001"));
        const int row = RowShowing(list, frmSelect_Species::ColCommon, QStringLiteral("Vole 0017"));
        ASSERT_EQ(row, first + 16);
        EXPECT_EQ(list->Rows(), listedInTaxon);
        list->setCurrentRow(row);
        EXPECT_EQ(list->CellText(list->CurrentRow(), frmSelect_Species::ColSpeciesID).toInt(), wanted);
        ui.screenshot(picker, QStringLiteral("30_long_species_list.png"));
        ui.clickToolbarKey(picker, QStringLiteral("Select"));
    });
    ASSERT_TRUE(ui.click(Scenario(), QStringLiteral("cmdSelect"), frmTOV::SelectSpecies));
    ASSERT_TRUE(sawPicker);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SpeciesID || '|' || Common FROM tblWildlife WHERE ScenarioID = %1").arg(id)),
              QStringLiteral("%1|Vole 0017").arg(wanted));
    EXPECT_EQ(Box("LblSpeciesInfo", frmTOV::InfoCommon), QStringLiteral("Common Name: Vole 0017"));
}

// A diet of a few thousand items: the calculations window shows its first rows without reading
// the rest, and the calculations report counts every item into its totals on the last page.
TEST_F(LongListPickWalkthrough, CalculationsAndTheirReportOverAFewThousandItems)
{
    StartAsKnownUser(QStringLiteral("ann"));
    ASSERT_NO_FATAL_FAILURE(NewScenario(QStringLiteral("Long diet"), QStringLiteral("LongDiet")));
    const int id = gScenario->ScenarioID;
    NameScenarioFile(QStringLiteral("LongDiet"));
    ASSERT_NO_FATAL_FAILURE(PickSpecies(QStringLiteral("Deer Mouse")));
    ASSERT_NO_FATAL_FAILURE(PickWeight(8, frmSelect_Weight::OptMean));
    ASSERT_NO_FATAL_FAILURE(PickFoodModel(QStringLiteral("Rodents")));
    ASSERT_NO_FATAL_FAILURE(PickDiet());
    // Beside the three copied items, a few thousand more like the seeds with small proportions.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                           " INSERT INTO tblWildlifeDietItems (DietID, ScenarioID, Name, AEID, GrossEnergyID,"
                           " WaterConversionID, TrophicLevelID, FamilyID, Wet_Proportion, Dry_Proportion)"
                           " SELECT s.DietID, s.ScenarioID, printf('Item %04d', i), s.AEID, s.GrossEnergyID,"
                           " s.WaterConversionID, s.TrophicLevelID, s.FamilyID, 0.0001 * (i % 3 + 1), 0.0002"
                           " FROM n, (SELECT * FROM tblWildlifeDietItems WHERE ScenarioID = %2"
                           " AND Name = 'Grass and forb seeds') AS s;")
                .arg(kMany)
                .arg(id));
    const int items = Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1").arg(id));
    ASSERT_EQ(items, kMany + 3);

    previous = report::setPreviewPresenter([this](const report::PreviewRequest& r) { previews.push_back(r); });
    catching = true;
    ui.onModal(QStringLiteral("frmSelect_DryWetWeight"), [this](forms::Form& dialog) {
        ui.click(dialog, QStringLiteral("optDryWeight"), 1);   // wet
        ui.click(dialog, QStringLiteral("cmdOK"), 0);
    });
    long long readOpening = -1;
    QString firstItem, tdiText;
    int shownRows = 0;
    tovtest::RowsRead read(gDB->handle());
    ui.onModal(QStringLiteral("frmTOVCalculations"), [&, this](forms::Form& f) {
        readOpening = read.count();
        auto* grid = static_cast<forms::Grid*>(ui.control(f, QStringLiteral("ssGrdDietItems")));
        firstItem = grid->CellText(0, frmTOVCalculations::ColDietItem);
        shownRows = grid->Rows();
        tdiText = forms::ControlText(ui.control(f, QStringLiteral("txtWildLifeScenario"), frmTOVCalculations::BoxTDI));
        // Print: the report chooser, the calculations report previewed.
        ui.onModal(QStringLiteral("frmReports"), [this](forms::Form& chooser) {
            auto* list = qobject_cast<QListWidget*>(ui.control(chooser, QStringLiteral("lstReports")));
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(ui.choose(list, QStringLiteral("Wildlife Calculations")));
            ASSERT_TRUE(ui.dblClick(list));
            ui.clickToolbar(chooser, frmReports::TbClose);
        });
        ui.clickToolbarKey(f, QStringLiteral("Print"));
        ui.clickToolbarKey(f, QStringLiteral("Close"));
    });
    ASSERT_TRUE(ui.clickToolbarKey(Scenario(), QStringLiteral("Calculations")));
    EXPECT_LT(readOpening, kMany / 2) << "the window read the diet whole before showing it";
    EXPECT_EQ(firstItem, QStringLiteral("Caterpillars"));
    EXPECT_EQ(shownRows, items);
    EXPECT_FALSE(tdiText.isEmpty());

    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].run->name, QStringLiteral("yk_calc"));
    const report::Document doc = report::Paginate(previews[0].run);
    ASSERT_GT(doc.pageCount(), 10);
    EXPECT_EQ(doc.texts(QStringLiteral("Name")).size(), items);
    // The totals on the last page, against the sums of the stored rows: every item counted.
    const QStringList last = doc.lines(doc.pageCount() - 1);
    EXPECT_EQ(last.back(), QStringLiteral("Page: %1 of %1").arg(doc.pageCount()));
    // The report's own statement summed by SQLite, as the totals print them.
    const QString sums = Scalar(QStringLiteral("SELECT printf('%.2f|%.2f|%d', sum(DietProportion), sum(Daily_Intake),"
                                               " count(*)) FROM (") + Wildlife::CalculationSQL() + QStringLiteral(")"));
    EXPECT_EQ(QStringLiteral("%1|%2|%3")
                  .arg(doc.text(QStringLiteral("fldTotalProportion")), doc.text(QStringLiteral("fldTotalIntake")))
                  .arg(items),
              sums);
    EXPECT_EQ(doc.text(QStringLiteral("fldTotalProportion")),
              Scalar(QStringLiteral("SELECT printf('%.2f', sum(Wet_Proportion)) FROM tblWildlifeDietItems WHERE ScenarioID = %1")
                         .arg(id)));
    EXPECT_TRUE(doc.text(QStringLiteral("lbl5")).endsWith(QStringLiteral("= ") + tdiText + QStringLiteral(" g / d.")))
        << doc.text(QStringLiteral("lbl5")).toStdString();
    const auto onLastPage = [&](const QString& text) {
        for (const QString& line : last)
            if (line.contains(text))
                return true;
        return false;
    };
    EXPECT_TRUE(onLastPage(doc.text(QStringLiteral("fldTotalProportion")))) << last.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(onLastPage(doc.text(QStringLiteral("fldTotalIntake"))));
}

} // namespace
