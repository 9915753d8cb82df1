// Dietary figures of a stored scenario: proportions on both bases, MEavg, H2Oavg, FMR, TDI, the
// calculation query and the average trophic level, to the last rounded digit.
#include "ModelFixture.h"

#include "app/Globals.h"
#include "model/Calculations.h"
#include "model/Intake.h"
#include "model/Wildlife.h"
#include "model/clsScenario.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Error.h"

using namespace modeltest;

namespace {

// Compared word for word with the box shown when no diet item takes part in MEavg.
const QString NoItemsMessage =
    QStringLiteral("No Diet Items exist in this scenario. Dietary calculations will not be done.");

// The rows of the calculation query: Name, ME, ME_Wt, Daily_Intake.
struct CalcRow {
    QString name;
    double me;
    double meWt;
    double daily;
};

// Reads every row the statement returns, in the query's order, and converts ME, ME_Wt and
// Daily_Intake with CDbl. The snapshot is walked until EOF_, so an empty result gives an empty
// vector.
std::vector<CalcRow> RunCalculation(const QString& sql)
{
    std::vector<CalcRow> rows;
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        rows.push_back({rs->Fields(QStringLiteral("Name")).Value().text(), vb::CDbl(rs->Fields(QStringLiteral("ME")).Value()),
                        vb::CDbl(rs->Fields(QStringLiteral("ME_Wt")).Value()),
                        vb::CDbl(rs->Fields(QStringLiteral("Daily_Intake")).Value())});
    return rows;
}

// Sum Proportions as the diet tab runs it for the basis the user typed.
void SumProportions(bool wetTyped)
{
    // The flag is 1 for the wet basis and 0 for the dry. The typed basis is rescaled first, so the
    // conversion starts from values that sum to 1. The converted basis is then rescaled on its
    // own, and its three-decimal values need not sum to exactly 1 (0.414 + 0.316 + 0.271 = 1.001
    // in worked example 1).
    const int16_t typed = wetTyped ? 1 : 0;
    const int16_t other = wetTyped ? 0 : 1;
    ASSERT_TRUE(Calculations::CalculateDietPorportion(typed));
    Calculations::ConvertDietProportion(typed, QStringLiteral("User"));
    ASSERT_TRUE(Calculations::CalculateDietPorportion(other));
}

// Each expected value must be present and equal within EXPECT_DOUBLE_EQ's few units in the last
// place, so stored three-decimal values must match the literal. A size mismatch stops the check
// before any row is compared.
void ExpectColumn(const std::vector<Num>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(actual[i].has_value()) << "row " << i;
        EXPECT_DOUBLE_EQ(*actual[i], expected[i]) << "row " << i;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Worked example 1: wet entry, FMR from an allometric model, three items (every figure checked).

class WorkedExample1 : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The kcal/day unit has a NULL Factor. The model has a = 10.5, b = 0.681 and UCF = 0.239,
        // with no MMF and body weight in grams.
        db.exec(QStringLiteral("INSERT INTO tblUnits (UnitsID, Description, Factor) VALUES (1, 'g', 1), (2, 'kcal/day', NULL);"
                               "INSERT INTO tblIntakeModel (IntakeModelID, a, b, UCF, MMF, WtUnitsID, FinalUnitsID)"
                               " VALUES (1, 10.5, 0.681, 0.239, NULL, 1, 2)"));
        // The intake picker stores the adjusted rate of the model for the body weight as the FMR.
        fmr = Intake::CalculateIntake(vb::Variant(int32_t{1}), 1000.0f, QStringLiteral("Adjusted"));
        // The rate, 10.5 * 1000^0.681 * 0.239, is about 10.5 * 110.41 * 0.239 = 277.0685. It is
        // stored through SingleToStored as the scenario's FMR, and the 1 makes wet the typed
        // basis; the newest scenario is the one every figure below reads.
        AddScenario(vb::SingleToStored(static_cast<float>(fmr)), 1);
        // Item fields in order are: name, wet proportion, dry proportion, water percent, wet GE,
        // dry GE, AE percent, trophic level. {} leaves a field empty. The wet values 5, 3 and 2
        // sum to 10 and rescale to 0.5, 0.3 and 0.2.
        AddItem({QStringLiteral("Crayfish"), 5, {}, 78, 1.10, 5.00, 82, 2.4});
        AddItem({QStringLiteral("Minnows"), 3, {}, 72, 1.40, 5.00, 91, 3.1});
        AddItem({QStringLiteral("Water beetles"), 2, {}, 64, 1.98, 5.50, 77, 2.2});
        SumProportions(true);
    }
    // Keeps the unrounded model rate for the four-decimal check below.
    double fmr = 0;
};

TEST_F(WorkedExample1, IntakeModelGivesTheFmr)
{
    // Four decimals show the model rate before the scenario's figures round it to 277.07.
    EXPECT_EQ(vb::FormatText(vb::Variant(fmr), QStringLiteral("0.0000")), QStringLiteral("277.0685"));
    EXPECT_EQ(Intake::GetIntakeEquationText(1, QStringLiteral("Equation")),
              QStringLiteral("kcal/day = 10.5 * Wt(g)^ 0.681*0.239"));
}

TEST_F(WorkedExample1, ProportionsOnBothBases)
{
    ExpectColumn(Column(QStringLiteral("Wet_Proportion")), {0.5, 0.3, 0.2});
    // Wet to dry multiplies by the dry matter: 0.5*0.22 = 0.11, 0.3*0.28 = 0.084 and 0.2*0.36 =
    // 0.072. These sum to 0.266 and rescale to 0.414, 0.316 and 0.271.
    ExpectColumn(Column(QStringLiteral("Dry_Proportion")), {0.414, 0.316, 0.271});
}

