// The calculations report (rows, totals and sentences on both bases) and the project summary.
#include "ReportsFixture.h"

#include "app/Globals.h"
#include "model/clsProject.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "reports/ProjectSummary.h"
#include "reports/yk_calc.h"

#include <QLocale>

namespace {

using reporttest::PrintedToday;
using reporttest::ReportTest;

// The exclamation box the calculations report raises when the scenario has no diet items; the
// empty-scenario test queues it three times before printing.
const QString kNoItems = QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done.");

// Fixture for the calculations report. SetUp stores the key of a fresh scenario in scenario, and
// SetFMR and AddItem write rows against that key, so they only work after SetUp.
class CalculationsReport : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        scenario = AddScenario();
    }
    void SetFMR(double fmr)
    {
        // Only this scenario's intake row of type 3 is changed. The report prints its AdjustedRate
        // as the FMR, so SetFMR(300) shows up as "= 300. kcal / d" in lblFMR.
        Exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = %1 WHERE ScenarioID = %2 AND IntakeTypeID = 3").arg(fmr).arg(scenario));
    }
    // Each item gets its own gross-energy row and, unless withAE is false, its own AE row, linked
    // by the keys LastID reads after each insert. ae is the percentage the report shows as Mean
    // and applies as ae/100, so ae 80 with geWet 2.5 gives ME 2.00.
    void AddItem(const QString& name, double ae, double geWet, double geDry, double wet, double dry, bool withAE = true)
    {
        // With withAE false the AEID column is written as SQL NULL, which the no-AE test relies
        // on.
        QString aeKey = QStringLiteral("NULL");
        if (withAE) {
            Exec(QStringLiteral("INSERT INTO tblAE (Mean) VALUES (%1)").arg(ae));
            aeKey = QString::number(LastID(QStringLiteral("tblAE"), QStringLiteral("AEID")));
        }
        Exec(QStringLiteral("INSERT INTO tblGrossEnergy (WET_WT_KCALG, DRY_WT_KCALG) VALUES (%1, %2)").arg(geWet).arg(geDry));
        // The name goes through dao::Quote so it stays one SQL literal. Every item gets trophic
        // level 2 and lifestage 7, which is why fldAvgTrophicLev prints 2.00 and LifeStage prints
        // Adult for every row.
        Exec(QStringLiteral("INSERT INTO tblWildlifeDietItems (ScenarioID, Name, Wet_Proportion, Dry_Proportion, AEID,"
                            " GrossEnergyID, TrophicLevel, LifestageID) VALUES (%1, %2, %3, %4, %5, %6, 2, 7)")
                 .arg(scenario)
                 .arg(dao::Quote(name))
                 .arg(wet)
                 .arg(dry)
                 .arg(aeKey)
                 .arg(LastID(QStringLiteral("tblGrossEnergy"), QStringLiteral("GrossEnergyID"))));
    }
    // Wet and dry proportions each sum to 1. Wet ME at AE 80 is 2.0, 1.6 and 1.2, so MEavg =
    // 0.25*2.0 + 0.25*1.6 + 0.5*1.2 = 1.5 and TDI = 300 / 1.5 = 200.
    void AddThreeItems()
    {
        SetFMR(300);
        AddItem(QStringLiteral("Seeds"), 80, 2.5, 5.0, 0.25, 0.5);
        AddItem(QStringLiteral("Beetle"), 80, 2.0, 4.0, 0.25, 0.25);
        AddItem(QStringLiteral("Earthworm"), 80, 1.5, 3.0, 0.5, 0.25);
    }
    int scenario = 0;
};

