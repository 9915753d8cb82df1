// A scenario built the way the program builds it: new scenario rows, a reference diet copied in,
// the FMR stored in the food intake row, Sum Proportions on the basis the user typed, then every
// figure on the wet and on the dry basis, each intermediate value to the last rounded digit.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Calculations.h"
#include "model/Diet.h"
#include "model/Intake.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

using namespace modeltest;

namespace {

// A reference diet item and the exposure-factor rows behind it (empty: no row).
struct RefItem {
    const char* name;
    Num wet;
    Num dry;
    // A percent; 78 turns a wet proportion of 0.5 into 0.5 × 0.22 = 0.11 dry.
    Num water;
    // Gross energy per gram on the wet and dry basis; times AE/100 it gives ME, as in 1.10 × 0.82
    // = 0.902 for Crayfish on the wet basis.
    Num geWet;
    Num geDry;
    Num ae;
    Num tl;
};

// The figures of one basis. Item lists follow the calculation query (items with AE and GE, by name).
struct Basis {
    // 1 selects the wet basis and 0 the dry one, the value written into gScenario->DietType.
    int16_t dietType;
    // ME per item is GE on this basis times AE/100, and meWt multiplies it by the item's
    // proportion: 0.902 × 0.5 = 0.451.
    std::vector<double> me;
    std::vector<double> meWt;
    // TDI times the item's proportion on this basis: 243.04 × 0.5 = 121.52.
    std::vector<double> daily;
    std::vector<QString> dailyShown;   // the calculations grid, "#,###.0#"
    // The sum of meWt to two places, 0.451 + 0.3822 + 0.30492 = 1.13812 giving 1.14; tdi is FMR
    // over it, 277.07 / 1.14 = 243.04.
    float meAvg;
    // The water fraction weighted by proportion over every item with water, Grit included: 0.4 ×
    // 0.4 + 0.65 × 0.4 + 0.05 × 0.2 = 0.43 on the second example's dry basis.
    float h2oAvg;
    float tdi;
    double dryIntake;                  // the intake report: (1 - H2Oavg) * TDI on a wet basis, TDI on a dry one
};

struct Example {
    const char* what;
    std::vector<RefItem> items;
    bool wetTyped;
    // The typed column scaled to sum to 1: 0.6, 0.6 and 0.3 over 1.5 give 0.4, 0.4 and 0.2.
    std::vector<double> typedRescaled;    // Sum Proportions, step 1 (items by name)
    // From wet, dry = wet × (1 − water/100), so 0.5 × 0.22 = 0.11. From dry, wet = dry / (1 −
    // water/100), so 0.4 / 0.6 = 0.667, to three places.
    std::vector<double> converted;        // step 2: the other basis from the water content
    // The converted column scaled to 1: 0.11 / (0.11 + 0.084 + 0.072) = 0.414.
    std::vector<double> otherRescaled;    // step 3
    // The FMR the getters report: 277.07, the model's rate rounded, or the typed 150.
    float fmrShown;
    // Grit has no trophic level, so the second example uses only 1.0 and 2.5.
    QString averageTrophicLevel;
    Basis wet;
    Basis dry;
};

const Example Examples[] = {
    {"wet entry, FMR from an allometric model",
     {{"Crayfish", 5, {}, 78, 1.10, 5.00, 82, 2.4},
      {"Minnows", 3, {}, 72, 1.40, 5.00, 91, 3.1},
      {"Water beetles", 2, {}, 64, 1.98, 5.50, 77, 2.2}},
     true,
     {0.5, 0.3, 0.2},
     {0.11, 0.084, 0.072},
     {0.414, 0.316, 0.271},
     277.07f,
     QStringLiteral("2.57"),
     {1, {0.902, 1.274, 1.5246}, {0.451, 0.3822, 0.30492}, {121.52, 72.912, 48.608},
      {QStringLiteral("121.52"), QStringLiteral("72.91"), QStringLiteral("48.61")}, 1.14f, 0.73f, 243.04f, 65.6208},
     {0, {4.1, 4.55, 4.235}, {1.6974, 1.4378, 1.147685}, {26.80236, 20.45784, 17.54454},
      {QStringLiteral("26.8"), QStringLiteral("20.46"), QStringLiteral("17.54")}, 4.28f, 0.72f, 64.74f, 64.74}},
    {"dry entry, typed FMR, an item without AE or GE, an empty trophic level",
     {{"Acorns", {}, 0.6, 40, 2.70, 4.50, 75, 1.0},
      {"Beetles", {}, 0.6, 65, 1.96, 5.60, 85, 2.5},
      {"Grit", {}, 0.3, 5, {}, {}, {}, {}}},
     false,
     {0.4, 0.4, 0.2},
     {0.667, 1.143, 0.211},
     {0.33, 0.566, 0.104},
     150.0f,
     QStringLiteral("1.75"),
     {1, {2.025, 1.666}, {0.66825, 0.942956}, {30.7461, 52.73422}, {QStringLiteral("30.75"), QStringLiteral("52.73")},
      1.61f, 0.51f, 93.17f, 45.6533},
     {0, {3.375, 4.76}, {1.35, 1.904}, {18.46, 18.46}, {QStringLiteral("18.46"), QStringLiteral("18.46")}, 3.25f, 0.43f,
      46.15f, 46.15}},
};

class ScenarioEndToEnd : public ModelTest, public ::testing::WithParamInterface<int> {
protected:
    // Reference diet 1 with the example's items; the water content and trophic level get rows
    // of their own, as the copy takes them from there.
    void AddReferenceDiet(const Example& example)
    {
        // Diet 1 for species 1 and data source 1, the diet CopyWildlifeDiet(1) copies in the test.
        db.exec(QStringLiteral("INSERT INTO tblDiet (DietID, SpeciesID, DataSourceID) VALUES (1, 1, 1)"));
        for (const RefItem& item : example.items) {
            const Num water = item.water ? Num(AddWater(*item.water)) : Num();
            const Num ge = (item.geWet || item.geDry) ? Num(AddGrossEnergy(item.geWet, item.geDry)) : Num();
            const Num ae = item.ae ? Num(AddAE(*item.ae)) : Num();
            Num tl;
            // tl holds the new TrophicLevelID, not the level itself, because the item points at
            // that row.
            if (item.tl) {
                db.exec(QStringLiteral("INSERT INTO tblTrophicLevel (TrophicLevel, DataSourceID) VALUES (%1, 1)")
                            .arg(Sql(item.tl)));
                tl = Scalar(QStringLiteral("SELECT max(TrophicLevelID) FROM tblTrophicLevel")).toDouble();
            }
            db.exec(QStringLiteral("INSERT INTO tblDietItem (DietID, Name, Wet_Proportion, Dry_Proportion,"
                                   " WaterConversionID, TrophicLevelID, AEID, GrossEnergyID, DataSourceID)"
                                   " VALUES (1, %1, %2, %3, %4, %5, %6, %7, 1)")
                        .arg(Sql(QString::fromLatin1(item.name)), Sql(item.wet), Sql(item.dry), Sql(water), Sql(tl),
                             Sql(ae), Sql(ge)));
        }
    }