TEST_F(WorkedExample1, WetBasisFigures)
{
    gScenario->DietType = 1;
    // Wet MEavg sums wet GE * AE/100 * wet proportion: 0.451 + 0.3822 + 0.30492 = 1.13812, which
    // rounds to 1.14.
    EXPECT_EQ(Wildlife::GetMEAvg(), 1.14f);
    // 0.5*0.78 + 0.3*0.72 + 0.2*0.64 = 0.734, which rounds to 0.73.
    EXPECT_EQ(Wildlife::GetH2OAvg(), 0.73f);
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("FMR")), 277.07f);
    // The TDI divides the unrounded FMR by the rounded MEavg: 277.0685 / 1.14 = 243.04.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 243.04f);
    // The levels 2.4, 3.1 and 2.2 average to 2.57 and are shown with two decimals.
    EXPECT_EQ(Calculations::GetAvgTrophicLevel(currentScenario(), QStringLiteral("tblWildlifeDietItems")).text(),
              QStringLiteral("2.57"));

    // The statement is also left in gSQL, where the calculations window reads it: that text is run.
    const QString sql = Wildlife::CalculationSQL();
    // The rounded TDI is written into the statement as a literal.
    EXPECT_TRUE(sql.contains(QStringLiteral("243.04*tblWildlifeDietItems.Wet_Proportion AS Daily_Intake")));
    const auto rows = RunCalculation(gSQL);
    ASSERT_EQ(rows.size(), 3u);
    // ME = GE * AE/100 and ME_Wt = ME * proportion. Daily_Intake = 243.04 * wet proportion, so
    // 243.04 * 0.5 = 121.52.
    const CalcRow expected[] = {{QStringLiteral("Crayfish"), 0.902, 0.451, 121.52},
                                {QStringLiteral("Minnows"), 1.274, 0.3822, 72.912},
                                {QStringLiteral("Water beetles"), 1.5246, 0.30492, 48.608}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_NEAR(rows[i].me, expected[i].me, 1e-12);
        EXPECT_NEAR(rows[i].meWt, expected[i].meWt, 1e-12);
        EXPECT_NEAR(rows[i].daily, expected[i].daily, 1e-9);
    }
    // The report format keeps at most two decimals, so 72.912 shows as 72.91.
    EXPECT_EQ(vb::FormatText(vb::Variant(rows[1].daily), QStringLiteral("#,###.0#")), QStringLiteral("72.91"));
    EXPECT_EQ(vb::FormatText(vb::Variant(rows[2].daily), QStringLiteral("#,###.0#")), QStringLiteral("48.61"));
    // The intake report's dry-weight intake on a wet basis: (1 - H2Oavg) * TDI.
    EXPECT_NEAR(vb::ToSingle((1.0 - double(Wildlife::GetH2OAvg())) * double(Wildlife::GetFMR_TDI("TDI"))), 65.6208,
                1e-4);
}

TEST_F(WorkedExample1, DryBasisFigures)
{
    gScenario->DietType = 0;
    // Dry MEavg uses dry GE and dry proportions: 4.1*0.414 + 4.55*0.316 + 4.235*0.271 = 4.282885,
    // which rounds to 4.28.
    EXPECT_EQ(Wildlife::GetMEAvg(), 4.28f);
    // Water is weighted by the dry proportions here: 0.414*0.78 + 0.316*0.72 + 0.271*0.64 =
    // 0.72388.
    EXPECT_EQ(Wildlife::GetH2OAvg(), 0.72f);
    // 277.0685 / 4.28 = 64.735..., which rounds to 64.74.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 64.74f);

    const QString sql = Wildlife::CalculationSQL();
    EXPECT_TRUE(sql.contains(QStringLiteral("64.74*tblWildlifeDietItems.Dry_Proportion AS Daily_Intake")));
    const auto rows = RunCalculation(sql);
    ASSERT_EQ(rows.size(), 3u);
    const double me[] = {4.1, 4.55, 4.235};
    const double meWt[] = {1.6974, 1.4378, 1.147685};
    const double daily[] = {26.80236, 20.45784, 17.54454};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(rows[i].me, me[i], 1e-12);
        EXPECT_NEAR(rows[i].meWt, meWt[i], 1e-12);
        EXPECT_NEAR(rows[i].daily, daily[i], 1e-9);
    }
    // 26.80236 shows as 26.8 because the # drops a trailing zero.
    EXPECT_EQ(vb::FormatText(vb::Variant(rows[0].daily), QStringLiteral("#,###.0#")), QStringLiteral("26.8"));
}

// ---------------------------------------------------------------------------------------------
// Worked example 2: dry entry, typed FMR, an item without AE or GE, an empty trophic level.

class WorkedExample2 : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // A typed FMR of 150 on the dry basis.
        AddScenario(150, 0);
        // The dry values 0.6, 0.6 and 0.3 sum to 1.5 and rescale to 0.4, 0.4 and 0.2. Grit has no
        // GE, AE or trophic level.
        AddItem({QStringLiteral("Acorns"), {}, 0.6, 40, 2.70, 4.50, 75, 1.0});
        AddItem({QStringLiteral("Beetles"), {}, 0.6, 65, 1.96, 5.60, 85, 2.5});
        AddItem({QStringLiteral("Grit"), {}, 0.3, 5, {}, {}, {}, {}});
        SumProportions(false);
    }
};

TEST_F(WorkedExample2, ProportionsOnBothBases)
{
    ExpectColumn(Column(QStringLiteral("Dry_Proportion")), {0.4, 0.4, 0.2});
    // Dry to wet divides by the dry matter: 0.4/0.60, 0.4/0.35 and 0.2/0.95 give 0.667, 1.143 and
    // 0.211. These sum to about 2.02 and rescale to 0.33, 0.566 and 0.104.
    ExpectColumn(Column(QStringLiteral("Wet_Proportion")), {0.33, 0.566, 0.104});
}