TEST_F(CalculationsReport, RowsTotalsAndSentencesOnTheWetBasis)
{
    AddThreeItems();
    const report::Document doc = Print(report::Instance<yk_calc>());
    // Rows print ordered by name, not in insertion order, so every column list below reads Beetle,
    // Earthworm, Seeds.
    EXPECT_EQ(doc.texts(QStringLiteral("Name")), (QStringList{"Beetle", "Earthworm", "Seeds"}));
    // GE prints without trailing zeros while ME and the proportions print two decimals.
    EXPECT_EQ(doc.texts(QStringLiteral("GE")), (QStringList{"2", "1.5", "2.5"}));
    EXPECT_EQ(doc.texts(QStringLiteral("Mean")), (QStringList{"80.0", "80.0", "80.0"}));
    EXPECT_EQ(doc.texts(QStringLiteral("ME")), (QStringList{"1.60", "1.20", "2.00"}));
    EXPECT_EQ(doc.texts(QStringLiteral("DietProportion")), (QStringList{"0.25", "0.50", "0.25"}));
    // Each daily intake is TDI times the item's proportion: 200 * 0.25 = 50 and 200 * 0.5 = 100,
    // summing to the 200.00 total.
    EXPECT_EQ(doc.texts(QStringLiteral("Daily_Intake")), (QStringList{"50.00", "100.00", "50.00"}));
    EXPECT_EQ(doc.texts(QStringLiteral("LifeStage")), (QStringList{"Adult", "Adult", "Adult"}));
    EXPECT_EQ(doc.text(QStringLiteral("fldTotalProportion")), QStringLiteral("1.00"));
    EXPECT_EQ(doc.text(QStringLiteral("fldTotalIntake")), QStringLiteral("200.00"));
    EXPECT_EQ(doc.text(QStringLiteral("lblWetDry")), QStringLiteral("Wet Weight"));
    EXPECT_EQ(doc.text(QStringLiteral("fldAvgTrophicLev")), QStringLiteral("2.00"));
    // The runtime's Format keeps the dangling point of whole numbers under "0.##".
    EXPECT_EQ(doc.text(QStringLiteral("lblFMR")),
              QStringLiteral("Free Metabolic Rate  {FMR (kcal / d)} = 300. kcal / d  where FMR is the food energy requirement"
                             " selected or entered by the TOV User."));
    EXPECT_EQ(doc.text(QStringLiteral("lblMEAvg")), QStringLiteral("= 1.5  kcal / g wet weight."));
    EXPECT_TRUE(doc.text(QStringLiteral("lbl3c")).contains(QStringLiteral("calculated as the wet weight of that item, relative"
                                                                           " to the combined wet weight")));
    EXPECT_EQ(doc.text(QStringLiteral("lbl5")),
              QStringLiteral("Total Dietary Intake Rate  {TDI (g / d)} = FMR (kcal / d) / MEAvg (kcal / g) = 200. g / d."));
    EXPECT_EQ(doc.text(QStringLiteral("lbl6")),
              QStringLiteral("Itemized Daily Intake (IDI, g/d) for Diet Item k = Total DIetary Intake (TDI, g/d) x pk."));
    EXPECT_EQ(doc.text(QStringLiteral("lbl3")), QStringLiteral("Weighted Average Metabolizable Energy  {MEAvg (kcal / g)}"));
    EXPECT_EQ(doc.text(QStringLiteral("Scenario_FileName")), QStringLiteral("MALLARD.TOV"));
    EXPECT_EQ(doc.text(QStringLiteral("Scenario_LastSaved")), QStringLiteral("3/5/2024"));
    EXPECT_EQ(doc.text(QStringLiteral("fldDate")), PrintedToday());
    // The last line of the last page is the page counter, so it is checked against pageCount
    // rather than a fixed number.
    EXPECT_EQ(doc.lines(doc.pageCount() - 1).back(), QStringLiteral("Page: %1 of %1").arg(doc.pageCount()));
    // Each page is saved as an image named by its one-based number.
    for (int p = 0; p < doc.pageCount(); ++p)
        SavePage(doc, p, QStringLiteral("yk_calc_%1.png").arg(p + 1));
}

// The sentences name the basis of the figures they explain.
TEST_F(CalculationsReport, DryBasisUsesDryFiguresAndNamesTheDryBasis)
{
    AddThreeItems();
    // The global scenario is switched to the dry basis after the items exist; the report reads it
    // when printed.
    gScenario->DietType = 0;
    const report::Document doc = Print(report::Instance<yk_calc>());
    EXPECT_EQ(doc.text(QStringLiteral("lblWetDry")), QStringLiteral("Dry Weight"));
    EXPECT_EQ(doc.texts(QStringLiteral("GE")), (QStringList{"4", "3", "5"}));
    EXPECT_EQ(doc.texts(QStringLiteral("DietProportion")), (QStringList{"0.25", "0.25", "0.50"}));
    // MEavg = 0.25*3.2 + 0.25*2.4 + 0.5*4 = 3.4; TDI = 300 / 3.4 = 88.24
    EXPECT_EQ(doc.text(QStringLiteral("lblMEAvg")), QStringLiteral("= 3.4  kcal / g dry weight."));
    EXPECT_EQ(doc.text(QStringLiteral("lbl3c")),
              QStringLiteral("where pk = Proportion of Diet represented by diet itemk (unitless), calculated as the dry weight"
                             " of that item, relative to the combined dry weight of all diet items in the diet and k = each"
                             " diet item"));
    EXPECT_EQ(doc.texts(QStringLiteral("Daily_Intake")), (QStringList{"22.06", "22.06", "44.12"}));
    EXPECT_TRUE(doc.text(QStringLiteral("lbl5")).endsWith(QStringLiteral(" = 88.24 g / d.")));
}