    // The FMR as the intake-rate picker stores it: the model's adjusted rate, unrounded.
    void StoreFmr(const Example& example)
    {
        // The dry-typed example keeps 150; the wet one takes the model's adjusted rate for a 1000
        // g animal.
        float fmr = 150.0f;
        if (example.wetTyped) {
            // Model 1 has a = 10.5, b = 0.681, UCF 0.239, weight in g and result in kcal/day, so
            // 10.5 × 1000^0.681 × 0.239 ≈ 277.07.
            db.exec(QStringLiteral("INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (1, 'g', 1),"
                                   " (2, 'kcal/day', NULL);"
                                   "INSERT INTO tblIntakeModel (IntakeModelID, a, b, UCF, MMF, WtUnitsID, FinalUnitsID)"
                                   " VALUES (1, 10.5, 0.681, 0.239, NULL, 1, 2)"));
            fmr = static_cast<float>(Intake::CalculateIntake(vb::Variant(int32_t{1}), 1000.0f, QStringLiteral("Adjusted")));
            EXPECT_EQ(Intake::GetIntakeEquationText(1, QStringLiteral("Equation")),
                      QStringLiteral("kcal/day = 10.5 * Wt(g)^ 0.681*0.239"));
            EXPECT_EQ(vb::FormatText(vb::Variant(Intake::CalculateIntake(vb::Variant(int32_t{1}), 1000.0f,
                                                                         QStringLiteral("Base"))),
                                     QStringLiteral("0.0000")),
                      QStringLiteral("277.0685"));
        }
        // Fills the food row that AddNew created. dbFailOnError makes a failed update raise
        // instead of passing silently.
        gDB->Execute(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = ? WHERE ScenarioID = ? AND IntakeTypeID = 3"),
                     {vb::Variant(fmr), vb::Variant(gScenario->ScenarioID)}, dao::dbFailOnError);
    }

    void ExpectColumn(const char* column, const std::vector<double>& expected, const char* step)
    {
        // An ASSERT failing in this helper returns only from the helper, so the caller goes on to
        // its next check.
        const auto actual = Column(QString::fromLatin1(column));
        ASSERT_EQ(actual.size(), expected.size()) << step;
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_TRUE(actual[i].has_value()) << step << " row " << i;
            EXPECT_DOUBLE_EQ(*actual[i], expected[i]) << step << " row " << i;
        }
    }