TEST_F(WorkedExample2, DryBasisLeavesTheItemWithoutEnergyOut)
{
    gScenario->DietType = 0;
    // Grit has no GE or AE and is left out. 4.5*0.75*0.4 + 5.6*0.85*0.4 = 3.254, which rounds to
    // 3.25, and 150 / 3.25 = 46.15.
    EXPECT_EQ(Wildlife::GetMEAvg(), 3.25f);
    // Water counts for Grit too: 0.4*0.40 + 0.4*0.65 + 0.2*0.05 = 0.43.
    EXPECT_EQ(Wildlife::GetH2OAvg(), 0.43f);
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 46.15f);
    // Grit's empty level is skipped, so 1.0 and 2.5 give 1.75.
    EXPECT_EQ(Calculations::GetAvgTrophicLevel(currentScenario(), QStringLiteral("tblWildlifeDietItems")).text(),
              QStringLiteral("1.75"));
    const auto rows = RunCalculation(Wildlife::CalculationSQL());
    // Grit has no energy and gets no row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Acorns"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Beetles"));
    // Both items give 46.15 * 0.4.
    EXPECT_NEAR(rows[0].daily, 18.46, 1e-9);
    EXPECT_NEAR(rows[1].daily, 18.46, 1e-9);
}

TEST_F(WorkedExample2, WetBasis)
{
    gScenario->DietType = 1;
    // 2.70*0.75*0.33 + 1.96*0.85*0.566 = 0.66825 + 0.942956 = 1.611, which rounds to 1.61. The TDI
    // is 150 / 1.61 = 93.17.
    EXPECT_EQ(Wildlife::GetMEAvg(), 1.61f);
    EXPECT_EQ(Wildlife::GetH2OAvg(), 0.51f);
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 93.17f);
    const auto rows = RunCalculation(Wildlife::CalculationSQL());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0].meWt, 0.66825, 1e-12);
    EXPECT_NEAR(rows[1].meWt, 0.942956, 1e-12);
    // These are 93.17 * 0.33 and 93.17 * 0.566.
    EXPECT_NEAR(rows[0].daily, 30.7461, 1e-9);
    EXPECT_NEAR(rows[1].daily, 52.73422, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Rounding traps: each catches a rounding that is not the one of the figures (half away from zero
// on the decimal value, the unrounded FMR over the rounded MEavg, the TDI text in the query).

TEST_F(ModelTest, MEavgHalfRoundsAwayFromZero)
{
    AddScenario(100, 1);
    AddItem({QStringLiteral("Seeds"), 0.5, {}, 10, 0.5, 2.0, 50, {}});
    // 0.5 * 0.5 * 0.5 = 0.125 rounds up to 0.13, where rounding half to even would give 0.12. The
    // TDI is then 100 / 0.13 = 769.23.
    EXPECT_EQ(Wildlife::GetMEAvg(), 0.13f);
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 769.23f);
}

TEST_F(ModelTest, RescaledSixteenthsRoundUp)
{
    AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 1, {}, 50, {}, {}, {}, {}});
    AddItem({QStringLiteral("B"), 15, {}, 50, {}, {}, {}, {}});
    ASSERT_TRUE(Calculations::CalculateDietPorportion(1));
    // 1/16 = 0.0625 and 15/16 = 0.9375 round up to 0.063 and 0.938; half to even would make the
    // first 0.062.
    ExpectColumn(Column(QStringLiteral("Wet_Proportion")), {0.063, 0.938});
}

TEST_F(ModelTest, FmrWithThousandsReadsBackWhole)
{
    AddScenario(1234.5678, 1);
    AddItem({QStringLiteral("Fish"), 1, {}, 75, 2.5, 5.0, 100, {}});
    // The FMR reads back rounded to two decimals. MEavg is 2.5 * 100/100 * 1 = 2.5, and the TDI is
    // 1234.5678 / 2.5 = 493.83.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("FMR")), 1234.57f);
    EXPECT_EQ(Wildlife::GetMEAvg(), 2.5f);
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 493.83f);
}

TEST_F(ModelTest, TdiUsesTheUnroundedFmr)
{
    AddScenario(100.004, 1);
    AddItem({QStringLiteral("Fish"), 1, {}, 75, 0.5, 2.0, 100, {}});
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("FMR")), 100.0f);
    // 100.004 shows as 100.00, yet 100.004 / 0.5 = 200.008 rounds to 200.01. The rounded FMR would
    // have given 200.00.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 200.01f);
}

TEST_F(ModelTest, QueryMultipliesByTheRoundedTdi)
{
    AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 0.25, {}, 70, 3.0, 9.0, 100, {}});
    AddItem({QStringLiteral("B"), 0.75, {}, 70, 3.0, 9.0, 100, {}});
    EXPECT_EQ(Wildlife::GetMEAvg(), 3.0f);
    // 100 / 3 = 33.333 rounds to 33.33, and the query multiplies by that: 33.33 * 0.25 = 8.3325,
    // not 8.3333.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 33.33f);
    const QString sql = Wildlife::CalculationSQL();
    EXPECT_TRUE(sql.contains(QStringLiteral("33.33*")));
    const auto rows = RunCalculation(sql);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0].daily, 8.3325, 1e-12);
}

TEST_F(ModelTest, FmrAndMEavgGiveTdiAndItemIntake)
{
    AddScenario(300, 1);
    AddItem({QStringLiteral("A"), 0.25, {}, 70, 1.5, 6.0, 100, {}});
    AddItem({QStringLiteral("B"), 0.75, {}, 70, 1.5, 6.0, 100, {}});
    EXPECT_EQ(Wildlife::GetMEAvg(), 1.5f);
    // 300 / 1.5 = 200, and 200 * 0.25 = 50.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 200.0f);
    const auto rows = RunCalculation(Wildlife::CalculationSQL());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].daily, 50.0);
}