TEST_F(CalculationsReport, SpecSentences)
{
    SetFMR(101.49);
    // One item with proportion 1 makes MEavg its own ME, 2.5 * 50 / 100 = 1.25, and TDI = 101.49 /
    // 1.25 = 81.192, printed as 81.19. An FMR with decimals prints with no dangling point.
    AddItem(QStringLiteral("Mix"), 50, 2.5, 2.5, 1, 1);
    const report::Document doc = Print(report::Instance<yk_calc>());
    EXPECT_EQ(doc.text(QStringLiteral("lblFMR")),
              QStringLiteral("Free Metabolic Rate  {FMR (kcal / d)} = 101.49 kcal / d  where FMR is the food energy requirement"
                             " selected or entered by the TOV User."));
    EXPECT_EQ(doc.text(QStringLiteral("lblMEAvg")), QStringLiteral("= 1.25  kcal / g wet weight."));
    EXPECT_EQ(doc.text(QStringLiteral("lbl5")),
              QStringLiteral("Total Dietary Intake Rate  {TDI (g / d)} = FMR (kcal / d) / MEAvg (kcal / g) = 81.19 g / d."));
}

TEST_F(CalculationsReport, AnItemWithoutAnAEIsLeftOutOfRowsAndTotals)
{
    AddThreeItems();
    // Algae has no AE row. If it were counted, its 0.2 proportion would push the total to 1.20, so
    // the three names and the 1.00 below show it is skipped.
    AddItem(QStringLiteral("Algae"), 0, 1.0, 1.0, 0.2, 0.2, false);
    const report::Document doc = Print(report::Instance<yk_calc>());
    EXPECT_EQ(doc.texts(QStringLiteral("Name")), (QStringList{"Beetle", "Earthworm", "Seeds"}));
    EXPECT_EQ(doc.text(QStringLiteral("fldTotalProportion")), QStringLiteral("1.00"));
}

TEST_F(CalculationsReport, WithoutItemsTheMessageComesThreeTimesAndNoRowPrints)
{
    SetFMR(300);
    // One box is queued for each time the report says the message; the report must raise exactly
    // these three.
    for (int i = 0; i < 3; ++i)
        ui->expectBox(kNoItems, forms::vbExclamation);
    const report::Document doc = Print(report::Instance<yk_calc>());
    EXPECT_TRUE(doc.texts(QStringLiteral("Name")).isEmpty());
    EXPECT_EQ(doc.text(QStringLiteral("fldTotalIntake")), QString());
    // Even with no items the MEavg sentence prints, showing 1 with the runtime's dangling point.
    EXPECT_EQ(doc.text(QStringLiteral("lblMEAvg")), QStringLiteral("= 1.  kcal / g wet weight."));
}

// A total over listed rows whose values on the basis are all empty is a sum of nothing: 0.
TEST_F(CalculationsReport, TotalsOverRowsWithEmptyValuesPrintZero)
{
    SetFMR(300);
    // Mix starts with wet proportion 0, and then every wet proportion is set to NULL, so the wet
    // basis has no values at all.
    AddItem(QStringLiteral("Mix"), 50, 2.5, 2.5, 0, 0.911);
    Exec(QStringLiteral("UPDATE tblWildlifeDietItems SET Wet_Proportion = NULL"));
    // MEavg over empty proportions is no number: each figure that needs it says so.
    for (int i = 0; i < 3; ++i)
        ui->expectBox(ErrorBox(QStringLiteral(" GetMEAvg"), 94, QStringLiteral("Invalid use of Null")), forms::vbCritical);
    const report::Document doc = Print(report::Instance<yk_calc>());
    EXPECT_EQ(doc.texts(QStringLiteral("Name")), QStringList{"Mix"});
    // The empty proportion prints as an empty cell, yet both totals below print 0.00 rather than
    // empty.
    EXPECT_EQ(doc.texts(QStringLiteral("DietProportion")), QStringList{QString()});
    EXPECT_EQ(doc.text(QStringLiteral("fldTotalProportion")), QStringLiteral("0.00"));
    EXPECT_EQ(doc.text(QStringLiteral("fldTotalIntake")), QStringLiteral("0.00"));
}

// Numbers written into the item query never depend on the locale's decimal separator.
TEST_F(CalculationsReport, ItemisedIntakeIsRightUnderADecimalCommaLocale)
{
    SetFMR(101.49);
    AddItem(QStringLiteral("Mix"), 50, 2.5, 2.5, 1, 1);
    // The default QLocale is saved and put back right after printing, so the German decimal comma
    // applies only to the report run, not to the checks or later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const report::Document doc = Print(report::Instance<yk_calc>());
    QLocale::setDefault(previous);
    // This is the same 81.19 as in SpecSentences, so the locale must leave the figure unchanged.
    EXPECT_EQ(doc.texts(QStringLiteral("Daily_Intake")), QStringList{"81.19"});
}

