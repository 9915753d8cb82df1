// The measured-data tabs of the life-history browser: which rows each option lists, and the
// reference diets with their items.
#include "LifeHistoryFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TabControl.h"
#include "species/frmLifeHistory.h"

#include <QLineEdit>
#include <memory>

namespace {

using lifehistorytest::LifeHistoryTest;

// Adds a reference, weights, rate factors, population rows and seasonal activities for species 12
// (and one weight for 13). Browse opens the browser on one species at a main tab and an inner
// page.
class MeasuredTest : public LifeHistoryTest {
protected:
    void SetUp() override
    {
        LifeHistoryTest::SetUp();
        // Weights 900 (Null habitat) and 950 (life stage 99) have no lookup row and are never
        // listed. The 400 weight belongs to species 13. Among the population rows, the growth row
        // and one metabolic row lack a stage, and 'no category' has neither factor nor size class.
        // Activity 3 has a Null class.
        db.exec(
            "INSERT INTO tblReferences (ReferenceID, fldRef_Author, fldRef_Year, fldRef_Title, fldRef_Source) VALUES"
            " (12, 'Brown', '1999', 'Diet of mink', 'J. Mamm. 5');"
            // Weights of the mink: the last two lack a lookup row and are never listed.
            "INSERT INTO tblWeight (SpeciesID, GenderID, StatusID, BegMonthID, EndMonthID, HabitatTypeID,"
            " VarianceTypeID, LifestageID, Mean, ReferenceID) VALUES"
            " (12, 4, 1, 1, 6, 1, 1, 7, 800.0, 12), (12, 5, 2, 1, 6, 1, 1, 2, 700.0, NULL),"
            " (12, 1, 2, 6, 12, 2, 1, 7, 750.0, NULL), (12, 4, 1, 1, 6, NULL, 1, 7, 900.0, NULL),"
            " (12, 1, 2, 1, 6, 1, 1, 99, 950.0, NULL), (13, 4, 1, 1, 6, 1, 1, 7, 400.0, NULL);"
            "INSERT INTO tblFactor (FactorID, description) VALUES (2, 'Metabolic Rate'), (3, 'Food Ingestion Rate'),"
            " (8, 'Growth Rate');"
            "INSERT INTO tblPOPSIZEselect (POPSIZE_ID, POPSIZE_Type, POPSIZE_class) VALUES"
            " (1, 'Density', 'POPDYN'), (2, 'Home range', 'RANGE');"
            "INSERT INTO tblPOPDENS (SpeciesID, FactorID, GenderID, LifestageID, VarianceTypeID, ReferenceID,"
            " Popsize_id, mean, sd_se, notes) VALUES"
            " (12, 8, NULL, NULL, NULL, NULL, NULL, 5, NULL, 'growth, no stage'),"
            " (12, 2, 4, 7, 1, 12, NULL, 300, 12, 'metabolic'),"
            " (12, 2, 4, NULL, 1, NULL, NULL, 310, NULL, 'metabolic, no stage'),"
            " (12, 3, 5, 7, NULL, NULL, NULL, 40, NULL, 'food'),"
            " (12, NULL, NULL, NULL, NULL, NULL, 1, 2.5, NULL, 'density'),"
            " (12, NULL, NULL, NULL, NULL, NULL, 2, 800, NULL, 'range'),"
            " (12, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL, 'no category');"
            "INSERT INTO tblActivity (ACTIVITY_ID, Activity_type, Acitivity_class) VALUES"
            " (1, 'Breeding', 'reproduction'), (2, 'Torpor', 'tempreg/develop'), (3, 'Wandering', NULL);"
            "INSERT INTO tblSEASON (SpeciesID, Activity_ID, begmonth_code) VALUES (12, 1, 'Feb'), (12, 2, 'Nov'),"
            " (12, 3, 'May');");
    }
    void TearDown() override
    {
        // The data control is released before the base class's StopProgram runs.
        species.reset();
        LifeHistoryTest::TearDown();
    }
    frmLifeHistory& Browse(int species_, int tab, int inner)
    {
        species = std::make_unique<forms::DataControl>();
        species->setDatabaseName(gDBPath);
        // Only one species is selected, so the form's species control holds a single record.
        species->setRecordSource("SELECT SpeciesID, Common FROM tblSpecies WHERE SpeciesID = " + QString::number(species_));
        species->Refresh();
        auto& b = forms::Default<frmLifeHistory>();
        b.SetSpecies(species->Recordset());
        b.PuS_SetTab(tab);
        b.Show();
        // The array is indexed by the tab value itself, so only tab values 0 to 4 fit. A nullptr
        // entry skips choosing an inner page.
        const char* strips[] = {nullptr, "ssTabDietIntake", "ssTabPopulationHabitat", "ssTabSeasonalActivities",
                                "ssTabBodySizeAndGrowth"};
        if (strips[tab]) {
            EXPECT_TRUE(ui.selectTab(b, strips[tab], inner));
        }
        return b;
    }
    // The texts of one column of a grid, in row order.
    QStringList Column(forms::Form& b, const char* grid, int col)
    {
        QStringList cells;
        auto* g = ctl<forms::Grid>(b, grid);
        // If the grid is not found, ctl has already reported it, and the `g &&` check ends the
        // loop, returning an empty list.
        for (int row = 0; g && row < g->Rows(); ++row)
            cells << g->CellText(row, col);
        return cells;
    }
    std::unique_ptr<forms::DataControl> species;
};

// Each tab with its options clicked in order, and the rows then listed (one column).
TEST_F(MeasuredTest, OptionsNarrowTheRowsOfEachTab)
{
    // One click on the option group `options` at position `index`.
    struct Click {
        const char* options;
        int index;
    };
    // One scenario: where to browse, what to click in order, and the expected texts of one grid
    // column, top to bottom.
    struct Case {
        const char* what;
        int tab, inner;
        std::vector<Click> clicks;
        const char* grid;
        int column;
        QStringList rows;
    };
    using L = frmLifeHistory;
    // Traced on the weight rows: Both keeps 750 only (950 has no stage row). Male and adult keep
    // 800 (900 has no habitat). Non-adult keeps the juvenile 700. The metabolic option drops
    // 'metabolic, no stage'. Range picks the RANGE size class, and option 2 picks the
    // 'tempreg/develop' class (Torpor). 'no category' and Wandering never appear.
    const Case cases[] = {
        {"weights, all", L::TabBodySize, L::BodySizeSpecificWeights, {}, "SSDBGrid2", 4, {"800", "700", "750"}},
        {"weights, both", L::TabBodySize, L::BodySizeSpecificWeights, {{"optBodySizeSex", 2}}, "SSDBGrid2", 4, {"750"}},
        {"weights, male adult", L::TabBodySize, L::BodySizeSpecificWeights,
         {{"optBodySizeSex", 0}, {"optBodySizeLS", 0}}, "SSDBGrid2", 4, {"800"}},
        {"weights, non-adult", L::TabBodySize, L::BodySizeSpecificWeights, {{"optBodySizeLS", 1}}, "SSDBGrid2", 4, {"700"}},
        {"weights, adult ('Adult' stored)", L::TabBodySize, L::BodySizeSpecificWeights, {{"optBodySizeLS", 0}}, "SSDBGrid2", 4,
         {"800", "750"}},
        {"weights, captive", L::TabBodySize, L::BodySizeSpecificWeights, {{"optBodySizeStatus", 0}}, "SSDBGrid2", 4, {"800"}},
        {"growth rate keeps a row without stage", L::TabBodySize, L::BodySizeGrowthRate, {}, "ssGrdBodySizeGrowthRate", 12,
         {"growth, no stage"}},
        {"food ingestion", L::TabDietIntake, L::DietIntakeRates, {}, "SSDBGrid3", 12, {"food"}},
        {"metabolic rate needs a stage", L::TabDietIntake, L::DietIntakeRates, {{"optIntakeAndMetabolicRates", 4}},
         "SSDBGrid3", 12, {"metabolic"}},
        {"population dynamics", L::TabPopulationHabitat, L::PopulationHabitatSpecific, {}, "ssGrdPopDensitySpecific", 12,
         {"density"}},
        {"range and territory", L::TabPopulationHabitat, L::PopulationHabitatSpecific,
         {{"optPopulationHabitatSpecific", 1}}, "ssGrdPopDensitySpecific", 12, {"range"}},
        {"breeding", L::TabSeasonal, L::SeasonalSpecific, {}, "SSDBGrid1", 0, {"Breeding"}},
        {"temp reg / development", L::TabSeasonal, L::SeasonalSpecific, {{"optSeasonActivitySpecific", 2}}, "SSDBGrid1", 0,
         {"Torpor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every scenario starts a fresh browser from the default options and closes it after, so
        // clicks from one case do not carry into the next.
        auto& b = Browse(12, c.tab, c.inner);
        for (const Click& click : c.clicks)
            EXPECT_TRUE(ui.click(b, click.options, click.index));
        EXPECT_EQ(Column(b, c.grid, c.column), c.rows);
        ui.screenshot(b, QStringLiteral("frmLifeHistory_%1.png").arg(QString::fromLatin1(c.grid)));
        ui.closeWindow(b);
    }
    // None of the scenarios raised a message box.
    EXPECT_EQ(ui.boxes().size(), 0u);
}

TEST_F(MeasuredTest, CompleteRowsShowTheirLookupsAndReference)
{
    auto& b = Browse(12, frmLifeHistory::TabDietIntake, frmLifeHistory::DietIntakeRates);
    // Option 4 lists the metabolic-rate row that has a life stage.
    EXPECT_TRUE(ui.click(b, "optIntakeAndMetabolicRates", 4));
    auto* grid = ctl<forms::Grid>(b, "SSDBGrid3");
    ASSERT_EQ(grid->Rows(), 1);
    // Lookups are shown by description (factor, gender, stage, variance type). Mean 300 is in
    // column 7, sd_se 12 in column 10, notes in column 12. Null columns show empty.
    const QStringList expected = {"Metabolic Rate", "Male", "Adult", "", "", "", "", "300", "", "", "12", "SD", "metabolic", ""};
    for (int col = 0; col < grid->ColumnCount(); ++col)
        EXPECT_EQ(grid->CellText(0, col), expected[col]) << col;
    // Unlike the numbered list, the single reference box ends with a full stop after the source.
    EXPECT_EQ(ctl<QLineEdit>(b, "Text3")->text(), "Brown. 1999. Diet of mink. J. Mamm. 5.");
    ui.screenshot(b, "frmLifeHistory_IntakeRates.png");

    auto& w = Browse(12, frmLifeHistory::TabBodySize, frmLifeHistory::BodySizeSpecificWeights);
    auto* weights = ctl<forms::Grid>(w, "SSDBGrid2");
    ASSERT_GE(weights->Rows(), 1);
    // The first weight row shows month, habitat and variance descriptions. Its mean 800 is in
    // column 4, which the option cases read.
    const QStringList first = {"Male", "Captive", "January", "June", "800", "", "", "", "Wetland", "", "SD"};
    for (int col = 0; col < weights->ColumnCount(); ++col)
        EXPECT_EQ(weights->CellText(0, col), first[col]) << col;
    EXPECT_EQ(ctl<QLineEdit>(w, "Text2")->text(), "Brown. 1999. Diet of mink. J. Mamm. 5.");
    ui.screenshot(w, "frmLifeHistory_Weights.png");
    EXPECT_EQ(ui.cutControls(w), QStringList());
}

TEST_F(MeasuredTest, ReferenceDietsAreSteppedWithTheirItems)
{
    // Diet 100 gets a month, gender, stage and reference, and its first item gets a wet
    // proportion, assimilation efficiency and water conversion. A second, female diet 101 with one
    // item is added.
    db.exec("INSERT INTO tblAE (AEID, Mean, FoodName) VALUES (1, 85.0, 'Mammal eating fish');"
            "INSERT INTO tblWaterConversion (WaterConversionID, Mean) VALUES (1, 72.46);"
            "UPDATE tblDietItem SET Wet_Proportion = 0.3333, AEID = 1, WaterConversionID = 1 WHERE DietItemID = 1000;"
            "UPDATE tblDiet SET BegMonthID = 1, GenderID = 4, LifestageID = 7, ReferenceID = 12 WHERE DietID = 100;"
            "INSERT INTO tblDiet (DietID, SpeciesID, GenderID) VALUES (101, 12, 5);"
            "INSERT INTO tblDietItem (DietID, Name) VALUES (101, 'Crayfish');");
    auto& b = Browse(12, frmLifeHistory::TabDietIntake, frmLifeHistory::DietIntakeSpecificDiets);
    auto* diets = ctl<forms::DataControl>(b, "dcFoodHabitsSpecific");
    auto* items = ctl<forms::Grid>(b, "ssGrdDietItems");
    // Two diets for species 12 give "Diet Item: 1 of 2". The fields, reference and item grid
    // follow the current diet.
    EXPECT_EQ(diets->Caption(), "Diet Item: 1 of 2");
    EXPECT_EQ(ctl<QLineEdit>(b, "txtDIFoodHabitsSpecific", frmLifeHistory::DietBegMonth)->text(), "January");
    EXPECT_EQ(ctl<QLineEdit>(b, "txtDIFoodHabitsSpecific", frmLifeHistory::DietGender)->text(), "Male");
    EXPECT_EQ(ctl<QLineEdit>(b, "txtReference")->text(), "Brown. 1999. Diet of mink. J. Mamm. 5.");
    EXPECT_EQ(Column(b, "ssGrdDietItems", 0), QStringList({"Grass", "Meadow vole", "Trout"}));
    EXPECT_EQ(items->Columns(1).Caption(), "Prop of Diet  (0-1) wet");
    // A wet proportion of 0.3333 is shown to three places without a leading zero, 72.46 as 72.5,
    // and 85.0 as 85.
    EXPECT_EQ(items->CellText(0, 1), ".333");
    EXPECT_EQ(items->CellText(0, 5), "72.5");
    EXPECT_EQ(items->Columns(8).Caption(), "Assim Eff. (0-1)");
    EXPECT_EQ(items->CellText(0, 8), "85");
    ui.screenshot(b, "frmLifeHistory_Diets.png");
    EXPECT_EQ(ui.cutControls(b), QStringList());

    // Moving to diet 101 reloads the grid with that diet's single item.
    diets->Recordset().MoveNext();
    EXPECT_EQ(diets->Caption(), "Diet Item: 2 of 2");
    EXPECT_EQ(Column(b, "ssGrdDietItems", 0), QStringList({"Crayfish"}));

    // Options narrow the diets: only the female one.
    EXPECT_TRUE(ui.click(b, "optSex", 1));
    EXPECT_EQ(diets->Caption(), "Diet Item: 1 of 1");
    EXPECT_EQ(Column(b, "ssGrdDietItems", 0), QStringList({"Crayfish"}));
    // The adult option compares the life-stage key: diet 101 has none.
    EXPECT_TRUE(ui.click(b, "optLS", 0));
    // No diet is left, and the item grid empties with it instead of keeping Crayfish.
    EXPECT_EQ(diets->Caption(), "Diet Item: 0 of 0");
    EXPECT_EQ(items->Rows(), 0);
}

TEST_F(MeasuredTest, SpeciesWithoutDietsShowsNothingAndNoBox)
{
    // Species 14 has no diet: the caption reads 0 of 0, the grid and fields are empty, and no
    // message box is raised.
    auto& b = Browse(14, frmLifeHistory::TabDietIntake, frmLifeHistory::DietIntakeSpecificDiets);
    EXPECT_EQ(ctl<forms::DataControl>(b, "dcFoodHabitsSpecific")->Caption(), "Diet Item: 0 of 0");
    EXPECT_EQ(ctl<forms::Grid>(b, "ssGrdDietItems")->Rows(), 0);
    EXPECT_EQ(ctl<QLineEdit>(b, "txtDIFoodHabitsSpecific", frmLifeHistory::DietBegMonth)->text(), "");
    EXPECT_EQ(ui.boxes().size(), 0u);
}

// Every tab's statement runs on the schema for every option (a misspelt column would fail only
// on the option that uses it).
TEST_F(MeasuredTest, EveryStatementRunsForEveryOption)
{
    // Each row is passed as the chosen options of one statement. The rows include -1 and
    // first-slot positions up to 6.
    const std::vector<std::vector<int>> choices = {{-1, -1, -1}, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 2, 2}, {4, 2, 2}, {6, 2, 2}};
    for (int tab = frmLifeHistory::MeasuredWeights; tab <= frmLifeHistory::MeasuredSeasonal; ++tab)
        for (const auto& chosen : choices) {
            SCOPED_TRACE(tab);
            // OpenRecordset throws on a statement the schema rejects. SCOPED_TRACE names the tab
            // whose statement failed.
            EXPECT_NO_THROW(gDB->OpenRecordset(frmLifeHistory::MeasuredSQL(tab, 12, chosen)));
        }
}

} // namespace