TEST_F(ModelTest, QueryDecimalPointIgnoresTheLocale)
{
    // The locale is put back before any check, so a failure leaves later tests unaffected. German
    // formatting would write 33,33, which the check rules out.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 1, {}, 70, 3.0, 9.0, 100, {}});
    const QString sql = Wildlife::CalculationSQL();
    QLocale::setDefault(saved);
    EXPECT_TRUE(sql.contains(QStringLiteral("33.33*"))) << sql.toStdString();
    EXPECT_EQ(RunCalculation(sql).size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Edges of the TDI and MEavg.

TEST_F(ModelTest, TdiIsOneWithoutPositiveFmrOrEnergy)
{
    // An FMR of 0 is not positive, so the TDI is 1 rather than 0 / 3.0.
    AddScenario(0, 1);
    AddItem({QStringLiteral("A"), 1, {}, 70, 3.0, 9.0, 100, {}});
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 1.0f);

    // The second scenario becomes the current one, so the checks below read item B only.
    AddScenario(100, 1);
    AddItem({QStringLiteral("B"), 1, {}, 70, 3.0, 9.0, 0, {}});   // an AE of 0 gives MEavg 0
    EXPECT_EQ(Wildlife::GetMEAvg(), 0.0f);
    // MEavg is 0 and cannot be divided by, so the TDI falls back to 1.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 1.0f);
}

TEST_F(ModelTest, NoQualifyingItemSaysSoAndTdiIsTheFmr)
{
    AddScenario(150, 1);
    AddItem({QStringLiteral("Grit"), 1, {}, 5, {}, {}, 50, {}});   // AE but no GE row
    // Each of the two calls shows the box once. MEavg falls back to 1, so the TDI is the FMR
    // itself: 150 / 1.
    ui->expectBox(NoItemsMessage, forms::vbExclamation);
    EXPECT_EQ(Wildlife::GetMEAvg(), 1.0f);
    ui->expectBox(NoItemsMessage, forms::vbExclamation);
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 150.0f);
    ASSERT_EQ(ui->boxes().size(), 2u);
    EXPECT_TRUE(ui->boxes()[0].title.isEmpty());   // the application's title
}

TEST_F(ModelTest, MissingFoodIntakeRowIsReportedAndQueryUsesZero)
{
    // No FMR is given, so the scenario has no food-intake rate.
    AddScenario({}, 1);
    AddItem({QStringLiteral("A"), 1, {}, 70, 3.0, 9.0, 100, {}});
    // Error 13 is VB's type mismatch. Both calls report it, and the FMR call returns 0.
    ui->expectBox(ErrorBox(QStringLiteral(" GetFMR_TDI"), 13), forms::vbCritical);
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("FMR")), 0.0f);
    ui->expectBox(ErrorBox(QStringLiteral(" GetFMR_TDI"), 13), forms::vbCritical);
    const QString sql = Wildlife::CalculationSQL();
    // The statement still builds, with 0 in place of the TDI, so every intake is 0.
    EXPECT_TRUE(sql.contains(QStringLiteral(" 0*tblWildlifeDietItems.Wet_Proportion"))) << sql.toStdString();
    const auto rows = RunCalculation(sql);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].daily, 0.0);
}

TEST_F(ModelTest, EmptyFoodRateIsReportedAsMissing)
{
    const int scenario = AddScenario({}, 1);
    // Intake type 3 with a NULL rate is reported the same way as a missing rate.
    db.exec(QStringLiteral("INSERT INTO tblIntakeTOV (ScenarioID, IntakeTypeID, AdjustedRate) VALUES (%1, 3, NULL)")
                .arg(scenario));
    AddItem({QStringLiteral("A"), 1, {}, 70, 3.0, 9.0, 100, {}});
    for (const char* what : {"FMR", "TDI"}) {
        ui->expectBox(ErrorBox(QStringLiteral(" GetFMR_TDI"), 13), forms::vbCritical);
        EXPECT_EQ(Wildlife::GetFMR_TDI(QString::fromLatin1(what)), 0.0f) << what;
    }
    // A negative rate is no rate either: the TDI falls back to 1.
    db.exec(QStringLiteral("UPDATE tblIntakeTOV SET AdjustedRate = -5"));
    // Unlike the NULL rate, no box is expected before this call.
    EXPECT_EQ(Wildlife::GetFMR_TDI(QStringLiteral("TDI")), 1.0f);
}