// Summary fixture. AddProject sets gProject->ProjectID, which the ProjectSummary report reads, so
// a test must call it before printing.
class SummaryReport : public ReportTest {
protected:
    // state is pasted into the SQL as written, so the default is the literal NULL and a key is
    // passed as its number text.
    int AddProject(const QString& state = QStringLiteral("NULL"))
    {
        Exec(QStringLiteral("INSERT INTO tblProject (Name, Purpose, Author, Location, Latitude, Longitude, Comments, LastSaved,"
                            " FileName, StateProvinceID) VALUES ('Wetlands', 'Survey', 'Terry Tester', 'Lake', '45.5', '-75.1',"
                            " 'pc', '2024-03-05 14:07:09', 'Wet1.PEV', %1)")
                 .arg(state));
        // The new key becomes the global current project; the unsaved-project test sets it back to
        // 0 afterwards to detach the report from this row.
        gProject->ProjectID = LastID(QStringLiteral("tblProject"), QStringLiteral("ProjectID"));
        return gProject->ProjectID;
    }
    // Scenarios reach the summary only through jtblProjectScenario rows. Neither key is checked
    // here, so a link to a missing scenario can be made.
    void Link(int project, int scenario)
    {
        Exec(QStringLiteral("INSERT INTO jtblProjectScenario (ProjectID, ScenarioID) VALUES (%1, %2)").arg(project).arg(scenario));
    }
};

TEST_F(SummaryReport, ThreeLinkedScenariosPrintThreeEntries)
{
    Exec(QStringLiteral("INSERT INTO tblStateProvince (Type, Description) VALUES ('Province', 'Quebec')"));
    // The new province's key is passed so that the State/Province line prints Quebec.
    const int project = AddProject(QString::number(LastID(QStringLiteral("tblStateProvince"), QStringLiteral("StateProvinceID"))));
    for (const char* file : {"A.TOV", "B.TOV", "C.TOV"})
        Link(project, AddScenario(QLatin1String(file)));
    // This updates every scenario row, so all three entries print Mallard as the species.
    Exec(QStringLiteral("UPDATE tblScenario SET Scenario_Identifier_1 = 'Mallard'"));
    const report::Document doc = Print(report::Instance<ProjectSummary>());
    // Three entries fit on one page, and the full line list ends with each entry followed by its
    // description line.
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.lines(0), (QStringList{"Wildlife Scenario", "Report Type:  Project Summary",
                                         "Disk File: Wet1.PEV Printed on: " + PrintedToday(), "Last Saved: March 5, 2024",
                                         "Project Name: Wetlands", "Description Survey",
                                         "Project Location: Lake State/Province: Quebec", "Latitude: 45.5 Longitude: -75.1",
                                         "Project Author: Terry Tester", "Comments: pc", "Associated Scenarios",
                                         "Scenario Type Scenaro File Name Species Date Last Modified",
                                         "Wildlife A.TOV Mallard 5-Mar-2024", "desc", "Wildlife B.TOV Mallard 5-Mar-2024", "desc",
                                         "Wildlife C.TOV Mallard 5-Mar-2024", "desc"}));
    SavePage(doc, 0, QStringLiteral("ProjectSummary.png"));
}

TEST_F(SummaryReport, WithoutLinksOrWithADeletedScenarioTheEntryIsEmpty)
{
    const int project = AddProject();
    report::Document doc = Print(report::Instance<ProjectSummary>());
    // With no links the entry band still prints once, with empty fields.
    EXPECT_EQ(doc.texts(QStringLiteral("Scenario_FileName")), QStringList{QString()});
    EXPECT_EQ(doc.text(QStringLiteral("Name")), QStringLiteral("Wetlands"));
    EXPECT_EQ(doc.text(QStringLiteral("State")), QString());

    // 999 is linked as a scenario key that has no row, and the entry again prints once, empty.
    Link(project, 999);
    doc = Print(report::Instance<ProjectSummary>());
    EXPECT_EQ(doc.texts(QStringLiteral("Scenario_FileName")), QStringList{QString()});
    EXPECT_EQ(doc.texts(QStringLiteral("TOVComments")), QStringList{QString()});
}

TEST_F(SummaryReport, AnUnsavedProjectPrintsNoFieldsAndNoEntries)
{
    AddProject();
    // ProjectID 0 matches no project, so neither the header fields nor any entry print.
    gProject->ProjectID = 0;
    const report::Document doc = Print(report::Instance<ProjectSummary>());
    EXPECT_EQ(doc.text(QStringLiteral("Name")), QString());
    EXPECT_TRUE(doc.texts(QStringLiteral("Scenario_FileName")).isEmpty());
    EXPECT_EQ(doc.lines(0).size(), 12);   // fixed captions and the date only: no page numbers
}

} // namespace