    void ExpectBasis(const Example& example, const Basis& basis)
    {
        // The Wildlife getters read the basis from the global scenario, so this one assignment
        // switches every figure below.
        gScenario->DietType = basis.dietType;
        EXPECT_EQ(Wildlife::GetMEAvg(), basis.meAvg);
        EXPECT_EQ(Wildlife::GetH2OAvg(), basis.h2oAvg);
        EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("FMR")), example.fmrShown);
        EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), basis.tdi);
        EXPECT_EQ(Calculations::GetAvgTrophicLevel(gScenario->ScenarioID, QStringLiteral("tblWildlifeDietItems")).text(),
                  example.averageTrophicLevel);

        // The query carries TDI as literal text followed by '*', and the check looks for exactly
        // that.
        const QString sql = Wildlife::CalculationSQL();
        EXPECT_TRUE(sql.contains(vb::SingleText(basis.tdi) + QStringLiteral("*"))) << sql.toStdString();
        auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
        // Items without AE or GE are not rows of this query, so the second example expects two
        // rows, not three.
        ASSERT_EQ(rs->RecordCount(), static_cast<int>(basis.me.size()));
        for (size_t i = 0; !rs->EOF_(); rs->MoveNext(), ++i) {
            EXPECT_NEAR(vb::CDbl(rs->Fields(QStringLiteral("ME")).Value()), basis.me[i], 1e-12) << i;
            EXPECT_NEAR(vb::CDbl(rs->Fields(QStringLiteral("ME_Wt")).Value()), basis.meWt[i], 1e-12) << i;
            const vb::Variant daily = rs->Fields(QStringLiteral("Daily_Intake")).Value();
            EXPECT_NEAR(vb::CDbl(daily), basis.daily[i], 1e-9) << i;
            // The grid format shows 26.80236 as "26.8" and 72.912 as "72.91".
            EXPECT_EQ(vb::FormatText(daily, QStringLiteral("#,###.0#")), basis.dailyShown[i]) << i;
        }

        const float h2o = Wildlife::GetH2OAvg();
        const float tdi = Wildlife::GetFMR_TDI(QStringLiteral("TDI"));
        // On a wet basis dry intake is (1 − 0.73) × 243.04 = 65.6208; on a dry basis it is TDI
        // itself.
        const float dryIntake = basis.dietType != 0 ? vb::ToSingle((1.0 - double(h2o)) * double(tdi)) : tdi;
        EXPECT_NEAR(dryIntake, basis.dryIntake, 1e-4);
    }
};

} // namespace

TEST_P(ScenarioEndToEnd, EveryFigureOnBothBases)
{
    const Example& example = Examples[GetParam()];
    SCOPED_TRACE(example.what);

    // AddNew writes the scenario with its five intake rows, including the food row StoreFmr later
    // fills.
    gScenario->AddNew(QStringLiteral("Wildlife"));
    AddReferenceDiet(example);
    // Copies reference diet 1 into the scenario's items, one item for each reference item.
    ASSERT_TRUE(Diet::CopyWildlifeDiet(1));
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM tblWildlifeDietItems WHERE ScenarioID = %1")
                        .arg(gScenario->ScenarioID)),
              static_cast<int>(example.items.size()));
    StoreFmr(example);

    const char* typed = example.wetTyped ? "Wet_Proportion" : "Dry_Proportion";
    const char* other = example.wetTyped ? "Dry_Proportion" : "Wet_Proportion";
    const int16_t typedFlag = example.wetTyped ? 1 : 0;
    // Step 1 rescales the typed basis (flag 1 wet, 0 dry). Step 2 converts into the other basis
    // with the water content, and step 3 rescales that basis. After all three the typed column
    // must still hold its step-1 values.
    ASSERT_TRUE(Calculations::CalculateDietPorportion(typedFlag));
    ExpectColumn(typed, example.typedRescaled, "rescaled as typed");
    Calculations::ConvertDietProportion(typedFlag, QStringLiteral("User"));
    ExpectColumn(other, example.converted, "converted");
    ASSERT_TRUE(Calculations::CalculateDietPorportion(typedFlag != 0 ? 0 : 1));
    ExpectColumn(other, example.otherRescaled, "other basis rescaled");
    ExpectColumn(typed, example.typedRescaled, "typed basis kept");

    {
        SCOPED_TRACE("wet basis");
        ExpectBasis(example, example.wet);
    }
    {
        SCOPED_TRACE("dry basis");
        ExpectBasis(example, example.dry);
    }
    // The whole run must open no message box.
    EXPECT_TRUE(ui->boxes().empty());
}

// One test instance per worked example.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ScenarioEndToEnd, ::testing::Range(0, int(std::size(Examples))));