TEST_F(ModelTest, CalculationQueryColumns)
{
    // Lookup rows whose descriptions the query shows for the item's life stage and component.
    db.exec(QStringLiteral("INSERT INTO tblLifeStage (LifeStageID, Description) VALUES (3, 'Adult');"
                           "INSERT INTO tblComponent (ComponentID, Description) VALUES (4, 'Whole body')"));
    const int scenario = AddScenario(300, 1);
    const int item = AddItem({QStringLiteral("Minnows"), 1, 0.4, 70, 1.5, 6.0, 100, {}});
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET LifestageID = 3, ComponentID = 4, DataSourceID = 6"
                           " WHERE DietItemID = %1;"
                           "UPDATE tblScenario SET Scenario_FileName = 'Mink.TOV', Scenario_CreatedBy = 'Ann'")
                .arg(item));
    // The hourglass is set first to show that building the statement clears it.
    forms::SetHourglass();
    const QString sql = Wildlife::CalculationSQL();
    EXPECT_FALSE(forms::IsHourglass());
    auto rs = gDB->OpenRecordset(sql, dao::RecordsetType::Snapshot);
    ASSERT_EQ(rs->RecordCount(), 1);

    // Every column of the scenario row first, then the item's figures.
    const QStringList scenarioColumns = {"ScenarioID", "Scenario_Added", "Scenario_LastSaved", "Scenario_Type",
                                         "Scenario_CreatedBy", "Scenario_ModifiedBy", "Scenario_Identifier_1",
                                         "Scenario_FilePath", "Scenario_FileName", "Comments"};
    const QStringList itemColumns = {"Name", "LifeStage", "Component", "Mean", "DietProportion", "GE",
                                     "ME", "ME_Wt", "Daily_Intake", "DataSource"};
    QStringList names;
    for (int i = 0; i < rs->FieldCount(); ++i)
        names << rs->FieldName(i);
    // The order of the columns is checked, not only their names.
    EXPECT_EQ(names, scenarioColumns + itemColumns);

    EXPECT_EQ(rs->Fields(QStringLiteral("ScenarioID")).Value().text(), QString::number(scenario));
    EXPECT_EQ(rs->Fields(QStringLiteral("Scenario_FileName")).Value().text(), QStringLiteral("Mink.TOV"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Scenario_CreatedBy")).Value().text(), QStringLiteral("Ann"));
    EXPECT_EQ(rs->Fields(QStringLiteral("LifeStage")).Value().text(), QStringLiteral("Adult"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Component")).Value().text(), QStringLiteral("Whole body"));
    // DataSourceID 6 appears as its text, not as the number.
    EXPECT_EQ(rs->Fields(QStringLiteral("DataSource")).Value().text(), QStringLiteral("User modified"));
    EXPECT_EQ(vb::CDbl(rs->Fields(QStringLiteral("Mean")).Value()), 100.0);
    // On the wet basis DietProportion is the wet 1 and GE the wet 1.5, while Mean shows the AE of
    // 100. The TDI is 300 / 1.5 = 200, so Daily_Intake is 200 * 1.
    EXPECT_EQ(vb::CDbl(rs->Fields(QStringLiteral("DietProportion")).Value()), 1.0);
    EXPECT_EQ(vb::CDbl(rs->Fields(QStringLiteral("GE")).Value()), 1.5);
    EXPECT_EQ(vb::CDbl(rs->Fields(QStringLiteral("Daily_Intake")).Value()), 200.0);

    // On the dry basis the dry columns take their place.
    gScenario->DietType = 0;
    auto dry = gDB->OpenRecordset(Wildlife::CalculationSQL(), dao::RecordsetType::Snapshot);
    EXPECT_EQ(vb::CDbl(dry->Fields(QStringLiteral("DietProportion")).Value()), 0.4);
    EXPECT_EQ(vb::CDbl(dry->Fields(QStringLiteral("GE")).Value()), 6.0);
    // 6.0 * 100/100 * 0.4 = 2.4.
    EXPECT_NEAR(vb::CDbl(dry->Fields(QStringLiteral("ME_Wt")).Value()), 2.4, 1e-12);
    // TDI = 300 / R2(6.0 * 0.4) = 125.
    EXPECT_EQ(vb::CDbl(dry->Fields(QStringLiteral("Daily_Intake")).Value()), 50.0);
}

TEST_F(ModelTest, FiguresOfAScenarioWithoutItemsAreReported)
{
    AddScenario(100, 1);
    // Error 94 is VB's invalid use of Null. With no items the water sum is empty, and H2Oavg
    // returns 0 after the report.
    ui->expectBox(ErrorBox(QStringLiteral(" GetH2OAvg"), 94), forms::vbCritical);
    EXPECT_EQ(Wildlife::GetH2OAvg(), 0.0f);
    // MEavg with no items shows the no-items box and returns 1.
    ui->expectBox(NoItemsMessage, forms::vbExclamation);
    EXPECT_EQ(Wildlife::GetMEAvg(), 1.0f);
}

TEST_F(ModelTest, MEavgOfQualifyingItemsWithoutProportionsIsReported)
{
    AddScenario(100, 1);
    // A has GE and AE but no proportion, so the sum is empty: error 94, and the result is 0.
    AddItem({QStringLiteral("A"), {}, {}, 70, 3.0, 9.0, 100, {}});
    ui->expectBox(ErrorBox(QStringLiteral(" GetMEAvg"), 94), forms::vbCritical);
    EXPECT_EQ(Wildlife::GetMEAvg(), 0.0f);
}

TEST_F(ModelTest, WaterAverageOfTwoHalves)
{
    AddScenario(100, 0);
    AddItem({QStringLiteral("A"), {}, 0.5, 80, {}, {}, {}, {}});
    AddItem({QStringLiteral("B"), {}, 0.5, 60, {}, {}, {}, {}});
    // 0.5*0.8 + 0.5*0.6 = 0.7.
    EXPECT_EQ(Wildlife::GetH2OAvg(), 0.7f);
    // An item without a water content or without a proportion adds nothing.
    AddItem({QStringLiteral("C"), {}, 0.5, {}, {}, {}, {}, {}});
    AddItem({QStringLiteral("D"), {}, {}, 90, {}, {}, {}, {}});
    EXPECT_EQ(Wildlife::GetH2OAvg(), 0.7f);
}

TEST_F(ModelTest, EmptyEnergyFactorsAddNothingToMEavg)
{
    AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 0.5, {}, 70, 2.0, 6.0, 50, {}});
    AddItem({QStringLiteral("B"), 0.5, {}, 70, {}, 6.0, 50, {}});   // a GE row without a wet value
    // A gives 2.0 * 0.5 * 0.5 = 0.5, while B has no wet GE and adds nothing.
    EXPECT_EQ(Wildlife::GetMEAvg(), 0.5f);
    // On the dry basis both count; an empty proportion adds nothing either.
    gScenario->DietType = 0;
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET Dry_Proportion = 0.5 WHERE Name = 'A'"));
    // Only A has a dry proportion: 6.0 * 0.5 * 0.5 = 1.5.
    EXPECT_EQ(Wildlife::GetMEAvg(), 1.5f);
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET Dry_Proportion = 0.5"));
    // Both items now count: 1.5 + 1.5 = 3.0.
    EXPECT_EQ(Wildlife::GetMEAvg(), 3.0f);
}

// ---------------------------------------------------------------------------------------------
// Average trophic level.

TEST_F(ModelTest, AverageTrophicLevelSkipsEmptyLevels)
{
    const int none = AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 1, {}, 70, {}, {}, {}, {}});
    const int some = AddScenario(100, 1);
    AddItem({QStringLiteral("B"), 1, {}, 70, {}, {}, {}, 2});
    AddItem({QStringLiteral("C"), 1, {}, 70, {}, {}, {}, 3});
    AddItem({QStringLiteral("D"), 1, {}, 70, {}, {}, {}, {}});
    // A scenario whose only level is empty gives the text 0, not 0.00.
    EXPECT_EQ(Calculations::GetAvgTrophicLevel(none, QStringLiteral("tblWildlifeDietItems")).text(), QStringLiteral("0"));
    // D's empty level is skipped, so 2 and 3 give 2.50.
    EXPECT_EQ(Calculations::GetAvgTrophicLevel(some, QStringLiteral("tblWildlifeDietItems")).text(), QStringLiteral("2.50"));
}

TEST_F(ModelTest, AverageTrophicLevelOfAReferenceDietUsesListedLevels)
{
    // Diet 9 has levels 2.0 and 3.5 plus an ID of 77 with no listed row. Diet 8 shares level ID 1
    // and must not count.
    db.exec(QStringLiteral("INSERT INTO tblTrophicLevel (TrophicLevelID, TrophicLevel) VALUES (1, 2.0), (2, 3.5);"
                           "INSERT INTO tblDietItem (DietID, TrophicLevelID) VALUES (9, 1), (9, 2), (9, 77), (8, 1)"));
    // 77 is skipped: (2.0 + 3.5) / 2 = 2.75.
    EXPECT_EQ(Calculations::GetAvgTrophicLevel(9, QStringLiteral("tblDietItem")).text(), QStringLiteral("2.75"));
    // A diet whose items have no listed level, and a diet without items.
    db.exec(QStringLiteral("INSERT INTO tblDietItem (DietID, TrophicLevelID) VALUES (7, 0), (7, NULL)"));
    // IDs 0 and NULL have no listed level, and diet 404 has no items; both give 0.
    EXPECT_EQ(Calculations::GetAvgTrophicLevel(7, QStringLiteral("tblDietItem")).text(), QStringLiteral("0"));
    EXPECT_EQ(Calculations::GetAvgTrophicLevel(404, QStringLiteral("tblDietItem")).text(), QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// Proportions: conversion and rescaling.

TEST(ConvertWetDry, ConvertsBothWaysToThreeDecimals)
{
    // Flag 0 converts wet to dry as p * (1 - w/100), and flag 1 converts dry to wet as p / (1 -
    // w/100). Results are rounded to three decimals.
    struct Case {
        int16_t flag;
        float p;
        float w;
        float expected;
    } cases[] = {
        {0, 0.5f, 75.0f, 0.125f},     // wet to dry
        {1, 0.125f, 75.0f, 0.5f},     // and back
        {0, 0.5f, 78.0f, 0.11f},
        {1, 0.4f, 35.0f, 0.615f},     // 0.4 / 0.65 = 0.61538
        {1, 0.4f, 65.0f, 1.143f},
        {0, 0.3f, 0.0f, 0.3f},
    };
    // For example 0.5 * 0.22 = 0.11; a water percent of 0 leaves the proportion unchanged either
    // way.
    for (const auto& c : cases)
        EXPECT_EQ(Calculations::ConvertWetDry(c.flag, c.p, c.w), c.expected) << c.p << " at " << c.w << "%";
}

TEST(ConvertWetDry, DryToWetAtFullWaterDividesByZero)
{
    try {
        // 100 % water leaves a dry matter of 0, and dividing by it raises vb::Error 11, VB's
        // division by zero.
        Calculations::ConvertWetDry(1, 0.5f, 100.0f);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 11);
    }
}

TEST_F(ModelTest, ThreeEqualProportionsStayAtThirds)
{
    AddScenario(100, 0);
    for (const char* name : {"A", "B", "C"})
        AddItem({QString::fromLatin1(name), {}, 0.5, 50, {}, {}, {}, {}});
    // 0.5 each sums to 1.5 and rescales to 0.333.
    EXPECT_TRUE(Calculations::CalculateDietPorportion(0));
    ExpectColumn(Column(QStringLiteral("Dry_Proportion")), {0.333, 0.333, 0.333});
    // The second pass sees a sum of 0.999, not 1, and rescales again. 0.333 / 0.999 = 0.3333 is
    // still 0.333, so repeated sums do not drift.
    EXPECT_TRUE(Calculations::CalculateDietPorportion(0));
    ExpectColumn(Column(QStringLiteral("Dry_Proportion")), {0.333, 0.333, 0.333});
}

// Sum Proportions on the wet basis: the typed proportions rescaled to sum to 1, empty ones made 0;
// a sum of exactly 1 is left as typed, empty ones included.
struct RescaleCase {
    const char* what;
    std::vector<Num> typed;
    std::vector<Num> expected;
};

TEST_F(ModelTest, SumProportionsRescalesToOne)
{
    // 2 + 1 + 1 = 4 gives quarters. The last case sums to 0.9999999, not exactly 1, so it is
    // rescaled and its empty item made 0.
    const RescaleCase cases[] = {
        {"two, one, one", {2, 1, 1}, {0.5, 0.25, 0.25}},
        {"empty made 0", {1, 1, {}}, {0.5, 0.5, 0.0}},
        {"exactly 1 left as typed", {0.5, 0.5, {}}, {0.5, 0.5, {}}},
        {"thirds short of 1 rescaled", {0.3333333, 0.3333333, 0.3333333, {}}, {0.333, 0.333, 0.333, 0.0}},
    };
    for (const RescaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case adds its own scenario, which becomes the one the command works on. Reading the
        // column by scenario keeps earlier cases' items out.
        const int scenario = AddScenario(100, 1);
        for (size_t i = 0; i < c.typed.size(); ++i)   // named A, B, C ... to read back in order
            AddItem(scenario, {QString(QChar(u'A' + int(i))), c.typed[i], {}, 50, {}, {}, {}, {}});
        EXPECT_TRUE(Calculations::CalculateDietPorportion(1));
        const std::vector<Num> wet = Column(QStringLiteral("Wet_Proportion"), scenario);
        ASSERT_EQ(wet.size(), c.expected.size());
        for (size_t i = 0; i < wet.size(); ++i) {
            // An empty value must stay empty, and a filled one must match.
            ASSERT_EQ(wet[i].has_value(), c.expected[i].has_value()) << "item " << i;
            if (wet[i]) {
                EXPECT_DOUBLE_EQ(*wet[i], *c.expected[i]) << "item " << i;
            }
        }
    }
}

TEST_F(ModelTest, ConversionOfHalfAtSeventyFivePercentBothWays)
{
    AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 0.5, {}, 75, {}, {}, {}, {}});
    AddItem({QStringLiteral("B"), {}, 0.25, 75, {}, {}, {}, {}});
    // Wet to dry at 75 % gives 0.5 * 0.25 = 0.125, while B's empty wet proportion gives 0.
    Calculations::ConvertDietProportion(1, QStringLiteral("User"));
    ExpectColumn(Column(QStringLiteral("Dry_Proportion")), {0.125, 0.0});   // an empty source gives 0
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET Dry_Proportion = 0.125"));
    Calculations::ConvertDietProportion(0, QStringLiteral("User"));
    // Dry to wet gives 0.125 / 0.25 = 0.5 for both.
    ExpectColumn(Column(QStringLiteral("Wet_Proportion")), {0.5, 0.5});
}

TEST_F(ModelTest, TypedWaterContentConvertsWithItsOwnPercent)
{
    AddScenario(100, 1);
    const int typed = AddItem({QStringLiteral("A"), 0.5, {}, 75, {}, {}, {}, {}});
    const int missingRow = AddItem({QStringLiteral("B"), 0.5, {}, 75, {}, {}, {}, {}});
    const int noKey = AddItem({QStringLiteral("C"), 0.5, {}, 75, {}, {}, {}, {}});
    // Key 0, a key with no row and no key all take the typed 60 %. Each gives 0.5 * 0.4 = 0.2
    // instead of 0.125 at 75 %.
    db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET WaterConversionID = 0 WHERE DietItemID = %1;"
                           "UPDATE tblWildlifeDietItems SET WaterConversionID = 9999 WHERE DietItemID = %2;"
                           "UPDATE tblWildlifeDietItems SET WaterConversionID = NULL WHERE DietItemID = %3;"
                           "UPDATE tblWildlifeDietItems SET WaterPercent = 60 WHERE DietItemID IN (%1, %2, %3)")
                .arg(typed)
                .arg(missingRow)
                .arg(noKey));
    Calculations::ConvertDietProportion(1, QStringLiteral("User"));
    ExpectColumn(Column(QStringLiteral("Dry_Proportion")), {0.2, 0.2, 0.2});
}

TEST_F(ModelTest, ListedWaterContentIsReadAfresh)
{
    AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 0.5, {}, 75, {}, {}, {}, {}});
    // A listed mean changed after the item was added still counts: 0.5 * 0.4 = 0.2.
    db.exec(QStringLiteral("UPDATE tblWaterConversion SET Mean = 60"));
    Calculations::ConvertDietProportion(1, QStringLiteral("User"));
    ExpectColumn(Column(QStringLiteral("Dry_Proportion")), {0.2});
}

TEST_F(ModelTest, ZeroTotalIsReportedAndChangesNothing)
{
    AddScenario(100, 1);
    // Both proportions are 0 and sum to 0. Dividing by that raises error 11, which is reported,
    // and the command returns false with nothing written.
    AddItem({QStringLiteral("A"), 0, {}, 50, {}, {}, {}, {}});
    AddItem({QStringLiteral("B"), 0, {}, 50, {}, {}, {}, {}});
    ui->expectBox(ErrorBox(QStringLiteral("CalculateDietPorportion"), 11), forms::vbCritical);
    EXPECT_FALSE(Calculations::CalculateDietPorportion(1));
    ExpectColumn(Column(QStringLiteral("Wet_Proportion")), {0, 0});
}

TEST_F(ModelTest, EmptyTotalIsReported)
{
    AddScenario(100, 1);
    // With no items the sum is empty, which gives error 94.
    ui->expectBox(ErrorBox(QStringLiteral("CalculateDietPorportion"), 94), forms::vbCritical);
    EXPECT_FALSE(Calculations::CalculateDietPorportion(1));
}

TEST_F(ModelTest, FailedConversionStopsAtTheFailingItem)
{
    // Dry to wet: an item of 100 % water has no dry matter (division by zero); a listed moisture
    // row without a mean cannot be used as a number (type mismatch). The pass stops at that item:
    // items before it keep their converted value, the failing one and those after it are untouched.
    struct Case {
        const char* what;
        int error;
        std::vector<double> expectedWet;   // items A, B, C by name
    } cases[] = {
        {"full water", 11, {0.6, 0.1, 0.1}},
        {"listed row without a mean", 13, {0.6, 0.1, 0.1}},
    };
    for (const auto& c : cases) {
        const int scenario = AddScenario(100, 0);
        // A's dry 0.3 at 50 % water converts to a wet 0.6. B at 100 % fails, and C keeps its wet
        // 0.1.
        AddItem({QStringLiteral("A"), 0.1, 0.3, 50, {}, {}, {}, {}});
        const int failing = AddItem({QStringLiteral("B"), 0.1, 0.3, 100, {}, {}, {}, {}});
        AddItem({QStringLiteral("C"), 0.1, 0.3, 50, {}, {}, {}, {}});
        // In the type-mismatch case, B's listed row loses its mean, so B fails with 13.
        if (c.error == 13)
            db.exec(QStringLiteral("UPDATE tblWaterConversion SET Mean = NULL WHERE WaterConversionID ="
                                   " (SELECT WaterConversionID FROM tblWildlifeDietItems WHERE DietItemID = %1)")
                        .arg(failing));
        // The hourglass set before the call must be cleared on the error path too.
        forms::SetHourglass();
        ui->expectBox(ErrorBox(QStringLiteral("ConvertDietProportion"), c.error), forms::vbCritical);
        Calculations::ConvertDietProportion(0, QStringLiteral("User"));
        ExpectColumn(Column(QStringLiteral("Wet_Proportion"), scenario), c.expectedWet);
        EXPECT_FALSE(forms::IsHourglass()) << c.what;
    }

    // Failing on the first item changes nothing.
    const int scenario = AddScenario(100, 0);
    // The first item fails, so nothing is converted.
    AddItem({QStringLiteral("A"), 0.1, 0.3, 100, {}, {}, {}, {}});
    AddItem({QStringLiteral("B"), 0.1, 0.3, 50, {}, {}, {}, {}});
    ui->expectBox(ErrorBox(QStringLiteral("ConvertDietProportion"), 11), forms::vbCritical);
    Calculations::ConvertDietProportion(0, QStringLiteral("User"));
    ExpectColumn(Column(QStringLiteral("Wet_Proportion"), scenario), {0.1, 0.1});
}

// An item whose water content is unknown cannot be converted: Sum Proportions names it before
// any pass and changes nothing, on either basis. A typed percent without a listed row is a
// water content, and the command goes on.
TEST_F(ModelTest, SumProportionsRefusesAnItemWithoutWaterContent)
{
    struct Case {
        const char* what;
        const char* waterColumns;   // the typed item's WaterConversionID and WaterPercent
        bool refused;
    };
    const Case cases[] = {
        {"no moisture key", "WaterConversionID = NULL, WaterPercent = NULL", true},
        {"moisture key 0", "WaterConversionID = 0, WaterPercent = NULL", true},
        {"listed row gone", "WaterConversionID = 9999, WaterPercent = NULL", true},
        {"typed percent", "WaterConversionID = 0, WaterPercent = 50", false},
    };
    for (const Case& c : cases) {
        for (int16_t flag : {int16_t(0), int16_t(1)}) {
            SCOPED_TRACE(std::string(c.what) + (flag ? ", wet" : ", dry"));
            const int scenario = AddScenario(100, flag);
            // Acorns is typed as 2 and Beetles as 1 on both bases; the update then sets Beetles'
            // water columns.
            AddItem(scenario, {QStringLiteral("Acorns"), 2, 2, 50, {}, {}, {}, {}});
            const int typed = AddItem(scenario, {QStringLiteral("Beetles"), 1, 1, {}, {}, {}, {}, {}});
            db.exec(QStringLiteral("UPDATE tblWildlifeDietItems SET %1 WHERE ScenarioID = %2 AND DietItemID = %3")
                        .arg(QString::fromLatin1(c.waterColumns))
                        .arg(scenario)
                        .arg(typed));
            forms::SetHourglass();
            if (c.refused)
                ui->expectBox(QStringLiteral("The diet item \"Beetles\" has no water content. Give it one in the diet-item"
                                             " editor, then sum the proportions again."),
                              forms::vbExclamation);
            // The command returns false when it refuses. pendingBoxes of 0 shows that no expected
            // box was left unshown.
            EXPECT_EQ(Calculations::SumProportions(flag), !c.refused);
            EXPECT_EQ(ui->pendingBoxes(), 0);
            EXPECT_FALSE(forms::IsHourglass());
            // When refused, both bases keep 2 and 1. Otherwise the named basis holds 2/3 and 1/3,
            // rounded to 0.667 and 0.333.
            if (c.refused) {
                ExpectColumn(Column(QStringLiteral("Wet_Proportion"), scenario), {2, 1});
                ExpectColumn(Column(QStringLiteral("Dry_Proportion"), scenario), {2, 1});
            } else {
                // The basis the user named rescaled to sum to 1.
                ExpectColumn(Column(flag ? QStringLiteral("Wet_Proportion") : QStringLiteral("Dry_Proportion"), scenario),
                             {0.667, 0.333});
            }
        }
    }
}

TEST_F(ModelTest, ConversionTouchesOnlyTheCurrentScenario)
{
    // The other scenario is added first. The newer one is current, and only it is rescaled and
    // converted.
    const int other = AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 0.5, 0.9, 50, {}, {}, {}, {}});
    const int scenario = AddScenario(100, 1);
    AddItem({QStringLiteral("A"), 3, 0.9, 50, {}, {}, {}, {}});
    AddItem({QStringLiteral("B"), 1, 0.9, 50, {}, {}, {}, {}});
    ASSERT_TRUE(Calculations::CalculateDietPorportion(1));
    Calculations::ConvertDietProportion(1, QStringLiteral("User"));
    // 3 and 1 rescale to 0.75 and 0.25. At 50 % water they convert to 0.375 and 0.125, and the dry
    // basis is not rescaled afterwards.
    ExpectColumn(Column(QStringLiteral("Wet_Proportion"), scenario), {0.75, 0.25});
    ExpectColumn(Column(QStringLiteral("Dry_Proportion"), scenario), {0.375, 0.125});
    // The other scenario keeps its wet 0.5 and dry 0.9.
    ExpectColumn(Column(QStringLiteral("Wet_Proportion"), other), {0.5});
    ExpectColumn(Column(QStringLiteral("Dry_Proportion"), other), {0.9});
}
